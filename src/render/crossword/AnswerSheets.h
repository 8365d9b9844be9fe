#pragma once

#include <QString>

namespace qv {

class DrawingSurface;
class Globals;

// The across and down answers as one text: a heading, a carriage return, the across entries
// ("12.WORD" and three blanks each, in table order), two carriage returns, the down heading,
// a carriage return and the down entries. `printedHeadings` gives the headings upper-cased,
// the across one with a colon (the text-only box); else as the catalogue gives them (the
// small grid's box). Reads the numbering tables as they stand.
QString answerListText(const Globals& gl, bool printedHeadings);

// The full answer grid: every letter cell framed at 20-unit pitch with its letter and clue
// number, centred in the 500-unit band from `x`, its top 90 units below the top of the surface.
void DrawCrosswordSol(DrawingSurface& g, const Globals& gl, int x);
// The small answer grid at 10-unit pitch centred on the surface, letter cells white and the
// others dark grey, with the answers in a rounded box 250 units wide below it.
void DrawCrosswordSolSmall(DrawingSurface& g, const Globals& gl, int x);
// The answers in a rounded box across most of the surface: under the full answer grid for
// answer style 0, at the top of the sheet otherwise.
void DrawCrosswordSolText(DrawingSurface& g, const Globals& gl);

} // namespace qv
