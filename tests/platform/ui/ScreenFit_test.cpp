#include "platform/ui/ScreenFit.h"

#include "platform/ui/ResizeKit.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

using namespace qv;

namespace {

// A window placed by hand at a fixed 500 x 400: a field at the top, a hidden button, and OK in
// the bottom right corner, 20 pixels in from the edges.
struct PlacedWindow {
    QDialog window;
    QLineEdit* field = new QLineEdit(&window);
    QPushButton* hidden = new QPushButton(QStringLiteral("Hidden"), &window);
    QPushButton* ok = new QPushButton(QStringLiteral("OK"), &window);

    explicit PlacedWindow(QSize size = {500, 400}) {
        window.setFixedSize(size);
        field->setGeometry(20, 20, 200, 24);
        hidden->setGeometry(20, 60, 80, 24);
        hidden->hide();
        ok->setGeometry(size.width() - 100, size.height() - 44, 80, 24);
    }
};

class ScreenFitTest : public ::testing::Test {
protected:
    ~ScreenFitTest() override { overrideMainScreenArea(QRect()); }

    // A free area that leaves `room` for a window's inside within its frame.
    static void leaveRoom(QSize room) {
        QDialog probe;
        probe.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&probe));
        const QMargins frame = windowFrameRoom(&probe);
        overrideMainScreenArea(QRect(QPoint(0, 0), room.grownBy(frame)));
    }

    static void show(QWidget& w) {
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    }

    ScreenFit fit;
};

TEST_F(ScreenFitTest, AWindowThatFitsIsLeftAsBuilt) {
    leaveRoom({800, 600});
    PlacedWindow p;
    show(p.window);
    EXPECT_EQ(p.window.size(), QSize(500, 400));
    EXPECT_FALSE(scrollsToFit(&p.window));
    EXPECT_EQ(p.ok->parentWidget(), &p.window);
}

// Only the strip of margin right of and below the controls is given up.
TEST_F(ScreenFitTest, EmptyMarginGivesWayBeforeAnythingScrolls) {
    leaveRoom({490, 390});
    PlacedWindow p;
    show(p.window);
    EXPECT_EQ(p.window.size(), QSize(490, 390));
    EXPECT_FALSE(scrollsToFit(&p.window));
    EXPECT_TRUE(p.window.rect().contains(p.ok->geometry()));
}

// A window taller than the room keeps its design and scrolls: every control keeps its place in
// the content, a hidden one stays hidden, and Tab brings the control it reaches into view.
TEST_F(ScreenFitTest, ATallerWindowScrollsToEveryControl) {
    leaveRoom({800, 300});
    PlacedWindow p;
    show(p.window);
    ASSERT_TRUE(scrollsToFit(&p.window));
    EXPECT_EQ(p.window.height(), 300);
    EXPECT_GT(p.window.width(), 500); // room for the vertical scroll bar
    EXPECT_LE(p.window.width(), 800);
    EXPECT_EQ(p.ok->geometry(), QRect(400, 356, 80, 24));
    EXPECT_TRUE(p.hidden->isHidden());
    EXPECT_TRUE(p.field->isVisible());
    EXPECT_TRUE(p.ok->isVisible());

    auto* area = p.window.findChild<QScrollArea*>();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(area->verticalScrollBar()->value(), 0);
    p.field->setFocus();
    QTest::keyClick(p.field, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), p.ok);
    const QRect shown(p.ok->mapTo(area->viewport(), QPoint()), p.ok->size());
    EXPECT_TRUE(area->viewport()->rect().contains(shown));

    // Shown again on a screen that holds it, it is as large as its design, with nothing to scroll.
    p.window.hide();
    leaveRoom({800, 600});
    show(p.window);
    EXPECT_EQ(p.window.size(), QSize(500, 400));
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
}

// A window its layout sizes takes at most the room; one whose layout needs more scrolls.
TEST_F(ScreenFitTest, ALaidOutWindowScrollsWhenItsLayoutNeedsMoreThanTheRoom) {
    leaveRoom({600, 200});
    QDialog window;
    auto* column = new QVBoxLayout(&window);
    std::vector<QCheckBox*> boxes;
    for (int i = 0; i < 20; ++i)
        column->addWidget(boxes.emplace_back(new QCheckBox(QStringLiteral("Option %1").arg(i))));
    ASSERT_GT(column->totalMinimumSize().height(), 200);
    show(window);
    ASSERT_TRUE(scrollsToFit(&window));
    EXPECT_LE(window.height(), 200);
    auto* area = window.findChild<QScrollArea*>();
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->widget()->isAncestorOf(boxes.back()));
    EXPECT_GT(area->verticalScrollBar()->maximum(), 0);
}

// A window of its own over another one is centred over it and kept on the screen, whatever
// place the window manager would have found for it.
TEST_F(ScreenFitTest, AWindowOverAnotherIsCentredOverItOnTheScreen) {
    leaveRoom({1000, 700});
    QWidget main;
    main.setGeometry(100, 100, 600, 500);
    show(main);
    auto* editor = new QWidget(&main, Qt::Window);
    editor->resize(300, 200);
    show(*editor);
    EXPECT_LE(std::abs(editor->geometry().center().x() - main.geometry().center().x()), 2);
    EXPECT_LE(std::abs(editor->geometry().center().y() - main.geometry().center().y()), 2);

    // A main window near the bottom edge: the editor stays above it.
    editor->hide();
    delete editor;
    main.move(100, 600);
    QApplication::processEvents();
    auto* low = new QWidget(&main, Qt::Window);
    low->resize(300, 200);
    show(*low);
    const QRect area = freeScreenArea(low);
    EXPECT_LE(low->geometry().bottom(), area.bottom());
    EXPECT_GE(low->frameGeometry().top(), area.top());

    // Moved by the program past the left and bottom edges: back with its whole frame, borders
    // too, on the free area.
    low->hide();
    low->move(-50, area.bottom());
    show(*low);
    EXPECT_TRUE(area.contains(low->frameGeometry()))
        << low->frameGeometry().x() << "," << low->frameGeometry().y() << " on " << area.width() << "x"
        << area.height();
}

// A window that grows while it shows (the print dialog's Options) moves back onto the screen
// where it would run over the bottom edge; one that still fits stays where it is.
TEST_F(ScreenFitTest, AWindowThatGrowsOverAnEdgeMovesBackOntoTheScreen) {
    leaveRoom({1000, 700});
    QDialog dialog;
    dialog.resize(400, 300);
    dialog.move(300, 300);
    show(dialog);
    const QRect area = freeScreenArea(&dialog);
    const QPoint before = dialog.pos();
    dialog.resize(400, 350);
    QApplication::processEvents();
    EXPECT_EQ(dialog.pos(), before);
    dialog.resize(400, 560);
    QApplication::processEvents();
    EXPECT_TRUE(area.contains(dialog.frameGeometry()))
        << dialog.frameGeometry().y() << "+" << dialog.frameGeometry().height() << " on " << area.height();
    EXPECT_EQ(dialog.pos().x(), before.x());
}

} // namespace
