#include "model/RemoveRelocate.h"

#include "model/Globals.h"
#include "model/SaveMarks.h"
#include "model/Selection.h"

#include "text/App.h"
#include "text/Messages.h"

#include <QStringView>

namespace qv {

// Empties the cells of placed word `index`, except where a letter stands beside a cell
// across the word: there another word crosses it and still needs the letter.
void PuzzleDocument::clearPlacedCells(int index) {
    const int n = static_cast<int>(list(index).size());
    const int d = listd(index);
    int x = listx(index);
    int y = listy(index);
    for (int i = 0; i < n; ++i) {
        bool empty = false;
        if (d == 1) {
            if (x > 1 && x < xzone)
                empty = letter(x - 1, y).isEmpty() && letter(x + 1, y).isEmpty();
            else if (x == 1)
                empty = letter(2, y).isEmpty();
            else if (x == xzone)
                empty = letter(xzone - 1, y).isEmpty();
        } else if (d == 2) {
            if (y > 1 && y < yzone)
                empty = letter(x, y - 1).isEmpty() && letter(x, y + 1).isEmpty();
            else if (y == 1)
                empty = letter(x, 2).isEmpty();
            else if (y == yzone)
                empty = letter(x, yzone - 1).isEmpty();
        }
        if (empty) {
            letter(x, y).clear();
            cacheCell(x, y);
        }
        if (d == 1)
            ++y;
        else if (d == 2)
            ++x;
    }
}

void PuzzleDocument::moveold(int index) {
    if (totalwords <= 1) {
        MessageOkCancel(App::kDeleteError(), App::kDeleteError1(), QString());
        return;
    }
    clearPlacedCells(index);
    observer().showWaitCursor();
    const QString w = list(index);
    // The word's own entry goes with it: of twins with different clues, the one still placed
    // keeps its clue for the next layout. Without an entry of the same clue, the first twin.
    int entry = 0;
    for (int k = 1; k <= wcnt && entry == 0; ++k)
        if (words(k).compare(w, Qt::CaseInsensitive) == 0 && clues(k) == clist(index))
            entry = k;
    for (int k = 1; k <= wcnt && entry == 0; ++k)
        if (words(k).compare(w, Qt::CaseInsensitive) == 0)
            entry = k;
    removeTableEntry(words, &clues, wcnt, entry);
    cachePlacedRemoved(index);
    list(index).clear();
    clist(index).clear();
    listd(index) = 0;
    listx(index) = 0;
    listy(index) = 0;
    observer().removePlacedRow(index - 1);
    --totalwords;
    setPlacedCaption();
    tryunusedwords();
    // A removal changes the puzzle like any other change, so Save is enabled too.
    noteForSaving(*this, SaveEvent::WordsReplaced);
    observer().showStandardCursor();
}

void PuzzleDocument::removeold(int index) {
    if (totalwords <= 1)
        return;
    relocated_.valid = true;
    relocated_.word = list(index);
    relocated_.x = listx(index);
    relocated_.y = listy(index);
    relocated_.d = listd(index);
    clearPlacedCells(index);
    observer().showWaitCursor();
    cachePlacedRemoved(index);
    list(index).clear();
    listd(index) = 0;
    listx(index) = 0;
    listy(index) = 0;
    observer().removePlacedRow(index - 1);
    --totalwords;
    noteForSaving(*this, SaveEvent::PuzzleEdited);
    observer().repaintGridLater();
    observer().showStandardCursor();
}

// Visits the crossing candidates in a fixed cycle, starting after the crossing recorded
// last: the next letter of the word in the same crossed word from the position after that
// crossing, then the later letters, then the following placed words, wrapping round to
// the first. One full cycle is the bound: past it no candidate fits, and the word goes back
// where the removal step found it.
void PuzzleDocument::relosearch2() {
    const QStringView word(currword);
    const int len = static_cast<int>(word.size());
    const int startRelnum = relnum, startRenlet = renlet, startReolet = reolet;
    // Every letter of every placed word once, plus the crossed entry itself (which may be
    // the blanked one) and the part of the first letter skipped at the start.
    const long long stepLimit = static_cast<long long>(totalwords + 2) * (len + 1);
    long long steps = 0;

    int n = renlet;
    int x = 0, y = 0;
    bool found = false;
    bool nextLetter = true;
    while (!found) {
        if (nextLetter) {
            if (++steps > stepLimit)
                break;
            ++n;
            if (n > len) {
                n = 1;
                reolet = 1;
                ++relnum;
                if (relnum > totalwords)
                    relnum = 1;
            }
        }
        nextLetter = false;
        const QString& crossed = list(relnum);
        const int at = static_cast<int>(crossed.indexOf(word.mid(n - 1, 1), reolet > 1 ? reolet - 1 : 0, Qt::CaseInsensitive)) + 1;
        if (at == 0 || len == 0) {
            reolet = 1;
            nextLetter = true;
            continue;
        }
        const int b = at;
        if (listd(relnum) == 1) {
            pdir = 2;
            x = listx(relnum) - (n - 1);
            y = listy(relnum) + (b - 1);
        } else {
            pdir = 1;
            x = listx(relnum) + (b - 1);
            y = listy(relnum) - (n - 1);
        }
        if (x < 1 || y < 1) {
            reolet = b + 1;
            continue;
        }
        checkfit(x, y);
        reolet = b + 1;
        if (check == 0) {
            if (reolet > static_cast<int>(crossed.size())) {
                reolet = 1;
                nextLetter = true;
            }
            continue;
        }
        found = true;
        renlet = n;
    }

    if (!found) {
        relnum = startRelnum;
        renlet = startRenlet;
        reolet = startReolet;
        if (!relocated_.valid)
            return;
        pdir = relocated_.d;
        x = relocated_.x;
        y = relocated_.y;
    }
    relocated_.valid = false;
    writeCurrword(x, y);
    ++totalwords;
    Oldir = pdir;
    listd(totalwords) = pdir;
    listx(totalwords) = x;
    listy(totalwords) = y;
    list(totalwords) = cased(currword);
    cachePlacedAppended();
    observer().appendPlacedRow(list(totalwords));
    observer().repaintGridLater();
    observer().focusWordEntry();
    noteForSaving(*this, SaveEvent::LayoutRedone);
}

LastWordRemoval removeLastWord(PuzzleDocument& g) {
    LastWordRemoval result;
    result.removed = g.totalwords > 1;
    g.moveold(g.totalwords);
    noteSelection(g, SelectionEvent::NewestPlaced);
    result.currentClue = g.clist(g.pick);
    noteSelection(g, SelectionEvent::GridRedrawn);
    return result;
}

Relocation relocateLastWord(PuzzleDocument& g) {
    if (g.totalwords <= 1)
        return Relocation::Refused;
    const int last = g.totalwords;
    const int x = g.listx(last), y = g.listy(last), d = g.listd(last);
    g.currword = g.list(last);
    g.search = 1;
    g.removeold(last);
    g.search = 0;
    // The search ends after one round of the placed words; a word that fits nowhere else
    // goes back where it stood.
    g.relosearch2();
    const bool moved = g.listx(last) != x || g.listy(last) != y || g.listd(last) != d;
    return moved ? Relocation::Moved : Relocation::Unmoved;
}

} // namespace qv
