#include "printoptions/ui/PrintStarter.h"

#include "kinds/ui/PrintReport.h"

namespace qv {

namespace {
PrintStarter& starter() {
    static PrintStarter s;
    return s;
}
} // namespace

void setPrintStarter(PrintStarter s) { starter() = std::move(s); }

void startPrintReport(QWidget* window) {
    if (starter())
        starter()(window);
    else
        printPuzzleWithDialog(window);
}

} // namespace qv
