#include "report/Renderers.h"

#include "model/Globals.h"
#include "report/KindSheets.h"
#include "report/Page.h"
#include "report/PuzzleKinds.h"

namespace qv {

Renderers& renderers() {
    static Renderers table;
    return table;
}

void drawpgrid(Page& page, int x, const Renderers& table) {
    if (!page.hasSurface())
        return;
    Globals& gl = globals();
    const PuzzleKindDescriptor* kind = findPuzzleKind(gl.worksheet);
    if (!kind)
        return; // 0, 14 and every other code have no body
    const SheetDrawer draw = gl.solution == 0 ? kind->sheet : kind->answer;
    if (!draw)
        return;
    SheetContext context{page, page.g(), x, table, gl};
    draw(context);
}

} // namespace qv
