/*
 * Pairs placed words with word-list entries one to one, ignoring case in words but not in clues.
 * The pairing is rebuilt on each call as two tables that mirror each other, and unusedEntry walks
 * the entries left at 0.
 */
#include "model/WordEntries.h"

#include "model/Globals.h"

#include <algorithm>

namespace qv {

namespace {
bool same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
} // namespace

PlacedEntries placedEntries(const PuzzleDocument& g) {
    const int entries = std::clamp(g.wcnt, 0, WordTable<QString>::upper());
    const int placed = std::clamp(g.totalwords, 0, WordTable<QString>::upper());
    PlacedEntries out;
    out.entryOf.assign(static_cast<std::size_t>(placed) + 1, 0);
    out.placedOf.assign(static_cast<std::size_t>(entries) + 1, 0);
    // Same-clue matches are settled for all placed words first. If entries 1 and 2 are CAT with
    // clues A and B, and the placed CATs have clues C and A, the second takes entry 1 and the
    // first then gets entry 2.
    for (const bool sameClue : {true, false})
        for (int j = 1; j <= placed; ++j) {
            if (out.entryOf[static_cast<std::size_t>(j)] != 0)
                continue;
            for (int k = 1; k <= entries; ++k)
                if (out.placedOf[static_cast<std::size_t>(k)] == 0 && same(g.words(k), g.list(j)) &&
                    (!sameClue || g.clues(k) == g.clist(j))) {
                    out.placedOf[static_cast<std::size_t>(k)] = j;
                    out.entryOf[static_cast<std::size_t>(j)] = k;
                    break;
                }
        }
    return out;
}

int unusedEntry(const PuzzleDocument& g, const QString& word, int nth) {
    const PlacedEntries owners = placedEntries(g);
    int last = 0;
    int seen = 0;
    for (int k = 1; k < static_cast<int>(owners.placedOf.size()); ++k) {
        if (owners.placedOf[static_cast<std::size_t>(k)] != 0 || !same(g.words(k), word))
            continue;
        last = k;
        if (++seen == nth)
            return k;
    }
    return last;
}

} // namespace qv
