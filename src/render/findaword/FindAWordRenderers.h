#pragma once

namespace qv {

class Globals;
class Page;
class PrintSurface;

// The answer sheets of the find-a-word and the clue find-a-word: the answer grid with the
// word list under it.
void drawFindAWordAnswer(Page& page, PrintSurface& g, const Globals& gl, int x);
void drawClueFindAWordAnswer(Page& page, PrintSurface& g, const Globals& gl, int x);

// The circle find-a-word's sheet: the rings its print job built afresh, with new filler
// letters, and the word list below them when clues are printed.
void drawCircleSheet(Page& page, PrintSurface& g, const Globals& gl, int x);
// Its answer sheet: the rings with the words marked, and the word list as under a 20-row grid.
void drawCircleAnswer(Page& page, PrintSurface& g, const Globals& gl, int x);

} // namespace qv
