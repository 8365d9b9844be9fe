/*
 * Gates the page export on a placed word, showing an alert when there is none, and returns true on
 * both paths.
 */
#include "webexport/ui/WebExportInstall.h"

#include "host/Parts.h"
#include "model/Globals.h"
#include "text/App.h"
#include "text/Messages.h"

namespace qv {

bool startWebExport(Globals& g, Parts& parts, int htmltype, QWidget* window) {
    if (g.totalwords <= 0) {
        MessageOkCancel(App::kHTMLExportErrorMsg(), App::kHTMLExportErrorMsg1(), QString());
        return true;
    }
    parts.showPrintHTMLWnd(htmltype, window);
    return true;
}

} // namespace qv
