#include "kinds/ui/PrintReport.h"

#include "kinds/CrosswordReport.h"
#include "report/ui/QtPrintPlatform.h"
#include "text/App.h"
#include "text/Messages.h"

#include <QWidget>

namespace qv {

void printPuzzleWithDialog(QWidget* window, PuzzleKindTable kinds) {
    // A new report every time: no choice of one print dialog carries over to the next print.
    QtPrintPlatform* platform = nullptr;
    CrosswordReport report(
        [&platform] {
            auto made = std::make_unique<QtPrintPlatform>();
            platform = made.get();
            return made;
        },
        kinds);
    report.Run(true, window);
    // The job is handed over here rather than when the report goes, so that a PDF file that
    // could not be written whole is known, and said, before the command ends.
    if (report.page())
        report.page()->g().release();
    if (platform && !platform->fileWhole())
        MessageOk(App::kFileSavingError(), App::kPdfSavingError1());
    // A printer that would not begin the job took nothing, which the user is told rather than
    // left waiting at it.
    else if (platform && platform->jobRefused())
        MessageOk(App::kPrintErrorMsg(), App::kPrintJobRefused());
    // Pages chosen past the printout's end print nothing, which the user is told rather than
    // left to find a blank sheet, or a PDF file unchanged.
    else if (report.page() && report.page()->g().nothingInRange())
        MessageOk(App::kPrintErrorMsg(), App::kPrintRangePastEnd().arg(report.page()->g().sheet()));
}

} // namespace qv
