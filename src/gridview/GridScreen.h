#pragma once

#include "model/PuzzleDocument.h"

#include <QImage>

namespace qv {

// What the grid view draws the grid on the screen with, worked out from the canvas at each
// drawing and kept by the view for the clicks, keys and repaints that follow: the picture
// shown on the canvas, the cell size and where each cell's corner lies, the window's scale
// against its reference size, and the blank rows and columns around the used part of the
// grid. None of it is the puzzle: nothing is saved, printed or undone with it.
struct GridScreen {
    QImage Buffpicture;                // the picture the canvas shows; null until first drawn
    int xbox = 0;                      // cell width in pixels
    int ybox = 0;                      // cell height in pixels
    int xs = 0;                        // left pixel of the grid's first column
    double scalex = 0.0;               // window width against the reference width
    double scaley = 0.0;               // window height against the reference height
    CellArray<int> gridx;              // left pixel of each cell
    CellArray<int> gridy;              // top pixel of each cell
    int xblankcntop = 0;               // blank rows above the used part of the grid
    int xblankcntbottom = 0;           // and below it
    int yblankcntop = 0;               // blank columns left of it
    int yblankcntbottom = 0;           // and right of it
};

} // namespace qv
