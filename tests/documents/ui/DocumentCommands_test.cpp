#include "host/OpenDocument.h"
#include "host/ui/SaveprogressWnd.h"
#include "dialogs/ui/SaveChanges.h"
#include "documents/PuzzleFile.h"
#include "documents/ui/DocumentCommands.h"
#include "mainwindow/ui/MainWindow.h"
#include "mainwindow/ui/ProgramParts.h"
#include "support/PuzzleFixtures.h"
#include "support/ScriptedAlerts.h"
#include "support/ScriptedFileDialogs.h"

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::test;

namespace {

class DocumentCommandsTest : public ::testing::Test {
protected:
    DocumentCommandsTest() {
        g.applyStartValues();
        main->setSavecancel(false);
        main->setWindowTitle("Quorvane V6");
    }
    ~DocumentCommandsTest() override {
        SaveChanges::closePrompt();
        if (SaveprogressWnd::isOpen())
            main->documents()->showsaved();
        EXPECT_TRUE(QTest::qWaitFor([] { return !SaveprogressWnd::isOpen(); }));
        // The window is built on this test's parts and files.
        delete main;
    }

    // A new main window on the program's parts, which are the test's own.
    MainWindow* newMainWindow() {
        delete MainWindow::existingInstance();
        return MainWindow::instance(program);
    }

    QString copy(const QString& golden, const QString& as) {
        const QString path = dir.filePath(as);
        QFile::remove(path);
        EXPECT_TRUE(QFile::copy(documentsData(golden), path));
        return path;
    }
    // The File menu's item, as the user meets it: the menu shows (enabling its items).
    QAction* item(const char* name) {
        main->Event_EnableMenuItems();
        QMenu* file = main->menuBar()->findChild<QMenu*>("File");
        return file ? file->findChild<QAction*>(QLatin1String(name)) : nullptr;
    }
    // Answers the save-changes prompt once it is up.
    void answerPrompt(const char* button) {
        const QString which = QString::fromLatin1(button);
        // Waits for the prompt to be up: a drop is handled only once the drag has ended.
        auto* poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, [which, poll] {
            if (!SaveChanges::exists() || !SaveChanges::instance()->isVisible())
                return;
            poll->stop();
            poll->deleteLater();
            SaveChanges* w = SaveChanges::instance();
            QPushButton* b = which == "Save" ? w->saveButton() : which == "DontSave" ? w->dontSaveButton() : w->cancelButton();
            b->click();
        });
        poll->start(1);
    }
    void drop(QWidget* target, const QString& path) {
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent dropped(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &dropped);
        QApplication::processEvents(); // the window handles the drop once the drag has ended
    }

    FreshGlobals fresh;
    Globals& g = globals();
    ProgramParts program{globals()};
    Workspace& files = program.workspace;
    MainWindow* main = newMainWindow();
    ScriptedFileDialogs dialogs;
    ScriptedAlerts alerts;
    QTemporaryDir dir;
};

} // namespace

TEST_F(DocumentCommandsTest, FileMenuHoldsTheDocumentItems) {
    const struct {
        const char* name;
        const char* text;
        const char* shortcut;
    } cases[] = {
        {"FileNew", "New", "Ctrl+N"},
        {"FileOpen", "Open...", "Ctrl+O"},
        {"AppkFileOpenV4Crosswords", "Open V3-V4 Crosswords", ""},
        {"FileSave", "Save", "Ctrl+S"},
        {"FileSaveAs", "Save As...", "Ctrl+Shift+S"},
        {"FileSaveAsPlayerFile", "Save As Player File...", ""},
    };
    for (const auto& c : cases) {
        QAction* a = item(c.name);
        ASSERT_NE(a, nullptr) << c.name;
        EXPECT_EQ(a->text(), c.text);
        EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(c.shortcut)));
        // The old-layout import is built hidden.
        EXPECT_EQ(a->isVisible(), qstrcmp(c.name, "AppkFileOpenV4Crosswords") != 0) << c.name;
    }
}

