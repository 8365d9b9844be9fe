#pragma once

#include "report/Printer.h"

#include <QPrinter>

#include <functional>
#include <memory>

class QWidget;

namespace qv {

// The program's page setup and print job: a QPrinter at its default settings, the system
// print dialog and the page-setup dialog.
class QtPrintPlatform : public PrintPlatform {
public:
    QtPrintPlatform();
    // The page setup and job of a printer the caller keeps (a print preview's), which must
    // outlive the platform. A job opened without the dialog prints the range, copies and order
    // the printer was set up with.
    explicit QtPrintPlatform(QPrinter& printer);

    // The printer itself, for a caller that sets it up beforehand (a PDF file, say).
    QPrinter& printer() { return *printer_; }

    QString setupString() const override;
    void setSetupString(const QString& text) override;
    PageSetupMetrics metrics() const override;
    void showPageSetup(QObject* window) override;
    std::unique_ptr<PrintSurface> openJob(bool withDialog) override;
    bool cancelRequested() const override;

    // False once a job printed to a PDF file has been handed over and the file is not whole
    // (a full disk): the PDF writer itself never reports a failed write.
    bool fileWhole() const { return fileWhole_; }
    // True once the printer has refused to begin a job confirmed in the dialog: nothing was
    // sent to it.
    bool jobRefused() const { return jobRefused_; }

    // Runs a dialog modally and tells whether it was accepted; another runner can answer in its place.
    using DialogRunner = std::function<bool(QDialog&)>;
    static void setDialogRunner(DialogRunner runner);
    // Runs `dialog` through the current runner.
    static bool runDialog(QDialog& dialog);

private:
    std::unique_ptr<QPrinter> ownPrinter_;
    QPrinter* printer_;
    bool fileWhole_ = true;
    bool jobRefused_ = false;
};

} // namespace qv
