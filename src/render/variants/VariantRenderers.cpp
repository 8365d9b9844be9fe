#include "render/variants/VariantRenderers.h"

#include "model/Globals.h"
#include "render/variants/CodeCracker.h"
#include "render/variants/CommunicativeSheet.h"
#include "report/Page.h"
#include "report/SheetTitle.h"

#include <cmath>
#include <utility>

namespace qv {

namespace {

// One communicative grid, the line cursor moved below it and the writing lines under it.
void communicativePart(const CommunicativeGrid& grid, Page& page, PrintSurface& g, const Globals& gl, int x, int part) {
    if (page.hasSurface())
        grid(page, g, gl, x, part);
    // Every row counts 20 units; the cropped empty rows the grid left in the handoff go.
    page.CurrentLine = static_cast<int>(std::trunc((page.CurrentLine + 20.0 * gl.yzone + 20) -
                                                   20.0 * (page.handoff.blankRowsAbove + page.handoff.blankRowsBelow)));
    page.NextLine(1);
    for (int i = 0; i <= 20; ++i) {
        const int y = page.CurrentLine + 20 * i;
        if (y < page.PrintAreaBottom() - 40)
            g.drawLine(40, y, page.PrintAreaRight() - 40, y);
    }
}

// The down-answer sheet of a pair: a sheet of its own with the title and instructions.
// The page's sheet number and clue cursors stay as they were.
void secondCommunicativeSheet(Page& page, PrintSurface& g, const Globals& gl) {
    g.nextSheet();
    page.DrawHeaderAndFooter();
    page.CurrentLine = page.BodyFirstLine() + 20;
    drawPuzzleTitle(page, g, gl, gl.printpuzzcolour);
    drawPuzzleInstructions(page, g, gl, gl.printpuzzcolour, 1.5);
}

} // namespace

// The clue-less crossword from the current crossword (`currentclueless`) or its own layout.
void drawCluelessSheet(Page& page, PrintSurface& g, const Globals& gl, int) {
    if (gl.currentclueless != 0)
        DrawCurrentClueless(page, g, gl);
    else
        DrawClueless(g, gl, page.handoff, cluelessListDrop(page, gl));
}

void drawCluelessAnswer(Page& page, PrintSurface& g, const Globals& gl, int) {
    if (gl.currentclueless != 0)
        DrawCurrentCluelessSol(page, g, gl);
    else
        DrawCluelessSol(g, gl, page.handoff);
}

CommunicativeSheets communicativeSheets(CommunicativeGrid grid) {
    return [grid = std::move(grid)](Page& page, PrintSurface& g, const Globals& gl, int x) {
        switch (const int parts = gl.Communicative) {
        case 1: // the across answers
        case 2: // the down answers
            communicativePart(grid, page, g, gl, x, parts);
            break;
        case 3: // both, one sheet each
            communicativePart(grid, page, g, gl, x, 3);
            secondCommunicativeSheet(page, g, gl);
            communicativePart(grid, page, g, gl, x, 4);
            break;
        default:
            break;
        }
    };
}

void drawCommunicativeSheets(Page& page, PrintSurface& g, const Globals& gl, int x) {
    static const CommunicativeSheets sheets =
        communicativeSheets([](Page& p, PrintSurface& s, const Globals& puzzle, int left, int part) {
            DrawCrosswordCom(p, s, puzzle, left, part);
        });
    sheets(page, g, gl, x);
}

} // namespace qv
