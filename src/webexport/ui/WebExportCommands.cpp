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

void exportWebPage(int htmltype, QWidget* parent) {
    if (!webPageKindAvailable(htmltype))
        return;
    Globals& g = globals();
    const WebExportRefusal refusal = webExportRefusal(g);
    if (refusal != WebExportRefusal::None) {
        showWebExportRefusal(refusal);
        return;
    }
    g.htmltype = htmltype;
    PrintHTMLWnd::showModal(parent);
}

void exportStaticWebPage(QWidget* parent) { exportWebPage(kStaticWebPage, parent); }

void exportPlayableWebPageSet(QWidget* parent) { exportWebPage(kPlayableWebPageSet, parent); }

} // namespace qv
