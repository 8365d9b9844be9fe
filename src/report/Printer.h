#pragma once

#include "report/PrintSurface.h"

#include <QString>

#include <memory>

class QObject;

namespace qv {

class Globals;
class Page;

// The platform's page setup and print job, as the printer object of a report needs them.
// The program's is a QPrinter with the system print dialog; a PDF writer serves headless
// printing.
class PrintPlatform {
public:
    virtual ~PrintPlatform() = default;
    // The page setup's saved form, and taking the settings of one.
    virtual QString setupString() const = 0;
    virtual void setSetupString(const QString& text) = 0;
    virtual PageSetupMetrics metrics() const = 0;
    // Shows the page-setup dialog; whether the user confirmed is not reported.
    virtual void showPageSetup(QObject* window) = 0;
    // Opens a print job, through the print dialog when asked; nullptr when the dialog is
    // cancelled or no job can be opened.
    virtual std::unique_ptr<PrintSurface> openJob(bool withDialog) = 0;
    // Whether the user has asked to cancel the running job.
    virtual bool cancelRequested() const { return false; }
};

// The printer object of a report: one page setup, one job at a time.
class Printer {
public:
    // A non-empty setup text restores a page setup kept from an earlier print.
    explicit Printer(std::unique_ptr<PrintPlatform> platform, const QString& setupText = QString());
    ~Printer();

    QString SetupString() const;
    void setSetupString(const QString& text);
    // Whether the job goes on; a pending cancel request ends it here.
    bool isPrinting();
    int HorizontalResolution() const;
    int VerticalResolution() const;
    int LeftOffset() const;
    int TopOffset() const;

    void PageSetup(QObject* window);
    // Opens a job without a dialog and returns its first page, or nullptr. The page follows
    // the print settings of `puzzle`, which must outlive it.
    std::unique_ptr<Page> StartPrinting(const Globals& puzzle);
    // Opens a job through the print dialog and returns its first page, or nullptr when the
    // dialog is cancelled. The dialog stands free; `window` is not used.
    std::unique_ptr<Page> StartPrintingWithDialog(const Globals& puzzle, QObject* window);
    void EndPrinting();

    PrintPlatform& platform() { return *mPrinterSetup; }

private:
    std::unique_ptr<Page> start(const Globals& puzzle, bool withDialog);
    std::unique_ptr<PrintPlatform> mPrinterSetup;
    bool mFinished = true;
};

// The distances in units from the sheet's top and left edges to the printable area.
namespace PrinterSetupExtensions {
int TopMargin(const PageSetupMetrics& setup);
int LeftMargin(const PageSetupMetrics& setup);
} // namespace PrinterSetupExtensions

} // namespace qv
