#include "render/findaword/FindAWordRenderers.h"

#include "model/Globals.h"
#include "render/findaword/CircleFindAWord.h"
#include "render/findaword/ClueFindAWord.h"
#include "render/findaword/FindAWordSheet.h"
#include "report/Page.h"

#include <algorithm>

namespace qv {

namespace {

// The answer sheet's word list under an answer grid.
void answerWordList(Page& page, const Globals& gl, int x) {
    if (page.hasSurface())
        WordlistFSol(page, gl, x);
}

} // namespace

void drawFindAWordAnswer(Page& page, PrintSurface& g, const Globals& gl, int x) {
    DrawStandardSol(page, g, gl, x);
    answerWordList(page, gl, x);
}

void drawClueFindAWordAnswer(Page& page, PrintSurface& g, const Globals& gl, int x) {
    DrawClueFwordSol(g, gl, x);
    answerWordList(page, gl, x);
}

// The circle: the rings the print job built afresh, with new filler letters, and the word list
// below them when clues are printed.
void drawCircleSheet(Page& page, PrintSurface& g, const Globals& gl, int x) {
    // The circle stands on the line under the instructions and reaches 380 below it; the word
    // list's heading stands at a fixed place, lower only when instructions of many lines push
    // the circle down onto it.
    const int circleTop = page.CurrentLine;
    if (page.hasSurface())
        DrawPCircle(page, g, gl, x);
    if (gl.printclues) {
        page.CurrentLine = std::max(520, circleTop + 400);
        if (page.hasSurface())
            WordlistF(page, gl);
    }
}

void drawCircleAnswer(Page& page, PrintSurface& g, const Globals& gl, int x) {
    DrawPCircleSol(page, g, gl, x);
    // The answer sheet lists the words as under a 20-row grid, whatever printclues says.
    if (page.hasSurface())
        WordlistFSolUnder(page, gl, x, kRowsUnderCircle);
}

} // namespace qv
