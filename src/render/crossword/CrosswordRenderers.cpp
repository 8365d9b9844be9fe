#include "render/crossword/CrosswordRenderers.h"

#include "render/crossword/AnswerSheets.h"
#include "render/crossword/ClueLists.h"
#include "render/crossword/CrosswordGrid.h"
#include "render/crossword/WordLists.h"
#include "report/Page.h"
#include "report/Renderers.h"

namespace qv {

void installCrosswordRenderers(Renderers& t) {
    t.DrawCrossword = [](Page& page, PrintSurface& g, int x) { DrawCrossword(page, g, x); };
    t.DrawCrosswordNoPeeky = [](Page& page, PrintSurface& g, int x) { DrawCrosswordNoPeeky(page, g, x); };
    t.DrawCrosswordSol = [](PrintSurface& g, int x) { DrawCrosswordSol(g, x); };
    t.DrawCrosswordSolSmall = [](PrintSurface& g, int x) { DrawCrosswordSolSmall(g, x); };
    t.DrawCrosswordSolText = [](PrintSurface& g) { DrawCrosswordSolText(g); };
    t.printcrossclues1 = printcrossclues1;
    t.printcrossclues21 = printcrossclues21;
    t.WordlistPuzzle1 = WordlistPuzzle1;
}

} // namespace qv
