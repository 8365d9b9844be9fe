#pragma once

namespace qv {

class DrawingSurface;
class Globals;
class Page;
struct PrintHandoff;

// The code cracker (clue-less crossword) sheets. Every letter of the grid is printed as its
// code number; a code table reveals a few letters by the level, and the secret message is
// printed as boxes of code numbers. The code is the print job's: its print preparation draws
// it into the job's handoff (drawCrackerCode) and both sheets read it from there.

// Draws a new code and the entries its puzzle sheet reveals by the level, from the placed
// words of the second data set, into the handoff's `code` and `codeRevealed`.
void drawCrackerCode(const Globals& gl, PrintHandoff& handoff);

// The puzzle sheet of a clue-less crossword made from the current crossword, once its print
// preparation has copied the crossword into the second data set: the headings, code table,
// message boxes, background block and coded grid, placed by the page's print area and line
// cursor, in the code of the page's handoff.
void DrawCurrentClueless(Page& page, DrawingSurface& g, const Globals& gl);
// Its answer sheet: the full code table, the decoded message and the solved grid, with the
// code the puzzle sheet of the same print showed.
void DrawCurrentCluelessSol(Page& page, DrawingSurface& g, const Globals& gl);

// The puzzle sheet of a clue-less crossword laid out from a word list in the second data
// set, drawn at fixed places of the surface: headings, code table, message boxes, the
// word-list headings and writing lines, background picture and coded grid, these last `drop`
// lower (cluelessListDrop).
void DrawClueless(DrawingSurface& g, const Globals& gl, const PrintHandoff& handoff, int drop);
// How far the word list's own layout stands below its usual place, under instructions that
// reach past the place its word-list headings start at (0 when they do not).
int cluelessListDrop(const Page& page, const Globals& gl);
// Its answer sheet: full code table, decoded message, solved grid and the placed words.
void DrawCluelessSol(DrawingSurface& g, const Globals& gl, const PrintHandoff& handoff);

} // namespace qv
