/*
 * Keeps one replaceable print starter for the whole program; startPrintReport() calls it when one
 * is set and otherwise opens the print dialog.
 */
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

void startPrintReport(Globals& state, QWidget* window, const PrintJob& job) {
    if (starter())
        starter()(window, job);
    else
        printPuzzleWithDialog(state, window, job);
}

} // namespace qv
