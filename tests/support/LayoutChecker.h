#pragma once

// A judge of crossword layouts that knows nothing of the layout engine: it rebuilds the grid
// from a table of placed words and checks the layout as a solver would see it.

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace qv::test {

struct CheckedWord {
    QString text; // as placed; letters are compared without regard to case
    int x = 0;    // column of the first letter, from 1 (counted from the left, as seen)
    int y = 0;    // row of the first letter, from 1
    int dir = 0;  // 1 Down, 2 Across
};

struct CheckedGrid {
    int columns = 0;
    int rows = 0;
    // Row by row, columns * rows cells, true inside the shape; empty for no shape.
    std::vector<bool> shape;
    // A right-to-left crossword as seen: each Across word starts in its rightmost square and
    // its letters run leftwards.
    bool acrossLeftwards = false;
};

// What is wrong with the layout, one line each; empty when it is sound:
// - every letter lies inside the grid and the shape, and words sharing a cell agree on it;
// - every run of two or more letters across and down is exactly one placed word in that
//   direction (so no two words stand side by side or end to end), and a letter no word of
//   that direction covers stands alone in it (a single crossing letter);
// - the words are connected through the cells they share.
QStringList layoutProblems(const CheckedGrid& grid, const std::vector<CheckedWord>& words);

// A grid as a reader sees it (in the grid view, on a sheet, on a page), columns counted from
// the left: the letter in each square (empty for none) and the number printed in it (0 none).
struct SeenGrid {
    int columns = 0;
    int rows = 0;
    std::function<QString(int column, int row)> letter;
    std::function<int(int column, int row)> number;
};

// What a right-to-left reader finds wrong in the grid as seen, one line each; empty when
// every Across run of two or more letters, read from its right end, is a word of `across`,
// every word of `across` is read so, and the numbers met going down the rows, each row from
// right to left, are 1, 2, 3 ... on the squares that start a word and on no other.
QStringList rightToLeftReadingProblems(const SeenGrid& grid, const QStringList& across);

} // namespace qv::test
