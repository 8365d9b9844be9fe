#pragma once

#include <functional>

namespace qv {

class Globals;
class Page;
class PrintSurface;

// The communicative crossword's puzzle sheets drawn with `grid` (the program's is
// DrawCrosswordCom), by `Communicative`: each grid part followed by its writing lines, and for
// both halves the down-answer half on a second sheet with its own title and instructions.
using CommunicativeGrid = std::function<void(Page&, PrintSurface&, const Globals&, int x, int part)>;
using CommunicativeSheets = std::function<void(Page&, PrintSurface&, const Globals&, int x)>;
CommunicativeSheets communicativeSheets(CommunicativeGrid grid);
// The communicative crossword's puzzle sheets as the program prints them (its answers are the
// crossword's).
void drawCommunicativeSheets(Page& page, PrintSurface& g, const Globals& gl, int x);

// The clue-less crossword's code cracker sheet and answer, from the current crossword
// (`currentclueless`) or from its own layout.
void drawCluelessSheet(Page& page, PrintSurface& g, const Globals& gl, int x);
void drawCluelessAnswer(Page& page, PrintSurface& g, const Globals& gl, int x);

} // namespace qv
