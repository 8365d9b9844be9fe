#pragma once

namespace qv {

class Globals;
class Page;
class PrintSurface;

// The puzzle title centred in the user's heading style, in the header colour when `colour`,
// then the text left at 12 points, neither bold nor underlined.
void drawPuzzleTitle(Page& page, PrintSurface& g, const Globals& gl, bool colour);
// The instructions centred in italics `gapBefore` lines down and a line after them, or a
// line and a half of space when there are none.
void drawPuzzleInstructions(Page& page, PrintSurface& g, const Globals& gl, bool colour, double gapBefore);

} // namespace qv
