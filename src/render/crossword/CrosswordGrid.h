#pragma once

#include "gridview/GridGeometry.h"

#include <QImage>

namespace qv {

class DrawingSurface;
class Globals;
class Page;

// The empty edge rows and columns of a grid printed cropped of them; the rows go in the
// page's handoff for the line that follows the grid.
BlankEdges beginCroppedGrid(Page& page, const Globals& gl);

// The standard crossword's printed grid: the rows and columns in use, cropped of the empty
// ones at the edges and centred across the print area, hanging 15 units above the page's
// line cursor, in the grid style, hint letters, shape and background picture of the print
// settings. `x` is the dispatch's band edge, which the cropped grid does not need. The line
// cursor is not moved.
void DrawCrossword(Page& page, DrawingSurface& g, const Globals& gl, int x);

// The no-peeky crossword's printed grid: every cell of the grid an open white box, centred
// in the 500-unit band from `x`, with clue numbers and the chosen hint letters only. The line
// cursor is not moved.
void DrawCrosswordNoPeeky(Page& page, DrawingSurface& g, const Globals& gl, int x);

// A grey copy of a picture, the same size, for printing in black and white.
QImage greyCopy(const QImage& picture);

} // namespace qv
