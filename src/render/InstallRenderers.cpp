#include "render/InstallRenderers.h"

#include "render/crossword/CrosswordRenderers.h"

namespace qv {

void installRenderers(Renderers& table) {
    // Each subsystem that draws a puzzle kind adds its install call here.
    installCrosswordRenderers(table);
}

} // namespace qv
