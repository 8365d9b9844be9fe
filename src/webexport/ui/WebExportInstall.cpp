#include "webexport/ui/WebExportInstall.h"

#include "host/CommandTable.h"
#include "host/Window.h"
#include "host/PartCalls.h"
#include "model/Globals.h"
#include "text/App.h"
#include "text/Messages.h"
#include "webexport/WebExport.h"
#include "webexport/ui/WebExportCommands.h"

#include <QWidget>

namespace qv {

namespace {

// The File > Export As HTML item of each page kind.
struct WebPageItem {
    const char* name;
    int htmltype;
};
const WebPageItem kWebPageItems[] = {
    {"ExportAsHTMLStaticWebPage", kStaticWebPage},
    {"ExportAsHTMLPlayableWebPageSet", kPlayableWebPageSet},
    {"ExportAsHTMLStaticGraphicWebPage", kInteractiveWebPage},
    {"ExportAsHTMLPlayableWebPage", kPlayableWebPage},
    {"ExportAsHTMLPlayableWebPageTemplate", kPlayableWebPageTemplate},
};

// Every item needs a placed word; then the options window of its kind opens.
void startWebExport(int htmltype, QWidget* parent) {
    Globals& g = globals();
    if (g.totalwords <= 0) {
        MessageOkCancel(App::kHTMLExportErrorMsg(), App::kHTMLExportErrorMsg1(), QString());
        return;
    }
    g.htmltype = htmltype;
    callPart("showPrintHTMLWnd", [htmltype, parent] { exportWebPage(htmltype, parent); });
}

void addWebExportCommands(Window& window) {
    CommandTable& t = window.commands();
    for (const WebPageItem& item : kWebPageItems) {
        const int htmltype = item.htmltype;
        t.add({QLatin1String(item.name), {},
               [&window, htmltype] {
                   startWebExport(htmltype, dynamic_cast<QWidget*>(&window));
                   return true;
               },
               [&window] { return window.nohtmlselected(); }, [htmltype] { return webPageKindAvailable(htmltype); }});
    }
}

} // namespace

void installWebExport(PartCommands& commands) { commands.push_back(addWebExportCommands); }

} // namespace qv
