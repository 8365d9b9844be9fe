#pragma once

#include "gridview/GridScreen.h"

namespace qv {

// Cell size and top-left corner of the grid view's grid in a picture of the given size.
// The cell size follows the picture, not the grid size: a smaller grid keeps the same
// cells and is centred.
struct GridGeometry {
    int xbox = 0; // cell width: floor(width / 25) - 1
    int ybox = 0; // cell height: floor(height / 20)
    int left = 0; // floor((width - columns * xbox) / 2)
    int top = 0;  // floor((height - rows * ybox) / 2)
};
GridGeometry gridGeometry(int width, int height, int columns, int rows);

// Recomputes the view's xbox, ybox, gridx and gridy for a grid view canvas of the given size
// and the puzzle's grid size, as the next paint will draw it. Draws nothing.
void resetgrid(GridScreen& screen, const PuzzleDocument& g, int canvasWidth, int canvasHeight);

// Counts the blank rows above and below, and the blank columns left and right of, the used
// part of the puzzle's grid into the view's xblankcntop / xblankcntbottom (rows) and
// yblankcntop / yblankcntbottom (columns). With a shape applied the shape decides what is
// used, else the letters do.
void CalculateRows(GridScreen& screen, const PuzzleDocument& g);

// The same counts, worked out from the puzzle without keeping them.
struct BlankEdges {
    int rowsAbove = 0;
    int rowsBelow = 0;
    int columnsLeft = 0;
    int columnsRight = 0;
};
BlankEdges blankEdges(const PuzzleDocument& g);

// The cell under the point (x, y) of the grid view, by the geometry of its last rebuild
// (gridx / gridy of cell (1, 1), xbox, ybox). A point beside the grid gives the nearest
// edge cell.
struct CellIndex {
    int column = 1;
    int row = 1;
};
CellIndex cellAtPoint(const GridScreen& screen, const PuzzleDocument& g, int x, int y);

} // namespace qv
