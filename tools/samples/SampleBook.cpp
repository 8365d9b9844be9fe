/*
 * Lets several print runs share one PDF writer and painter, opened in the constructor and kept
 * until finish(). Each run gets a platform whose openJob hands out a job on the shared surface,
 * and sheetUsed_ carries over from job to job so that only the first skips the page break.
 * Platforms and jobs hold plain references to the book, so it must outlive them.
 */
#include "SampleBook.h"

#include <climits>

namespace qv::samples {

// A print run's job on the book: it draws on the book's painter and steps the writer's sheets.
class BookJob : public PrintSurface {
public:
    explicit BookJob(SampleBook& book) : PrintSurface(1, INT_MAX), book_(book) {
        const QRectF paint = book_.layout_.paintRect(QPageLayout::Point);
        setSize(paint.width(), paint.height());
        if (book_.sheetUsed_)
            book_.writer_.newPage();
        book_.sheetUsed_ = true;
    }
    ~BookJob() override { release(); }

protected:
    DrawingSurface& device() override { return *book_.surface_; }
    DrawingSurface& measurer() override { return *book_.surface_; }
    void deviceNewSheet() override { book_.writer_.newPage(); }
    // Left empty because the file stays open for the next run.
    void deviceFinish() override {}

private:
    SampleBook& book_;
};

class BookPlatform : public PrintPlatform {
public:
    explicit BookPlatform(SampleBook& book) : book_(book) {}
    QString setupString() const override { return QString(); }
    void setSetupString(const QString&) override {}
    PageSetupMetrics metrics() const override { return metricsOf(book_.layout_); }
    void showPageSetup(QObject*) override {}
    std::unique_ptr<PrintSurface> openJob(bool) override {
        if (!book_.isOpen())
            return nullptr;
        return std::make_unique<BookJob>(book_);
    }

private:
    SampleBook& book_;
};

SampleBook::SampleBook(const QString& file, const QPageLayout& layout) : layout_(layout), writer_(file) {
    writer_.setResolution(1200);
    writer_.setCreator(QStringLiteral("Quorvane"));
    writer_.setTitle(QStringLiteral("Quorvane Samples"));
    // A failure here or in begin() leaves the painter inactive, which isOpen() reports.
    if (!writer_.setPageLayout(layout_))
        return;
    if (!painter_.begin(&writer_))
        return;
    // Drawing is done in points: at 1200 dpi one point becomes 1200 / 72, about 16.7 device dots.
    painter_.scale(writer_.logicalDpiX() / 72.0, writer_.logicalDpiY() / 72.0);
    const QRectF paint = layout_.paintRect(QPageLayout::Point);
    surface_ = std::make_unique<PainterSurface>(painter_, paint.width(), paint.height());
}

SampleBook::~SampleBook() {
    if (painter_.isActive())
        painter_.end();
}

std::unique_ptr<PrintPlatform> SampleBook::platform() { return std::make_unique<BookPlatform>(*this); }

// A second call returns false, as the painter is no longer active.
bool SampleBook::finish() { return painter_.isActive() && painter_.end(); }

} // namespace qv::samples
