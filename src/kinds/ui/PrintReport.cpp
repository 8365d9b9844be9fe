#include "kinds/ui/PrintReport.h"

#include "kinds/CrosswordReport.h"
#include "report/ui/QtPrintPlatform.h"

#include <QWidget>

namespace qv {

void printPuzzleWithDialog(QWidget* window, PuzzleKindTable kinds) {
    // A new report every time: no choice of one print dialog carries over to the next print.
    CrosswordReport report([] { return std::make_unique<QtPrintPlatform>(); }, kinds);
    report.Run(true, window);
}

} // namespace qv
