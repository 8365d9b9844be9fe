#include "model/Globals.h"

#include "platform/Random.h"
#include "text/EngineTexts.h"
#include "text/Errors.h"
#include "text/Messages.h"

#include <QStringView>

namespace qv {

// The first word of a rebuild gets one placement. With a shape applied its start is drawn
// at random among shape cells; the draws stop after kStartDrawLimit cells. A word that
// cannot be placed is set aside on the unused list without an alert.
void Globals::placeFirstWordForRebuild(bool lastCellFirst) {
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

void Globals::Searchwords2() {
    SearchScope scope(*this);
    try {
        const QStringView word(currword);
        const int L = static_cast<int>(word.size());
        check = 1;
        int x = 0, y = 0;
        bool found = false;
        Crossing crossing;
        const CrossingSearch quick = findCrossing(true, crossing);
        if (quick == CrossingSearch::Found) {
            x = crossing.x;
            y = crossing.y;
            reolet = crossing.position + 1;
            renlet = crossing.letter;
            relnum = crossing.word;
            found = true;
        }
        for (int n = quick == CrossingSearch::Unavailable ? totalwords : 0; n >= 1 && !found; --n) {
            const QString& placed = list(n);
            const int placedLen = static_cast<int>(placed.size());
            int k = 1;
            int p = 1;
            while (k <= L) {
                const int at = static_cast<int>(placed.indexOf(word.mid(k - 1, 1), p - 1, Qt::CaseInsensitive)) + 1;
                if (at == 0) {
                    check = 0;
                    ++k;
                    p = 1;
                    continue;
                }
                p = at;
                if (listd(n) == 1) {
                    pdir = 2;
                    x = listx(n) - (k - 1);
                    y = listy(n) + (p - 1);
                } else {
                    pdir = 1;
                    x = listx(n) + (p - 1);
                    y = listy(n) - (k - 1);
                }
                if (x >= 1 && x <= xzone && y >= 1 && y <= yzone && (applyshape != 1 || grid(x, y) == 2)) {
                    check = 0;
                    checkfit(x, y);
                    if (check == 1) {
                        reolet = p + 1;
                        renlet = k;
                        relnum = n;
                        found = true;
                        break;
                    }
                }
                ++p;
                if (p > placedLen) {
                    p = 1;
                    ++k;
                }
            }
        }
        if (found) {
            writeCurrword(x, y);
            appendPlacedEntry(x, y);
            tryunusedwords();
        } else {
            check = 0;
            search = 0;
            setAside();
        }
        return;
    } catch (const std::out_of_range&) {
    } catch (const NilObjectError&) {
    }
    MessageOkCancel(engine::puzzleErrorTitle(), engine::puzzleErrorText("(4)"), QString());
}

void Globals::rebuildFinish(bool second) {
    PuzzleObserver& o = observer();
    if (second) {
        refillPlacedRows();
        refillUnusedRows();
        setUnusedCaption(ucnt);
        setPlacedCaption();
        srego = true;
        sarego = true;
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
        srego = true;
        sarego = true;
        o.repaintGridNow();
        o.focusPlacedList();
        o.highlightWord();
    }
}

// One pass over the word list, from cleared tables. `second` selects resetwords2's crossing
// search, first-word shape test and final steps.
void Globals::rebuildPass(bool second) {
    SearchScope scope(*this);
    observer().showWaitCursor();
    try {
        ClearWords();
        totalwords = 0;
        for (int i = 1; i <= wcnt; ++i) {
            currword = words(i);
            currentclue = clues(i);
            // A blank entry is no word; one too long for the grid either way is set aside.
            // Until a word is placed, each word is a first word: a word that could not be
            // placed leaves nothing for the next one to cross.
            if (currword.trimmed().isEmpty())
                continue;
            if (!fitsZone(static_cast<int>(currword.size()))) {
                check = 0;
                setAside();
            } else if (totalwords == 0) {
                placeFirstWordForRebuild(second);
            } else if (second) {
                Searchwords2();
            } else {
                Searchwords(i);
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

void Globals::resetwords2() { rebuildPass(true); }

void Globals::resetwords() { rebuildPass(false); }

} // namespace qv
