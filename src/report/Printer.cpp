/*
 * Opens print jobs on the platform page setup it owns and hands each job's first page to the
 * caller. A successful start clears mFinished; EndPrinting, or a cancel request noticed by
 * isPrinting, sets it again. Resolution and offsets are read afresh from the platform at each
 * call, so they follow setup changes.
 */
#include "report/Printer.h"

#include "report/Page.h"

namespace qv {

// The setup measures the sheet's edge from the printable area, hence the sign: a pageTop of -18
// gives a margin of 18.
int PrinterSetupExtensions::TopMargin(const PageSetupMetrics& setup) { return -setup.pageTop; }
int PrinterSetupExtensions::LeftMargin(const PageSetupMetrics& setup) { return -setup.pageLeft; }

Printer::Printer(std::unique_ptr<PrintPlatform> platform, const QString& setupText)
    : mPrinterSetup(std::move(platform)) {
    if (!setupText.isEmpty())
        mPrinterSetup->setSetupString(setupText);
}

Printer::~Printer() = default;

QString Printer::SetupString() const { return mPrinterSetup->setupString(); }
void Printer::setSetupString(const QString& text) { mPrinterSetup->setSetupString(text); }

bool Printer::isPrinting() {
    // Cancelling takes effect only when this is polled, so a drawing loop must keep calling it.
    if (mPrinterSetup->cancelRequested())
        EndPrinting();
    return !mFinished;
}

int Printer::HorizontalResolution() const { return mPrinterSetup->metrics().horizontalResolution; }
int Printer::VerticalResolution() const { return mPrinterSetup->metrics().verticalResolution; }
int Printer::LeftOffset() const { return PrinterSetupExtensions::LeftMargin(mPrinterSetup->metrics()); }
int Printer::TopOffset() const { return PrinterSetupExtensions::TopMargin(mPrinterSetup->metrics()); }

void Printer::PageSetup(QObject* window) { mPrinterSetup->showPageSetup(window); }

std::unique_ptr<Page> Printer::start(const Globals& puzzle, bool withDialog) {
    std::unique_ptr<PrintSurface> surface = mPrinterSetup->openJob(withDialog);
    // mFinished stays untouched here, so a cancelled dialog does not count as a running job.
    if (!surface)
        return nullptr;
    // Read after the dialog: the paper and resolution chosen there are the page's.
    const PageSetupMetrics m = mPrinterSetup->metrics();
    auto page = std::make_unique<Page>(std::move(surface), m.pageHeight, m.pageWidth, this, puzzle);
    mFinished = false;
    return page;
}

std::unique_ptr<Page> Printer::StartPrinting(const Globals& puzzle) { return start(puzzle, false); }

std::unique_ptr<Page> Printer::StartPrintingWithDialog(const Globals& puzzle, QObject*) { return start(puzzle, true); }

void Printer::EndPrinting() { mFinished = true; }

} // namespace qv
