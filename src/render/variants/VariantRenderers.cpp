#include "render/variants/VariantRenderers.h"

#include "render/variants/CodeCracker.h"
#include "render/variants/CommunicativeSheet.h"
#include "report/Page.h"
#include "report/Renderers.h"

namespace qv {

void installVariantRenderers(Renderers& t) {
    t.DrawCrosswordCom = [](Page& page, PrintSurface& g, int x, int part) { DrawCrosswordCom(page, g, x, part); };
    t.DrawClueless = [](PrintSurface& g) { DrawClueless(g); };
    t.DrawCluelessSol = [](PrintSurface& g) { DrawCluelessSol(g); };
    t.DrawCurrentClueless = [](Page& page, PrintSurface& g) { DrawCurrentClueless(page, g); };
    t.DrawCurrentCluelessSol = [](Page& page, PrintSurface& g) { DrawCurrentCluelessSol(page, g); };
}

} // namespace qv
