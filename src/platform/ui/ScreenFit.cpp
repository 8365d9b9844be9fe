#include "platform/ui/ScreenFit.h"

#include "platform/ui/ResizeKit.h"
#include "platform/ui/TextRoom.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

namespace qv {

namespace {

// Marks the scroll area a fitted window's content lives in, with the way the content is placed.
const char kFitArea[] = "qv_fitArea";
const char kPlacedByHand[] = "placed";
const char kLaidOut[] = "laid out";
// The size a window placed by hand was built at, kept when it is first fitted.
const char kDesignSize[] = "qv_designSize";

QMargins measuredFrame(const QWidget* w) {
    const QRect frame = w->frameGeometry();
    const QRect inner = w->geometry();
    return QMargins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                    frame.bottom() - inner.bottom());
}

bool isPlainWindow(const QWidget* w) {
    if (!w || !w->isWindow())
        return false;
    switch (w->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Tool:
        return true;
    default:
        return false; // pop-up lists and menus, tips, splash screens
    }
}

QScrollArea* fitArea(const QWidget* window) {
    for (QScrollArea* a : window->findChildren<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly))
        if (a->property(kFitArea).isValid())
            return a;
    return nullptr;
}

// The window's size with scroll bars where its design does not fit the room.
QSize scrolledSize(QSize design, QSize room, int bar) {
    QSize s = design.boundedTo(room);
    if (s.width() < design.width())
        s.setHeight(std::min(design.height() + bar, room.height()));
    if (s.height() < design.height())
        s.setWidth(std::min(design.width() + bar, room.width()));
    if (s.width() < design.width())
        s.setHeight(std::min(design.height() + bar, room.height()));
    return s;
}

// A scroll area that fills the window, for the window's content.
QScrollArea* fillWithScrollArea(QWidget* window, QWidget* content, bool laidOut) {
    auto* area = new QScrollArea(window);
    area->setProperty(kFitArea, laidOut ? kLaidOut : kPlacedByHand);
    area->setFrameShape(QFrame::NoFrame);
    // The area is no stop of the Tab key: Tab goes from control to control and the area
    // scrolls to each one it reaches.
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(laidOut);
    area->setWidget(content);
    // Left to the window's own background, as before.
    content->setAutoFillBackground(false);
    area->viewport()->setAutoFillBackground(false);
    auto* fill = new QVBoxLayout(window);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(area);
    area->setVisible(true);
    return area;
}

// Moves a window's content, placed by hand at its design geometry, into a scroll area. The
// controls keep their places, sizes and focus order inside it.
void scrollPlacedContent(QWidget* window, QSize design) {
    auto* content = new QWidget;
    content->resize(design);
    const QObjectList children = window->children();
    fillWithScrollArea(window, content, false);
    for (QObject* o : children) {
        auto* c = qobject_cast<QWidget*>(o);
        if (!c || c->isWindow())
            continue;
        // A control the window hid stays hidden; the others show with the new parent.
        const bool hidden = c->isHidden();
        c->setParent(content);
        c->setVisible(!hidden);
    }
}

// Moves a window's layout, with the controls it holds, into a scroll area.
void scrollLaidOutContent(QWidget* window) {
    auto* content = new QWidget;
    content->setLayout(window->layout());
    // The smallest size the layout gave the window is now the content's, not the window's.
    window->setMinimumSize(0, 0);
    fillWithScrollArea(window, content, true);
}

bool fits(QSize size, QSize room) { return size.width() <= room.width() && size.height() <= room.height(); }

// Where a window's frame goes to lie inside the free area: as near its place as it can, and,
// where it is larger than the area, with its top left corner (the title bar) on it.
QPoint placedInside(const QRect& frame, const QRect& area) {
    return QPoint(std::max(area.left(), std::min(frame.x(), area.right() + 1 - frame.width())),
                  std::max(area.top(), std::min(frame.y(), area.bottom() + 1 - frame.height())));
}

// Keeps a window on the screen: its inner area inside the free area and its title bar below the
// area's top, so it can be seen whole and dragged. Qt places a dialog itself as it shows, over
// its parent and on the screen, at the size it has by then, and the main window places itself
// when it opens. A window of its own over another one (the shape editor over the main window) is
// centred over it here, where the window manager might put it anywhere, even partly off the
// screen; one the program moved is moved back where it runs over an edge. Free-standing windows
// the program did not place are left to the window manager.
void keepOnScreen(QWidget* window) {
    const bool moved = window->testAttribute(Qt::WA_Moved);
    const QWidget* parent = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    if (qobject_cast<QMainWindow*>(window) || (!moved && (qobject_cast<QDialog*>(window) || !parent)))
        return;
    const QRect area = freeScreenArea(window);
    const QMargins m = windowFrameRoom(window);
    // A place the program gave before the window showed is its frame's. Until the window manager
    // has framed a window, Qt knows no frame: the window's place is that of its inner area, and a
    // place asked for now is taken as the inner area's.
    const QPoint inset(m.left(), m.top());
    const bool framed = window->geometry().topLeft() != window->pos();
    QRect frame(moved ? window->pos() : window->geometry().topLeft() - inset, window->size().grownBy(m));
    if (!moved)
        frame.moveCenter(parent->isVisible() ? parent->frameGeometry().center() : area.center());
    const QPoint to = placedInside(frame, area);
    if (to == frame.topLeft() && moved)
        return;
    window->move(framed ? to : to + inset);
}

