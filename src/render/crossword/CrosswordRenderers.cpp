#include "render/crossword/CrosswordRenderers.h"

#include "model/Globals.h"
#include "render/crossword/AnswerSheets.h"
#include "render/crossword/ClueLists.h"
#include "render/crossword/CrosswordGrid.h"
#include "render/crossword/WordLists.h"
#include "report/Page.h"
#include "render/PrintPreparation.h"
#include "report/Renderers.h"

namespace qv {

void drawCrosswordAnswer(Page& page, PrintSurface& g, const Globals& gl, int x) {
    switch (gl.solutiontype) {
    case 0:
        DrawCrosswordSol(g, x);
        if (page.hasSurface())
            DrawCrosswordSolText(g);
        break;
    case 1:
        DrawCrosswordSolSmall(g, x);
        break;
    case 2:
        DrawCrosswordSolText(g);
        break;
    default:
        break;
    }
}

void installCrosswordRenderers(Renderers& t) {
    t.kinds[PuzzleKind::StandardCrossword] = {
        [](Page& page, PrintSurface& g, const Globals&, int x) { DrawCrossword(page, g, x); }, drawCrosswordAnswer,
        prepareCrosswordPrint};
    t.kinds[PuzzleKind::NoPeekyCrossword] = {
        [](Page& page, PrintSurface& g, const Globals&, int x) { DrawCrosswordNoPeeky(page, g, x); }, drawCrosswordAnswer,
        prepareNoPeekyPrint};
    t.printcrossclues1 = [](Page& page, Printer& printer, const Globals&) { printcrossclues1(page, printer); };
    t.printcrossclues21 = [](Page& page, Printer& printer, const Globals&) { printcrossclues21(page, printer); };
    t.WordlistPuzzle1 = [](Page& page, Printer& printer, const Globals&) { WordlistPuzzle1(page, printer); };
}

} // namespace qv
