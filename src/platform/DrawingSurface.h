#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <optional>

class QPainter;

namespace qv {

// The text style a surface draws and measures with. An empty name or a size of 0 means the
// application font; sizes are in the surface's own units (points on a printed page).
struct TextStyle {
    QString font;
    double size = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    // Lines read right to left (a sheet of a Hebrew or Arabic list): a line readsRightToLeft
    // is laid out from the right, its letters and punctuation where a right-to-left reader
    // expects them; a line whose first strong letter reads left to right keeps its order. A
    // line still starts at its x, its left edge, unless it is one of a text wrapped at a
    // width: then it stands flush with the width's right edge.
    bool rightToLeft = false;
};

// Whether a line is laid out from the right in a right-to-left style: it has a right-to-left
// letter before any left-to-right one, or no letter that reads either way.
bool readsRightToLeft(const QString& line);

// One drawing surface for the screen, off-screen pictures and printed pages. Coordinates are
// the surface's units (72 per inch on printed pages). Text is placed by the baseline of its
// first line; a positive wrap width breaks it at word boundaries into lines of that width,
// and a word wider than a line between its letters.
class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;

    // Size of the drawable area in surface units.
    virtual double width() const = 0;
    virtual double height() const = 0;

    // State: text style, colour (pen and fill), pen size.
    TextStyle textStyle;
    QColor colour = Qt::black;
    double penWidth = 1;
    double penHeight = 1;
    // The share of its full size that the text style's size is, where a whole sheet is drawn
    // smaller than it was laid out (1 when it is not). The text was measured at full size, so
    // a painter surface draws it in the full-size font shrunk as a whole: a font loaded at the
    // smaller size is rounded to a whole size, and its letters need not be as much narrower.
    double textShrink = 1;

    // Transparency of what is drawn next, from 0 (opaque) to 100 (invisible).
    virtual void setTransparency(double percent) { transparency_ = percent; }
    double transparency() const { return transparency_; }
    // Smoothed edges for the lines, frames and shapes drawn next.
    virtual void setAntiAlias(bool on) { antiAlias_ = on; }
    bool antiAlias() const { return antiAlias_; }

    // Text measures in the current text style.
    virtual double stringWidth(const QString& text) const = 0;
    virtual double textAscent() const = 0;
    // Line height (ascent + descent + leading).
    virtual double textHeight() const = 0;
    // Height of the text wrapped at `wrapWidth` (no wrapping when it is 0 or less).
    double stringHeight(const QString& text, double wrapWidth) const;
    // The lines `text` breaks into at `wrapWidth`: explicit line ends first, then words, then
    // the letters of a word wider than the line.
    QStringList wrapLines(const QString& text, double wrapWidth) const;

    void drawString(const QString& text, double x, double y, double wrapWidth = 0);
    virtual void drawLine(double x1, double y1, double x2, double y2) = 0;
    virtual void drawRect(double x, double y, double w, double h) = 0;
    virtual void fillRect(double x, double y, double w, double h) = 0;
    virtual void drawRoundRect(double x, double y, double w, double h, double arcW, double arcH) = 0;
    virtual void fillRoundRect(double x, double y, double w, double h, double arcW, double arcH) = 0;
    virtual void drawOval(double x, double y, double w, double h) = 0;
    virtual void fillOval(double x, double y, double w, double h) = 0;
    // Draws the source rectangle of `picture` scaled into the destination rectangle.
    virtual void drawPicture(const QImage& picture, const QRectF& dest, const QRectF& source) = 0;
    void drawPicture(const QImage& picture, const QRectF& dest) {
        drawPicture(picture, dest, QRectF(0, 0, picture.width(), picture.height()));
    }

    // A closed shape of line segments: framed with the pen, or filled with the colour.
    virtual void drawPolygon(const QPolygonF& shape);
    virtual void fillPolygon(const QPolygonF& shape) { (void)shape; }
    // Clears a rectangle to transparent (on a sheet of paper: to blank).
    virtual void clearRect(double x, double y, double w, double h) { (void)x, (void)y, (void)w, (void)h; }
    // Limits drawing to a rectangle until clearClip(); a surface that cannot clip ignores it.
    virtual void setClip(const QRectF& rect) { (void)rect; }
    virtual void clearClip() {}
    // Whether the surface mirrors every place it is given across its width (a sheet laid out
    // for a right-to-left reader); a wrapped right-to-left text is then flush right already.
    virtual bool mirrored() const { return false; }

protected:
    // Draws one line of text with its baseline at y.
    virtual void drawTextLine(const QString& line, double x, double y) = 0;

    double transparency_ = 0;
    bool antiAlias_ = false;
};

// A surface over a QPainter (window, picture, printer or PDF). `unitScale` is how many
// device pixels one surface unit covers: printed pages use device dpi / 72 so every fixed
// number of a page layout holds on any printer.
class PainterSurface : public DrawingSurface {
public:
    PainterSurface(QPainter& painter, double widthUnits, double heightUnits);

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
    void setTransparency(double percent) override;
    void setAntiAlias(bool on) override;
    void drawPolygon(const QPolygonF& shape) override;
    void fillPolygon(const QPolygonF& shape) override;
    void clearRect(double x, double y, double w, double h) override;
    void setClip(const QRectF& rect) override;
    void clearClip() override;

    QPainter& painter() { return painter_; }

protected:
    void drawTextLine(const QString& line, double x, double y) override;

private:
    // The font and measures of the current text style, made again only when it changes.
    const QFont& currentFont() const;
    const QFontMetricsF& currentMetrics() const;
    // The share of the current font's size that text is drawn and measured at.
    double shrinkOfFont() const;
    void applyPen();
    QPainter& painter_;
    mutable TextStyle fontStyle_;
    mutable double fontShrink_ = 1;
    mutable std::optional<QFont> font_;
    mutable std::optional<QFontMetricsF> metrics_;
    mutable int fontGeneration_ = 0; // counts the fonts made
    int appliedGeneration_ = -1;     // the font last given to the painter
    QFont appliedFont_;              // the painter's font right after that
    double width_;
    double height_;
};

} // namespace qv