// A window that grows while it shows (the print dialog's Options, a list that lengthens) keeps
// its place until it runs over an edge of the free area; then it moves back onto it as far as
// it fits. The main window, which places and sizes itself, is left alone.
void keepGrownWindowOnScreen(QWidget* window) {
    if (qobject_cast<QMainWindow*>(window))
        return;
    // As in keepOnScreen: until the window manager has framed the window, its frame is the one
    // it will have, and its place is taken as the inner area's.
    const QMargins m = windowFrameRoom(window);
    const bool framed = window->geometry().topLeft() != window->pos();
    const QRect frame = framed ? window->frameGeometry() : window->geometry().marginsAdded(m);
    const QRect area = freeScreenArea(window);
    if (area.contains(frame))
        return;
    const QPoint to = placedInside(frame, area);
    if (to != frame.topLeft())
        window->move(framed ? to : to + QPoint(m.left(), m.top()));
}

} // namespace

QRect freeScreenArea(const QWidget* window) {
    const QScreen* screen = window ? window->screen() : nullptr;
    if (!screen || screen == QGuiApplication::primaryScreen())
        return mainScreenArea();
    return screen->availableGeometry();
}

QMargins windowFrameRoom(const QWidget* window) {
    if (window && window->isVisible()) {
        const QMargins own = measuredFrame(window);
        if (!own.isNull())
            return own;
    }
    for (const QWidget* top : QApplication::topLevelWidgets()) {
        if (top == window || !top->isVisible() || !isPlainWindow(top))
            continue;
        const QMargins other = measuredFrame(top);
        if (!other.isNull())
            return other;
    }
    // No frame seen yet: a title bar about twice the height of a line of text, thin borders.
    const int line = window ? window->fontMetrics().height() : 16;
    return QMargins(4, 2 * line + 4, 4, 4);
}

QSize roomForWindow(const QWidget* window) {
    return freeScreenArea(window).size().shrunkBy(windowFrameRoom(window));
}

bool scrollsToFit(const QWidget* window) { return window && fitArea(window); }

void fitOnScreen(QWidget* window) {
    if (!isPlainWindow(window))
        return;
    const QSize room = roomForWindow(window);
    if (room.isEmpty())
        return;
    const QVariant kept = window->property(kDesignSize);
    // As a window placed by hand shows, until its design size is kept, its controls take the
    // room their texts need in the interface language; the size it then has is its design.
    if (!kept.isValid() && !qobject_cast<QMainWindow*>(window) && !qobject_cast<QMessageBox*>(window))
        makeRoomForTexts(window);
    const QSize design = kept.isValid() ? kept.toSize() : window->size();
    const QScrollArea* area = fitArea(window);
    const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window);
    const QLayout* layout = area ? nullptr : window->layout();
    if (area ? area->property(kFitArea).toString() == QLatin1String(kPlacedByHand)
             : !layout && window->minimumSize() == window->maximumSize()) {
        // Placed by hand at a fixed size. Empty margins give way first: when every control
        // still lies inside the room, the window only loses a strip of its margin. Otherwise its
        // content scrolls.
        window->setProperty(kDesignSize, design);
        QSize wanted = design.boundedTo(room);
        const QRect used = area ? area->widget()->childrenRect() : window->childrenRect();
        if (wanted != design && (used.right() >= wanted.width() || used.bottom() >= wanted.height())) {
            if (!area)
                scrollPlacedContent(window, design);
            wanted = scrolledSize(design, room, bar);
        }
        if (wanted != window->size())
            window->setFixedSize(wanted);
    } else if (area || (layout && !qobject_cast<QMainWindow*>(window) && !qobject_cast<QMessageBox*>(window) &&
                        !fits(layout->totalMinimumSize(), room))) {
        // Laid out, but needing more than the room: the layout scrolls. The main window scales its
        // own content instead, and a message box sizes itself to the screen.
        window->setProperty(kDesignSize, design);
        if (!area)
            scrollLaidOutContent(window);
        window->resize(fits(design, room) ? design : scrolledSize(design, room, bar));
    } else if (!fits(window->size(), room)) {
        // Sized by its layout or its own resizing: at most the room.
        window->resize(window->size().boundedTo(room).expandedTo(window->minimumSize()));
    }
    keepOnScreen(window);
}

ScreenFit::ScreenFit() { qApp->installEventFilter(this); }

ScreenFit::~ScreenFit() {
    if (qApp)
        qApp->removeEventFilter(this);
}

bool ScreenFit::eventFilter(QObject* watched, QEvent* e) {
    if ((e->type() == QEvent::Show || e->type() == QEvent::Resize) && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        if (!isPlainWindow(w))
            return false;
        if (e->type() == QEvent::Show)
            fitOnScreen(w);
        else if (w->isVisible())
            keepGrownWindowOnScreen(w);
    }
    return false;
}

} // namespace qv
