/*
 * Both menu commands funnel into exportWebPage, which opens the modal options window only when the
 * page kind is available and the puzzle passes webExportRefusal. The kind is stored in the shared
 * options just before the window opens, so a refused export leaves the earlier kind in place.
 */
#include "webexport/ui/WebExportCommands.h"

#include "model/Globals.h"
#include "webexport/WebExport.h"
#include "webexport/ui/PrintHTMLWnd.h"

namespace qv {

bool webPageKindAvailable(int htmltype) {
    for (const WebPageKindRow& row : webPageKinds()) {
        if (row.htmltype == htmltype)
            return row.available;
    }
    // A kind missing from the table counts as unavailable.
    return false;
}

void exportWebPage(Globals& g, WebExportOptions& web, Workspace& files, int htmltype, QWidget* parent) {
    if (!webPageKindAvailable(htmltype))
        return;
    const WebExportRefusal refusal = webExportRefusal(g);
    if (refusal != WebExportRefusal::None) {
        showWebExportRefusal(refusal);
        return;
    }
    web.htmltype = htmltype;
    PrintHTMLWnd::showModal(parent, g, web, files);
}

void exportStaticWebPage(Globals& g, WebExportOptions& web, Workspace& files, QWidget* parent) {
    exportWebPage(g, web, files, kStaticWebPage, parent);
}

void exportPlayableWebPageSet(Globals& g, WebExportOptions& web, Workspace& files, QWidget* parent) {
    exportWebPage(g, web, files, kPlayableWebPageSet, parent);
}

} // namespace qv
