#pragma once

#include <QColor>
#include <QWidget>

namespace qv {

// A colour swatch: its fill is the colour it stands for, inside a 1-pixel border, black (on a
// dark window, the window's text colour). A
// press anywhere on it, or the space bar while it has the focus, reports. It takes the focus
// only where its window gives it a focus policy (a swatch that picks a colour, not one that
// only shows it), and then shows a ring while it has it.
class ColourSwatch : public QWidget {
    Q_OBJECT
public:
    explicit ColourSwatch(QWidget* parent = nullptr);
    QColor fillColour() const { return fill_; }
    void setFillColour(const QColor& c);

signals:
    void pressed();

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    QColor fill_{Qt::white};
};

} // namespace qv
