#pragma once

// The fit rules: where a word may stand among the letters already in the grid, the one
// statement of what may touch what. The engine's fit test (Globals::checkfit), the refusal
// its crossing search reports and Best Layout's boards all ask `judge`, each over its own
// store of cells; the engine's crossing search passes over positions by a summary of them
// read off bit masks (fitsOver, model/SearchCache.h) and has checkfit confirm each.

#include "platform/TextLines.h"

#include <QString>

namespace qv::fitrules {

// A word with a letter of two halves (an emoji) would be split over two cells, each
// holding half of it: it has no place in the grid, wherever it came from, and the rules
// below are not asked of it.
inline bool mayStandInGrid(const QString& word) { return !hasTwoHalfCharacter(word); }

struct Verdict {
    // The code of the first rule that refuses, in the order below (0: the shape), or -1 when
    // the word fits.
    int refusal = -1;
    // The letters it shares with the grid, and the first of them (counted from 0; -1 for
    // none), once the word fits.
    int crossings = 0;
    int firstCrossing = -1;
    bool fits() const { return refusal < 0; }
};

// Whether a word of `n` letters may stand with its first letter at (x, y), running `dir`
// (1 Down, any other value Across). The start cell is the caller's to keep inside the
// grid; only the far end is tested. The rules are tested in a fixed order and the first
// that refuses ends the test, so the refusal always names the earliest broken rule.
//
// `cells` tells of the grid, its columns and rows counted from 1, a cell named by a number
// of its own choosing:
//   int columns() const, int rows() const     the grid's size
//   int cell(int x, int y) const              the number of a cell
//   int down() const, int across() const      what to add to a cell's number for the next
//                                             cell down, and across
//   bool shaped() const                       a shape is applied
//   bool inShape(int c) const                 the cell lies inside it (asked when shaped)
//   bool holds(int c) const                   the cell holds a letter
//   bool blankAt(int p) const                 the word's letter p (counted from 0) is the
//                                             blank between two words of an answer
//   bool sameLetter(int c, int p) const       the cell holds the word's letter p, without
//                                             regard to case
template <typename Cells>
Verdict judge(const Cells& cells, int n, int x, int y, int dir) {
    Verdict v;
    auto refuse = [&v](int code) {
        v.refusal = code;
        v.crossings = 0;
        v.firstCrossing = -1;
        return v;
    };
    const int columns = cells.columns(), rows = cells.rows();
    const bool down = dir == 1;
    // Cell numbers: the next cell along the word, and the next beside it.
    const int along = down ? cells.down() : cells.across();
    const int side = down ? cells.across() : cells.down();
    const int first = cells.cell(x, y);

    // Length: only the far end is tested.
    if (down ? y + n - 1 > rows : x + n - 1 > columns)
        return refuse(down ? 1 : 2);

    // Shape: every cell of the word, crossings included, must lie inside the shape.
    if (cells.shaped()) {
        for (int p = 0, c = first; p < n; ++p, c += along)
            if (!cells.inShape(c))
                return refuse(0);
    }

    // A crossing: a cell that holds the word's own letter there. The blank between the words
    // of an answer such as HOT DOG is no letter two answers can share: crossed there, neither
    // would give the other a letter.
    auto crosses = [&cells](int c, int p) { return !cells.blankAt(p) && cells.sameLetter(c, p); };

    // `line` and `start` count the word's first cell across the way beside it, and along its
    // own way, from 1.
    const int line = down ? x : y, lines = down ? columns : rows;
    const int start = down ? y : x;

    // Around the first letter: nothing just before it, and nothing beside it unless it is a
    // crossing.
    const bool firstIsCrossing = n > 0 && crosses(first, 0);
    if (start > 1 && cells.holds(first - along))
        return refuse(down ? 3 : 6);
    if (line > 1 && cells.holds(first - side) && !firstIsCrossing)
        return refuse(down ? 4 : 7);
    if (line < lines && cells.holds(first + side) && !firstIsCrossing)
        return refuse(down ? 5 : 8);

    // Letter by letter: no letter beside a cell the word fills anew, nothing right after a
    // crossing, and every letter it meets its own.
    int c = first;
    for (int p = 0; p < n; ++p, c += along) {
        const int ahead = start + p;
        const bool crossing = crosses(c, p);
        if (p >= 1 && !crossing) {
            if (line > 1 && cells.holds(c - side))
                return refuse(down ? 11 : 9);
            if (line < lines && cells.holds(c + side))
                return refuse(down ? 12 : 10);
        }
        if (crossing) {
            if (ahead < (down ? rows : columns) && cells.holds(c + along))
                return refuse(down ? 13 : 14);
            if (v.crossings++ == 0)
                v.firstCrossing = p;
        } else if (cells.holds(c)) {
            return refuse(15);
        }
    }

    // After the end, when that cell lies inside the grid.
    const int ex = down ? x : x + n;
    const int ey = down ? y + n : y;
    if (ex >= 1 && ex <= columns && ey >= 1 && ey <= rows && cells.holds(c))
        return refuse(16);
    return v;
}

} // namespace qv::fitrules
