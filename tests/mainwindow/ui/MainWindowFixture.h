#pragma once

#include "host/ui/SaveprogressWnd.h"
#include "dialogs/ui/SaveChanges.h"
#include "mainwindow/ui/MainWindow.h"
#include "host/ui/Menu.h"
#include "mainwindow/ui/ProgramParts.h"
#include "mainwindow/ui/MainToolbar.h"
#include "model/Globals.h"
#include "platform/Random.h"
#include "platform/ui/ResizeKit.h"
#include "preferences/WindowPosition.h"
#include "support/ScriptedAlerts.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace qv::test {

// Stands in for the parts of the program that are not built into the main window: every
// entry point it stands for records its name when called instead of opening a window or a
// file dialog. SaveFW writes (clearing the unsaved-changes flag) unless `saveWrites` is
// false, in which case it behaves as a cancelled save dialog. A test lets a part's real
// entry point run by taking its name out of `standsFor`.
struct FakeParts : ProgramParts {
    FakeParts() : ProgramParts(globals()) {}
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

    // Whether the stand-in takes the call to `entry` (and records it).
    bool take(const char* entry) {
        const QString name = QLatin1String(entry);
        if (!standsFor.contains(name))
            return false;
        record(name);
        return true;
    }

    // A taken save writes, or is cancelled, as `saveWrites` says.
    bool takenSave() {
        if (!saveWrites) {
            if (MainWindow* w = MainWindow::existingInstance())
                w->setSavecancel(true);
            return false;
        }
        globals().gsavecrossword = false;
        globals().srego = false;
        return true;
    }

    void Instruct() override { if (!take("Instruct")) ProgramParts::Instruct(); }
    void fillletters() override { if (!take("fillletters")) ProgramParts::fillletters(); }
    void newfw() override { if (!take("newfw")) ProgramParts::newfw(); }
    void LoadFW() override { if (!take("LoadFW")) ProgramParts::LoadFW(); }
    void OpenFW(const QString& file) override { if (!take("OpenFW")) ProgramParts::OpenFW(file); }
    void ImportOpenFormat(const QString& file) override {
        if (!take("ImportOpenFormat")) ProgramParts::ImportOpenFormat(file);
    }
    bool SaveFW() override { return take("SaveFW") ? takenSave() : ProgramParts::SaveFW(); }
    // A taken save answers written.
    bool SaveFWAs() override { return take("SaveFWAs") || ProgramParts::SaveFWAs(); }
    bool SavePQV2() override { return take("SavePQV2") || ProgramParts::SavePQV2(); }
    void LoadQVOld() override { if (!take("LoadQVOld")) ProgramParts::LoadQVOld(); }
    void ClipboardImport() override { if (!take("ClipboardImport")) ProgramParts::ClipboardImport(); }
    // A taken read asks for no preview.
    std::optional<int> LoadWordClue() override {
        return take("LoadWordClue") ? std::nullopt : ProgramParts::LoadWordClue();
    }
    void ExportWordClueList(int separator) override {
        if (!take("ExportWordClueList")) ProgramParts::ExportWordClueList(separator);
    }
    void ExportList() override { if (!take("ExportList")) ProgramParts::ExportList(); }
    void ExportFormattedClues() override {
        if (!take("ExportFormattedClues")) ProgramParts::ExportFormattedClues();
    }
    void PrintClipboardClues() override { if (!take("PrintClipboardClues")) ProgramParts::PrintClipboardClues(); }
    void showClueEntry() override { if (!take("showClueEntry")) ProgramParts::showClueEntry(); }
    void Launchlist(const QString& file) override { if (!take("Launchlist")) ProgramParts::Launchlist(file); }
    void showPrintWnd(QWidget* window) override { if (!take("showPrintWnd")) ProgramParts::showPrintWnd(window); }
    void showPrintClipWnd(QWidget* window) override {
        if (!take("showPrintClipWnd")) ProgramParts::showPrintClipWnd(window);
    }
    void showPrintHTMLWnd(int htmltype, QWidget* window) override {
        if (!take("showPrintHTMLWnd")) ProgramParts::showPrintHTMLWnd(htmltype, window);
    }
    void showAutoWnd(QWidget* parent, Window& window, DocumentRoutines& documents) override {
        if (!take("showAutoWnd")) ProgramParts::showAutoWnd(parent, window, documents);
    }
    // The mode the word-list editor was last asked to open in.
    std::optional<WordListEditorMode> editorMode;
    void showCreateWnd(QWidget* parent, Window& window, WordListEditorMode mode) override {
        editorMode = mode;
        if (!take("showCreateWnd")) ProgramParts::showCreateWnd(parent, window, mode);
    }
    void showMenuWnd(QWidget* parent, Window& window, DocumentRoutines& documents) override {
        if (!take("showMenuWnd")) ProgramParts::showMenuWnd(parent, window, documents);
    }
    void showSetSizeWnd(QWidget* parent, Window& window) override {
        if (!take("showSetSizeWnd")) ProgramParts::showSetSizeWnd(parent, window);
    }
    void showManualWnd(QWidget* parent, Window& window) override {
        if (!take("showManualWnd")) ProgramParts::showManualWnd(parent, window);
    }
    void showShapeWnd(QWidget* parent, Window& window, DocumentRoutines& documents) override {
        if (!take("showShapeWnd")) ProgramParts::showShapeWnd(parent, window, documents);
    }
    void Clearshape(QWidget* parent, Window& window, DocumentRoutines& documents) override {
        if (!take("Clearshape")) ProgramParts::Clearshape(parent, window, documents);
    }
    void LaunchShape(QWidget* parent, Window& window, DocumentRoutines& documents, const QString& file) override {
        if (!take("LaunchShape")) ProgramParts::LaunchShape(parent, window, documents, file);
    }
    void showDictExtraWordsWnd(QWidget* parent, Window& window) override {
        if (!take("showDictExtraWordsWnd")) ProgramParts::showDictExtraWordsWnd(parent, window);
    }
    void showImportPreview(QWidget* parent, Window& window, DocumentRoutines& documents, int separator) override {
        if (!take("showImportPreview")) ProgramParts::showImportPreview(parent, window, documents, separator);
    }
    void showPreferenceWnd(QWidget* parent, Window& window) override {
        if (!take("showPreferenceWnd")) ProgramParts::showPreferenceWnd(parent, window);
    }
};

