#include "platform/DrawingSurface.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QTextBoundaryFinder>

namespace qv {

namespace {

// How much of `line` fits in `wrapWidth`, cut only between letters (a letter keeps its marks
// and a character outside the basic plane both its halves), and never less than one letter.
qsizetype fittingLength(const DrawingSurface& s, const QString& line, double wrapWidth) {
    QList<qsizetype> ends;
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, line);
    while (letters.toNextBoundary() > 0)
        ends << letters.position();
    if (ends.isEmpty())
        return line.size();
    qsizetype lo = 0; // ends[lo] is known to be taken
    qsizetype hi = ends.size() - 1;
    while (lo < hi) {
        const qsizetype mid = (lo + hi + 1) / 2;
        if (s.stringWidth(line.left(ends[mid])) <= wrapWidth)
            lo = mid;
        else
            hi = mid - 1;
    }
    return ends[lo];
}

} // namespace

QStringList DrawingSurface::wrapLines(const QString& text, double wrapWidth) const {
    QString normal = text;
    normal.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    normal.replace(u'\r', u'\n');
    const QStringList paragraphs = normal.split(u'\n');
    if (wrapWidth <= 0)
        return paragraphs;
    QStringList lines;
    for (const QString& para : paragraphs) {
        const QStringList words = para.split(u' ');
        QString line;
        for (const QString& word : words) {
            const QString candidate = line.isEmpty() ? word : line + u' ' + word;
            if (!line.isEmpty() && stringWidth(candidate) > wrapWidth) {
                lines << line;
                line = word;
            } else {
                line = candidate;
            }
            // A word wider than the whole line (a long address, a clue in a script written
            // without blanks) is cut where the line is full; whole, it would run on past the
            // column and off the paper.
            while (stringWidth(line) > wrapWidth) {
                const qsizetype fits = fittingLength(*this, line, wrapWidth);
                if (fits >= line.size())
                    break;
                lines << line.left(fits);
                line = line.mid(fits);
            }
        }
        lines << line;
    }
    return lines;
}

double DrawingSurface::stringHeight(const QString& text, double wrapWidth) const {
    return wrapLines(text, wrapWidth).size() * textHeight();
}

bool readsRightToLeft(const QString& line) {
    // Qt reads a line's way from its first strong letter; a line without a left-to-right
    // letter at all (a clue number) goes the sheet's way.
    return line.isRightToLeft() || std::none_of(line.begin(), line.end(), [](QChar c) { return c.direction() == QChar::DirL; });
}

void DrawingSurface::drawString(const QString& text, double x, double y, double wrapWidth) {
    const QStringList lines = wrapLines(text, wrapWidth);
    const double step = textHeight();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // A right-to-left line of a wrapped text stands flush with the right of its width, where
        // its reader begins.
        const double shift =
            textStyle.rightToLeft && !mirrored() && wrapWidth > 0 && readsRightToLeft(lines[i]) ? wrapWidth - stringWidth(lines[i]) : 0;
        drawTextLine(lines[i], x + std::max(0.0, shift), y + i * step);
    }
}

void DrawingSurface::drawPolygon(const QPolygonF& shape) {
    for (qsizetype i = 0; i < shape.size(); ++i) {
        const QPointF& a = shape[i];
        const QPointF& b = shape[(i + 1) % shape.size()];
        drawLine(a.x(), a.y(), b.x(), b.y());
    }
}

// --- PainterSurface ----------------------------------------------------------------------

PainterSurface::PainterSurface(QPainter& painter, double widthUnits, double heightUnits)
    : painter_(painter), width_(widthUnits), height_(heightUnits) {
    transparency_ = (1.0 - painter_.opacity()) * 100.0;
    antiAlias_ = painter_.testRenderHint(QPainter::Antialiasing);
}

void PainterSurface::setTransparency(double percent) {
    DrawingSurface::setTransparency(percent);
    painter_.setOpacity(1.0 - std::clamp(percent, 0.0, 100.0) / 100.0);
}

void PainterSurface::setAntiAlias(bool on) {
    DrawingSurface::setAntiAlias(on);
    painter_.setRenderHint(QPainter::Antialiasing, on);
}

namespace {
bool sameStyle(const TextStyle& a, const TextStyle& b) {
    return a.size == b.size && a.bold == b.bold && a.italic == b.italic && a.underline == b.underline &&
           a.font == b.font;
}
} // namespace

const QFont& PainterSurface::currentFont() const {
    if (font_ && sameStyle(fontStyle_, textStyle) && fontShrink_ == textShrink)
        return *font_;
    QFont f = textStyle.font.isEmpty() ? QFont() : QFont(textStyle.font);
    // Sizes are in surface units; the painter's transform takes units to device pixels,
    // so the font is given the point size that makes one unit per size step here. Size 0
    // takes the application font's size, in units too, so it is the same on any device.
    double size = textStyle.size;
    if (size <= 0)
        size = QFont().pointSizeF() > 0 ? QFont().pointSizeF() : 12;
    // A face is loaded at a whole number of pixels, one a unit: a shrunk style's size would
    // be rounded to the nearest, up to half a unit larger than the text was measured for, so
    // the font is the full-size one and is shrunk as it is drawn and measured.
    if (textShrink > 0 && textShrink < 1)
        size /= textShrink;
    const int dpi = painter_.device() ? painter_.device()->logicalDpiY() : 72;
    f.setPointSizeF(size * 72.0 / (dpi > 0 ? dpi : 72));
    // Qt shares a loaded face between all fonts of the same pixel size, whatever resolution
    // it was loaded for. A 12-unit font on a 1200 dpi page is 12 pixels there but 0.72
    // points; handed to the windows, that face made the menu-style pop-up lists draw their
    // rows a pixel high. The surface's fonts are asked for as outlines, which keeps their
    // faces apart from the windows' own.
    f.setStyleStrategy(QFont::StyleStrategy(f.styleStrategy() | QFont::ForceOutline));
    f.setBold(textStyle.bold);
    f.setItalic(textStyle.italic);
    f.setUnderline(textStyle.underline);
    fontStyle_ = textStyle;
    fontShrink_ = textShrink;
    font_ = f;
    metrics_.reset();
    ++fontGeneration_;
    return *font_;
}

