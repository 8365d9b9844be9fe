#include "render/InstallRenderers.h"

#include "render/crossword/CrosswordRenderers.h"
#include "render/findaword/FindAWordRenderers.h"
#include "render/games/GameRenderers.h"
#include "render/variants/VariantRenderers.h"

namespace qv {

void installRenderers(Renderers& table) {
    // Each subsystem that draws a puzzle kind adds its install call here.
    installCrosswordRenderers(table);
    installFindAWordRenderers(table);
    installVariantRenderers(table);
    installGameRenderers(table);
}

} // namespace qv
