/*
 * Tests the two ways the save notice closes: its one-second timer, which shows the main window
 * again, and a key or mouse press, which does not. Both tests hide the shared main window first,
 * so its visibility afterwards tells which way was taken.
 */
#include "host/ui/SaveprogressWnd.h"
#include "mainwindow/ui/MainWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace qv;

TEST(SaveNotice, ClosesAfterOneSecondAndBringsTheMainWindowBack) {
    MainWindow* main = MainWindow::instance();
    main->hide();
    SaveprogressWnd::showNotice(main);
    ASSERT_TRUE(SaveprogressWnd::isOpen());
    SaveprogressWnd* w = SaveprogressWnd::instance();
    EXPECT_EQ(w->findChild<QLabel*>("StaticText1")->text(), "Crossword Save Successful!");
    EXPECT_EQ(w->size(), QSize(310, 82));
    EXPECT_TRUE(w->timer()->isSingleShot());
    EXPECT_EQ(w->timer()->interval(), 1000);
    EXPECT_TRUE(w->timer()->isActive());
    // A second reference while open is the same notice; the count is not restarted.
    const int remaining = w->timer()->remainingTime();
    // Lets the count fall by about 50 ms. A restarted timer would read close to 1000 again and
    // fail the comparison with the earlier reading.
    QTest::qWait(50);
    SaveprogressWnd::showNotice(main);
    EXPECT_EQ(SaveprogressWnd::instance(), w);
    EXPECT_LT(w->timer()->remainingTime(), remaining);

    // The wait keeps events running so the timer can fire; 3000 ms leaves slack over its 1000.
    ASSERT_TRUE(QTest::qWaitFor([] { return !SaveprogressWnd::isOpen(); }, 3000));
    EXPECT_TRUE(main->isVisible());
    main->hide();
}

TEST(SaveNotice, KeyOrMousePressClosesAtOnceWithoutShowingTheMainWindow) {
    MainWindow* main = MainWindow::instance();
    main->hide();
    SaveprogressWnd::showNotice(main);
    QTest::keyClick(SaveprogressWnd::instance(), Qt::Key_A);
    ASSERT_TRUE(QTest::qWaitFor([] { return !SaveprogressWnd::isOpen(); }));
    EXPECT_FALSE(main->isVisible());

    // The next save shows a fresh notice with its own count.
    SaveprogressWnd::showNotice(main);
    SaveprogressWnd* w = SaveprogressWnd::instance();
    EXPECT_TRUE(w->timer()->isActive());
    // The click lands on the label, so a press on a child must close the notice too.
    QTest::mouseClick(w->findChild<QLabel*>("StaticText1"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([] { return !SaveprogressWnd::isOpen(); }));
    EXPECT_FALSE(main->isVisible());
}
