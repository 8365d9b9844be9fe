#pragma once

#include "report/Page.h"
#include "report/Printer.h"

#include <functional>
#include <memory>

class QObject;

namespace qv {

// A report drawn in one run: the run opens a print job and raises the report's events in a
// fixed order to lay the page out and draw it. Handlers reach the page and the printer
// through myPage and myPrinter.
class ReportTemplate {
public:
    // Makes the page setup of the report's printer on its first run.
    using PlatformFactory = std::function<std::unique_ptr<PrintPlatform>()>;
    // The report's pages follow the print settings of `puzzle`, which must outlive it.
    ReportTemplate(PlatformFactory factory, const Globals& puzzle);
    virtual ~ReportTemplate();
    ReportTemplate(const ReportTemplate&) = delete;
    ReportTemplate& operator=(const ReportTemplate&) = delete;

    // Runs the report once: with the print dialog when asked (a cancelled dialog draws
    // nothing and raises no event), else straight to the printer. An error raised by a
    // handler ends the run there and passes on.
    void Run(bool showDialog, QObject* window = nullptr);

    // The report's printer: made by the first run and kept for the next ones.
    std::unique_ptr<Printer> myPrinter;
    // The page of the last run (nullptr when none opened). The job is handed over when the
    // report goes, or when the next run starts.
    Page* page() { return myPage.get(); }

protected:
    virtual void DefineMargins() {}
    virtual void DefineHeaders() {}
    virtual void DefineFooters() {}
    virtual void DrawTitle() {}
    virtual void DefineColumns() {}
    virtual void DrawBody() {}
    virtual void DrawBord() {}

    std::unique_ptr<Page> myPage;

private:
    PlatformFactory factory_;
    const Globals& puzzle_;
};

} // namespace qv
