#include "render/InstallRenderers.h"

#include "render/crossword/CrosswordRenderers.h"
#include "render/findaword/FindAWordRenderers.h"

namespace qv {

void installRenderers(Renderers& table) {
    // Each subsystem that draws a puzzle kind adds its install call here.
    installCrosswordRenderers(table);
    installFindAWordRenderers(table);
}

} // namespace qv
