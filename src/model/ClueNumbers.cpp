/*
 * Fills, for each direction, a list of clue numbers and a matching list of word indexes, along
 * with a grid of the numbers by cell. One template does the walk, and two thin callers hand it
 * either the main tables or the second set of tables. Both write to the same counters and lists,
 * so these describe whichever grid was numbered last.
 */
#include "model/Globals.h"

namespace qv {

// One numbering for both grids: numbers run in reading order over the cells where words
// start, one per cell, shared by the across and down entries.
template <typename Cells, typename Table>
void PuzzleDocument::numberClues(const Cells& cells, const Table& xs, const Table& ys, const Table& ds, int count,
                          int columns, int rows) {
    ac = 0;
    dc = 0;
    // Clears the full 25 by 20 table, not just columns by rows, so no number from a larger grid
    // numbered earlier stays behind.
    for (int column = 1; column <= 25; ++column)
        for (int row = 1; row <= 20; ++row)
            clnum(column, row) = 0;

    // The word starting at (x, y) with direction d; the highest index when several match.
    auto startingWith = [&](int x, int y, int d) {
        int found = 0;
        for (int k = 1; k <= count; ++k)
            if (xs(k) == x && ys(k) == y && ds(k) == d)
                found = k;
        return found;
    };

    int number = 0;
    for (int y = 1; y <= rows; ++y) {
        for (int x = 1; x <= columns; ++x) {
            // A word whose start cell holds no letter gets no number.
            if (cells(x, y).isEmpty())
                continue;
            clue(1) = 0;
            clue(2) = 0;
            int starting = 0;
            for (int k = 1; k <= count; ++k) {
                if (xs(k) == x && ys(k) == y) {
                    ++starting;
                    clue(starting) = ds(k);
                }
            }
            if (starting == 1) {
                if (clue(1) == 1) {
                    ++number;
                    ++dc;
                    dq(dc) = number;
                    clnum(x, y) = number;
                    dcl(dc) = startingWith(x, y, 1);
                } else if (clue(1) == 2) {
                    ++number;
                    ++ac;
                    aq(ac) = number;
                    clnum(x, y) = number;
                    acl(ac) = startingWith(x, y, 2);
                }
            } else if (starting == 2) {
                // One number serves both lists: if words 4 (down) and 7 (across) start at the
                // first numbered cell, dq(1) and aq(1) are both 1, dcl(1) is 4 and acl(1) is 7.
                ++number;
                ++dc;
                dq(dc) = number;
                clnum(x, y) = number;
                dcl(dc) = startingWith(x, y, 1);
                ++ac;
                aq(ac) = number;
                clnum(x, y) = number;
                acl(ac) = startingWith(x, y, 2);
            }
        }
    }
}

void PuzzleDocument::cluenum() { numberClues(letter, listx, listy, listd, totalwords, xzone, yzone); }

// Overwrites what cluenum left, so cluenum must run again before the main grid's numbers are read.
void PuzzleDocument::cluefnum() { numberClues(fletter, flistx, flisty, flistd, ftotalwords, fxzone, fyzone); }

} // namespace qv
