#pragma once

namespace qv {

class DrawingSurface;
class Globals;

// The crossword as a puzzle picture for the clipboard: boxes on a pitch of 21·s − 1 pixels
// from (5, 5), clue numbers at numbersize·s, the hint letters and the grid style of the print
// settings, over the background picture when one is in use; s is the magnification
// ScaleCrossClip, with the clue numbers the print's preparation made (prepareCrosswordPrint).
// `x` is not used.
void DrawCrosswordClip(DrawingSurface& g, const Globals& gl, int x);

// The solved crossword as a small picture: squares of 11·s on a pitch of 10·s with every
// letter, the empty cells grey and the cells outside a grid shape left out. `x` is not used.
void DrawCrosswordClipSolSmall(DrawingSurface& g, const Globals& gl, int x);

} // namespace qv
