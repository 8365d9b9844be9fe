#pragma once

// Ladders: two parallel words joined by two or more words that cross both, the densest small
// blocks a layout can hold. The fit rules keep parallel words a free line apart, so every
// crossing beyond one a word closes a loop, and a ladder of n bridges closes n - 1 of them at
// once, where growing a layout one word at a time rarely closes any. Best Layout starts some
// of its layouts from the best ladders of the list.

#include <cstdint>
#include <vector>

namespace qv {

struct Ladder {
    int first = -1;  // the parallel word the bridges cross first
    int second = -1; // the parallel word `gap` lines further on
    int gap = 2;     // at least 2: parallel words never stand side by side
    int shift = 0;   // where `second` starts, counted along the way from `first`'s start
    struct Bridge {
        int entry = -1;
        int along = 0;  // the letter of `first` it crosses, counted from 0
        int letter = 0; // its own letter there; its letter `letter + gap` crosses `second`
    };
    std::vector<Bridge> bridges; // in order along `first`, at least two lines apart
};

// The ladders of the words (each a list of letters already folded as the fit rules compare
// them; an empty one is no word) with the most bridges, at most `most` of them, best first.
// Only the longest few dozen words are looked at, so a long list costs little more than a
// short one.
// A ladder never runs further than `along` letters the way its parallel words run, nor
// further than `across` the way its bridges run. Ties are broken by `seed`.
std::vector<Ladder> findLadders(const std::vector<std::vector<char16_t>>& words, int along, int across,
                                std::uint64_t seed, int most);

} // namespace qv
