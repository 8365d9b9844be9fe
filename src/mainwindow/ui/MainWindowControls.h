#pragma once

#include <QColor>
#include <QWidget>

#include <functional>

namespace qv {

// Dark appearance: the palette's window colour is dark (Qt has no colour-scheme query).
bool darkAppearance();

// The main window's content area. Its own painting and size changes are the window's.
class ContentArea : public QWidget {
    Q_OBJECT
public:
    explicit ContentArea(QWidget* parent = nullptr);
    std::function<void(QPainter&)> onPaint;
    std::function<void()> onResize;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
};

// A rounded rectangle with a 2-pixel black border and a fill the window sets.
class RoundRectangle : public QWidget {
    Q_OBJECT
public:
    explicit RoundRectangle(QWidget* parent = nullptr);
    void setFillColor(const QColor& c);
    QColor fillColor() const { return fill_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QColor fill_{255, 255, 255};
};

// The frame round the grid view: rounded and pale blue in the light appearance, square
// and dark blue in the dark one. It takes neither the focus nor drops.
class FrameCanvas : public QWidget {
    Q_OBJECT
public:
    explicit FrameCanvas(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* e) override;
};

} // namespace qv