TEST_F(DocumentCommandsTest, HandedOverAndDroppedFilesOpenThroughTheRealHandler) {
    const QString small = copy("small.qvxtext", "small.qvxtext");
    Event_OpenDocument(globals(), *main, *main, small);
    EXPECT_EQ(main->title(), "Quorvane V6 - small.qvxtext");
    EXPECT_EQ(g.totalwords, 3);
    EXPECT_EQ(files.savevolfile, small);
    EXPECT_EQ(main->documents()->sizeText(), "15 x 10");
    EXPECT_TRUE(main->wordsToExport() && main->puzzleToExport());
    EXPECT_FALSE(main->pictureInGrid());

    // Dropped on the window, with unsaved changes the user lets go.
    g.gsavecrossword = true;
    answerPrompt("DontSave");
    drop(main, copy("picture.qvxtext", "Picture.QVXTEXT"));
    EXPECT_EQ(main->title(), "Quorvane V6 - Picture.QVXTEXT");
    EXPECT_EQ(g.totalwords, 2);
    EXPECT_EQ(g.newbmp, 1);
    EXPECT_TRUE(main->pictureInGrid());

    // A player file handed over is read without its answer slots.
    Event_OpenDocument(globals(), *main, *main, copy("small.qvytext", "small.qvytext"));
    EXPECT_EQ(writePuzzleFile(g), fileBytes(documentsData("small.qvxtext")));
    EXPECT_TRUE(files.oldpuzzle);

    // A damaged file dropped: the puzzle open before stays, with its file and title.
    QFile bad(dir.filePath("bad.qv6"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("6\n26\n20\n");
    bad.close();
    drop(main, bad.fileName());
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].message, "File Loading Error");
    EXPECT_EQ(main->title(), "Quorvane V6 - small.qvytext");
    EXPECT_EQ(writePuzzleFile(g), fileBytes(documentsData("small.qvxtext")));
}

TEST_F(DocumentCommandsTest, SaveShowsTheNoticeOnlyAfterAFileWasWritten) {
    makeSmallPuzzle(g);
    g.gsavecrossword = true;
    g.srego = true; // as a change leaves it: File > Save is enabled
    item("FileSave")->trigger(); // dialog cancelled
    EXPECT_FALSE(SaveprogressWnd::isOpen());
    EXPECT_FALSE(main->savecancel());
    EXPECT_TRUE(g.gsavecrossword);

    dialogs.choose(dir.path() + "/no such folder/x.qvxtext");
    item("FileSave")->trigger();
    EXPECT_FALSE(SaveprogressWnd::isOpen());
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].message, "File Saving Error");

    const QString path = dir.filePath("mine.qvxtext");
    dialogs.choose(path);
    item("FileSave")->trigger();
    EXPECT_TRUE(SaveprogressWnd::isOpen());
    EXPECT_EQ(fileBytes(path), fileBytes(documentsData("small.qvxtext")));
    EXPECT_EQ(main->title(), "Quorvane V6 - mine.qvxtext");
    EXPECT_FALSE(g.gsavecrossword);
}

// A save dialog cancelled under the save-changes question speaks for that save alone: the next
// File > Save that writes its file shows the notice.
TEST_F(DocumentCommandsTest, ADialogCancelledUnderTheSaveQuestionHoldsBackNoLaterNotice) {
    makeSmallPuzzle(g);
    for (const char* replacing : {"FileNew", "FileOpen"}) {
        files.savevolfile.clear();
        g.gsavecrossword = true;
        g.srego = true;
        answerPrompt("Save");
        item(replacing)->trigger(); // the save dialog cancelled: nothing is replaced
        EXPECT_EQ(g.totalwords, 3) << replacing;
        EXPECT_FALSE(SaveprogressWnd::isOpen()) << replacing;

        const QString path = dir.filePath(QStringLiteral("kept after %1.qvxtext").arg(QLatin1String(replacing)));
        dialogs.choose(path);
        item("FileSave")->trigger();
        EXPECT_EQ(fileBytes(path), fileBytes(documentsData("small.qvxtext"))) << replacing;
        EXPECT_FALSE(g.gsavecrossword) << replacing;
        EXPECT_TRUE(SaveprogressWnd::isOpen()) << replacing << ": the file was written";
        main->documents()->showsaved();
        EXPECT_TRUE(QTest::qWaitFor([] { return !SaveprogressWnd::isOpen(); }));
    }
}

