#pragma once

#include "text/Catalogue.h"
#include "model/Globals.h"
#include "preferences/PrefsFile.h"
#include "preferences/Settings.h"
#include "preferences/ui/PreferenceWnd.h"
#include "support/RecordingWindow.h"
#include "support/ScriptedAlerts.h"
#include "support/ScriptedColourChooser.h"
#include "support/TempConfigFolder.h"

#include <QApplication>
#include <QComboBox>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace qv::test {

// A first start in English (no preferences file, in a configuration folder of its own), a
// main-window stand-in whose content is at 100, 80 and 813 wide, scripted alerts and colour
// picks, and a recording window that logs what the preferences window asked of the main window.
class PreferencesWindowTest : public ::testing::Test {
protected:
    PreferencesWindowTest() {
        Catalogue::setInterfaceLanguage(QString());
        applyPreferenceDefaults(globals());
        mainWindow = std::make_unique<QWidget>();
        mainWindow->setGeometry(100, 80, 813, 611);
        mainWindow->show();
    }
    ~PreferencesWindowTest() override {
        if (PreferenceWnd* w = PreferenceWnd::current())
            w->close();
        flushDeletes();
        mainWindow.reset();
        resetGlobals();
    }

    static void flushDeletes() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    PreferenceWnd* open() { return PreferenceWnd::openOn(mainWindow.get(), window, settings); }
    // Opens the window afresh: any open one is closed by its close box first.
    PreferenceWnd* reopen() {
        if (PreferenceWnd* w = PreferenceWnd::current())
            w->close();
        flushDeletes();
        return open();
    }

    // A pop-up row chosen by the user.
    static void choose(QComboBox* popup, int row) {
        popup->setCurrentIndex(row);
        emit popup->activated(row);
    }

    Globals& g = (resetGlobals(), globals());
    Settings settings{g};
    TempConfigFolder config;
    ScriptedAlerts alerts;
    ScriptedColourChooser colours;
    std::unique_ptr<QWidget> mainWindow;
    RecordingWindow window;
    // What Cancel asks of the main window: to show the switches it put back.
    const QStringList repainted{QStringLiteral("repaint"), QStringLiteral("canvas")};
};

} // namespace qv::test
