#include "render/findaword/FindAWordRenderers.h"

#include "render/findaword/CircleFindAWord.h"
#include "render/findaword/ClueFindAWord.h"
#include "render/findaword/FindAWordSheet.h"
#include "report/Page.h"
#include "report/Renderers.h"

namespace qv {

void installFindAWordRenderers(Renderers& t) {
    t.DrawStandard = DrawStandard;
    t.DrawStandardSol = DrawStandardSol;
    t.DrawClueFword = DrawClueFword;
    t.DrawClueFwordSol = DrawClueFwordSol;
    t.WordlistFSol = WordlistFSol;
    t.WordlistF = WordlistF;
    t.WordlistCF = WordlistCF;
    t.PrintFclueClues = PrintFclueClues;
    t.Setcircle = Setcircle;
    t.DrawPCircle = DrawPCircle;
    t.DrawPCircleSol = DrawPCircleSol;
}

} // namespace qv
