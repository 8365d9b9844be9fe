/*
 * Turns the drawing calls of a print job into marks on a device, applying scale, mirroring, a
 * sheet range, copies and sheet order on the way. A shape is mirrored in layout units, then
 * scaled, then handed to paint(), which draws it on device(), keeps it in drawn_ as a function to
 * replay, or both. nextSheet() decides whether a step discards, begins a sheet or ends the job,
 * and release() replays the copies still due before it closes the device. The paged and picture
 * classes supply the open sheet, and a surface for measuring once it is closed.
 */
#include "report/PrintSurface.h"

#include <QPagedPaintDevice>
#include <QTransform>

#include <cmath>
#include <utility>

namespace qv {

namespace {
// A surface that only measures: used where nothing may be drawn any more.
QImage measuringImage() {
    QImage img(4, 4, QImage::Format_ARGB32_Premultiplied);
    // 72 dots per inch is 72 / 0.0254 = 2834.6, rounded to 2835 dots per metre, so one pixel
    // stands for one layout unit.
    const int dpm = static_cast<int>(std::lround(72 / 0.0254));
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    img.fill(Qt::transparent);
    return img;
}
} // namespace

// A bound below 1 means no bound on that side. A range that starts later does not switch
// discarding on here; setDiscarding() does.
PrintSurface::PrintSurface(int firstSheet, int lastSheet)
    : first_(firstSheet < 1 ? 1 : firstSheet), last_(lastSheet < 1 ? INT_MAX : lastSheet) {
    setAntiAlias(true); // printed shapes are smoothed unless a renderer says otherwise
}

void PrintSurface::setScale(double factor) {
    if (factor > 0 && factor <= 1)
        scale_ = factor;
}

// Mirroring comes before scaling. With a device 300 wide at scale 0.5, width() is 600, so a box at
// 10, 100 wide, moves to 490 and is drawn at 245.
QRectF PrintSurface::mirroredRect(const QRectF& r) const {
    return mirrored_ ? QRectF(mx(r.x(), r.width()), r.y(), r.width(), r.height()) : r;
}

QPolygonF PrintSurface::mirroredShape(const QPolygonF& shape) const {
    if (!mirrored_)
        return shape;
    QPolygonF out;
    for (const QPointF& p : shape)
        out << QPointF(mx(p.x()), p.y());
    return out;
}

QRectF PrintSurface::scaled(const QRectF& r) const {
    return QRectF(r.x() * scale_, r.y() * scale_, r.width() * scale_, r.height() * scale_);
}

PrintSurface::DrawState PrintSurface::state() const {
    return {textStyle, colour, penWidth, penHeight, antiAlias(), transparency(), scale_};
}

// Scales only text size and pen; the places in a mark were scaled when it was made.
void PrintSurface::applyState(const DrawState& state, DrawingSurface& s, double factor) {
    s.textStyle = state.textStyle;
    if (factor != 1.0) {
        // Size 0 is the application font's size; give its measure in full, then shrink it.
        double size = state.textStyle.size;
        // If size 0 measures 10 high and size 12 measures 15, the size taken is 12 * 10 / 15 = 8;
        // at factor 0.5 the text is set at 4.
        if (size <= 0) {
            s.textStyle.size = 12;
            const double twelve = s.textHeight();
            s.textStyle.size = 0;
            size = twelve > 0 ? 12 * s.textHeight() / twelve : 12;
        }
        s.textStyle.size = size * factor;
    }
    s.textShrink = factor;
    s.colour = state.colour;
    s.penWidth = state.penWidth * factor;
    s.penHeight = state.penHeight * factor;
    if (s.antiAlias() != state.antiAlias)
        s.setAntiAlias(state.antiAlias);
    if (s.transparency() != state.transparency)
        s.setTransparency(state.transparency);
}

void PrintSurface::copyStateTo(DrawingSurface& s, double factor) const { applyState(state(), s, factor); }

void PrintSurface::setCopies(int copies, bool collate) {
    copies_ = copies > 1 ? copies : 1;
    collate_ = collate;
    // One empty list stands for the sheet already open; keep() drops marks while there is no list.
    drawn_.assign(1, {});
}

void PrintSurface::setLastSheetFirst() {
    lastFirst_ = true;
    if (drawn_.empty())
        drawn_.assign(1, {});
}

void PrintSurface::keep(Drawing draw) {
    if (keeping() && !drawn_.empty())
        drawn_.back().push_back(std::move(draw));
}

// Marks on a discarded sheet are neither drawn nor kept, so they cannot turn up in a copy. Drawing
// comes first, because keeping moves `draw` away.
template <typename Draw>
void PrintSurface::paint(Draw draw) {
    if (!drawing())
        return;
    // Last sheet first, a sheet is only kept now and drawn on the device at the end.
    if (!lastFirst_)
        draw(drawTarget());
    if (keeping()) {
        // The mark is drawn again with the state it was made in, whatever the state is then.
        keep([state = state(), draw = std::move(draw)](DrawingSurface& s) {
            applyState(state, s, state.scale);
            draw(s);
        });
    }
}

void PrintSurface::drawKept(const std::vector<Drawing>& sheet) {
    DrawingSurface& s = device();
    // A clip left by the sheet before would cut this one; the sheet's own clips are among its
    // marks.
    s.clearClip();
    for (const Drawing& draw : sheet)
        draw(s);
}

void PrintSurface::drawAgain(const std::vector<Drawing>& sheet) {
    deviceNewSheet();
    drawKept(sheet);
}

// Repeats an uncollated sheet before the job moves on: for three copies it is drawn twice more.
// Its list is then emptied for the next sheet.
void PrintSurface::copiesOfSheet() {
    if (copies_ <= 1 || collate_ || drawn_.empty())
        return;
    for (int copy = 2; copy <= copies_; ++copy)
        drawAgain(drawn_.back());
    drawn_.back().clear();
}

// Runs at the end of a collated job: sheets 1 2 3, already drawn once, go out again in that order
// for each further copy.
void PrintSurface::copiesOfPrintout() {
    if (copies_ <= 1 || !collate_)
        return;
    for (int copy = 2; copy <= copies_; ++copy)
        for (const std::vector<Drawing>& sheet : drawn_)
            drawAgain(sheet);
}

void PrintSurface::sheetsLastFirst() {
    bool first = true;
    auto put = [&](const std::vector<Drawing>& sheet) {
        // The device's first sheet is open already; every other one is begun here.
        if (first) {
            first = false;
            drawKept(sheet);
        } else {
            drawAgain(sheet);
        }
    };
    // Sheets 1 to 3 in two copies go out as 3 2 1 3 2 1 collated, and as 3 3 2 2 1 1 otherwise.
    const int copies = copies_ > 1 ? copies_ : 1;
    if (collate_) {
        for (int copy = 1; copy <= copies; ++copy)
            for (auto sheet = drawn_.rbegin(); sheet != drawn_.rend(); ++sheet)
                put(*sheet);
    } else {
        for (auto sheet = drawn_.rbegin(); sheet != drawn_.rend(); ++sheet)
            for (int copy = 1; copy <= copies; ++copy)
                put(*sheet);
    }
    drawn_.clear();
}

// Style, colour and pen are plain fields that a caller may change between marks, so they are
// copied to the device before each one.
DrawingSurface& PrintSurface::drawTarget() {
    DrawingSurface& s = device();
    copyStateTo(s, scale_);
    return s;
}

// Measures at full size, so results are in layout units whatever the scale. This may overwrite the
// state of the open sheet, which drawTarget() sets again for the next mark.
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
    // Taking off the text's own width puts its right end where its start would have been mirrored
    // to.
    x0 = mx(x0, mirrored_ ? stringWidth(line) : 0);
    paint([line, x0 = x(x0), y0 = x(y0)](DrawingSurface& s) { s.drawString(line, x0, y0, 0); });
}

