#pragma once

namespace qv {

class DrawingSurface;
class Globals;
class Page;

// One sheet of the communicative crossword: the current crossword's numbered grid, cropped
// of its empty edge rows and columns and centred across the print area from the page's line
// cursor, with the across answers written in on sheets 1 and 3 and the down answers on
// sheets 2 and 4 (any other number writes none). Hyphens show on every sheet. `x` is not
// used. Leaves the cropped rows in the page's handoff for the page that moves its cursor
// below the grid.
void DrawCrosswordCom(Page& page, DrawingSurface& g, const Globals& gl, int x, int part);

} // namespace qv
