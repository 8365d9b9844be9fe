// The preferences window reached from the main window's own commands, with every part of the
// program installed as the program installs it.

#include "mainwindow/ui/MainWindow.h"
#include "mainwindow/ui/MainToolbar.h"
#include "model/Globals.h"
#include "platform/Random.h"
#include "preferences/WindowPosition.h"
#include "preferences/ui/PreferenceWnd.h"
#include "support/ScriptedAlerts.h"
#include "support/TempConfigFolder.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace qv;
using namespace qv::test;

namespace {

class PreferencesWiring : public ::testing::Test {
protected:
    PreferencesWiring() {
        // Deleting a null pointer does nothing, so this also works when no main window is left
        // over. The old window has to go before the globals are reset, so that instance() below
        // builds a new one on fresh settings.
        delete MainWindow::existingInstance();
        resetGlobals();
        setRandomSource(std::make_unique<SystemRandom>(4321));
        w = MainWindow::instance();
        w->show();
    }
    ~PreferencesWiring() override {
        // Sending the deferred deletes first destroys closed windows that wait on deleteLater()
        // while the main window still exists.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete MainWindow::existingInstance();
        setRandomSource(nullptr);
        resetGlobals();
    }

    // Chooses a command as the user does, once `act` is set to run in the window it opens.
    void chooseWhileShown(const std::function<void()>& choice, const std::function<void()>& act) {
        // The preferences window is modal, so the choice returns only once that window has closed.
        // The timer is therefore queued first and fires in the modal event loop. `act` must close
        // the window, or the choice never returns. The flush afterwards destroys the closed
        // window.
        QTimer::singleShot(0, act);
        w->Event_EnableMenuItems();
        choice();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Members are built before the constructor body runs and destroyed after the destructor body,
    // so the folder is in place for the main window's whole life.
    TempConfigFolder config;
    ScriptedAlerts alerts;
    MainWindow* w = nullptr;
};

} // namespace

TEST_F(PreferencesWiring, EditPreferencesAndThePrefsToolOpenTheWindow) {
    w->Event_EnableMenuItems();
    QAction* item = w->menuItem("Preferences");
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    EXPECT_TRUE(w->toolbar()->item("PrefsTool")->isEnabled());

    struct Case {
        const char* label;
        std::function<void()> choose;
    } cases[] = {
        {"Edit > Preferences", [&] { w->menuItem("Preferences")->trigger(); }},
        {"Prefs tool", [&] { w->Toolbar12_Action("prefstool"); }},
    };
    for (const Case& c : cases) {
        // A failing ASSERT inside the lambda leaves only the lambda. `shown` then stays false, and
        // the check after the call fails for that case too.
        bool shown = false;
        // Set on each pass, so that the click on the border box makes a change that Cancel has to
        // undo.
        globals().printborder = true;
        chooseWhileShown(c.choose, [&] {
            PreferenceWnd* p = PreferenceWnd::current();
            ASSERT_NE(p, nullptr) << c.label;
            shown = p->isVisible();
            EXPECT_EQ(p->windowModality(), Qt::ApplicationModal) << c.label;
            EXPECT_EQ(p->parentWidget(), w) << c.label;
            p->borderCheck->click();
            p->CancelBtn->click();
        });
        EXPECT_TRUE(shown) << c.label;
        EXPECT_EQ(PreferenceWnd::current(), nullptr) << c.label;
        EXPECT_TRUE(globals().printborder) << c.label;
    }
}

TEST_F(PreferencesWiring, ResetPlacesTheMainWindowByDefault) {
    // A position is saved beforehand, so the missing file at the end shows that the reset removed
    // it.
    ASSERT_TRUE(SaveWin(QRect(40, 30, 900, 650)));
    chooseWhileShown([&] { w->menuItem("Preferences")->trigger(); },
                     [&] {
                         PreferenceWnd* p = PreferenceWnd::current();
                         ASSERT_NE(p, nullptr);
                         p->resetPositionButton->click();
                         p->ContinueBtn->click();
                     });
    EXPECT_FALSE(QFile::exists(windowPositionPath()));
    EXPECT_FALSE(globals().CustomWin);
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].message, "Reset OK");
}
