#include "preferences/ui/SampleShapes.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace qv {

ColourSwatch::ColourSwatch(QWidget* parent) : QWidget(parent) {
    // The Tab key reaches it and the space bar presses it, as for a button, so a colour can
    // be chosen without the mouse; a click still leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
}

void ColourSwatch::setFillColour(const QColor& c) {
    fill_ = c;
    update();
}

void ColourSwatch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), fill_);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    if (hasFocus()) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 2));
        p.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}

void ColourSwatch::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Space && e->modifiers() == Qt::NoModifier) {
        emit pressed();
        return;
    }
    QWidget::keyPressEvent(e);
}

void ColourSwatch::mousePressEvent(QMouseEvent* e) {
    // The press is not taken over: no drag or release handling follows.
    e->ignore();
    if (e->button() == Qt::LeftButton)
        emit pressed();
}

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
    p.setPen(bottomRight_);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

} // namespace qv
