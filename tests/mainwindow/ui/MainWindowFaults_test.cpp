#include "mainwindow/ui/MainWindowFixture.h"

using namespace qv;
using namespace qv::test;

namespace {
using MainWindowFaults = MainWindowTest;
} // namespace

// The placed list refills from another list's rows, the placed count following them; with
// no list only the window shows.
TEST_F(MainWindowFaults, DisplayRefillsThePlacedListFromAnotherList) {
    type("HOUSE");
    type("HORSE");
    QListWidget other;
    for (int rows : {1, 3, 0}) {
        other.clear();
        for (int i = 0; i < rows; ++i)
            other.addItem(QStringLiteral("WORD%1").arg(i));
        w->hide();
        w->Display(&other);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(globals().totalwords, rows);
        QStringList expected;
        for (int i = 0; i < rows; ++i)
            expected << QStringLiteral("WORD%1").arg(i);
        EXPECT_EQ(placedRows(), expected);
    }
    other.addItem("KEPT");
    w->Display(&other);
    w->hide();
    w->Display();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(placedRows(), QStringList({"KEPT"}));
    EXPECT_EQ(globals().totalwords, 1);
}
