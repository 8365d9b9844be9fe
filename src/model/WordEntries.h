#pragma once

#include <QString>

#include <vector>

namespace qv {

class PuzzleDocument;

// Which word-list entry each placed word stands for. A word may stand in the list more than
// once, each entry with a clue of its own, and be placed more than once: each placed copy
// belongs to an entry of its own, first an equal word with the same clue, then any equal word
// still free, in placement order. The entries no placed copy claims are the unused copies'
// (and a word's waiting for its click).
struct PlacedEntries {
    std::vector<int> entryOf;  // by placed word 1..totalwords: its entry, 0 when none is left
    std::vector<int> placedOf; // by entry 1..wcnt: the placed word it stands for, 0 for none
};
PlacedEntries placedEntries(const PuzzleDocument& g);

// The entry of the `nth` (from 1) unused copy of `word`: the nth entry of the word that no
// placed copy claims; the last such entry when there are fewer, 0 when there is none.
int unusedEntry(const PuzzleDocument& g, const QString& word, int nth = 1);

} // namespace qv
