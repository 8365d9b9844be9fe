#pragma once

#include "report/Printer.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

#include <memory>

namespace qv::samples {

// One PDF file that several print runs fill one after the other: every run's job draws on
// the same writer, each starting on a new sheet after the first.
class SampleBook {
public:
    SampleBook(const QString& file, const QPageLayout& layout);
    ~SampleBook();
    bool isOpen() const { return painter_.isActive(); }
    // The page setup and job of one print run into the book.
    std::unique_ptr<PrintPlatform> platform();
    // Ends the file; false when it could not be written whole.
    bool finish();

private:
    friend class BookJob;
    friend class BookPlatform;
    QPageLayout layout_;
    QPdfWriter writer_;
    QPainter painter_;
    std::unique_ptr<DrawingSurface> surface_;
    bool sheetUsed_ = false;
};

} // namespace qv::samples
