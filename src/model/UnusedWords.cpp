// The unused words: one more crossing search for each, and dropping them for good.

#include "model/Globals.h"

#include <vector>

namespace qv {

void PuzzleDocument::tryunusedwords() {
    if (ucnt <= 0)
        return;
    SearchScope scope(*this);
    usearch = 1;
    // The clue of the first equal list entry; none when the list has no such word.
    auto lookUpClue = [this] {
        currentclue.clear();
        for (int k = 1; k <= wcnt; ++k) {
            if (words(k).compare(currword, Qt::CaseInsensitive) == 0) {
                currentclue = clues(k);
                break;
            }
        }
    };
    // Only a word that is placed keeps its clue, and only the last word tried leaves it in
    // `currentclue`: with a word list inside its table the look-up waits until one of them
    // needs it (a list beyond the table fails at the look-up, as it always has).
    const bool clueCanWait = wcnt >= 0 && wcnt <= WordTable<QString>::upper();
    bool clueWaiting = false;
    int j = 1;
    while (j <= ucnt) {
        currword = ulist(j);
        if (clueCanWait)
            clueWaiting = true;
        else
            lookUpClue();

        Crossing crossing;
        if (crossCurrword(CrossingRecord::NextLetter, false, j, crossing)) {
            if (clueWaiting) {
                lookUpClue();
                clueWaiting = false;
            }
            writeCurrword(crossing.x, crossing.y);
            appendPlacedEntry(crossing.x, crossing.y);
            takeOffUnused(currword);
            observer().appendPlacedRow(list(totalwords));
            setPlacedCaption();
        } else {
            check = 0;
        }
        ++j;
    }
    if (clueWaiting)
        lookUpClue();
    usearch = 0;
    refillUnusedRows();
    setUnusedCaption(ucnt);
}

// Each unused word takes one word-list entry with it. Entries that placed words stand for
// stay: a placed twin keeps its entry and its clue, matched by clue where it can be.
void PuzzleDocument::deleteunused() {
    PuzzleObserver& o = observer();
    if (ucnt <= 0) {
        o.focusWordEntry();
        return;
    }
    std::vector<char> claimed(static_cast<std::size_t>(wcnt) + 1, 0);
    std::vector<char> removed(static_cast<std::size_t>(wcnt) + 1, 0);
    auto same = [this](int j, const QString& w) { return words(j).compare(w, Qt::CaseInsensitive) == 0; };
    std::vector<int> unmatched;
    for (int k = 1; k <= totalwords; ++k) {
        bool matched = false;
        for (int j = 1; j <= wcnt && !matched; ++j) {
            if (!claimed[j] && same(j, list(k)) && clues(j) == clist(k)) {
                claimed[j] = 1;
                matched = true;
            }
        }
        if (!matched)
            unmatched.push_back(k);
    }
    for (int k : unmatched) {
        for (int j = 1; j <= wcnt; ++j) {
            if (!claimed[j] && same(j, list(k))) {
                claimed[j] = 1;
                break;
            }
        }
    }
    for (int i = 1; i <= ucnt; ++i) {
        for (int j = 1; j <= wcnt; ++j) {
            if (!claimed[j] && !removed[j] && same(j, ulist(i))) {
                removed[j] = 1;
                break;
            }
        }
    }
    int kept = 0;
    for (int j = 1; j <= wcnt; ++j) {
        if (removed[j])
            continue;
        ++kept;
        if (kept != j) {
            words(kept) = words(j);
            clues(kept) = clues(j);
        }
    }
    for (int j = kept + 1; j <= wcnt; ++j) {
        words(j).clear();
        clues(j).clear();
    }
    wcnt = kept;

    o.clearUnusedRows();
    for (int i = 0; i <= ucnt; ++i)
        ulist(i).clear();
    ucnt = 0;
    upick = 0;
    setUnusedCaption(o.unusedRowCount());
    o.redrawTabs();
    o.deselectUnusedRows();
}

} // namespace qv
