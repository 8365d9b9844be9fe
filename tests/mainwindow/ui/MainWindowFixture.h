#pragma once

#include "host/ui/SaveprogressWnd.h"
#include "dialogs/ui/SaveChanges.h"
#include "mainwindow/ui/MainWindow1.h"
#include "host/ui/Menu.h"
#include "host/PartCalls.h"
#include "mainwindow/ui/Toolbar12.h"
#include "model/Globals.h"
#include "platform/Random.h"
#include "platform/ui/ResizeKit.h"
#include "preferences/WindowPosition.h"
#include "support/ScriptedAlerts.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace qv::test {

// Stands in for the parts of the program that are not built into the main window: every
// entry point it stands for records its name when called instead of opening a window or a
// file dialog. SaveFW writes (clearing the unsaved-changes flag) unless `saveWrites` is
// false, in which case it behaves as a cancelled save dialog. A test lets a part's real
// entry point run by taking its name out of `standsFor`.
struct FakeParts : PartStandIn {
    QStringList calls;
    bool saveWrites = true;
    // Runs inside an entry point, for checks of the state it is called in.
    std::function<void(const QString&)> during;
    QSet<QString> standsFor = {
        "ClipboardImport", "LoadWordClue", "ExportWordClueList", "ExportList", "ExportFormattedClues",
        "PrintClipboardClues", "showClueEntry", "newfw", "LoadFW", "OpenFW", "SaveFW", "SaveFWAs", "SavePQV2",
        "LoadQVOld", "Instruct", "showPrintWnd", "showPrintClipWnd", "fillletters", "showAutoWnd",
        "showCreateWnd", "showMenuWnd", "showSetSizeWnd", "showManualWnd", "showShapeWnd",
        "showDictExtraWordsWnd", "showImportPreview", "showPreferenceWnd", "showPrintHTMLWnd",
    };

    void record(const QString& name) {
        calls << name;
        if (during)
            during(name);
    }

    std::optional<bool> take(const char* entry) override {
        const QString name = QLatin1String(entry);
        if (!standsFor.contains(name))
            return std::nullopt;
        record(name);
        if (name != QLatin1String("SaveFW"))
            return true;
        if (!saveWrites) {
            if (MainWindow1* w = MainWindow1::existingInstance())
                w->setSavecancel(true);
            return false;
        }
        globals().gsavecrossword = false;
        globals().srego = false;
        return true;
    }
};

// A fresh main window on fresh shared state, with scripted alerts and a fixed random
// source. With `withFakes` the fakes stand in for the other parts until the test ends; without,
// the window opens with every part of the program, as the program opens it.
class MainWindowTest : public ::testing::Test {
protected:
    explicit MainWindowTest(bool withFakes = true) {
        closeSaveNotice();
        QFile::remove(windowPositionPath());
        delete MainWindow1::existingInstance();
        resetGlobals();
        setRandomSource(std::make_unique<SystemRandom>(12345));
        if (withFakes)
            setPartStandIn(&fakes);
        w = MainWindow1::instance();
        startupCalls = fakes.calls;
        fakes.calls.clear();
    }
    ~MainWindowTest() override {
        SaveChanges::closePrompt();
        closeSaveNotice();
        delete MainWindow1::existingInstance();
        setPartStandIn(nullptr);
        overrideMainScreenWidth(0);
        overrideMainScreenArea(QRect());
        setRandomSource(nullptr);
        resetGlobals();
        QFile::remove(windowPositionPath());
    }

    static void closeSaveNotice() {
        if (SaveprogressWnd::isOpen())
            SaveprogressWnd::instance()->close();
        QApplication::processEvents();
    }

    // Shows the window and makes it the active one, so focus and shortcuts work.
    void showActive() {
        w->show();
        QApplication::setActiveWindow(w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }

    // Types a word as the entry field does: append it to the word list, then place it.
    void type(const QString& word, const QString& clue = QString()) {
        Globals& g = globals();
        ++g.wcnt;
        g.words(g.wcnt) = word;
        g.clues(g.wcnt) = clue;
        g.Setwords();
    }

    // Answers the save-changes prompt with a button once it is shown.
    static void answerPrompt(const QString& answer) {
        auto* poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, [poll, answer] {
            if (!SaveChanges::exists() || !SaveChanges::instance()->isVisible())
                return;
            poll->stop();
            poll->deleteLater();
            SaveChanges* p = SaveChanges::instance();
            QPushButton* b = answer == "Save" ? p->saveButton()
                             : answer == "DontSave" ? p->dontSaveButton()
                                                    : p->cancelButton();
            b->click();
        });
        poll->start(0);
    }

    QAction* item(const char* name) const { return w->menuItem(QLatin1String(name)); }
    // Chooses a menu item as the user does: the menu shows (and enables its items), then
    // the item is triggered. A disabled item does nothing.
    void choose(const char* name) const {
        w->Event_EnableMenuItems();
        item(name)->trigger();
    }

    QStringList placedRows() const {
        QStringList out;
        for (int i = 0; i < w->PlacedList()->count(); ++i)
            out << w->PlacedList()->item(i)->text();
        return out;
    }
    QStringList unusedRows() const {
        QStringList out;
        for (int i = 0; i < w->UnusedList()->count(); ++i)
            out << w->UnusedList()->item(i)->text();
        return out;
    }
    static QStringList placedWords() {
        QStringList out;
        for (int k = 1; k <= globals().totalwords; ++k)
            out << globals().list(k);
        return out;
    }
    static QStringList wordList() {
        QStringList out;
        for (int k = 1; k <= globals().wcnt; ++k)
            out << globals().words(k);
        return out;
    }

    ScriptedAlerts alerts;
    FakeParts fakes;
    QStringList startupCalls; // what the window called while it opened
    MainWindow1* w = nullptr;
};

} // namespace qv::test