void PrintSurface::drawLine(double x1, double y1, double x2, double y2) {
    x1 = mx(x1), x2 = mx(x2);
    paint([x1 = x(x1), y1 = x(y1), x2 = x(x2), y2 = x(y2)](DrawingSurface& s) { s.drawLine(x1, y1, x2, y2); });
}
void PrintSurface::drawRect(double x0, double y0, double w, double h) {
    x0 = mx(x0, w);
    paint([x0 = x(x0), y0 = x(y0), w = x(w), h = x(h)](DrawingSurface& s) { s.drawRect(x0, y0, w, h); });
}
void PrintSurface::fillRect(double x0, double y0, double w, double h) {
    x0 = mx(x0, w);
    paint([x0 = x(x0), y0 = x(y0), w = x(w), h = x(h)](DrawingSurface& s) { s.fillRect(x0, y0, w, h); });
}
void PrintSurface::drawRoundRect(double x0, double y0, double w, double h, double arcW, double arcH) {
    x0 = mx(x0, w);
    paint([x0 = x(x0), y0 = x(y0), w = x(w), h = x(h), arcW = x(arcW), arcH = x(arcH)](DrawingSurface& s) {
        s.drawRoundRect(x0, y0, w, h, arcW, arcH);
    });
}
void PrintSurface::fillRoundRect(double x0, double y0, double w, double h, double arcW, double arcH) {
    x0 = mx(x0, w);
    paint([x0 = x(x0), y0 = x(y0), w = x(w), h = x(h), arcW = x(arcW), arcH = x(arcH)](DrawingSurface& s) {
        s.fillRoundRect(x0, y0, w, h, arcW, arcH);
    });
}
void PrintSurface::drawOval(double x0, double y0, double w, double h) {
    x0 = mx(x0, w);
    paint([x0 = x(x0), y0 = x(y0), w = x(w), h = x(h)](DrawingSurface& s) { s.drawOval(x0, y0, w, h); });
}
void PrintSurface::fillOval(double x0, double y0, double w, double h) {
    x0 = mx(x0, w);
    paint([x0 = x(x0), y0 = x(y0), w = x(w), h = x(h)](DrawingSurface& s) { s.fillOval(x0, y0, w, h); });
}
void PrintSurface::drawPicture(const QImage& picture, const QRectF& dest, const QRectF& source) {
    paint([picture, dest = scaled(mirroredRect(dest)), source](DrawingSurface& s) { s.drawPicture(picture, dest, source); });
}
void PrintSurface::drawPolygon(const QPolygonF& drawn) {
    const QPolygonF shape = mirroredShape(drawn);
    paint([shape = scale_ == 1.0 ? shape : QTransform::fromScale(scale_, scale_).map(shape)](DrawingSurface& s) {
        s.drawPolygon(shape);
    });
}
void PrintSurface::fillPolygon(const QPolygonF& drawn) {
    const QPolygonF shape = mirroredShape(drawn);
    paint([shape = scale_ == 1.0 ? shape : QTransform::fromScale(scale_, scale_).map(shape)](DrawingSurface& s) {
        s.fillPolygon(shape);
    });
}
void PrintSurface::clearRect(double x, double y, double w, double h) {
    // What is on paper cannot be taken back; a thrown-away sheet holds nothing to clear.
    (void)x, (void)y, (void)w, (void)h;
}
// The test is on released_ alone, so a clip set on a discarded sheet is remembered too.
void PrintSurface::setClip(const QRectF& rect) {
    if (released_)
        return;
    // Stored already scaled, so a later setScale() does not move it.
    clip_ = scaled(mirroredRect(rect));
    if (!lastFirst_)
        device().setClip(*clip_);
    keep([clip = *clip_](DrawingSurface& s) { s.setClip(clip); });
}
void PrintSurface::clearClip() {
    if (released_)
        return;
    clip_.reset();
    if (!lastFirst_)
        device().clearClip();
    keep([](DrawingSurface& s) { s.clearClip(); });
}

