/*
 * Draws two small sample widgets from colours they hold themselves. A colour setter stores its
 * value and calls update, which queues a repaint, so several changes in a row can end in one
 * paintEvent.
 */
#include "preferences/ui/SampleShapes.h"

#include <QPainter>

namespace qv {

SamplePage::SamplePage(QWidget* parent) : QWidget(parent) {}

void SamplePage::setBorderColour(const QColor& c) {
    border_ = c;
    update();
}

void SamplePage::setFillColour(const QColor& c) {
    if (fill_ == c)
        return;
    fill_ = c;
    update();
}

void SamplePage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(border_, 1));
    p.setBrush(fill_);
    // The half-pixel inset keeps the 1-wide pen, centred on the outline, inside the widget: at
    // width 100 the stroke covers 0 to 100.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}

SampleStrip::SampleStrip(QWidget* parent) : QWidget(parent) {}

void SampleStrip::setTopLeftColour(const QColor& c) {
    topLeft_ = c;
    update();
}

void SampleStrip::setBottomRightColour(const QColor& c) {
    bottomRight_ = c;
    update();
}

void SampleStrip::setFillColour(const QColor& c) {
    if (fill_ == c)
        return;
    fill_ = c;
    update();
}

void SampleStrip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    p.fillRect(rect(), fill_);
    p.setPen(topLeft_);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    // Drawn second, so this colour takes the two corners both pairs share.
    p.setPen(bottomRight_);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

} // namespace qv
