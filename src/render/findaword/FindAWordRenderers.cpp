#include "render/findaword/FindAWordRenderers.h"

#include "model/Globals.h"
#include "render/findaword/CircleFindAWord.h"
#include "render/findaword/ClueFindAWord.h"
#include "render/findaword/FindAWordSheet.h"
#include "report/Page.h"

namespace qv {

namespace {

// The answer sheet's word list under an answer grid.
void answerWordList(Page& page, int x) {
    if (page.hasSurface())
        WordlistFSol(page, x);
}

} // namespace

void drawFindAWordAnswer(Page& page, PrintSurface& g, const Globals&, int x) {
    DrawStandardSol(page, g, x);
    answerWordList(page, x);
}

void drawClueFindAWordAnswer(Page& page, PrintSurface& g, const Globals&, int x) {
    DrawClueFwordSol(g, x);
    answerWordList(page, x);
}

// The circle: the rings the print job built afresh, with new filler letters, and the word list
// below them when clues are printed.
void drawCircleSheet(Page& page, PrintSurface& g, const Globals& gl, int x) {
    if (page.hasSurface())
        DrawPCircle(page, g, x);
    if (gl.printclues) {
        page.CurrentLine = 520;
        if (page.hasSurface())
            WordlistF(page);
    }
}

void drawCircleAnswer(Page& page, PrintSurface& g, const Globals&, int x) {
    DrawPCircleSol(page, g, x);
    // The answer sheet lists the words as under a 20-row grid, whatever printclues says.
    if (page.hasSurface())
        WordlistFSolUnder(page, x, kRowsUnderCircle);
}

} // namespace qv
