#pragma once

#include <QColor>
#include <QWidget>

namespace qv {

// The plain shapes of the preferences window's colour page: the page and footer strip of its
// miniature sheet. Each paints its fill and a 1-pixel border.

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
