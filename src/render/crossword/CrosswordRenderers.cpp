#include "render/crossword/CrosswordRenderers.h"

#include "model/Globals.h"
#include "render/crossword/AnswerSheets.h"
#include "render/crossword/ClueLists.h"
#include "render/crossword/CrosswordGrid.h"
#include "render/crossword/WordLists.h"
#include "report/Page.h"
#include "report/Renderers.h"

namespace qv {

void drawCrosswordAnswer(Page& page, PrintSurface& g, int x) {
    switch (globals().solutiontype) {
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
    t.kinds[PuzzleKind::StandardCrossword] = {[](Page& page, PrintSurface& g, int x) { DrawCrossword(page, g, x); },
                                              drawCrosswordAnswer};
    t.kinds[PuzzleKind::NoPeekyCrossword] = {
        [](Page& page, PrintSurface& g, int x) { DrawCrosswordNoPeeky(page, g, x); }, drawCrosswordAnswer};
    t.printcrossclues1 = printcrossclues1;
    t.printcrossclues21 = printcrossclues21;
    t.WordlistPuzzle1 = WordlistPuzzle1;
}

} // namespace qv
