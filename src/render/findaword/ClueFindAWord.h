#pragma once

#include <vector>

namespace qv {

class Globals;
class Page;
class PrintSurface;

// The clue find-a-word sheet: an 18 by 18 letter grid at the left of the puzzle band with
// numbered answer lines at the right of the page, its answer grid, and what is printed under
// the grid: the anagram or mystery word list, or the numbered clues.

// The numbers of the answer lines beside the puzzle grid, top to bottom. Under numbered
// clues (word-list style 4) there is one line per printed clue, numbered as the clue is: the
// place of its word among the placed words. Under a word list, one line for each list word
// with a clue, numbered from 1. Never more than 30.
std::vector<int> answerLineNumbers(const Globals& gl);

// The answer lines and the puzzle grid (placed and filler letters) of a page whose band
// starts at `x`. The crossword's grid size is set aside while it draws and comes back on
// every way out.
void DrawClueFword(Page& page, PrintSurface& g, const Globals& gl, int x);
// The answer grid, centred in the band, only the placed letters, always black.
void DrawClueFwordSol(PrintSurface& g, const Globals& gl, int x);
// The anagram or mystery forms of the placed words under the grid, sorted, three to a row.
void WordlistCF(Page& page, PrintSurface& g, const Globals& gl);
// The numbered clues of the placed words under the grid, headed "Puzzle Clues"; what does
// not fit above the footer goes on further sheets headed "Puzzle Clues (Page n)".
void PrintFclueClues(Page& page, PrintSurface& g, const Globals& gl);

} // namespace qv
