#pragma once

#include <QString>
#include <QStringList>

namespace qv {

class DrawingSurface;
class Globals;
class Page;
class PrintSurface;

// The standard find-a-word sheet: its letter grid on the puzzle page (every cell shows a
// letter, the placed word's or a filler) and on the answer page (only the placed letters),
// and the word lists printed under the grids of the find-a-word kinds.

// The puzzle grid, `fxzone` by `fyzone` cells of 20 units centred in the 500-unit band that
// starts at `x`, its top 10 below the page's line, in PuzzleColour when printing in colour.
void DrawStandard(Page& page, PrintSurface& g, const Globals& gl, int x);
// The answer grid, always black, its top 90 units below the top of the surface.
void DrawStandardSol(Page& page, PrintSurface& g, const Globals& gl, int x);

// Draws one grid letter centred across the 20-unit cell whose top-left corner is (left, top),
// its baseline 15 below the top, in the puzzle font.
void drawCellLetter(DrawingSurface& g, const Globals& gl, const QString& letter, int left, int top);

// The word list under a find-a-word or circle find-a-word puzzle: the "WORDLIST" heading,
// then the placed words, their anagrams or their mystery forms by the word-list style, in
// alphabetical order, three or four to a row, from the page's line down.
void WordlistF(Page& page, const Globals& gl);
// The answer page's list of the placed words at its fixed height below a grid of `fyzone`
// rows. `x` is not used.
void WordlistFSol(Page& page, const Globals& gl, int x);
// The same list at its height below a grid of `gridRows` rows.
void WordlistFSolUnder(Page& page, const Globals& gl, int x, int gridRows);

// Sorts entries ascending in the print language's order, without regard to case; equal
// entries keep their order.
void sortEntries(const Globals& gl, QStringList& entries);

} // namespace qv
