/*
 * Places a window's controls from a process-wide table of design values keyed by identifier.
 * InitWin fills an entry, so it has to run while the controls still stand at their design places;
 * both ResizeWindow forms only read it. Each resize therefore starts from the design again, and
 * rounding errors do not add up. An entry stays until forget removes it.
 */
#include "platform/ui/ResizeKit.h"

#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <vector>

namespace qv {

namespace {

struct Control {
    // Turns null when the widget is destroyed, so an entry can outlive its controls; ResizeWindow
    // skips those.
    QPointer<QWidget> widget;
    QRect geometry;
    double text = 0.0;
};

struct Registration {
    QSize design;
    std::vector<Control> controls;
};

QHash<int, Registration>& registrations() {
    static QHash<int, Registration> r;
    return r;
}

int screenWidthOverride = 0;
QRect screenAreaOverride;

bool isControl(const QWidget* w) {
    const QString name = w->objectName();
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

// Scales by the edges, not by width and height separately, so neighbours that touched at
// the design size still touch after rounding.
QRect scaled(const QRect& r, double sx, double sy) {
    const int left = static_cast<int>(std::lround(r.left() * sx));
    const int top = static_cast<int>(std::lround(r.top() * sy));
    // The edge one past the last pixel, which QRect::right() is not. At a factor of 1.5, a control
    // at 5 with width 5 runs from 8 to 15, and its neighbour at 10 starts at 15; rounding the
    // width alone would give 8 and overlap it.
    const int right = static_cast<int>(std::lround((r.left() + r.width()) * sx));
    const int bottom = static_cast<int>(std::lround((r.top() + r.height()) * sy));
    return QRect(left, top, right - left, bottom - top);
}

} // namespace

int ResizeKit::InitWin(QWidget* content) {
    static int nextId = 0;
    Registration reg;
    reg.design = content->size();
    for (QWidget* w : content->findChildren<QWidget*>()) {
        if (!isControl(w))
            continue;
        reg.controls.push_back({w, w->geometry(), textSize(w)});
    }
    // Identifiers start at 1 and are not reused after forget.
    const int id = ++nextId;
    registrations().insert(id, std::move(reg));
    return id;
}

void ResizeKit::ResizeWindow(int id, QWidget* content, bool scaleText) {
    ResizeWindow(id, content->size(), scaleText);
}

void ResizeKit::ResizeWindow(int id, QSize size, bool scaleText) {
    auto it = registrations().constFind(id);
    // An empty design size would mean dividing by zero below.
    if (it == registrations().constEnd() || it->design.isEmpty())
        return;
    const double sx = static_cast<double>(size.width()) / it->design.width();
    const double sy = static_cast<double>(size.height()) / it->design.height();
    // From 800 x 600 to 1200 x 750 the factors are 1.5 and 1.25, so 12 pixel text becomes 15.
    const double st = std::min(sx, sy);
    for (const Control& c : it->controls) {
        if (!c.widget)
            continue;
        c.widget->setGeometry(scaled(c.geometry, sx, sy));
        if (scaleText && c.text > 0.0)
            setTextSize(c.widget, c.text * st);
    }
}

// An unknown identifier gives an invalid QSize (-1, -1).
QSize ResizeKit::designSize(int id) { return registrations().value(id).design; }

QRect ResizeKit::designGeometry(int id, const QWidget* control) {
    auto it = registrations().constFind(id);
    if (it == registrations().constEnd())
        return {};
    for (const Control& c : it->controls)
        if (c.widget == control)
            return c.geometry;
    return {};
}

void ResizeKit::forget(int id) { registrations().remove(id); }

double textSize(const QWidget* w) {
    const QFont f = w->font();
    // QFont reports -1 here when its size was set in points.
    if (f.pixelSize() > 0)
        return f.pixelSize();
    // A point is 1/72 inch: 9 points at 96 dpi are 12 pixels.
    return f.pointSizeF() * w->logicalDpiY() / 72.0;
}

void setTextSize(QWidget* w, double pixels) {
    if (pixels <= 0.0)
        return;
    QFont f = w->font();
    f.setPointSizeF(pixels * 72.0 / w->logicalDpiY());
    w->setFont(f);
}

int mainScreenWidth() {
    if (screenWidthOverride > 0)
        return screenWidthOverride;
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().width() : 0;
}

void overrideMainScreenWidth(int width) { screenWidthOverride = std::max(0, width); }

QRect mainScreenArea() {
    if (!screenAreaOverride.isEmpty())
        return screenAreaOverride;
    const QScreen* s = QGuiApplication::primaryScreen();
    // Without a screen the area still has a usable size, whereas mainScreenWidth gives 0.
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

void overrideMainScreenArea(const QRect& area) { screenAreaOverride = area; }

} // namespace qv
