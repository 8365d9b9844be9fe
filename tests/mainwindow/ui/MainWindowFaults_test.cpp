#include "mainwindow/ui/MainWindowFixture.h"
#include "support/ScriptedFileDialogs.h"

#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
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
            if (!MainToolbar::isButton(a))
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

// The bar takes the style its opening width calls for before the window is first shown, so
// showing it lays the bar out once; without captions every button keeps the one captioned
// height, so the bar keeps its height whichever way the buttons show.
TEST_F(MainWindowFaults, TheToolbarOpensInItsStyleAndKeepsTheCaptionedHeight) {
    MainToolbar* bar = w->toolbar();
    const auto buttonHeights = [bar] {
        QSet<int> heights;
        for (QAction* a : bar->items())
            if (QWidget* button = bar->widgetForAction(a); button && MainToolbar::isButton(a))
                heights << button->height();
        return heights;
    };
    ASSERT_FALSE(w->isVisible());
    // The offscreen screen is 800 pixels wide: too narrow for the captions.
    EXPECT_EQ(bar->toolButtonStyle(), Qt::ToolButtonIconOnly);
    w->show();
    QApplication::processEvents();
    EXPECT_EQ(bar->toolButtonStyle(), Qt::ToolButtonIconOnly);
    const QSet<int> narrow = buttonHeights();
    const int barHeight = bar->height();
    w->resize(w->minimumSize().expandedTo(QSize(1400, 0)));
    QApplication::processEvents();
    ASSERT_EQ(bar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    EXPECT_EQ(narrow.size(), 1);
    EXPECT_EQ(narrow, buttonHeights());
    EXPECT_EQ(bar->height(), barHeight);
}

// The Photos tool picks a picture in the user's Pictures folder and takes it as a dropped
// picture; cancelling the dialog changes nothing.
TEST_F(MainWindowFaults, ThePhotosToolLoadsAPictureFromThePicturesFolder) {
    ScriptedFileDialogs dialogs;
    QTemporaryDir dir;
    const QString picture = dir.filePath("garden.png");
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    ASSERT_TRUE(image.save(picture));

    dialogs.choose(QString()); // cancelled
    w->Toolbar12_Action("iPhoto");
    ASSERT_EQ(dialogs.opened.size(), 1u);
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    EXPECT_EQ(dialogs.opened[0].start, QFileInfo(pictures).isDir() ? pictures : QDir::homePath());
    EXPECT_TRUE(dialogs.opened[0].filter.matches("a.JPG"));
    EXPECT_TRUE(dialogs.opened[0].filter.matches("a.png"));
    EXPECT_FALSE(dialogs.opened[0].filter.matches("a.txt"));
    EXPECT_TRUE(alerts.shown.empty());
    EXPECT_FALSE(w->pictureInGrid());
    EXPECT_NE(globals().newbmp, 1);

    dialogs.choose(picture);
    QApplication::processEvents();
    w->Toolbar12_Action("iPhoto");
    QApplication::processEvents();
    EXPECT_TRUE(w->pictureInGrid());
    EXPECT_EQ(globals().newbmp, 1);
    EXPECT_EQ(globals().Clipart.size(), QSize(40, 30));
    EXPECT_TRUE(globals().gsavecrossword);
}
