#pragma once

#include "platform/DrawingSurface.h"

#include <QColor>
#include <QImage>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <vector>

namespace qv {

// A surface that draws nothing and records every call, with fixed text metrics, so a layout
// can be checked exactly: a character is 0.6 × size wide, the ascent is 0.8 × size and a
// line is 1.2 × size high (size 12 when none is set).
class RecordingSurface : public DrawingSurface {
public:
    struct Op {
        QString kind; // "text", "line", "rect", "fillrect", "roundrect", "fillroundrect", "oval", "filloval",
                      // "picture", "polygon", "fillpolygon", "clear", "clip" (empty rect: clip cleared)
        QRectF rect;  // text: x, baseline y, measured width, 0; line: x1, y1, x2 - x1, y2 - y1
        QString text;
        TextStyle style;
        QColor colour;
        double penWidth = 1;
        double penHeight = 1;
        double transparency = 0;
        bool antiAlias = false;
        QPolygonF shape; // polygon, fillpolygon
        QImage picture;  // picture: what was drawn, and the part of it
        QRectF source;
    };

    RecordingSurface(double w = 612, double h = 792) : width_(w), height_(h) {}

    double width() const override { return width_; }
    double height() const override { return height_; }
    double stringWidth(const QString& text) const override;
    double textAscent() const override;
    double textHeight() const override;
    void drawLine(double x1, double y1, double x2, double y2) override;
    void drawRect(double x, double y, double w, double h) override;
    void fillRect(double x, double y, double w, double h) override;
    void drawRoundRect(double x, double y, double w, double h, double arcW, double arcH) override;
    void fillRoundRect(double x, double y, double w, double h, double arcW, double arcH) override;
    void drawOval(double x, double y, double w, double h) override;
    void fillOval(double x, double y, double w, double h) override;
    void drawPicture(const QImage& picture, const QRectF& dest, const QRectF& source) override;
    using DrawingSurface::drawPicture;
    void drawPolygon(const QPolygonF& shape) override;
    void fillPolygon(const QPolygonF& shape) override;
    void clearRect(double x, double y, double w, double h) override;
    void setClip(const QRectF& rect) override;
    void clearClip() override;

    std::vector<Op> ops;
    // The recorded operations of one kind.
    std::vector<Op> opsOf(const QString& kind) const;

protected:
    void drawTextLine(const QString& line, double x, double y) override;

private:
    double size() const { return textStyle.size > 0 ? textStyle.size : 12; }
    void record(const QString& kind, const QRectF& r, const QString& text = QString());
    double width_;
    double height_;
};

} // namespace qv
