#pragma once

namespace qv {

class DrawingSurface;
class Page;

// The code cracker (clue-less crossword) sheets. Every letter of the grid is printed as its
// code number; a code table reveals a few letters by the level, and the secret message is
// printed as boxes of code numbers.

// The puzzle sheet of a clue-less crossword made from the current crossword: copies the
// crossword into the second data set, draws a new code and the entries to reveal, then the
// headings, code table, message boxes, background block and coded grid, placed by the
// page's print area and line cursor.
void DrawCurrentClueless(Page& page, DrawingSurface& g);
// Its answer sheet: the full code table, the decoded message and the solved grid, with the
// code the puzzle sheet of the same print drew.
void DrawCurrentCluelessSol(Page& page, DrawingSurface& g);

// The puzzle sheet of a clue-less crossword laid out from a word list in the second data
// set, drawn at fixed places of the surface: headings, code table, message boxes, the
// word-list headings and writing lines, background picture and coded grid.
void DrawClueless(DrawingSurface& g);
// Its answer sheet: full code table, decoded message, solved grid and the placed words.
void DrawCluelessSol(DrawingSurface& g);

} // namespace qv
