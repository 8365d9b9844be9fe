#include "model/Globals.h"

#include "model/ReadingWay.h"
#include "model/SaveMarks.h"
#include "platform/Random.h"
#include "platform/TextLines.h"
#include "text/EngineTexts.h"
#include "text/Errors.h"
#include "text/Messages.h"

namespace qv {

// The first word of a rebuild gets one placement. With a shape applied its start is drawn
// at random among shape cells; the draws stop after kStartDrawLimit cells. A word that
// cannot be placed is set aside on the unused list without an alert.
void PuzzleDocument::placeFirstWordForRebuild(bool lastCellFirst) {
    const int n = static_cast<int>(currword.size());
    int x = 0, y = 0;
    if (applyshape != 1) {
        startCell(n, x, y);
        Tryword(x, y);
        if (check != 1)
            setAside();
        return;
    }
    int draws = 0;
    while (draws < kStartDrawLimit) {
        pdir = rng().upTo(2);
        bool found = false;
        while (draws < kStartDrawLimit) {
            drawStartCell(n, x, y);
            ++draws;
            const int lastX = pdir == 1 ? x : x + n - 1;
            const int lastY = pdir == 1 ? y + n - 1 : y;
            const bool ok = lastCellFirst ? isShapeCell(lastX, lastY) && isShapeCell(x, y) : isShapeCell(x, y);
            if (ok) {
                found = true;
                break;
            }
        }
        if (!found)
            break;
        if (runInShape(x, y, 2, n)) {
            Tryword(x, y);
            if (check != 1)
                setAside();
            return;
        }
    }
    check = 0;
    setAside();
}

void PuzzleDocument::Searchwords2() { placeByCrossing(true); }

void PuzzleDocument::rebuildFinish(bool second) {
    PuzzleObserver& o = observer();
    if (second) {
        refillPlacedRows();
        refillUnusedRows();
        setUnusedCaption(ucnt);
        setPlacedCaption();
        noteForSaving(*this, SaveEvent::WordsLaidOut);
        if (totalwords > 0)
            o.selectLastPlacedRow();
        o.highlightWord();
        o.repaintGridNow();
        o.focusPlacedList();
    } else {
        refillPlacedRows();
        if (totalwords > 0)
            o.selectLastPlacedRow();
        refillUnusedRows();
        o.sortUnusedRows();
        setUnusedCaption(ucnt);
        setPlacedCaption();
        noteForSaving(*this, SaveEvent::WordsLaidOut);
        o.repaintGridNow();
        o.focusPlacedList();
        o.highlightWord();
    }
}

// One pass over the word list, from cleared tables. `second` selects resetwordsWithinShape's crossing
// search, first-word shape test and final steps.
void PuzzleDocument::rebuildPass(bool second) {
    SearchScope scope(*this);
    observer().showWaitCursor();
    try {
        ClearWords();
        totalwords = 0;
        for (int i = 1; i <= wcnt; ++i) {
            currword = words(i);
            currentclue = clues(i);
            // A blank entry is no word; one too long for the grid either way, with a letter no
            // cell holds whole, or reading against the way most of the list reads, is set aside.
            // Until a word is placed, each word is a first word: a word that could not be
            // placed leaves nothing for the next one to cross.
            if (currword.trimmed().isEmpty())
                continue;
            if (!fitsZone(static_cast<int>(currword.size())) || hasTwoHalfCharacter(currword) ||
                readsAgainstLayout(*this, currword)) {
                check = 0;
                setAside();
            } else if (totalwords == 0) {
                placeFirstWordForRebuild(second);
            } else if (second) {
                Searchwords2();
            } else {
                Searchwords();
            }
        }
        rebuildFinish(second);
        observer().showStandardCursor();
        return;
    } catch (const std::out_of_range&) {
    } catch (const NilObjectError&) {
    }
    observer().showStandardCursor();
    MessageOkCancel(engine::puzzleErrorTitle(), engine::puzzleErrorText(second ? "(2)" : "(1)"), QString());
}

void PuzzleDocument::resetwordsWithinShape() { rebuildPass(true); }

void PuzzleDocument::resetwords() { rebuildPass(false); }

} // namespace qv
