/*
 * Registers a small tree of widgets with ResizeKit::InitWin, resizes the content and checks the
 * geometry and text sizes that ResizeWindow gives. Widgets must be placed and named before
 * InitWin, because scaling starts from the values recorded there and not from the current ones, so
 * repeated resizing does not add up.
 */
#include "platform/ui/ResizeKit.h"

#include <QWidget>
#include <gtest/gtest.h>

using namespace qv;

namespace {
// A text size of 0 leaves the widget's font alone. The parent owns the widget.
QWidget* child(QWidget* parent, const char* name, const QRect& r, double text = 0) {
    auto* w = new QWidget(parent);
    w->setObjectName(QLatin1String(name));
    w->setGeometry(r);
    if (text > 0)
        setTextSize(w, text);
    return w;
}
} // namespace

TEST(ResizeKit, ScalesNamedControlsFromTheirDesignValues) {
    QWidget content;
    content.resize(200, 100);
    QWidget* a = child(&content, "a", QRect(10, 10, 50, 20), 10);
    QWidget* b = child(a, "b", QRect(5, 5, 10, 10), 8);
    QWidget* inner = child(&content, "qt_inner", QRect(1, 1, 5, 5));
    QWidget* unnamed = child(&content, "", QRect(2, 2, 6, 6));
    const int id = ResizeKit::InitWin(&content);
    EXPECT_EQ(ResizeKit::designSize(id), QSize(200, 100));
    EXPECT_EQ(ResizeKit::designGeometry(id, b), QRect(5, 5, 10, 10));

    content.resize(400, 150); // 2 across, 1.5 down
    ResizeKit::ResizeWindow(id, &content, true);
    EXPECT_EQ(a->geometry(), QRect(20, 15, 100, 30));
    // Edges are scaled and rounded, so 5..15 down becomes 8..23 (7.5 and 22.5 rounded).
    EXPECT_EQ(b->geometry(), QRect(10, 8, 20, 15));
    // The factors are 2 and 1.5, so text grows by 1.5: 10 becomes 15 and 8 becomes 12.
    EXPECT_NEAR(textSize(a), 15.0, 1e-6); // by the smaller factor
    EXPECT_NEAR(textSize(b), 12.0, 1e-6);
    EXPECT_EQ(inner->geometry(), QRect(1, 1, 5, 5));
    EXPECT_EQ(unnamed->geometry(), QRect(2, 2, 6, 6));

    // Back at the design size everything is where it started; text stays when not asked.
    content.resize(200, 100);
    ResizeKit::ResizeWindow(id, &content, false);
    EXPECT_EQ(a->geometry(), QRect(10, 10, 50, 20));
    EXPECT_NEAR(textSize(a), 15.0, 1e-6);

    // A forgotten registration does nothing.
    ResizeKit::forget(id);
    // This size differs from the design, so a registration still in force would move the widget.
    content.resize(400, 200);
    ResizeKit::ResizeWindow(id, &content, true);
    EXPECT_EQ(a->geometry(), QRect(10, 10, 50, 20));
}

TEST(ResizeKit, TextSizeInPixelsRoundTrips) {
    QWidget w;
    setTextSize(&w, 16.666);
    EXPECT_NEAR(textSize(&w), 16.666, 1e-6);
    overrideMainScreenWidth(1440);
    EXPECT_EQ(mainScreenWidth(), 1440);
    // Zero lifts the override, and the real screen's width is only known to be positive.
    overrideMainScreenWidth(0);
    EXPECT_GT(mainScreenWidth(), 0);
}
