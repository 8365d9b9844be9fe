#pragma once

namespace qv {

class Globals;
class Page;
class PrintSurface;
struct Renderers;

// Sets the standard and no-peeky crosswords' sheet and answer pairs, and the lists the report
// body draws under a crossword: the clue columns (one or two) and the word list block.
void installCrosswordRenderers(Renderers& t);

// The crosswords' answer sheet by `solutiontype`: the full answer grid with the answers in a
// box under it (0), the small grid with its box (1), the box alone (2), or nothing.
void drawCrosswordAnswer(Page& page, PrintSurface& g, const Globals& gl, int x);

} // namespace qv