TEST_F(DocumentCommandsTest, ReplacingCommandsOfferToSaveFirst) {
    makeSmallPuzzle(g);
    g.gsavecrossword = true;

    // "Save", then the save dialog cancelled: nothing is replaced.
    answerPrompt("Save");
    item("FileNew")->trigger();
    EXPECT_EQ(g.totalwords, 3);
    EXPECT_EQ(g.saveaction, 2);
    EXPECT_TRUE(main->savecancel());
    EXPECT_EQ(dialogs.saved.size(), 1u);

    answerPrompt("Cancel");
    item("FileOpen")->trigger();
    EXPECT_TRUE(dialogs.opened.empty());
    EXPECT_EQ(g.totalwords, 3);

    // "Save" with a file chosen, then File > Open reads the next file.
    const QString saved = dir.filePath("first.qvxtext");
    dialogs.choose(saved);
    dialogs.choose(copy("shape.qvxtext", "shape.qvxtext"));
    answerPrompt("Save");
    item("FileOpen")->trigger();
    EXPECT_EQ(fileBytes(saved), fileBytes(documentsData("small.qvxtext")));
    EXPECT_EQ(main->title(), "Quorvane V6 - shape.qvxtext");
    EXPECT_EQ(g.totalwords, 2);

    // File > New without unsaved changes.
    item("FileNew")->trigger();
    EXPECT_EQ(g.totalwords, 0);
    EXPECT_EQ(files.currentfile, "Untitled.qvxtext");
    EXPECT_EQ(main->title(), "Quorvane V6 - Untitled.qvxtext");
    EXPECT_EQ(main->documents()->sizeText(), "25 x 20");

    // The version 3/4 import from its menu item.
    dialogs.choose(copy("crossword.v4", "crossword.v4"));
    item("AppkFileOpenV4Crosswords")->trigger();
    EXPECT_EQ(g.totalwords, 3);
    EXPECT_EQ(main->title(), "Quorvane V6 - crossword.v4");
}

TEST_F(DocumentCommandsTest, PlayerFileCommand) {
    makeSmallPuzzle(g);
    g.sarego = true; // a puzzle exists: Save As Player File is enabled
    files.savevolfile = dir.filePath("own.qvxtext");
    g.xzone = 20; // wider than a mobile device shows well
    g.yzone = 10;
    alerts.answer(AlertButton::Alternate); // "Cancel"
    item("FileSaveAsPlayerFile")->trigger();
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].message, "Player File Message");
    EXPECT_EQ(alerts.shown[0].explanation,
              "If you are saving for a Mobile device dimensions of 18x18 or less view best.");
    EXPECT_EQ(alerts.shown[0].actionCaption, "OK");
    EXPECT_EQ(alerts.shown[0].alternateCaption, "Cancel");
    EXPECT_TRUE(dialogs.saved.empty());

    alerts.answer(AlertButton::Action);
    const QString player = dir.filePath("p.qvytext");
    dialogs.choose(player);
    item("FileSaveAsPlayerFile")->trigger();
    EXPECT_EQ(dialogs.saved.size(), 1u);
    EXPECT_TRUE(QFile::exists(player));
    EXPECT_TRUE(SaveprogressWnd::isOpen());
    EXPECT_EQ(files.savevolfile, dir.filePath("own.qvxtext"));

    // Nothing placed: the command does nothing.
    g.totalwords = 0;
    item("FileSaveAsPlayerFile")->trigger();
    EXPECT_EQ(dialogs.saved.size(), 1u);
}
