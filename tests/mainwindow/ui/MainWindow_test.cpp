/*
 * Checks the main window's title, minimum size and menu order, then what quitting does with and
 * without unsaved work. The window, the save prompt and the globals are shared by the whole
 * process, so the quit tests reset the globals and remove the position file before and after they
 * run. Each answer to the prompt is queued on a zero timer before the quit or close is requested,
 * and the event loop delivers it.
 */
#include "dialogs/ui/SaveChanges.h"
#include "mainwindow/ui/MainWindow.h"
#include "model/Globals.h"
#include "preferences/WindowPosition.h"

#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace qv;

TEST(MainWindowShell, TitleSizeAndMenus) {
    MainWindow* w = MainWindow::instance();
    EXPECT_EQ(w->windowTitle(), "Quorvane V6");
    EXPECT_GE(w->minimumWidth(), 800);
    EXPECT_GE(w->minimumHeight(), 611);
    QStringList titles;
    for (QAction* a : w->menuBar()->actions())
        titles << a->text();
    EXPECT_EQ(titles, QStringList({"File", "Edit", "Options", "Extra Puzzles", "Help"}));
}

// The quit other windows ask for (the preferences window's language change) goes the way of
// any quit: unsaved work is asked about first, and Cancel keeps the program running.
TEST(MainWindowShell, TheQuitOtherWindowsAskForAsksAboutUnsavedWork) {
    const struct {
        const char* answer;
        bool unsaved;
        bool prompted;
        bool running;
    } cases[] = {{"Cancel", true, true, true}, {"DontSave", true, true, false}, {"", false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        resetGlobals();
        QFile::remove(windowPositionPath());
        MainWindow* w = MainWindow::instance();
        w->show();
        globals().gsavecrossword = c.unsaved;
        globals().totalwords = c.unsaved ? 2 : 0;
        bool prompted = false;
        // Queued first so the click can arrive while the quit is still waiting for its answer.
        // With no prompt showing, it records false and clicks nothing.
        QTimer::singleShot(0, [&] {
            SaveChanges* prompt = SaveChanges::instance();
            prompted = prompt && prompt->isVisible();
            if (!prompted)
                return;
            (QLatin1String(c.answer) == QLatin1String("Cancel") ? prompt->cancelButton() : prompt->dontSaveButton())
                ->click();
        });
        static_cast<Window&>(*w).quitProgram();
        // Runs the timer if the quit never entered an event loop; its lambda holds references to
        // this pass's locals, so it must not fire later.
        QApplication::processEvents();
        EXPECT_EQ(prompted, c.prompted);
        EXPECT_EQ(w->isVisible(), c.running);
        SaveChanges::closePrompt();
        delete MainWindow::existingInstance();
    }
    QFile::remove(windowPositionPath());
    resetGlobals();
}

TEST(MainWindowShell, CancelAtQuitKeepsRunningAndWritesNothing) {
    resetGlobals();
    // A file left from an earlier run would make the check after Cancel fail.
    QFile::remove(windowPositionPath());
    MainWindow* w = MainWindow::instance();
    w->show();
    globals().gsavecrossword = true;
    globals().totalwords = 2;
    QTimer::singleShot(0, [] { SaveChanges::instance()->cancelButton()->click(); });
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->isVisible());
    // Cancel must leave this false, so that the second close asks again.
    EXPECT_FALSE(globals().AlreadyDoneSaveCheck);
    EXPECT_FALSE(QFile::exists(windowPositionPath()));

    // Don't Save lets the close go on and writes the position file once.
    QTimer::singleShot(0, [] { SaveChanges::instance()->dontSaveButton()->click(); });
    EXPECT_TRUE(w->close());
    EXPECT_TRUE(globals().AlreadyDoneSaveCheck);
    EXPECT_TRUE(QFile::exists(windowPositionPath()));
    SaveChanges::closePrompt();
    QFile::remove(windowPositionPath());
    resetGlobals();
}
