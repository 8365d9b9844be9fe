/*
 * Draws a sheet's heading: the title first, then the instructions, each moving styles and colour
 * on the shared page and surface.
 */
#include "report/SheetTitle.h"

#include "model/Globals.h"
#include "report/Page.h"

namespace qv {

void drawPuzzleTitle(Page& page, PrintSurface& g, const Globals& gl, bool colour) {
    // Types 1 and 2 set one flag and leave the other as the caller had it; type 3 clears both, and
    // an unknown type changes neither.
    switch (gl.headingtype) {
    case 0:
        g.textStyle.bold = true;
        g.textStyle.underline = true;
        break;
    case 1:
        g.textStyle.bold = true;
        break;
    case 2:
        g.textStyle.underline = true;
        break;
    case 3:
        g.textStyle.bold = false;
        g.textStyle.underline = false;
        break;
    default:
        break;
    }
    g.colour = colour ? gl.HeaderColour : QColor(0, 0, 0);
    page.setFontSize(gl.titlesize);
    page.setFontName(gl.titlefont);
    page.DrawCenterTitle(gl.Puzzletitle);
    // Reset so that the instructions and body do not inherit the heading's size and style.
    page.setFontSize(12);
    page.setFontBold(false);
    g.textStyle.underline = false;
}

void drawPuzzleInstructions(Page& page, PrintSurface& g, const Globals& gl, bool colour, double gapBefore) {
    g.colour = colour ? gl.InstructionColour : QColor(0, 0, 0);
    if (!gl.instructions.isEmpty()) {
        page.NextLine(gapBefore);
        page.setFontItalic(true);
        page.setFontName(QStringLiteral("Arial"));
        page.DrawCenterInstruct(gl.instructions);
        page.setFontItalic(false);
        page.NextLine(1);
    } else {
        // gapBefore is ignored here: the space is 1.5 lines whatever the caller passed.
        page.NextLine(1.5);
    }
}

} // namespace qv