const QFontMetricsF& PainterSurface::currentMetrics() const {
    const QFont& f = currentFont();
    if (!metrics_)
        metrics_.emplace(f, painter_.device());
    return *metrics_;
}

double PainterSurface::shrinkOfFont() const {
    currentFont();
    return fontShrink_ > 0 && fontShrink_ < 1 ? fontShrink_ : 1.0;
}

double PainterSurface::stringWidth(const QString& text) const {
    return currentMetrics().horizontalAdvance(text) * shrinkOfFont();
}

double PainterSurface::textAscent() const { return currentMetrics().ascent() * shrinkOfFont(); }

double PainterSurface::textHeight() const { return currentMetrics().height() * shrinkOfFont(); }

void PainterSurface::applyPen() {
    QPen pen(colour);
    pen.setWidthF(std::max(penWidth, penHeight));
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter_.setPen(pen);
    painter_.setBrush(Qt::NoBrush);
}

void PainterSurface::drawTextLine(const QString& line, double x, double y) {
    const QFont& f = currentFont();
    // Setting a font builds a new one in the painter; skip it while the painter still has
    // the one this surface gave it and the style has not changed since.
    if (appliedGeneration_ != fontGeneration_ || !painter_.font().isCopyOf(appliedFont_)) {
        painter_.setFont(f);
        appliedFont_ = painter_.font();
        appliedGeneration_ = fontGeneration_;
    }
    painter_.setPen(colour);
    // The painter lays a line out in its own direction; a right-to-left style sets it for the
    // line and gives the painter back as it was.
    const Qt::LayoutDirection before = painter_.layoutDirection();
    const Qt::LayoutDirection way = textStyle.rightToLeft ? (readsRightToLeft(line) ? Qt::RightToLeft : Qt::LeftToRight) : before;
    auto drawLineAt = [&](QPointF at) {
        if (way == before) {
            painter_.drawText(at, line);
            return;
        }
        painter_.setLayoutDirection(way);
        painter_.drawText(at, line);
        painter_.setLayoutDirection(before);
    };
    const double shrink = shrinkOfFont();
    if (shrink == 1.0) {
        drawLineAt(QPointF(x, y));
        return;
    }
    painter_.save();
    painter_.translate(x, y);
    painter_.scale(shrink, shrink);
    drawLineAt(QPointF(0, 0));
    painter_.restore();
}

void PainterSurface::drawLine(double x1, double y1, double x2, double y2) {
    applyPen();
    painter_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void PainterSurface::drawRect(double x, double y, double w, double h) {
    applyPen();
    // The frame lies inside the rectangle, as thick as the pen.
    const double p = std::max(penWidth, penHeight);
    painter_.drawRect(QRectF(x + p / 2, y + p / 2, w - p, h - p));
}

void PainterSurface::fillRect(double x, double y, double w, double h) { painter_.fillRect(QRectF(x, y, w, h), colour); }

void PainterSurface::drawPolygon(const QPolygonF& shape) {
    applyPen();
    painter_.drawPolygon(shape);
}

void PainterSurface::fillPolygon(const QPolygonF& shape) {
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(colour);
    painter_.drawPolygon(shape);
}

void PainterSurface::clearRect(double x, double y, double w, double h) {
    painter_.save();
    painter_.setCompositionMode(QPainter::CompositionMode_Clear);
    painter_.fillRect(QRectF(x, y, w, h), Qt::transparent);
    painter_.restore();
}

void PainterSurface::setClip(const QRectF& rect) { painter_.setClipRect(rect); }

void PainterSurface::clearClip() { painter_.setClipping(false); }

void PainterSurface::drawRoundRect(double x, double y, double w, double h, double arcW, double arcH) {
    applyPen();
    const double p = std::max(penWidth, penHeight);
    painter_.drawRoundedRect(QRectF(x + p / 2, y + p / 2, w - p, h - p), arcW / 2, arcH / 2);
}

void PainterSurface::fillRoundRect(double x, double y, double w, double h, double arcW, double arcH) {
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(colour);
    painter_.drawRoundedRect(QRectF(x, y, w, h), arcW / 2, arcH / 2);
}

void PainterSurface::drawOval(double x, double y, double w, double h) {
    applyPen();
    const double p = std::max(penWidth, penHeight);
    painter_.drawEllipse(QRectF(x + p / 2, y + p / 2, w - p, h - p));
}

void PainterSurface::fillOval(double x, double y, double w, double h) {
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(colour);
    painter_.drawEllipse(QRectF(x, y, w, h));
}

void PainterSurface::drawPicture(const QImage& picture, const QRectF& dest, const QRectF& source) {
    if (!picture.isNull())
        painter_.drawImage(dest, picture, source);
}

} // namespace qv
