#include "kinds/ui/PrintReport.h"

#include "kinds/PuzzleReport.h"
#include "report/ui/QtPrintPlatform.h"
#include "text/App.h"
#include "text/Messages.h"

#include <QWidget>

#include <functional>

namespace qv {

namespace {

// Runs the report once on the platform `make` gives, and tells the user what did not print.
void printAndTell(Globals& state, const std::function<std::unique_ptr<QtPrintPlatform>()>& make, bool withDialog,
                  QWidget* window, const PrintJob& job, PuzzleKindTable kinds) {
    QtPrintPlatform* platform = nullptr;
    PuzzleReport report(
        [&platform, &make] {
            auto made = make();
            platform = made.get();
            return made;
        },
        state, job, kinds);
    report.Run(withDialog, window);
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

} // namespace

void printPuzzleWithDialog(Globals& state, QWidget* window, const PrintJob& job, PuzzleKindTable kinds) {
    // A new report every time: no choice of one print dialog carries over to the next print.
    printAndTell(state, [] { return std::make_unique<QtPrintPlatform>(); }, true, window, job, kinds);
}

void printPuzzleOn(Globals& state, QPrinter& printer, const PrintJob& job, PuzzleKindTable kinds) {
    printAndTell(state, [&printer] { return std::make_unique<QtPrintPlatform>(printer); }, false, nullptr, job, kinds);
}

} // namespace qv
