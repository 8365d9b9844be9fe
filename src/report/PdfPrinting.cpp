/*
 * Prints to PDF with no dialog, from a page setup that can be saved as one line of text and read
 * back. The platform object holds one layout, which a valid setup text replaces and which the
 * metrics and the next job read, so a new setup reaches jobs opened after it and not one already
 * open. A job paints on a QPdfWriter that needs its resolution and layout before the job is built.
 * The warm-up takes the same path into a memory buffer.
 */
#include "report/PdfPrinting.h"

#include "model/PrintJob.h"

#include <QBuffer>
#include <QHash>
#include <QPdfWriter>
#include <QStringList>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace qv {

namespace {

const QString kSetupTag = QStringLiteral("qvpagesetup1");

// A print job that owns the PDF writer it draws on.
class PdfJob : public PagedDevicePrintSurface {
public:
    // The base takes its reference before the pointer moves into writer_; the move leaves the
    // writer itself in place, so the reference stays good.
    PdfJob(std::unique_ptr<QPdfWriter> writer) : PagedDevicePrintSurface(*writer), writer_(std::move(writer)) {}
    // Ends the painter while the writer still exists: writer_ is destroyed before the base class,
    // whose own release() would come too late.
    ~PdfJob() override { release(); }

private:
    std::unique_ptr<QPdfWriter> writer_;
};

// A job on a PDF writer that another owns.
class PdfWarmUpJob : public PagedDevicePrintSurface {
public:
    explicit PdfWarmUpJob(QPdfWriter& writer) : PagedDevicePrintSurface(writer) {}
    ~PdfWarmUpJob() override { release(); }
};

} // namespace

QString pageLayoutToSetupText(const QPageLayout& layout) {
    const QSizeF size = layout.pageSize().size(QPageSize::Point);
    const QMarginsF m = layout.margins(QPageLayout::Point);
    // Each arg() fills the lowest marker left, so the calls must keep the markers' order. Letter
    // in portrait with 18 point margins ends in
    // w=612;h=792;orientation=portrait;margins=18,18,18,18.
    return QStringLiteral("%1;size=%2;w=%3;h=%4;orientation=%5;margins=%6,%7,%8,%9")
        .arg(kSetupTag)
        .arg(static_cast<int>(layout.pageSize().id()))
        .arg(size.width())
        .arg(size.height())
        .arg(layout.orientation() == QPageLayout::Landscape ? QStringLiteral("landscape") : QStringLiteral("portrait"))
        .arg(m.left())
        .arg(m.top())
        .arg(m.right())
        .arg(m.bottom());
}

std::optional<QPageLayout> pageLayoutFromSetupText(const QString& text) {
    const QStringList parts = text.split(u';');
    if (parts.isEmpty() || parts.first() != kSetupTag)
        return std::nullopt;
    QHash<QString, QString> values;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const qsizetype eq = parts[i].indexOf(u'=');
        // A part without a key is skipped, and the last of a repeated key wins.
        if (eq > 0)
            values.insert(parts[i].left(eq), parts[i].mid(eq + 1));
    }
    bool okId = false, okW = false, okH = false;
    const int id = values.value(QStringLiteral("size")).toInt(&okId);
    const double w = values.value(QStringLiteral("w")).toDouble(&okW);
    const double h = values.value(QStringLiteral("h")).toDouble(&okH);
    const QStringList margins = values.value(QStringLiteral("margins")).split(u',');
    // A missing field reads as empty text and fails its conversion, so it is refused here. The id
    // is checked before it is cast to the enum.
    if (!okId || !okW || !okH || w <= 0 || h <= 0 || margins.size() != 4 || id < 0 || id > QPageSize::LastPageSize)
        return std::nullopt;
    double m[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        m[i] = margins[i].toDouble(&ok);
        if (!ok || m[i] < 0)
            return std::nullopt;
    }
    const auto sizeId = static_cast<QPageSize::PageSizeId>(id);
    // w and h size a custom paper only; any other id brings its own size.
    const QPageSize pageSize =
        sizeId == QPageSize::Custom ? QPageSize(QSizeF(w, h), QPageSize::Point) : QPageSize(sizeId);
    // Any other value, or none, reads as portrait.
    const auto orientation = values.value(QStringLiteral("orientation")) == QLatin1String("landscape")
                                 ? QPageLayout::Landscape
                                 : QPageLayout::Portrait;
    QPageLayout layout(pageSize, orientation, QMarginsF(m[0], m[1], m[2], m[3]), QPageLayout::Point);
    if (!layout.isValid())
        return std::nullopt;
    return layout;
}

QPageLayout defaultPdfLayout() { return pdfLayoutOn(QPageSize::Letter); }

QPageLayout pdfLayoutOn(QPageSize::PageSizeId paper) {
    // On Letter, 612 by 792 points, this leaves 576 by 756 to draw on.
    return QPageLayout(QPageSize(paper), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18), QPageLayout::Point);
}

PdfPrintPlatform::PdfPrintPlatform(QIODevice& device, const QString& title, const QPageLayout& layout,
                                   int dotsPerInch)
    : device_(&device), title_(title), layout_(layout), dpi_(dotsPerInch > 0 ? dotsPerInch : kPdfDotsPerInch) {}

QString PdfPrintPlatform::setupString() const { return pageLayoutToSetupText(layout_); }

void PdfPrintPlatform::setSetupString(const QString& text) {
    // A text that describes no page setup leaves the setup as it is.
    if (const auto layout = pageLayoutFromSetupText(text))
        layout_ = *layout;
}

PageSetupMetrics PdfPrintPlatform::metrics() const { return metricsOf(layout_); }

void PdfPrintPlatform::showPageSetup(QObject*) {}

std::unique_ptr<PrintSurface> PdfPrintPlatform::openJob(bool) {
    auto writer = std::make_unique<QPdfWriter>(device_);
    writer->setResolution(dpi_);
    writer->setCreator(QStringLiteral("Quorvane"));
    writer->setTitle(title_);
    if (!writer->setPageLayout(layout_))
        return nullptr;
    // The job reads the layout and starts painting in its constructor, so the writer is set up
    // first.
    auto job = std::make_unique<PdfJob>(std::move(writer));
    if (!job->isOpen())
        return nullptr;
    return job;
}

void warmUpPrinting(const PrintJob& options) {
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    QPdfWriter writer(&sink);
    writer.setResolution(1200);
    if (!writer.setPageLayout(defaultPdfLayout()))
        return;
    PdfWarmUpJob job(writer);
    if (!job.isOpen())
        return;
    const QString sample = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz 0123456789 .,:;?!()-'");
    double y = 36;
    // Four faces in two weights give eight lines, from y = 52 to y = 164.
    for (const QString& face : {options.titlefont, options.cluefont, options.puzzlefont, QString()}) {
        for (const bool bold : {false, true}) {
            job.textStyle = TextStyle{face, 12, bold};
            job.drawString(sample, 36, y += 16);
        }
    }
    // Ends the painter before the heap is trimmed; the destructor's release() then does nothing.
    job.release();
#if defined(__GLIBC__)
    // The practice page's buffers are freed by now; the heap gives their pages back, so the
    // window idles at the memory it needs rather than at the practice page's peak.
    malloc_trim(0);
#endif
}

} // namespace qv
