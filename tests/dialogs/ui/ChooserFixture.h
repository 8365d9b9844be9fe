#pragma once

#include "dialogs/ui/CurrentWnd.h"
#include "dialogs/ui/MenuWnd.h"
#include "mainwindow/ui/MainWindow.h"
#include "mainwindow/ui/ProgramParts.h"
#include "model/Globals.h"
#include "platform/Random.h"
#include "preferences/WindowPosition.h"
#include "printoptions/ui/PrintStarter.h"
#include "support/ScriptedAlerts.h"
#include "support/ScriptedFileDialogs.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPalette>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace qv::test {

// The real main window with every part of the program installed as the program installs
// it (the parts, with the session's files, are the test's own), scripted alerts and file
// dialogs, and a print starter that records the kind printed.
class ChooserTest : public ::testing::Test {
protected:
    ChooserTest() : palette_(QApplication::palette()) {
        QFile::remove(windowPositionPath());
        delete MainWindow::existingInstance();
        resetGlobals();
        setRandomSource(std::make_unique<SystemRandom>(2468));
        setPrintStarter([this](QWidget*, const PrintJob&) { printedKinds.push_back(kindCode(globals().worksheet)); });
        w = MainWindow::instance(program);
        w->show();
        appearance(false);
    }
    ~ChooserTest() override {
        if (CurrentWnd* c = CurrentWnd::existing())
            c->close();
        if (MenuWnd::exists())
            MenuWnd::instance()->close();
        setPrintStarter({});
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::setPalette(palette_);
        delete MainWindow::existingInstance();
        setRandomSource(nullptr);
        resetGlobals();
        QFile::remove(windowPositionPath());
    }

    static void appearance(bool dark) {
        QPalette p = QApplication::palette();
        auto set = [&](QPalette::ColorRole role, const QColor& light, const QColor& darkColour) {
            for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
                p.setColor(group, role, dark ? darkColour : light);
        };
        set(QPalette::Window, QColor(236, 236, 236), QColor(40, 40, 44));
        set(QPalette::WindowText, QColor(0, 0, 0), QColor(230, 230, 230));
        set(QPalette::Base, QColor(255, 255, 255), QColor(30, 30, 30));
        set(QPalette::Text, QColor(0, 0, 0), QColor(230, 230, 230));
        set(QPalette::Button, QColor(236, 236, 236), QColor(60, 60, 64));
        set(QPalette::ButtonText, QColor(0, 0, 0), QColor(230, 230, 230));
        p.setColor(QPalette::Disabled, QPalette::Window, dark ? QColor(40, 40, 44) : QColor(236, 236, 236));
        p.setColor(QPalette::Disabled, QPalette::Button, dark ? QColor(60, 60, 64) : QColor(236, 236, 236));
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            p.setColor(QPalette::Disabled, role, QColor(128, 128, 128));
        QApplication::setPalette(p);
    }

    // Places words as the entry field does, until at least `count` are placed (a word may
    // bring an unused one in with it).
    void placeWords(int count) {
        Globals& g = globals();
        static const char* words[] = {"PLANET", "ORBIT",  "COMET", "MOON",  "STAR",   "SUN",    "NOVA",
                                      "ASTEROID", "TIDE", "SATURN", "MARS", "VENUS", "ROCKET", "EARTH",
                                      "COSMOS", "ECLIPSE", "METEOR", "PROBE", "LUNAR",  "SOLAR"};
        for (const char* word : words) {
            if (g.totalwords >= count)
                break;
            ++g.wcnt;
            g.words(g.wcnt) = QLatin1String(word);
            g.clues(g.wcnt) = QStringLiteral("Clue of ") + QLatin1String(word);
            g.Setwords();
        }
        ASSERT_GE(g.totalwords, count);
    }

    QAction* item(const char* name) const { return w->menuItem(QLatin1String(name)); }
    // Chooses a Puzzles item as the user does.
    void choose(const char* name) const {
        w->Event_EnableMenuItems();
        ASSERT_TRUE(item(name)->isEnabled()) << name;
        item(name)->trigger();
    }
    // Runs `act` once a modal window opened by `start` is running.
    static void whileShown(const std::function<void()>& start, const std::function<void()>& act) {
        QTimer::singleShot(0, act);
        start();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Picks the kind in the Puzzles menu, takes the current words and runs `act` on its
    // options window once it shows.
    void openKind(const char* item, const std::function<void()>& act) {
        choose(item);
        ASSERT_TRUE(MenuWnd::exists()) << item;
        MenuWnd::instance()->CreateBtn->click();
        CurrentWnd* c = CurrentWnd::existing();
        ASSERT_TRUE(c) << item;
        whileShown([&] { c->CurrentButton->click(); },
                   [&] {
                       if (MenuWnd::exists())
                           MenuWnd::instance()->close();
                       act();
                   });
    }

    ScriptedAlerts alerts;
    ScriptedFileDialogs dialogs;
    std::vector<int> printedKinds;
    ProgramParts program{globals()};
    Workspace& files = program.workspace;
    WebExportOptions& web = program.webPages;
    MainWindow* w = nullptr;

private:
    QPalette palette_;
};

} // namespace qv::test
