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
    return false;
}

void exportWebPage(Globals& g, int htmltype, QWidget* parent) {
    if (!webPageKindAvailable(htmltype))
        return;
    const WebExportRefusal refusal = webExportRefusal(g);
    if (refusal != WebExportRefusal::None) {
        showWebExportRefusal(refusal);
        return;
    }
    g.htmltype = htmltype;
    PrintHTMLWnd::showModal(parent, g);
}

void exportStaticWebPage(Globals& g, QWidget* parent) { exportWebPage(g, kStaticWebPage, parent); }

void exportPlayableWebPageSet(Globals& g, QWidget* parent) { exportWebPage(g, kPlayableWebPageSet, parent); }

} // namespace qv
