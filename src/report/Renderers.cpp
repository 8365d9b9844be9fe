/*
 * Picks the current kind's drawing functions from a table and runs them on the global puzzle.
 * Kinds without an entry, and empty slots, are passed over silently.
 */
#include "report/Renderers.h"

#include "model/Globals.h"
#include "report/Page.h"

namespace qv {

const KindRenderers* Renderers::pair(PuzzleKind kind) const {
    const auto it = kinds.find(kind);
    return it == kinds.end() ? nullptr : &it->second;
}

Renderers& renderers() {
    // Built on the first call, so installers may run at any point of start-up.
    static Renderers table;
    return table;
}

void drawpgrid(Page& page, int x, const Renderers& table) {
    if (!page.hasSurface())
        return;
    const Globals& gl = globals();
    const KindRenderers* kind = table.pair(gl.worksheet);
    if (!kind)
        return; // 0, 14 and every kind nothing draws have no body
    // Any nonzero solution selects the answer sheet.
    const KindRenderers::Body& draw = gl.solution == 0 ? kind->sheet : kind->answer;
    if (draw)
        draw(page, page.g(), gl, x);
}

void preparePrintJob(Page& page, const Renderers& table) {
    if (!page.hasSurface())
        return;
    Globals& gl = globals();
    const KindRenderers* kind = table.pair(gl.worksheet);
    if (kind && kind->prepare)
        kind->prepare(gl);
}

} // namespace qv