void PrintSurface::nextSheet(PrintedSheet sheet) {
    // Turned before the step: a sink that keeps some sheets only asks as the next one begins.
    drawnSheet_ = sheet;
    nextSheet();
}

// For range 2 to 3, begun with discarding on, the first step reaches sheet 2 and uses the device's
// open sheet, the second begins a new one, and the third makes sheet_ 4 and releases the job.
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
        if (!discarding_)
            deviceRangeBegins();
        return;
    }
    if (lastFirst_) {
        // The sheet is kept, not begun on the device: the sheets go out at the end.
        drawn_.emplace_back();
        ++sheetsBegun_;
        if (clip_)
            keep([clip = *clip_](DrawingSurface& s) { s.setClip(clip); });
        return;
    }
    copiesOfSheet();
    deviceNewSheet();
    ++sheetsBegun_;
    if (copies_ > 1) {
        if (collate_)
            drawn_.emplace_back();
        // A clip set on the sheet before holds on this one too, and on its copies.
        if (clip_)
            keep([clip = *clip_](DrawingSurface& s) { s.setClip(clip); });
    }
}

// Copies are drawn while the device is still open, then deviceFinish() closes it; later calls
// return at once. deviceFinish() is pure virtual here, so a concrete class has to call this in its
// own destructor.
void PrintSurface::release() {
    if (released_)
        return;
    // A job released before the range began has put nothing on the device to copy.
    if (!discarding_ && lastFirst_) {
        sheetsLastFirst();
    } else if (!discarding_) {
        copiesOfSheet();
        copiesOfPrintout();
    }
    released_ = true;
    deviceFinish();
}

