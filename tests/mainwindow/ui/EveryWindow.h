#pragma once

// Every window a teacher can open, opened the way the teacher opens it, for the checks that
// hold for all of them: each fits a small screen, each can be read on a dark desktop, each is
// named for a screen reader and can be worked by keys.

#include "mainwindow/ui/MainWindowFixture.h"

#include "dialogs/ui/CurrentWnd.h"
#include "dialogs/ui/PuzzleKindWindows.h"
#include "dictionary/ui/DictExtraWordsWnd.h"
#include "dictionary/ui/DictWnd.h"
#include "host/ui/SaveprogressWnd.h"
#include "kinds/PuzzleKinds.h"
#include "platform/ui/MessageBoxPresenter.h"
#include "platform/ui/QtColourChooser.h"
#include "platform/ui/QtFileDialogs.h"
#include "printoptions/ui/PrintStarter.h"
#include "report/ui/QtPrintPlatform.h"
#include "support/ScriptedFileDialogs.h"
#include "text/App.h"
#include "webexport/WebExport.h"
#include "webexport/ui/WebExportCommands.h"
#include "wordlists/ui/DeleteWnd.h"

#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>

#include <functional>
#include <vector>

namespace qv::test {

struct WindowOpener {
    QString name;
    std::function<void()> open;
    bool system = false; // a dialog of the desktop's (file, print, colour), not the program's own
};

class EveryWindowTest : public MainWindowTest {
protected:
    EveryWindowTest() : MainWindowTest(false) {
        setPrintStarter([](QWidget*, const PrintJob&) {});
        openWithSixWords();
    }

    // A new main window on fresh state, as it opens on the screen as it now stands.
    void reopenMainWindow() {
        delete MainWindow::existingInstance();
        resetGlobals();
        w = MainWindow::instance(fakes);
        openWithSixWords();
    }
    ~EveryWindowTest() override { setPrintStarter({}); }

    void openWithSixWords() {
        showActive();
        typeSixWords();
        w->rebuildGridPicture();
    }

    // A word list for File > Import to read.
    QString listFile() {
        const QString path = folder.filePath(QStringLiteral("list.txt"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("tea\tHot drink\ncat\tA pet\n");
        return path;
    }

    // Every window of the program: its own, and the system's (alerts, file, print and colour
    // dialogs) as the program shows them. The main window is not among them.
    std::vector<WindowOpener> everyWindow() {
        Globals& g = globals();
        std::vector<WindowOpener> all = {
            {"Preferences", [this] { w->menuItem("Preferences")->trigger(); }},
            {"About", [this] { w->menuItem("AppleAbout")->trigger(); }},
            {"Manual Placement", [this] { choose("EditManualMode"); }},
            {"Kind chooser", [this] { choose("PuzzlesStandard"); }},
            {"Current puzzle", [this] { CurrentWnd::showFor(w, globals(), files, *w, *w); }},
            {"Auto-Create", [this] { choose("OptionsAutoCreate"); }},
            {"Create Word List", [this] { choose("OptionsCreateWordlist"); }},
            {"Edit Word List", [this] { choose("OptionsEditWordlist"); }},
            {"Clue entry", [this] { choose("OptionsEnterClues"); }},
            {"Shape", [this] { choose("OptionsAddShape"); }},
            {"Grid size", [this] { choose("EditSize"); }},
            {"Copy crossword", [this] { choose("EditCopyCrossword"); }},
            {"Web page", [this] { exportWebPage(globals(), web, files, kStaticWebPage, w); }},
            {"Save changes", [this] { SaveChanges::ask(w); }},
            {"Delete word", [] { DeleteWnd::instance()->ask(globals()); }},
            {"Save notice", [this] { SaveprogressWnd::showNotice(w); }},
            {"Dictionary search", [this] { DictWnd::showModal(w, globals(), files, *w, *w); }},
            {"Dictionary extra words", [this] { DictExtraWordsWnd::showModal(w, globals(), files, *w); }},
            {"Import preview",
             [this, &g] {
                 // Saved, so the import asks nothing before it reads the file.
                 g.gsavecrossword = false;
                 dialogs.choose(listFile());
                 choose("FileImportWordClue");
             }},
            {"Alert",
             [] {
                 AlertSpec spec;
                 spec.message = App::kErrorAlert();
                 spec.explanation = App::kErrorAlert7();
                 spec.actionCaption = App::kApply();
                 spec.cancelVisible = true;
                 spec.cancelCaption = App::kCancel();
                 MessageBoxPresenter().showAlert(spec);
             }},
            {"Open file", [] { QtFileDialogs().chooseOpenFile({}); }, true},
            {"Colour", [] { QtColourChooser().chooseColour(App::kColour(), Qt::blue); }, true},
            {"Print", [] { QtPrintPlatform().openJob(true); }, true},
            {"Page setup", [this] { QtPrintPlatform().showPageSetup(w); }, true},
        };
        for (const PuzzleKindDescriptor& kind : puzzleKindDescriptors())
            if (const KindOptionsWindow open = kindOptionsWindow(kind.kind))
                all.push_back({QString::fromLatin1(kind.name), [&g, open, k = kind.kind, this] {
                                   g.worksheet = k;
                                   open(w, g);
                               }});
        return all;
    }

    // The program's own windows: those whose captions, names and buttons it chooses.
    std::vector<WindowOpener> programWindows() {
        std::vector<WindowOpener> own;
        for (WindowOpener& o : everyWindow())
            if (!o.system)
                own.push_back(std::move(o));
        return own;
    }

    // Opens every window in turn and hands each to `check`; an opener that shows no window fails.
    void forEveryWindow(const std::function<void(const QString& name, QWidget* window)>& check) {
        for (const WindowOpener& o : everyWindow()) {
            SCOPED_TRACE(o.name.toStdString());
            const QStringList shown = checkWindowsOpenedBy(
                [&](QWidget* top) {
                    EXPECT_TRUE(QTest::qWaitForWindowExposed(top));
                    check(o.name, top);
                    keepPicture(o.name, top);
                },
                o.open);
            EXPECT_FALSE(shown.isEmpty()) << "no window opened";
        }
    }

    // With QV_WINDOW_PICTURES naming a folder (scripts/window-pictures.sh sets it), the screen as
    // it shows each window is kept there as a PNG, named after the check (with the desktop it
    // runs on), the screen and the window.
    static void keepPicture(const QString& name, QWidget* top) {
        const QString folder = qEnvironmentVariable("QV_WINDOW_PICTURES");
        if (folder.isEmpty())
            return;
        QTest::qWait(300);
        QScreen* screen = top->screen();
        const QSize size = screen->size() * screen->devicePixelRatio();
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        const QString suite = QString::fromLatin1(test->test_suite_name()).section(u'/', -1);
        const QString desktop = QString::fromLatin1(test->name()).section(u'/', 1);
        QString file = QStringLiteral("%1%2-%3x%4-%5.png")
                           .arg(suite, desktop.isEmpty() ? QString() : u'-' + desktop)
                           .arg(size.width())
                           .arg(size.height())
                           .arg(name);
        file.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9.-]+")), QStringLiteral("_"));
        EXPECT_TRUE(screen->grabWindow(0).save(QDir(folder).filePath(file)));
    }

    QTemporaryDir folder;
    ScriptedFileDialogs dialogs; // answers the file dialogs a window asks for
};

} // namespace qv::test
