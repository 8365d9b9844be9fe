/*
 * Turns each drawing call into an Op appended to `ops`, so the vector keeps the order of the
 * calls. They pass through record(), which copies the style, colour, pen and other state in force
 * at that moment, so later changes leave earlier entries alone. Pictures and polygons then
 * complete the entry just added, and opsOf() picks entries out by kind.
 */
#include "support/RecordingSurface.h"

namespace qv {

// text.size() counts UTF-16 units, so a character outside the basic plane counts as two. At size
// 10, "abc" is 18 wide.
double RecordingSurface::stringWidth(const QString& text) const { return 0.6 * size() * text.size(); }
double RecordingSurface::textAscent() const { return 0.8 * size(); }
double RecordingSurface::textHeight() const { return 1.2 * size(); }

void RecordingSurface::record(const QString& kind, const QRectF& r, const QString& text) {
    // The values follow the order of Op's fields; shape, picture and source start empty for the
    // caller to fill in through ops.back().
    ops.push_back(Op{kind, r, text, textStyle, colour, penWidth, penHeight, transparency_, antiAlias_, QPolygonF(), QImage(), QRectF()});
}

void RecordingSurface::drawTextLine(const QString& line, double x, double y) {
    record(QStringLiteral("text"), QRectF(x, y, stringWidth(line), 0), line);
}
void RecordingSurface::drawLine(double x1, double y1, double x2, double y2) {
    // Width and height keep their sign: a line from (10, 5) to (4, 5) is stored with width -6.
    record(QStringLiteral("line"), QRectF(x1, y1, x2 - x1, y2 - y1));
}
void RecordingSurface::drawRect(double x, double y, double w, double h) { record(QStringLiteral("rect"), QRectF(x, y, w, h)); }
void RecordingSurface::fillRect(double x, double y, double w, double h) {
    record(QStringLiteral("fillrect"), QRectF(x, y, w, h));
}
void RecordingSurface::drawRoundRect(double x, double y, double w, double h, double, double) {
    record(QStringLiteral("roundrect"), QRectF(x, y, w, h));
}
void RecordingSurface::fillRoundRect(double x, double y, double w, double h, double, double) {
    record(QStringLiteral("fillroundrect"), QRectF(x, y, w, h));
}
void RecordingSurface::drawOval(double x, double y, double w, double h) { record(QStringLiteral("oval"), QRectF(x, y, w, h)); }
void RecordingSurface::fillOval(double x, double y, double w, double h) {
    record(QStringLiteral("filloval"), QRectF(x, y, w, h));
}
void RecordingSurface::drawPicture(const QImage& picture, const QRectF& dest, const QRectF& source) {
    record(QStringLiteral("picture"), dest);
    ops.back().picture = picture;
    ops.back().source = source;
}

void RecordingSurface::drawPolygon(const QPolygonF& shape) {
    record(QStringLiteral("polygon"), shape.boundingRect());
    ops.back().shape = shape;
}
void RecordingSurface::fillPolygon(const QPolygonF& shape) {
    record(QStringLiteral("fillpolygon"), shape.boundingRect());
    ops.back().shape = shape;
}
void RecordingSurface::clearRect(double x, double y, double w, double h) { record(QStringLiteral("clear"), QRectF(x, y, w, h)); }
void RecordingSurface::setClip(const QRectF& rect) { record(QStringLiteral("clip"), rect); }
// Shares its kind with setClip(), so a reader going through the operations lets the latest clip
// entry replace the one before.
void RecordingSurface::clearClip() { record(QStringLiteral("clip"), QRectF()); }

// Returns copies in drawing order, which stay valid while more is drawn.
std::vector<RecordingSurface::Op> RecordingSurface::opsOf(const QString& kind) const {
    std::vector<Op> out;
    for (const Op& op : ops)
        if (op.kind == kind)
            out.push_back(op);
    return out;
}

} // namespace qv
