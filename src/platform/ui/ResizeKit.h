#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace qv {

// Proportional resizing of a window's controls. Registering a window records, for every
// control under its content widget, the geometry (in its parent's coordinates) and the
// text size it has at that moment as its design values; a resize request then sets each
// control's place and size to its design values scaled by the content's current width and
// height against the design size, and its text size by the smaller of the two factors.
//
// A control is a widget with an object name of its own; the inner parts of composite
// widgets (Qt names them "qt_...") and unnamed widgets are left to their owners.
class ResizeKit {
public:
    // Records the design geometry of every control under `content` and returns the
    // identifier that later resize requests pass back.
    static int InitWin(QWidget* content);
    // Scales every control registered under `id`; `scaleText` scales the text sizes too.
    // An unknown identifier does nothing.
    static void ResizeWindow(int id, QWidget* content, bool scaleText);
    // The same, scaling to `size` in place of the content's own size.
    static void ResizeWindow(int id, QSize size, bool scaleText);

    // The design values recorded for a control, for callers that place things by them.
    static QSize designSize(int id);
    static QRect designGeometry(int id, const QWidget* control);

    // Forgets a registration (a window that goes away).
    static void forget(int id);
};

// Text sizes are given in pixels of the screen, as the layout tables state them; Qt fonts
// are sized in points, so these convert through the widget's logical resolution.
double textSize(const QWidget* w);
void setTextSize(QWidget* w, double pixels);

// Width of the main screen in pixels. A different width can stand in for it, since the
// offscreen platform's screen is only 800 pixels wide; 0 removes the stand-in.
int mainScreenWidth();
void overrideMainScreenWidth(int width);

// The main screen's area that windows may take (without panels and docks); a stand-in can
// take its place in the same way. An empty rectangle removes the stand-in.
QRect mainScreenArea();
void overrideMainScreenArea(const QRect& area);

} // namespace qv
