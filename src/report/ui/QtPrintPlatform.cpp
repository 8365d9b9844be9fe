#include "report/ui/QtPrintPlatform.h"

#include "report/PdfPrinting.h"

#include <QPageSetupDialog>
#include <QPrintDialog>

namespace qv {

namespace {

QtPrintPlatform::DialogRunner& dialogRunner() {
    static QtPrintPlatform::DialogRunner runner;
    return runner;
}

bool runDialog(QDialog& dialog) {
    if (dialogRunner())
        return dialogRunner()(dialog);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

void QtPrintPlatform::setDialogRunner(DialogRunner runner) { dialogRunner() = std::move(runner); }

QtPrintPlatform::QtPrintPlatform() : printer_(QPrinter::HighResolution) {}

QString QtPrintPlatform::setupString() const { return pageLayoutToSetupText(printer_.pageLayout()); }

void QtPrintPlatform::setSetupString(const QString& text) {
    if (const auto layout = pageLayoutFromSetupText(text))
        printer_.setPageLayout(*layout);
}

PageSetupMetrics QtPrintPlatform::metrics() const { return metricsOf(printer_.pageLayout()); }

void QtPrintPlatform::showPageSetup(QObject* window) {
    QPageSetupDialog dialog(&printer_, qobject_cast<QWidget*>(window));
    runDialog(dialog);
}

std::unique_ptr<PrintSurface> QtPrintPlatform::openJob(bool withDialog) {
    if (withDialog) {
        // The dialog stands free, with no parent window.
        QPrintDialog dialog(&printer_, nullptr);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
        if (!runDialog(dialog))
            return nullptr;
    }
    // A range of 0 to 0 is every sheet.
    const int first = printer_.printRange() == QPrinter::PageRange && printer_.fromPage() > 0 ? printer_.fromPage() : 1;
    const int last = printer_.printRange() == QPrinter::PageRange && printer_.toPage() > 0 ? printer_.toPage() : INT_MAX;
    auto job = std::make_unique<PagedDevicePrintSurface>(printer_, first, last);
    if (!job->isOpen())
        return nullptr;
    return job;
}

bool QtPrintPlatform::cancelRequested() const { return printer_.printerState() == QPrinter::Aborted; }

} // namespace qv
