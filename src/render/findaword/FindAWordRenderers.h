#pragma once

namespace qv {

class Page;
class PrintSurface;

// The answer sheets of the find-a-word and the clue find-a-word: the answer grid with the
// word list under it.
void drawFindAWordAnswer(Page& page, PrintSurface& g, int x);
void drawClueFindAWordAnswer(Page& page, PrintSurface& g, int x);

// The circle find-a-word's sheet: rings built afresh, with new filler letters, for every
// sheet printed, and the word list below them when clues are printed.
void drawCircleSheet(Page& page, PrintSurface& g, int x);
// Its answer sheet: the rings with the words marked, and the word list as under a 20-row grid.
void drawCircleAnswer(Page& page, PrintSurface& g, int x);

} // namespace qv