// A fresh main window on fresh shared state, with scripted alerts and a fixed random
// source. With `withFakes` the fakes stand in for the other parts until the test ends; without,
// they stand in for none, and the window opens with every part of the program, as the
// program opens it. Either way the fakes hold the session's files and web page choices the
// window and its parts share.
class MainWindowTest : public ::testing::Test {
protected:
    explicit MainWindowTest(bool withFakes = true) {
        closeSaveNotice();
        QFile::remove(windowPositionPath());
        delete MainWindow::existingInstance();
        resetGlobals();
        setRandomSource(std::make_unique<SystemRandom>(12345));
        if (!withFakes)
            fakes.standsFor.clear();
        w = MainWindow::instance(fakes);
        startupCalls = fakes.calls;
        fakes.calls.clear();
    }
    ~MainWindowTest() override {
        SaveChanges::closePrompt();
        closeSaveNotice();
        delete MainWindow::existingInstance();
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

    // Six placed words with clues, and the word games' copy of them: every window a command
    // opens has words to show.
    void typeSixWords() {
        Globals& g = globals();
        const QStringList words{"PLANET", "ORBIT", "COMET", "MOON", "STAR", "ROCKET"};
        for (const QString& word : words)
            type(word, "A clue for " + word);
        for (int k = 1; k <= words.size(); ++k) {
            g.fwords(k) = g.flist(k) = words[k - 1];
            g.fclues(k) = "A clue for " + words[k - 1];
        }
        g.fwcnt = g.ftotalwords = static_cast<int>(words.size());
    }

    // Runs `open`, hands each window it shows (not the main window, a pop-up list or a tip) to
    // `check` and closes it; returns the windows' titles, empty when none showed in 5 s.
    QStringList checkWindowsOpenedBy(const std::function<void(QWidget*)>& check, const std::function<void()>& open) {
        QStringList checked;
        QTimer poll;
        poll.setInterval(0);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (top == w || !top->isVisible() || top->windowType() == Qt::Popup || top->windowType() == Qt::ToolTip)
                    continue;
                checked << top->windowTitle();
                check(top);
                top->close();
                // A prompt that waits for an answer takes Escape as Cancel.
                if (top->isVisible())
                    QTest::keyClick(top, Qt::Key_Escape);
            }
        });
        poll.start();
        open();
        QElapsedTimer waited;
        waited.start();
        while (checked.isEmpty() && waited.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        poll.stop();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return checked;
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
    Workspace& files = fakes.workspace;
    WebExportOptions& web = fakes.webPages;
    QStringList startupCalls; // what the window called while it opened
    MainWindow* w = nullptr;
};

} // namespace qv::test
