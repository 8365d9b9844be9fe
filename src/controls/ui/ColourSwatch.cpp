#include "controls/ui/ColourSwatch.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace qv {

ColourSwatch::ColourSwatch(QWidget* parent) : QWidget(parent) {}

void ColourSwatch::setFillColour(const QColor& c) {
    fill_ = c;
    update();
}

void ColourSwatch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), fill_);
    // Black edged; on a dark window the edge takes the window's text colour instead, so a black
    // or dark swatch still shows where it is.
    const bool dark = palette().color(QPalette::Window).lightness() < 128;
    p.setPen(QPen(dark ? palette().color(QPalette::WindowText) : QColor(Qt::black), 1));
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
    // The press is not taken over: no drag or release handling follows, and a click leaves
    // the focus where it was.
    e->ignore();
    if (e->button() == Qt::LeftButton)
        emit pressed();
}

} // namespace qv
