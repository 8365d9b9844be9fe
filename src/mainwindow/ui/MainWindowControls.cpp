/*
 * Draws the main window's plain surfaces with QPainter. The content area hands its paint and
 * resize events to callbacks set from outside, while the rounded rectangle and the grid's frame
 * draw themselves from their own size. Colours come from a stored fill or from the palette, which
 * is read again at every paint.
 */
#include "mainwindow/ui/MainWindowControls.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

namespace qv {

// Lightness runs from 0 to 255, so a white window colour (255) counts as light and a black one (0)
// as dark.
bool darkAppearance() { return QGuiApplication::palette().color(QPalette::Window).lightness() < 128; }

ContentArea::ContentArea(QWidget* parent) : QWidget(parent) {}

// The painter lives only for this call, so the callback must not keep the reference.
void ContentArea::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (onPaint)
        onPaint(p);
}

void ContentArea::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (onResize)
        onResize();
}

RoundRectangle::RoundRectangle(QWidget* parent) : QWidget(parent) {}

// An unchanged colour returns early and costs no repaint; a new one only queues it.
void RoundRectangle::setFillColor(const QColor& c) {
    if (c == fill_)
        return;
    fill_ = c;
    update();
}

void RoundRectangle::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 0), 2));
    p.setBrush(fill_);
    // Corners 16 wide and high, the border drawn inside the control.
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 8, 8);
}

FrameCanvas::FrameCanvas(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAcceptDrops(false);
}

void FrameCanvas::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRectF r(0, 0, width(), height());
    if (darkAppearance()) {
        p.fillRect(r, QColor(42, 75, 129));
        p.setPen(QPen(QColor(90, 90, 90), 2));
        p.setBrush(Qt::NoBrush);
        // A pen 2 wide reaches 1 to either side of its path, so a frame 100 wide has its path from
        // 1 to 99 and no border is cut off.
        p.drawRect(r.adjusted(1, 1, -1, -1));
    } else {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(209, 234, 255), 1));
        p.setBrush(QColor(209, 234, 255));
        p.drawRoundedRect(r, 10, 10);
        p.setPen(QPen(QColor(90, 90, 90), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 10, 10);
    }
}

} // namespace qv
