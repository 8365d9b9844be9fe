#include "report/ReportTemplate.h"

namespace qv {

ReportTemplate::ReportTemplate(PlatformFactory factory) : factory_(std::move(factory)) {}

ReportTemplate::~ReportTemplate() {
    // The page's job goes to the printer before the printer itself goes.
    myPage.reset();
}

void ReportTemplate::Run(bool showDialog, QObject* window) {
    if (!myPrinter)
        myPrinter = std::make_unique<Printer>(factory_(), QString());
    myPage.reset();
    myPage = showDialog ? myPrinter->StartPrintingWithDialog(window) : myPrinter->StartPrinting();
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
