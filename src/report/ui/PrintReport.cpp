#include "report/ui/PrintReport.h"

#include "report/CrosswordReport.h"
#include "report/ui/QtPrintPlatform.h"

#include <QWidget>

namespace qv {

void printPuzzleWithDialog(QWidget* window, const Renderers& table) {
    // A new report every time: no choice of one print dialog carries over to the next print.
    CrosswordReport report([] { return std::make_unique<QtPrintPlatform>(); }, table);
    report.Run(true, window);
}

} // namespace qv
