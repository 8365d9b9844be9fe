#pragma once

// Folder render/: The sheet and answer bodies of every puzzle kind and the lists drawn below
// them; the kinds' records (kinds/PuzzleKinds.cpp) hold them. Folders are layered; it may use
// platform, text, model, report, controls, host, gridview (tests/Layering_test.cpp keeps the
// order).

namespace qv {

class Globals;
class Page;
class PrintSurface;

// The crosswords' answer sheet by `solutiontype`: the full answer grid with the answers in a
// box under it (0), the small grid with its box (1), the box alone (2), or nothing.
void drawCrosswordAnswer(Page& page, PrintSurface& g, const Globals& gl, int x);

} // namespace qv
