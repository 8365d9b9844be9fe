// Every window on a small screen. CTest runs these on the offscreen platform's own screens too:
// a netbook's 1024 x 600, 800 x 600, and 1920 x 1080 at 200 % (960 x 540 for the windows).

#include "mainwindow/ui/EveryWindow.h"

#include "gridview/ui/GridCanvas.h"
#include "platform/ui/ResizeKit.h"
#include "platform/ui/ScreenFit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QTabBar>
#include <QTextEdit>

namespace qv::test {
namespace {

// What the teacher reads or works: captions, buttons, fields, lists, tabs, and any control the
// Tab key reaches (the grids and canvases too).
bool isControl(const QWidget* c) {
    if (c->objectName().startsWith(QLatin1String("qt_")))
        return false;
    return (c->focusPolicy() & Qt::TabFocus) || qobject_cast<const QAbstractButton*>(c) ||
           qobject_cast<const QLabel*>(c) || qobject_cast<const QLineEdit*>(c) || qobject_cast<const QComboBox*>(c) ||
           qobject_cast<const QAbstractSpinBox*>(c) || qobject_cast<const QTextEdit*>(c) ||
           qobject_cast<const QPlainTextEdit*>(c) || qobject_cast<const QAbstractItemView*>(c) ||
           qobject_cast<const QTabBar*>(c) || qobject_cast<const QGroupBox*>(c) || !c->objectName().isEmpty();
}

// The content widget of a scroll area: all of it can be brought into view.
const QScrollArea* scrolledBy(const QWidget* content) {
    const QWidget* viewport = content->parentWidget();
    const auto* area = viewport ? qobject_cast<const QScrollArea*>(viewport->parentWidget()) : nullptr;
    return area && area->widget() == content ? area : nullptr;
}

// Whether all of `c` can be seen: it lies inside each of its parents up to the window, where a
// scroll area's content counts whole, since it can be scrolled to. A pixel of overhang is let
// pass, as frames drawn on a control's edge do.
bool reachable(const QWidget* c, const QWidget* top) {
    QRect r = c->rect();
    for (const QWidget* w = c; w != top; w = w->parentWidget()) {
        if (!w->rect().adjusted(-1, -1, 1, 1).contains(r))
            return false;
        if (const QScrollArea* area = scrolledBy(w)) {
            // Scrolled to, the control shows in the viewport; the viewport must be seen.
            w = area->viewport();
            r = w->rect();
        }
        r.translate(w->pos());
    }
    return top->rect().adjusted(-1, -1, 1, 1).contains(r);
}

QStringList unreachableControls(QWidget* top) {
    QStringList out;
    for (QWidget* c : top->findChildren<QWidget*>()) {
        if (!c->isVisibleTo(top) || !isControl(c))
            continue;
        if (!reachable(c, top)) {
            const QRect at(c->mapTo(top, QPoint()), c->size());
            out << QStringLiteral("%1 %2 at %3,%4 %5x%6")
                       .arg(QLatin1String(c->metaObject()->className()), c->objectName())
                       .arg(at.x())
                       .arg(at.y())
                       .arg(at.width())
                       .arg(at.height());
        }
    }
    return out;
}

QString describe(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Every window is fitted as it shows, the main window too, as in the program.
struct FittedWindows {
    ScreenFit fit;
};

// A desktop the windows open on: the screen itself, or a part of it standing in for the free
// area of a desktop whose panel and tall title bars (the offscreen platform draws thin frames)
// take more of it.
struct Desktop {
    const char* name;
    QRect area; // empty for the screen itself
};

// A desktop's name in a failure's report.
[[maybe_unused]] void PrintTo(const Desktop& d, std::ostream* os) { *os << d.name; }

class WindowFit : public FittedWindows, public EveryWindowTest, public ::testing::WithParamInterface<Desktop> {
protected:
    WindowFit() {
        if (GetParam().area.isEmpty())
            return;
        overrideMainScreenArea(GetParam().area);
        overrideMainScreenWidth(GetParam().area.width());
        reopenMainWindow();
    }
};

// Every window lies inside the screen's free area with its title bar, and every control in it
// can be seen whole, in the window or by scrolling it.
TEST_P(WindowFit, EveryWindowFitsTheScreenAndEveryControlCanBeReached) {
    const QRect area = freeScreenArea(w);
    RecordProperty("screen", describe(area).toStdString());
    const auto check = [&](const QString& name, QWidget* top) {
        QApplication::processEvents();
        // The window's inside is on the screen, and its title bar, where it is dragged from. The
        // main window may be as wide as the screen, its side borders past the edges. Qt places
        // its dialogs on the screen it knows, so on a stand-in only their size is ours to check.
        const QMargins frame = windowFrameRoom(top);
        const QMargins sides = top == w ? QMargins(frame.left(), 0, frame.right(), 0) : QMargins();
        QRect placed = top->geometry();
        if (!GetParam().area.isEmpty())
            placed.moveBottomRight(area.bottomRight());
        EXPECT_TRUE(area.marginsAdded(sides).contains(placed) && placed.top() - frame.top() >= area.top())
            << name.toStdString() << ": " << describe(top->geometry()).toStdString() << " in the frame "
            << describe(top->frameGeometry()).toStdString() << " on " << describe(area).toStdString();
        EXPECT_EQ(unreachableControls(top), QStringList()) << name.toStdString();
        if (scrollsToFit(top))
            RecordProperty(("scrolls: " + name).toStdString(), describe(top->geometry()).toStdString());
    };
    check(QStringLiteral("Main window"), w);
    keepPicture(QStringLiteral("Main window"), w);
    forEveryWindow(check);
}

// The main window never asks for more than the screen: its smallest size leaves the grid's last
// rows and the lists on the screen below its title bar, and its controls scale down to that size.
TEST_P(WindowFit, TheMainWindowsSmallestSizeFitsTheScreen) {
    const QSize room = roomForWindow(w);
    EXPECT_LE(w->minimumSize().width(), freeScreenArea(w).width());
    EXPECT_LE(w->minimumSize().height(), room.height());
    w->resize(w->minimumSize());
    QApplication::processEvents();
    const QSize content = w->contentArea()->size();
    const QRect grid(w->PuzzleGrid()->mapTo(w->contentArea(), QPoint()), w->PuzzleGrid()->size());
    EXPECT_TRUE(w->contentArea()->rect().contains(grid)) << describe(grid).toStdString();
    if (content.height() < MainWindow::kDesignHeight) {
        // Scaled down with the window: the grid takes its share of the smaller height, and the
        // top row's texts follow the entry field's height.
        EXPECT_NEAR(grid.height(), 464.0 * content.height() / MainWindow::kDesignHeight, 2.0);
        EXPECT_NEAR(textSize(w->EFHelp()), w->EFHelp()->height() / 3.0 * 2.0, 1e-6);
        EXPECT_LT(w->EFHelp()->height(), 24);
        // Made as large as its design again, on any screen, the controls are back at their places.
        w->resize(w->size() - content + QSize(MainWindow::kDesignWidth, MainWindow::kDesignHeight));
        QApplication::processEvents();
        if (w->contentArea()->size() == QSize(MainWindow::kDesignWidth, MainWindow::kDesignHeight)) {
            EXPECT_EQ(QRect(w->EFHelp()->mapTo(w->contentArea(), QPoint()), w->EFHelp()->size()),
                      QRect(584, 27, 160, 24));
        }
    }
}

// CTest runs the check on the screens of its own; within any run, two desktops stand in for
// screens with a top panel of 27 pixels and title bars of 37: 1920 x 1080 at 200 %, and 800 x 600.
INSTANTIATE_TEST_SUITE_P(Desktops, WindowFit,
                         ::testing::Values(Desktop{"Screen", QRect()},
                                           Desktop{"FullHdAt200WithPanel", QRect(0, 27, 960, 478)},
                                           Desktop{"SmallWithPanel", QRect(0, 27, 800, 538)}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace qv::test
