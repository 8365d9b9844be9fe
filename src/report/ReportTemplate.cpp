#include "report/ReportTemplate.h"

namespace qv {

ReportTemplate::ReportTemplate(PlatformFactory factory, const Globals& puzzle)
    : factory_(std::move(factory)), puzzle_(puzzle) {}

ReportTemplate::~ReportTemplate() {
    // The page's job goes to the printer before the printer itself goes.
    myPage.reset();
}

void ReportTemplate::Run(bool showDialog, QObject* window) {
    if (!myPrinter)
        myPrinter = std::make_unique<Printer>(factory_(), QString());
    myPage.reset();
    myPage = showDialog ? myPrinter->StartPrintingWithDialog(puzzle_, window) : myPrinter->StartPrinting(puzzle_);
    if (!myPage)
        return;
    // The layout comes first: every body coordinate derives from the margins and bands.
    DefineMargins();
    // Margins chosen wider in the print dialog than the report's own hold the sheets in.
    myPage->KeepMarginsInReach();
    DefineHeaders();
    DefineFooters();
    DefineColumns();
    DrawBord();
    DrawTitle();
    DrawBody();
    myPrinter->EndPrinting();
}

} // namespace qv
