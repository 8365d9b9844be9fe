#include "model/Globals.h"

#include "model/LetterCase.h"
#include "model/ReadingWay.h"
#include "model/SaveMarks.h"
#include "model/SearchCache.h"
#include "platform/Alerts.h"
#include "platform/Random.h"
#include "platform/TextLines.h"
#include "text/App.h"
#include "text/EngineTexts.h"
#include "text/Errors.h"
#include "text/Messages.h"

#include <QStringView>


namespace qv {

// ---------------------------------------------------------------------------------------
// Small shared steps

QString wordInLetterCase(const QString& word, int lettercase) {
    if (lettercase == 1)
        return word.toUpper();
    const QString lower = word.toLower();
    if (lower.size() == word.size())
        return lower;
    QString kept;
    kept.reserve(word.size());
    for (const QChar c : word) {
        const QString one = QString(c).toLower();
        kept += one.size() == 1 ? one : QString(c);
    }
    return kept;
}

QString PuzzleDocument::cased(const QString& word) const { return wordInLetterCase(word, lettercase); }

// The characters of `currword` go into the grid as they stand; a crossing cell gets its
// letter again.
void PuzzleDocument::writeCurrword(int x, int y) {
    const int n = static_cast<int>(currword.size());
    for (int i = 1; i <= n; ++i) {
        letter(x, y) = currword.mid(i - 1, 1);
        cacheCell(x, y);
        if (pdir == 1)
            ++y;
        else
            ++x;
    }
}

void PuzzleDocument::appendPlacedEntry(int x, int y) {
    ++totalwords;
    const int k = totalwords;
    listd(k) = pdir;
    listx(k) = x;
    listy(k) = y;
    clist(k) = currentclue;
    list(k) = cased(currword);
    cachePlacedAppended();
}

void PuzzleDocument::setPlacedCaption() {
    observer().setTabCaption(0, App::kWordList() + QStringLiteral(" (") + QString::number(totalwords) +
                                    QStringLiteral(")"));
}

void PuzzleDocument::setUnusedCaption(int count) {
    observer().setTabCaption(1, App::kUnused() + QStringLiteral(" (") + QString::number(count) + QStringLiteral(")"));
}

void PuzzleDocument::refillPlacedRows() {
    PuzzleObserver& o = observer();
    o.clearPlacedRows();
    for (int k = 1; k <= totalwords; ++k)
        o.appendPlacedRow(list(k));
}

void PuzzleDocument::refillUnusedRows() {
    PuzzleObserver& o = observer();
    o.clearUnusedRows();
    for (int k = 1; k <= ucnt; ++k)
        o.appendUnusedRow(ulist(k));
}

void PuzzleDocument::setAside() {
    if (currword.trimmed().isEmpty())
        return;
    ++ucnt;
    ulist(ucnt) = cased(currword);
    cacheSetAside();
}

void PuzzleDocument::setAsideShown() {
    if (currword.trimmed().isEmpty())
        return;
    ++ucnt;
    ulist(ucnt) = cased(currword);
    cacheSetAside();
    setUnusedCaption(observer().unusedRowCount() + 1);
    observer().insertUnusedRowAtSelection(currword);
}

bool PuzzleDocument::isWaitingUnused(const QString& word) const {
    for (int m = 1; m <= ucnt; ++m)
        if (ulist(m).compare(word, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Takes the first equal entry off the unused list; the later entries move up one place.
void PuzzleDocument::takeOffUnused(const QString& word) {
    const QString upper = word.toUpper();
    for (int m = 1; m <= ucnt; ++m) {
        if (ulist(m).toUpper() == upper) {
            cacheUnusedTakenOff(m);
            for (int j = m; j < ucnt; ++j)
                ulist(j) = ulist(j + 1);
            ulist(ucnt).clear();
            --ucnt;
            return;
        }
    }
}

// ---------------------------------------------------------------------------------------
// Start cells

bool PuzzleDocument::isShapeCell(int x, int y) const {
    return x >= 1 && x <= xzone && y >= 1 && y <= yzone && grid(x, y) == 2;
}

// Cells from..n of the run from (x, y) in direction `pdir`, counted from 1; a cell outside
// the grid counts as outside the shape.
bool PuzzleDocument::runInShape(int x, int y, int from, int n) const {
    for (int p = from; p <= n; ++p) {
        const int cx = pdir == 1 ? x : x + p - 1;
        const int cy = pdir == 1 ? y + p - 1 : y;
        if (!isShapeCell(cx, cy))
            return false;
    }
    return true;
}

void PuzzleDocument::drawStartCell(int n, int& x, int& y) {
    if (pdir == 1) {
        x = rng().upTo(xzone);
        y = rng().upTo(yzone - n);
    } else {
        x = rng().upTo(xzone - n);
        y = rng().upTo(yzone);
    }
}

void PuzzleDocument::drawStart(int n, int& x, int& y) {
    pdir = rng().upTo(2);
    drawStartCell(n, x, y);
}

bool PuzzleDocument::fitsZone(int n) const { return n >= 1 && (n <= xzone || n <= yzone); }

// A word longer than the direction its start rule gives, that fits the other way, goes
// the other way: across when it is taller than the grid, down when it is wider.
void PuzzleDocument::startCell(int n, int& x, int& y) {
    x = 0;
    y = 0;
    int rule = startpos;
    if (rule == 1 && n > yzone && n <= xzone)
        rule = 2;
    else if (rule == 2 && n > xzone && n <= yzone)
        rule = 1;
    if (rule == 1) {
        pdir = 1;
        x = xzone % 2 == 1 ? static_cast<int>(xzone / 2.0 + 1) : xzone / 2;
        y = static_cast<int>((yzone - n) / 2.0 + 1);
    } else if (rule == 2) {
        pdir = 2;
        x = static_cast<int>((xzone - n) / 2.0 + 1);
        y = yzone % 2 == 1 ? static_cast<int>(yzone / 2.0 + 1) : yzone / 2;
    } else if (rule == 0) {
        drawStart(n, x, y);
        const bool tooTall = pdir == 1 && n > yzone && n <= xzone;
        const bool tooWide = pdir == 2 && n > xzone && n <= yzone;
        if (tooTall || tooWide) {
            pdir = tooTall ? 2 : 1;
            drawStartCell(n, x, y);
        }
    }
}

// ---------------------------------------------------------------------------------------
// Tryword

PuzzleDocument::RunPlace PuzzleDocument::runPlace(int x, int y) const {
    const int n = static_cast<int>(currword.size());
    // The whole run must lie in the zone. A start left of column 1 or above row 1 (a word
    // longer than a grid made smaller) is refused like a far end beyond it.
    const int endX = pdir == 1 ? x : x + n - 1;
    const int endY = pdir == 1 ? y + n - 1 : y;
    if (x < 1 || y < 1 || x > xzone || y > yzone || endX > xzone || endY > yzone)
        return RunPlace::OffGrid;
    if (applyshape != 0) {
        for (int p = 1; p <= n; ++p) {
            const int cx = pdir == 1 ? x : x + p - 1;
            const int cy = pdir == 1 ? y + p - 1 : y;
            if (grid(cx, cy) != 2)
                return RunPlace::OffShape;
        }
    }
    return RunPlace::Inside;
}

PuzzleDocument::TryResult PuzzleDocument::tryPlace(int x, int y, bool announce) {
    try {
        check = 1;
        if (runPlace(x, y) != RunPlace::Inside) {
            check = 0;
            return TryResult::OutsideZone;
        }
        // A word reading against the crossword's way has no place in it, wherever it is put.
        if (readsAgainstLayout(*this, currword)) {
            check = 0;
            if (announce)
                tellWordsAgainstLayout(*this);
            return TryResult::Refused;
        }
        checkfit(x, y);
        if (check != 1) {
            if (announce) {
                alerts().beep();
                MessageOkCancel(App::kWordEntryError(), App::kWordEntryError1(), QString());
            }
            return TryResult::Refused;
        }
        writeCurrword(x, y);
        manualmode = 0;
        appendPlacedEntry(x, y);
        observer().appendPlacedRow(list(totalwords));
        setPlacedCaption();
        return TryResult::Placed;
    } catch (const std::out_of_range&) {
    } catch (const NilObjectError&) {
    }
    observer().showStandardCursor();
    MessageOkCancel(engine::puzzleErrorTitle(), engine::puzzleErrorText("(6)"), QString());
    return TryResult::Failed;
}

void PuzzleDocument::Tryword(int x, int y) { tryPlace(x, y, true); }

// ---------------------------------------------------------------------------------------
// Setwords

// The first word is tried until it is placed, but within a bound: a start rule that gives
// the same cell every time is tried once, and random starts stop after kStartDrawLimit
// cells. A refusal by the fit rules is announced once, never again in the same loop.
bool PuzzleDocument::placeFirstWordForEntry() {
    const int n = static_cast<int>(currword.size());
    // Set aside without the fit rules' alert, as a word too long for the grid is, and as a
    // word reading against the crossword's way is (the list's message names those).
    if (!fitsZone(n) || hasTwoHalfCharacter(currword) || readsAgainstLayout(*this, currword))
        return false;
    bool announced = false;
    int draws = 0;
    int x = 0, y = 0;
    while (draws < kStartDrawLimit) {
        if (applyshape == 1) {
            bool found = false;
            while (draws < kStartDrawLimit) {
                drawStart(n, x, y);
                ++draws;
                if (isShapeCell(x, y)) {
                    found = true;
                    break;
                }
            }
            if (!found)
                return false;
        } else {
            startCell(n, x, y);
            ++draws;
        }
        const TryResult r = tryPlace(x, y, !announced);
        if (r == TryResult::Placed)
            return true;
        if (r == TryResult::Failed)
            return false;
        if (r == TryResult::Refused)
            announced = true;
        // A centred start gives the same cell again: one attempt is all it can have.
        if (applyshape != 1 && startpos != 0)
            return false;
    }
    return false;
}

// A first word that is placed leaves the unused list if it stood there; one that cannot be
// placed goes onto it, once.
bool PuzzleDocument::placeFirstWordOrSetAside() {
    const bool wasWaiting = isWaitingUnused(currword);
    if (placeFirstWordForEntry()) {
        if (wasWaiting)
            takeOffUnused(currword);
        return true;
    }
    if (!wasWaiting)
        setAsideShown();
    return false;
}

PuzzleDocument::WordPlaced PuzzleDocument::placeWord(const QString& word) {
    // Counted, not looked up: the list may already hold the same word placed earlier.
    const auto copiesPlaced = [this, &word] {
        int copies = 0;
        for (int k = 1; k <= totalwords; ++k)
            copies += list(k).compare(word, Qt::CaseInsensitive) == 0 ? 1 : 0;
        return copies;
    };
    const int before = copiesPlaced();
    ++wcnt;
    words(wcnt) = word;
    usearch = 0;
    Setwords();
    return copiesPlaced() > before ? WordPlaced::InGrid : WordPlaced::Unused;
}

void PuzzleDocument::Setwords() {
    SearchScope scope(*this);
    try {
        if (wcnt == 1 || totalwords == 0) {
            const bool typedIsFirst = wcnt <= 1;
            currword = words(1);
            currentclue = clues(1);
            placeFirstWordOrSetAside();
            // The word just typed is not the list's first word: it still has to end placed
            // or set aside. With nothing placed (the first word cannot fit the grid) it has
            // nothing to cross and is laid out as a first word itself.
            if (!typedIsFirst) {
                currword = words(wcnt);
                currentclue = clues(wcnt);
                if (totalwords == 0) {
                    if (placeFirstWordOrSetAside() && ucnt > 0)
                        tryunusedwords();
                } else {
                    Searchwords();
                }
            }
        } else {
            currword = words(wcnt);
            currentclue = clues(wcnt);
            Searchwords();
        }
        // The word entry field was emptied when the word was taken from it.
        setPlacedCaption();
        refillUnusedRows();
        PuzzleObserver& o = observer();
        o.focusWordEntry();
        o.showStandardCursor();
        noteForSaving(*this, SaveEvent::WordsLaidOut);
        o.enableExportCommands();
        return;
    } catch (const std::out_of_range&) {
    } catch (const NilObjectError&) {
    }
    observer().showStandardCursor();
    MessageOkCancel(engine::puzzleErrorTitle(), engine::puzzleErrorText("(5)"), QString());
    // The word was taken from the entry field; the typing goes on there.
    observer().focusWordEntry();
}

} // namespace qv
