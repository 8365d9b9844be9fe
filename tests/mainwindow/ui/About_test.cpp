#include "mainwindow/ui/About.h"
#include "mainwindow/ui/MainWindow.h"
#include "support/TextFits.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QUrlQuery>
#include <gtest/gtest.h>

using namespace qv;

TEST(AboutWindow, PlacedOverTheMainWindowWithItsVersion) {
    MainWindow* main = MainWindow::instance();
    main->setGeometry(100, 80, 1000, 700);
    About* about = About::instance(main);
    // 100 + (1000 - 320) / 2 = 440, and 80 + 50.
    EXPECT_EQ(about->pos(), QPoint(440, 130));
    EXPECT_EQ(about->size(), QSize(320, 405));
    EXPECT_EQ(about->windowTitle(), "About Quorvane");
    EXPECT_EQ(about->version(), "6.6.7");
    EXPECT_EQ(about->findChild<QLabel*>("StaticText2")->text(), "V6.6.7");
    auto* tabs = about->findChild<QTabWidget*>("TabPanel1");
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(0), "About");
    EXPECT_EQ(tabs->currentIndex(), 0);

    // Asking again while it is open gives the same window, not placed again.
    about->move(10, 10);
    EXPECT_EQ(About::instance(), about);
    EXPECT_EQ(about->pos(), QPoint(10, 10));
    about->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(About::isOpen());
}

TEST(AboutWindow, ProblemReportLinkCarriesTheVersion) {
    const QUrl link = About::problemReportLink("6.6.7");
    EXPECT_EQ(link.scheme(), "mailto");
    EXPECT_EQ(link.path(), About::reportMailAddress());
    const QUrlQuery q(link);
    EXPECT_EQ(q.queryItemValue("subject", QUrl::FullyDecoded), "Bug Report V6.6.7");
    EXPECT_EQ(q.queryItemValue("body", QUrl::FullyDecoded), "State:- Problem; OS Type; Machine Specs; Printer");
    EXPECT_TRUE(About::reportMailAddress().endsWith("example.org"));
}

TEST(AboutWindow, ClosesWhenAnotherWindowBecomesActive) {
    MainWindow* main = MainWindow::instance();
    main->show();
    About* about = About::instance();
    about->show();
    about->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return about->isActiveWindow(); }));
    main->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([] { return !About::isOpen(); }));
    main->hide();
}

TEST(AboutWindow, ShowsItsTextsWholeInPixelSizedFonts) {
    About* about = About::instance();
    about->show();
    // The design's sizes are pixels: the title 24, the version and the rights notice 12.
    EXPECT_EQ(about->findChild<QLabel*>("StaticText1")->font().pixelSize(), 24);
    EXPECT_EQ(about->findChild<QLabel*>("StaticText2")->font().pixelSize(), 12);
    EXPECT_EQ(about->findChild<QLabel*>("StaticText3")->font().pixelSize(), 12);
    EXPECT_EQ(test::clippedTexts(about), QStringList());
    about->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Escape closes the window wherever its keyboard focus is, the editable note included: a
// keyboard user has no other key of the program's own to be rid of it.
TEST(AboutWindow, EscapeClosesItFromEveryPage) {
    for (const char* focused : {"qt_tabwidget_tabbar", "EmailButton", "TextArea1"}) {
        SCOPED_TRACE(focused);
        About* about = About::instance();
        about->show();
        auto* target = about->findChild<QWidget*>(QLatin1String(focused));
        ASSERT_NE(target, nullptr);
        // The note lies on the last page; its page is shown so that the area can take the keys.
        auto* tabs = about->findChild<QTabWidget*>("TabPanel1");
        if (const int page = tabs->indexOf(target->parentWidget()); page >= 0)
            tabs->setCurrentIndex(page);
        QTest::keyClick(target, Qt::Key_Escape);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(About::isOpen());
        if (About::isOpen())
            About::instance()->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
