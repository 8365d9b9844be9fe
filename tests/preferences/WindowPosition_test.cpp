#include "preferences/WindowPosition.h"

#include "support/TempConfigFolder.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace qv;

namespace {
const QRect kAvail(0, 25, 1440, 875);

// Each test in a configuration folder of its own.
class WindowPositionFile : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(windowPositionPath().startsWith(config.path())); }

    qv::test::TempConfigFolder config;
    static void write(const QByteArray& text) {
        QDir().mkpath(QFileInfo(windowPositionPath()).absolutePath());
        QFile f(windowPositionPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
};
} // namespace

TEST(WindowPlacement, DefaultIsNinetyByEightyNearTheTop) {
    const QSize s = defaultWindowSize(kAvail);
    EXPECT_EQ(s, QSize(1296, 700));
    // 25 + (25 + 875 - 700) / 2 = 125 is larger than twice the top, so the top is 50.
    EXPECT_EQ(defaultWindowRect(s, kAvail), QRectF(72, 50, 1296, 700));
}

TEST(WindowPlacement, ATallerWindowKeepsItsTopOnTheScreen) {
    // The window's smallest size is taller than a 1024 x 600 screen: its frame starts at the
    // available area's top, where the title bar and the menu bar can be reached.
    struct Case {
        QRect avail;
        QSize size;
        double top;
    } cases[] = {
        {QRect(0, 0, 1024, 600), QSize(921, 695), 0},
        {QRect(0, 25, 1024, 575), QSize(921, 695), 25},
        {QRect(0, 25, 1024, 575), QSize(921, 601), 25}, // a pixel taller than it would reach 24.5
        {QRect(0, 0, 1024, 768), QSize(921, 614), 0},   // fits: centred, capped at twice the top
    };
    for (const Case& c : cases) {
        const QRectF r = defaultWindowRect(c.size, c.avail);
        EXPECT_EQ(r.top(), c.top) << c.avail.height() << " " << c.size.height();
        EXPECT_EQ(r.left(), (c.avail.width() - c.size.width()) * 0.5);
    }
}

TEST(WindowPlacement, ScreenCheck) {
    // A dock down the left side of a 1280 by 900 screen and a panel along its top.
    const QRect leftDock(70, 30, 1210, 870);
    struct Case {
        QRect r;
        bool fits;
        QRect avail = kAvail;
    } cases[] = {
        {QRect(100, 60, 1000, 700), true},
        {QRect(500, 60, 1000, 700), false},  // past the right edge
        {QRect(100, 175, 1000, 700), true},  // bottom exactly on the edge
        {QRect(100, 176, 1000, 700), false}, // one past it
        {QRect(-1, 60, 1000, 700), false},   // left of the screen
        {QRect(0, -40, 1000, 700), false},   // the title bar above the screen's edge
        {QRect(0, 24, 1000, 700), false},    // or above the available area, under a panel
        {QRect(0, 25, 1000, 700), true},     // at its top: the title bar can be reached
        // Beside a dock, a window as wide as the space the dock leaves comes back as it was.
        {QRect(72, 30, 1205, 820), true, leftDock},
        {QRect(75, 30, 1205, 820), true, leftDock},  // right edge on the screen's
        {QRect(76, 30, 1205, 820), false, leftDock}, // one past it
        {QRect(300, 30, 1000, 820), false, leftDock},
    };
    for (const Case& c : cases)
        EXPECT_EQ(windowPlacementFits(c.r, c.avail), c.fits) << c.r.x() << "," << c.r.y() << " in " << c.avail.x();
}

TEST(WindowPlacement, OnlyAReachableTitleBarIsKept) {
    struct Case {
        QRect frame;
        bool reachable;
    } cases[] = {
        {QRect(72, 50, 1296, 730), true},
        {QRect(72, 25, 1296, 730), true},
        {QRect(72, 2, 1296, 730), false},     // under the panel
        {QRect(72, -28, 1296, 730), false},   // above the screen
        {QRect(72, 900, 1296, 730), false},   // below it
        {QRect(-1400, 50, 1296, 730), false}, // beside it
    };
    for (const Case& c : cases)
        EXPECT_EQ(titleBarReachable(c.frame, kAvail), c.reachable) << c.frame.x() << "," << c.frame.y();
}

TEST_F(WindowPositionFile, WritesFourLinesAndReadsThemBack) {
    EXPECT_FALSE(readWindowPosition().has_value());
    ASSERT_TRUE(SaveWin(QRect(100, 60, 1000, 700)));
    QFile f(windowPositionPath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("1000\n700\n60\n100\n"));
    EXPECT_EQ(f.permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions());
    const auto p = readWindowPosition();
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->width, 1000);
    EXPECT_EQ(p->height, 700);
    EXPECT_EQ(p->top, 60);
    EXPECT_EQ(p->left, 100);
}

TEST_F(WindowPositionFile, ReadsAnyLineEndAndOnlyFourLines) {
    write("900\r\n650\r-5\n07\n12345\n");
    const auto p = readWindowPosition();
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->width, 900);
    EXPECT_EQ(p->height, 650);
    EXPECT_EQ(p->top, -5);
    EXPECT_EQ(p->left, 7);
}
