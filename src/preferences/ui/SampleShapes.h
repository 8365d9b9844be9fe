#pragma once

#include <QColor>
#include <QWidget>

namespace qv {

// The plain shapes of the preferences window's colour page: the colour swatches, and the
// page and footer strip of its miniature sheet. Each paints its fill and a 1-pixel border.

// A colour swatch: its fill is the colour it stands for; a press anywhere on it, or the space
// bar while it has the focus, reports.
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

// The miniature page: a rounded rectangle (corners 16 by 16) with a border colour and a paper colour.
class SamplePage : public QWidget {
    Q_OBJECT
public:
    explicit SamplePage(QWidget* parent = nullptr);
    QColor borderColour() const { return border_; }
    QColor fillColour() const { return fill_; }
    void setBorderColour(const QColor& c);
    void setFillColour(const QColor& c);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor border_{Qt::black};
    QColor fill_{Qt::white};
};

// The footer strip under the page: its top and left edges in one colour, its bottom and
// right edges in another.
class SampleStrip : public QWidget {
    Q_OBJECT
public:
    explicit SampleStrip(QWidget* parent = nullptr);
    QColor topLeftColour() const { return topLeft_; }
    QColor bottomRightColour() const { return bottomRight_; }
    QColor fillColour() const { return fill_; }
    void setTopLeftColour(const QColor& c);
    void setBottomRightColour(const QColor& c);
    void setFillColour(const QColor& c);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor topLeft_{Qt::black};
    QColor bottomRight_{Qt::black};
    QColor fill_{Qt::white};
};

} // namespace qv
