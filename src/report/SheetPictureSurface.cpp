#include "report/SheetPictureSurface.h"

#include <QPagedPaintDevice>

namespace qv {

namespace {
// A sheet left out is drawn here, where nothing is kept.
QImage& nowhere() {
    static QImage image(1, 1, QImage::Format_RGB32);
    return image;
}
} // namespace

SheetSinkPrintSurface::SheetSinkPrintSurface(SheetSink& sink, const QPageLayout& layout)
    : PrintSurface(1, INT_MAX), sink_(sink), layout_(layout), measuringPdf_(&measuringBuffer_) {
    const QRectF paint = layout_.paintRect(QPageLayout::Point);
    setSize(paint.width(), paint.height());
    measuringBuffer_.open(QIODevice::WriteOnly);
    measuringPdf_.setResolution(kPdfDotsPerInch);
    if (measuringPdf_.setPageLayout(layout_) && measuring_.begin(&measuringPdf_)) {
        measuring_.scale(measuringPdf_.logicalDpiX() / 72.0, measuringPdf_.logicalDpiY() / 72.0);
        measureSurface_ = std::make_unique<PainterSurface>(measuring_, paint.width(), paint.height());
        beginSheet();
    }
}

SheetSinkPrintSurface::~SheetSinkPrintSurface() {
    release();
    if (measuring_.isActive())
        measuring_.end();
}

void SheetSinkPrintSurface::beginSheet() {
    // A paged device given again goes on to its next page, the painter's set-up with it; any
    // other sheet is complete before the sink is asked for the next, which may take its place.
    auto* paged = dynamic_cast<QPagedPaintDevice*>(device_);
    if (!painter_.isActive() || !paged)
        endSheet();
    QPaintDevice* next = sink_.sheetBegins(drawnSheet());
    if (painter_.isActive() && paged && next == device_) {
        paged->newPage();
        return;
    }
    endSheet();
    device_ = next;
    QPaintDevice* on = next ? next : &nowhere();
    if (!painter_.begin(on))
        return;
    painter_.scale(on->logicalDpiX() / 72.0, on->logicalDpiY() / 72.0);
    // A paged device paints from its printable area's corner; a picture from the paper's.
    if (!dynamic_cast<QPagedPaintDevice*>(next)) {
        const QRectF paint = layout_.paintRect(QPageLayout::Point);
        painter_.translate(paint.left(), paint.top());
    }
    surface_ = std::make_unique<PainterSurface>(painter_, deviceWidth(), deviceHeight());
}

void SheetSinkPrintSurface::endSheet() {
    surface_.reset();
    if (!painter_.isActive())
        return;
    painter_.end();
    if (device_)
        sink_.sheetEnds(*device_);
}

DrawingSurface& SheetSinkPrintSurface::device() { return surface_ ? *surface_ : measurer(); }

DrawingSurface& SheetSinkPrintSurface::measurer() { return *measureSurface_; }

void SheetSinkPrintSurface::deviceNewSheet() { beginSheet(); }

void SheetSinkPrintSurface::deviceFinish() {
    endSheet();
    surface_.reset();
}

QString SheetSinkPrintPlatform::setupString() const { return pageLayoutToSetupText(layout_); }

void SheetSinkPrintPlatform::setSetupString(const QString& text) {
    if (const auto layout = pageLayoutFromSetupText(text))
        layout_ = *layout;
}

std::unique_ptr<PrintSurface> SheetSinkPrintPlatform::openJob(bool) {
    auto surface = std::make_unique<SheetSinkPrintSurface>(sink_, layout_);
    if (!surface->isOpen())
        return nullptr;
    return surface;
}

} // namespace qv
