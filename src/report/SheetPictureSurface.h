#pragma once

#include "report/PdfPrinting.h"
#include "report/Printer.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <memory>

class QPaintDevice;

namespace qv {

// Where the sheets of a job that goes out as pictures or pages of their own are drawn. Each
// sheet is asked for as it begins; the device given is painted at the paper's full size, the
// printable area placed on it as on the printed sheet.
class SheetSink {
public:
    virtual ~SheetSink() = default;
    // The device the sheet that begins now, a sheet of the puzzle's `sheet`, is drawn on, kept
    // by the sink; nullptr leaves the sheet out (it is laid out, never drawn). A paged device
    // given again for the next sheet steps on to a new page of its own.
    virtual QPaintDevice* sheetBegins(PrintedSheet sheet) = 0;
    // The sheet drawn on `device` is complete: its painter has ended.
    virtual void sheetEnds(QPaintDevice& device) = 0;
};

// A print job whose sheets go to a sink one by one. Text is measured as the PDF print
// measures it, on a PDF page of the same paper and resolution, so every sheet breaks its
// lines and pages where the printed sheet does, whatever device draws it.
class SheetSinkPrintSurface : public PrintSurface {
public:
    SheetSinkPrintSurface(SheetSink& sink, const QPageLayout& layout);
    ~SheetSinkPrintSurface() override;
    bool isOpen() const { return measuring_.isActive(); }

protected:
    DrawingSurface& device() override;
    DrawingSurface& measurer() override;
    void deviceNewSheet() override;
    void deviceFinish() override;

private:
    void beginSheet();
    void endSheet();
    SheetSink& sink_;
    QPageLayout layout_;
    QPaintDevice* device_ = nullptr;
    QPainter painter_;
    std::unique_ptr<PainterSurface> surface_;
    QBuffer measuringBuffer_;
    QPdfWriter measuringPdf_;
    QPainter measuring_;
    std::unique_ptr<PainterSurface> measureSurface_;
};

// The page setup and job of a report drawn into a sink, on one paper with no dialog.
class SheetSinkPrintPlatform : public PrintPlatform {
public:
    SheetSinkPrintPlatform(SheetSink& sink, const QPageLayout& layout) : sink_(sink), layout_(layout) {}
    QString setupString() const override;
    void setSetupString(const QString& text) override;
    PageSetupMetrics metrics() const override { return metricsOf(layout_); }
    void showPageSetup(QObject*) override {}
    std::unique_ptr<PrintSurface> openJob(bool withDialog) override;

private:
    SheetSink& sink_;
    QPageLayout layout_;
};

} // namespace qv
