/*
 * Picks the crossword answer layout from the print settings and passes the drawing on.
 */
#include "render/crossword/CrosswordRenderers.h"

#include "model/Globals.h"
#include "render/crossword/AnswerSheets.h"
#include "render/crossword/CrosswordGrid.h"
#include "report/Page.h"

namespace qv {

void drawCrosswordAnswer(Page& page, PrintSurface& g, const Globals& gl, int x) {
    switch (gl.solutiontype) {
    case 0:
        DrawCrosswordSol(g, gl, x);
        // The page is asked again after the grid is drawn, and the box is skipped if it has no
        // surface.
        if (page.hasSurface())
            DrawCrosswordSolText(g, gl);
        break;
    case 1:
        DrawCrosswordSolSmall(g, gl, x);
        break;
    case 2:
        DrawCrosswordSolText(g, gl);
        break;
    default:
        break;
    }
}

} // namespace qv
