#include "mainwindow/ui/MainWindowFixture.h"

#include <QToolButton>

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

// At the smallest size the window allows, every toolbar button is on the bar itself:
// nothing is pushed into the overflow menu. A wide window shows the captions too.
TEST_F(MainWindowFaults, EveryToolIsVisibleAtTheMinimumSize) {
    w->show();
    for (int width : {0, 1400}) {
        w->resize(w->minimumSize().expandedTo(QSize(width, 0)));
        QApplication::processEvents();
        const QRect bar = w->toolbar()->rect();
        for (QAction* a : w->toolbar()->items()) {
            if (!Toolbar12::isButton(a))
                continue;
            QWidget* button = w->toolbar()->widgetForAction(a);
            ASSERT_NE(button, nullptr) << a->objectName().toStdString();
            EXPECT_TRUE(button->isVisible()) << a->objectName().toStdString() << " at " << width;
            EXPECT_TRUE(bar.contains(button->geometry())) << a->objectName().toStdString() << " at " << width;
        }
        for (QToolButton* b : w->toolbar()->findChildren<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
            EXPECT_FALSE(b->isVisible()) << width;
    }
    EXPECT_EQ(w->toolbar()->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
}
