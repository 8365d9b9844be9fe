#include "model/WordOrders.h"

#include "model/Globals.h"
#include "model/SaveMarks.h"
#include "model/Selection.h"

#include "platform/Random.h"
#include "text/PrintOrder.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace qv {

namespace {
// Exchanges neighbours that are out of order, pass after pass; equal neighbours never
// change places, so words of equal rank keep their earlier order with their clues.
template <typename OutOfOrder>
void exchangeSort(PuzzleDocument& g, OutOfOrder outOfOrder) {
    for (int pass = 0; pass <= g.wcnt; ++pass) {
        bool exchanged = false;
        for (int i = 1; i < g.wcnt; ++i) {
            if (outOfOrder(g.words(i), g.words(i + 1))) {
                std::swap(g.words(i), g.words(i + 1));
                std::swap(g.clues(i), g.clues(i + 1));
                exchanged = true;
            }
        }
        if (!exchanged)
            break; // sorted: the remaining passes would change nothing
    }
}

void removeEmptyEntries(PuzzleDocument& g) {
    int j = 1;
    while (j <= g.wcnt) {
        if (!g.words(j).isEmpty()) {
            ++j;
            continue;
        }
        for (int k = j; k < g.wcnt; ++k) {
            g.words(k) = g.words(k + 1);
            g.clues(k) = g.clues(k + 1);
        }
        g.words(g.wcnt).clear();
        g.clues(g.wcnt).clear();
        --g.wcnt;
    }
}

// A random arrangement of entries 1..wcnt into `ranlist`: all wcnt + 1 entries shuffled,
// entry 0 included, then the 0 moved back to entry 0.
const std::vector<int>& drawOrder(PuzzleDocument& g) {
    const int wcnt = g.wcnt;
    std::vector<int>& ranlist = g.ranlist;
    ranlist.assign(static_cast<std::size_t>(wcnt) + 1, 0);
    for (int j = 1; j <= wcnt; ++j)
        ranlist[static_cast<std::size_t>(j)] = j;
    for (int i = wcnt; i >= 1; --i) {
        // A source that gives 1 itself still draws an entry of the list.
        const int j = std::min(i, rng().upTo(i + 1) - 1);
        std::swap(ranlist[static_cast<std::size_t>(i)], ranlist[static_cast<std::size_t>(j)]);
    }
    for (int k = 1; k <= wcnt; ++k) {
        if (ranlist[static_cast<std::size_t>(k)] == 0) {
            ranlist[static_cast<std::size_t>(k)] = ranlist[0];
            ranlist[0] = 0;
        }
    }
    return ranlist;
}

// The rebuild and what follows it, the same for every order.
void rebuildInOrder(PuzzleDocument& g) {
    noteSelection(g, SelectionEvent::GridRedrawn);
    g.resetwords();
    noteSelection(g, SelectionEvent::RebuiltFromNewest);
    g.observer().showCurrentClue(g.clist(g.totalwords));
    g.observer().repaintGridLater();
    noteForSaving(g, SaveEvent::LayoutRedone);
}
} // namespace

void sortWordsByLength(PuzzleDocument& g, int code) {
    if (g.wcnt <= 0)
        return;
    if (code == 1)
        exchangeSort(g, [](const QString& a, const QString& b) { return a.size() < b.size(); });
    else if (code == 2)
        exchangeSort(g, [](const QString& a, const QString& b) { return b.size() < a.size(); });
    if (code == 2)
        removeEmptyEntries(g);
}

void sortWordsAlphabetically(PuzzleDocument& g, int code, const QString& printLanguage) {
    if (g.wcnt <= 0)
        return;
    // The order the printed lists follow, so an accented word stands with its plain letter
    // (ÉCLAIR among the E words, not after ZEBRA); letter case makes no difference.
    const QCollator order = printCollator(printLanguage);
    if (code == 1)
        exchangeSort(g, [&order](const QString& a, const QString& b) { return order.compare(a, b) > 0; });
    else if (code == 2)
        exchangeSort(g, [&order](const QString& a, const QString& b) { return order.compare(a, b) < 0; });
    if (code == 1)
        removeEmptyEntries(g);
}

void shuffleWords(PuzzleDocument& g) {
    const int wcnt = g.wcnt;
    if (wcnt <= 0)
        return;
    for (int i = 0; i <= WordTable<QString>::upper(); ++i) {
        g.flist(i).clear();
        g.fwords(i).clear();
        g.fclues(i).clear();
    }
    const std::vector<int>& ranlist = drawOrder(g);
    std::vector<QString> tempWords(static_cast<std::size_t>(wcnt) + 1);
    std::vector<QString> tempClues(static_cast<std::size_t>(wcnt) + 1);
    for (int l = 1; l <= wcnt; ++l) {
        tempWords[static_cast<std::size_t>(l)] = g.words(ranlist[static_cast<std::size_t>(l)]);
        tempClues[static_cast<std::size_t>(l)] = g.clues(ranlist[static_cast<std::size_t>(l)]);
    }
    for (int l = 1; l <= wcnt; ++l) {
        g.words(l) = tempWords[static_cast<std::size_t>(l)];
        g.clues(l) = tempClues[static_cast<std::size_t>(l)];
    }
}

void exchangeWordsAtRandom(PuzzleDocument& g) {
    const std::vector<int>& ranlist = drawOrder(g);
    for (int j = 1; j <= g.wcnt; ++j) {
        const int p = ranlist[static_cast<std::size_t>(j)];
        std::swap(g.words(j), g.words(p));
        std::swap(g.clues(j), g.clues(p));
    }
}

void PuzzleDocument::wordrandom() {
    if (wcnt <= 0)
        return;
    shuffleWords(*this);
    rebuildInOrder(*this);
}

void PuzzleDocument::wordlength(int code) {
    if (wcnt <= 0)
        return;
    observer().showWaitCursor();
    sortWordsByLength(*this, code);
    rebuildInOrder(*this);
    observer().showStandardCursor();
}

void PuzzleDocument::wordalpha(int code, const QString& printLanguage) {
    if (wcnt <= 0)
        return;
    observer().showWaitCursor();
    sortWordsAlphabetically(*this, code, printLanguage);
    rebuildInOrder(*this);
    observer().showStandardCursor();
}

void PuzzleDocument::wordlengthsortbigsmall(int ignored) {
    (void)ignored;
    if (wcnt <= 0)
        return;
    observer().showWaitCursor();
    sortWordsByLength(*this, 1);
    rebuildInOrder(*this);
    observer().showStandardCursor();
}

} // namespace qv
