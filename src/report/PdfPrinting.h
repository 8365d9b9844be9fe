#pragma once

#include "report/Printer.h"

#include <QIODevice>
#include <QPageLayout>
#include <QString>

#include <optional>

namespace qv {

// The saved form of a page setup: paper, orientation and margins, as one line of text.
QString pageLayoutToSetupText(const QPageLayout& layout);
// The page setup a saved form describes; nothing for a text that is not one.
std::optional<QPageLayout> pageLayoutFromSetupText(const QString& text);

// The resolution a PDF print lays its sheets out at.
constexpr int kPdfDotsPerInch = 1200;

// US Letter, portrait, with a quarter inch all round that a printer cannot reach.
QPageLayout defaultPdfLayout();
// The same on another paper: portrait, with the same margins.
QPageLayout pdfLayoutOn(QPageSize::PageSizeId paper);

// A page setup and print job that write a PDF, with no dialog.
struct PrintJob;

class PdfPrintPlatform : public PrintPlatform {
public:
    // Prints into `device`, open for writing and kept by the caller, the PDF titled `title`.
    PdfPrintPlatform(QIODevice& device, const QString& title, const QPageLayout& layout = defaultPdfLayout(),
                     int dotsPerInch = kPdfDotsPerInch);

    QString setupString() const override;
    void setSetupString(const QString& text) override;
    PageSetupMetrics metrics() const override;
    void showPageSetup(QObject* window) override;
    // There is no dialog here: with or without one, the job opens on the device.
    std::unique_ptr<PrintSurface> openJob(bool withDialog) override;

private:
    QIODevice* device_;
    QString title_;
    QPageLayout layout_;
    int dpi_;
};

// Loads what the first print of a run would otherwise load on the user's time: the faces of
// the print fonts of `options`, shaped and embedded by the PDF writer as a print does.
// Draws one throwaway sheet into memory; writes no file and changes no setting.
void warmUpPrinting(const PrintJob& options);

} // namespace qv