// --- PagedDevicePrintSurface --------------------------------------------------------------

PageSetupMetrics metricsOf(const QPageLayout& layout) {
    // Letter with 18 point margins gives 612 by 792 with the corner at -18, -18; the resolutions
    // keep their default of 72.
    PageSetupMetrics m;
    const QRectF full = layout.fullRect(QPageLayout::Point);
    const QRectF paint = layout.paintRect(QPageLayout::Point);
    m.pageWidth = static_cast<int>(std::lround(full.width()));
    m.pageHeight = static_cast<int>(std::lround(full.height()));
    m.pageLeft = -static_cast<int>(std::lround(paint.left()));
    m.pageTop = -static_cast<int>(std::lround(paint.top()));
    return m;
}

PagedDevicePrintSurface::PagedDevicePrintSurface(QPagedPaintDevice& device, int firstSheet, int lastSheet,
                                                 QPagedPaintDevice* standIn)
    : PrintSurface(firstSheet, lastSheet), device_(device) {
    const QRectF paint = device.pageLayout().paintRect(QPageLayout::Point);
    paintSize_ = paint.size();
    setSize(paint.width(), paint.height());
    waiting_ = standIn && this->firstSheet() > 1;
    begin(waiting_ ? *standIn : device_);
}

void PagedDevicePrintSurface::begin(QPagedPaintDevice& on) {
    surface_.reset();
    open_ = painter_.begin(&on);
    begun_ = open_ && &on == &device_;
    if (open_) {
        // At 1200 dots per inch one unit becomes 1200 / 72 = 16.67 dots.
        painter_.scale(on.logicalDpiX() / 72.0, on.logicalDpiY() / 72.0);
        surface_ = std::make_unique<PainterSurface>(painter_, paintSize_.width(), paintSize_.height());
    }
}

void PagedDevicePrintSurface::deviceRangeBegins() {
    if (!std::exchange(waiting_, false))
        return;
    if (painter_.isActive())
        painter_.end();
    begin(device_);
}

PagedDevicePrintSurface::~PagedDevicePrintSurface() { release(); }

DrawingSurface& PagedDevicePrintSurface::device() {
    return surface_ && painter_.isActive() ? static_cast<DrawingSurface&>(*surface_) : measurer();
}

DrawingSurface& PagedDevicePrintSurface::measurer() {
    if (surface_ && painter_.isActive())
        return *surface_;
    // Built on first need and kept; the painter points at the stored image, so the image must be
    // in place before it.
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
    // Rounded up so that a part pixel at the edge is not lost: 595 units at 100 dots per inch is
    // 826.4, giving 827.
    QImage img(static_cast<int>(std::ceil(deviceWidth() * dpi_ / 72.0)),
               static_cast<int>(std::ceil(deviceHeight() * dpi_ / 72.0)),
               QImage::Format_RGB32);
    const int dpm = static_cast<int>(std::lround(dpi_ / 0.0254));
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    img.fill(Qt::white);
    // Growing the list can move the pictures, so no painter may be open on one here; endSheet()
    // has to run first.
    sheets_.push_back(img);
    painter_ = std::make_unique<QPainter>(&sheets_.back());
    painter_->scale(dpi_ / 72.0, dpi_ / 72.0);
    surface_ = std::make_unique<PainterSurface>(*painter_, deviceWidth(), deviceHeight());
}

void ImagePrintSurface::endSheet() {
    // The surface draws through the painter, so it is dropped first.
    surface_.reset();
    painter_.reset();
}

DrawingSurface& ImagePrintSurface::device() { return surface_ ? *surface_ : measurer(); }

DrawingSurface& ImagePrintSurface::measurer() {
    // While a sheet is open, text is measured on it. After endSheet() the same painter_ and
    // surface_ are built over spare_, so sheets() gains no picture.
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
