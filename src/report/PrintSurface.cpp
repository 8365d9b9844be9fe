#include "report/PrintSurface.h"

#include <QPagedPaintDevice>
#include <QTransform>

#include <cmath>

namespace qv {

namespace {
// A surface that only measures: used where nothing may be drawn any more.
QImage measuringImage() {
    QImage img(4, 4, QImage::Format_ARGB32_Premultiplied);
    const int dpm = static_cast<int>(std::lround(72 / 0.0254));
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    img.fill(Qt::transparent);
    return img;
}
} // namespace

PrintSurface::PrintSurface(int firstSheet, int lastSheet)
    : first_(firstSheet < 1 ? 1 : firstSheet), last_(lastSheet < 1 ? INT_MAX : lastSheet) {
    setAntiAlias(true); // printed shapes are smoothed unless a renderer says otherwise
}

void PrintSurface::setScale(double factor) {
    if (factor > 0 && factor <= 1)
        scale_ = factor;
}

QRectF PrintSurface::scaled(const QRectF& r) const {
    return QRectF(r.x() * scale_, r.y() * scale_, r.width() * scale_, r.height() * scale_);
}

void PrintSurface::copyStateTo(DrawingSurface& s, double factor) const {
    s.textStyle = textStyle;
    if (factor != 1.0) {
        // Size 0 is the application font's size; give its measure in full, then shrink it.
        double size = textStyle.size;
        if (size <= 0) {
            s.textStyle.size = 12;
            const double twelve = s.textHeight();
            s.textStyle.size = 0;
            size = twelve > 0 ? 12 * s.textHeight() / twelve : 12;
        }
        s.textStyle.size = size * factor;
    }
    s.colour = colour;
    s.penWidth = penWidth * factor;
    s.penHeight = penHeight * factor;
    if (s.antiAlias() != antiAlias())
        s.setAntiAlias(antiAlias());
    if (s.transparency() != transparency())
        s.setTransparency(transparency());
}

DrawingSurface& PrintSurface::drawTarget() {
    DrawingSurface& s = device();
    copyStateTo(s, scale_);
    return s;
}

DrawingSurface& PrintSurface::measureTarget() const {
    // Measuring keeps the surface's own state; the measurer is ours to set.
    DrawingSurface& s = const_cast<PrintSurface*>(this)->measurer();
    copyStateTo(s, 1.0);
    return s;
}

double PrintSurface::stringWidth(const QString& text) const { return measureTarget().stringWidth(text); }
double PrintSurface::textAscent() const { return measureTarget().textAscent(); }
double PrintSurface::textHeight() const { return measureTarget().textHeight(); }

void PrintSurface::drawTextLine(const QString& line, double x0, double y0) {
    if (drawing())
        drawTarget().drawString(line, x(x0), x(y0), 0);
}

void PrintSurface::drawLine(double x1, double y1, double x2, double y2) {
    if (drawing())
        drawTarget().drawLine(x(x1), x(y1), x(x2), x(y2));
}
void PrintSurface::drawRect(double x0, double y0, double w, double h) {
    if (drawing())
        drawTarget().drawRect(x(x0), x(y0), x(w), x(h));
}
void PrintSurface::fillRect(double x0, double y0, double w, double h) {
    if (drawing())
        drawTarget().fillRect(x(x0), x(y0), x(w), x(h));
}
void PrintSurface::drawRoundRect(double x0, double y0, double w, double h, double arcW, double arcH) {
    if (drawing())
        drawTarget().drawRoundRect(x(x0), x(y0), x(w), x(h), x(arcW), x(arcH));
}
void PrintSurface::fillRoundRect(double x0, double y0, double w, double h, double arcW, double arcH) {
    if (drawing())
        drawTarget().fillRoundRect(x(x0), x(y0), x(w), x(h), x(arcW), x(arcH));
}
void PrintSurface::drawOval(double x0, double y0, double w, double h) {
    if (drawing())
        drawTarget().drawOval(x(x0), x(y0), x(w), x(h));
}
void PrintSurface::fillOval(double x0, double y0, double w, double h) {
    if (drawing())
        drawTarget().fillOval(x(x0), x(y0), x(w), x(h));
}
void PrintSurface::drawPicture(const QImage& picture, const QRectF& dest, const QRectF& source) {
    if (drawing())
        drawTarget().drawPicture(picture, scaled(dest), source);
}
void PrintSurface::drawPolygon(const QPolygonF& shape) {
    if (drawing())
        drawTarget().drawPolygon(scale_ == 1.0 ? shape : QTransform::fromScale(scale_, scale_).map(shape));
}
void PrintSurface::fillPolygon(const QPolygonF& shape) {
    if (drawing())
        drawTarget().fillPolygon(scale_ == 1.0 ? shape : QTransform::fromScale(scale_, scale_).map(shape));
}
void PrintSurface::clearRect(double x, double y, double w, double h) {
    // What is on paper cannot be taken back; a thrown-away sheet holds nothing to clear.
    (void)x, (void)y, (void)w, (void)h;
}
void PrintSurface::setClip(const QRectF& rect) {
    if (!released_)
        device().setClip(scaled(rect));
}
void PrintSurface::clearClip() {
    if (!released_)
        device().clearClip();
}

void PrintSurface::nextSheet() {
    if (released_)
        return;
    ++sheet_;
    if (sheet_ > last_) {
        release();
        return;
    }
    if (discarding_) {
        // Nothing has reached the device yet: its first sheet takes the range's first.
        discarding_ = sheet_ < first_;
        return;
    }
    deviceNewSheet();
    ++sheetsBegun_;
}

void PrintSurface::release() {
    if (released_)
        return;
    released_ = true;
    deviceFinish();
}

// --- PagedDevicePrintSurface --------------------------------------------------------------

PageSetupMetrics metricsOf(const QPageLayout& layout) {
    PageSetupMetrics m;
    const QRectF full = layout.fullRect(QPageLayout::Point);
    const QRectF paint = layout.paintRect(QPageLayout::Point);
    m.pageWidth = static_cast<int>(std::lround(full.width()));
    m.pageHeight = static_cast<int>(std::lround(full.height()));
    m.pageLeft = -static_cast<int>(std::lround(paint.left()));
    m.pageTop = -static_cast<int>(std::lround(paint.top()));
    return m;
}

PagedDevicePrintSurface::PagedDevicePrintSurface(QPagedPaintDevice& device, int firstSheet, int lastSheet)
    : PrintSurface(firstSheet, lastSheet), device_(device) {
    const QRectF paint = device.pageLayout().paintRect(QPageLayout::Point);
    setSize(paint.width(), paint.height());
    open_ = painter_.begin(&device_);
    if (open_) {
        painter_.scale(device_.logicalDpiX() / 72.0, device_.logicalDpiY() / 72.0);
        surface_ = std::make_unique<PainterSurface>(painter_, paint.width(), paint.height());
    }
}

PagedDevicePrintSurface::~PagedDevicePrintSurface() { release(); }

DrawingSurface& PagedDevicePrintSurface::device() {
    return surface_ && painter_.isActive() ? static_cast<DrawingSurface&>(*surface_) : measurer();
}

DrawingSurface& PagedDevicePrintSurface::measurer() {
    if (surface_ && painter_.isActive())
        return *surface_;
    if (!measureSurface_) {
        measureImage_ = measuringImage();
        measurePainter_ = std::make_unique<QPainter>(&measureImage_);
        measureSurface_ = std::make_unique<PainterSurface>(*measurePainter_, deviceWidth(), deviceHeight());
    }
    return *measureSurface_;
}

void PagedDevicePrintSurface::deviceNewSheet() {
    if (painter_.isActive())
        device_.newPage();
}

void PagedDevicePrintSurface::deviceFinish() {
    if (painter_.isActive())
        painter_.end();
}

// --- ImagePrintSurface ------------------------------------------------------------------------

ImagePrintSurface::ImagePrintSurface(double widthUnits, double heightUnits, int dotsPerInch, int firstSheet,
                                     int lastSheet)
    : PrintSurface(firstSheet, lastSheet), dpi_(dotsPerInch > 0 ? dotsPerInch : 72) {
    setSize(widthUnits, heightUnits);
    beginSheet();
}

ImagePrintSurface::~ImagePrintSurface() { release(); }

void ImagePrintSurface::beginSheet() {
    QImage img(static_cast<int>(std::ceil(deviceWidth() * dpi_ / 72.0)),
               static_cast<int>(std::ceil(deviceHeight() * dpi_ / 72.0)),
               QImage::Format_RGB32);
    const int dpm = static_cast<int>(std::lround(dpi_ / 0.0254));
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    img.fill(Qt::white);
    sheets_.push_back(img);
    painter_ = std::make_unique<QPainter>(&sheets_.back());
    painter_->scale(dpi_ / 72.0, dpi_ / 72.0);
    surface_ = std::make_unique<PainterSurface>(*painter_, deviceWidth(), deviceHeight());
}

void ImagePrintSurface::endSheet() {
    surface_.reset();
    painter_.reset();
}

DrawingSurface& ImagePrintSurface::device() { return surface_ ? *surface_ : measurer(); }

DrawingSurface& ImagePrintSurface::measurer() {
    if (!surface_) {
        // Measure on a blank picture kept for the purpose; it is not one of the sheets.
        spare_ = QImage(8, 8, QImage::Format_RGB32);
        const int dpm = static_cast<int>(std::lround(dpi_ / 0.0254));
        spare_.setDotsPerMeterX(dpm);
        spare_.setDotsPerMeterY(dpm);
        painter_ = std::make_unique<QPainter>(&spare_);
        painter_->scale(dpi_ / 72.0, dpi_ / 72.0);
        surface_ = std::make_unique<PainterSurface>(*painter_, deviceWidth(), deviceHeight());
    }
    return *surface_;
}

void ImagePrintSurface::deviceNewSheet() {
    endSheet();
    beginSheet();
}

void ImagePrintSurface::deviceFinish() { endSheet(); }

} // namespace qv
