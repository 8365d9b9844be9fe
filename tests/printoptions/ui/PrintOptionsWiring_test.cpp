// The print options windows reached from the main window's own commands, with every part of
// the program installed as the program installs it.

#include "controls/ui/SelectAllField.h"
#include "dialogs/ui/AutoWnd.h"
#include "dictionary/ADictionary.h"
#include "dictionary/FoundWords.h"
#include "dictionary/ui/DictWnd.h"
#include "dictionary/ui/SearchWindowScript.h"
#include "documents/Workspace.h"
#include "mainwindow/ui/MainWindow.h"
#include "mainwindow/ui/MainToolbar.h"
#include "model/Globals.h"
#include "platform/Random.h"
#include "preferences/WindowPosition.h"
#include "printoptions/ui/PrintWnd.h"
#include "printoptions/ui/PrintNoPeekyWnd.h"
#include "printoptions/ui/PrintFWnd.h"
#include "printoptions/ui/PrintJumbleWnd.h"
#include "printoptions/ui/OptionControls.h"
#include "printoptions/ui/PrintClipWnd.h"
#include "printoptions/ui/PrintStarter.h"
#include "report/ui/QtPrintPlatform.h"
#include "kinds/Instruct.h"
#include "support/ScriptedAlerts.h"
#include "text/App.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace qv;
using namespace qv::test;

namespace {

// Uses the real main window where the other fixture has a plain widget, so menu items and toolbar
// tools run their own handlers. Only the print starter is replaced, by one that records the window
// it was given, so pressing OK leads to a count and not to a printout.
class PrintOptionsWiring : public ::testing::Test {
protected:
    PrintOptionsWiring() {
        QFile::remove(windowPositionPath());
        // A window left by an earlier test goes before the globals are reset, and the new one is
        // made only after the reset, the random source and the starter are in place. The saved
        // position file is removed first so that it cannot influence the new window.
        delete MainWindow::existingInstance();
        resetGlobals();
        // The fixed seed makes the random choices the same on each run.
        setRandomSource(std::make_unique<SystemRandom>(4321));
        setPrintStarter([this](QWidget* window, const PrintJob&) { printedFor.push_back(window); });
        w = MainWindow::instance();
        w->show();
        QGuiApplication::clipboard()->clear();
    }
    ~PrintOptionsWiring() override {
        // The starter's lambda holds this fixture's address, so it is dropped before the fixture
        // goes away. Closed sheets are then deleted while the main window, their parent, still
        // exists.
        setPrintStarter({});
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete MainWindow::existingInstance();
        setRandomSource(nullptr);
        resetGlobals();
        QFile::remove(windowPositionPath());
    }

    void typeWords() {
        Globals& g = globals();
        for (const char* word : {"PLANET", "ORBIT", "COMET", "MOON"}) {
            // The count is raised before the word is stored, so the words are numbered from 1 when
            // the list starts empty. Setwords runs after each addition.
            ++g.wcnt;
            g.words(g.wcnt) = QLatin1String(word);
            g.Setwords();
        }
        // Two placed words are enough for these tests, so they do not depend on all four finding a
        // place in the grid.
        ASSERT_GE(g.totalwords, 2);
    }

    QAction* item(const char* name) const { return w->menuItem(QLatin1String(name)); }
    // Chooses a menu item as the user does, once `act` is set to run in the sheet it opens.
    void chooseWhileShown(const std::function<void()>& choice, const std::function<void()>& act) {
        // The timer is queued before the choice because the choice blocks in the sheet's modal
        // loop, and that loop is what fires the timer. The menu items are refreshed in between,
        // since triggering a disabled QAction does nothing.
        QTimer::singleShot(0, act);
        w->Event_EnableMenuItems();
        choice();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    ScriptedAlerts alerts;
    std::vector<QWidget*> printedFor;
    Workspace files;
    MainWindow* w = nullptr;
};

TEST_F(PrintOptionsWiring, FilePrintAndThePrintToolOpenTheSheetOnTheMainWindow) {
    typeWords();
    Globals& g = globals();
    w->Event_EnableMenuItems();
    EXPECT_TRUE(item("FilePrint")->isEnabled());
    EXPECT_TRUE(w->toolbar()->item("printtool")->isEnabled());

    struct Case {
        const char* label;
        std::function<void()> choose;
        bool ok;
    } cases[] = {
        {"File > Print", [&] { item("FilePrint")->trigger(); }, true},
        {"print tool", [&] { w->Toolbar12_Action("printtool"); }, false},
    };
    for (const Case& c : cases) {
        // Another kind and a stale title are planted on each pass, so the checks in the sheet hold
        // only if the command itself replaces both.
        g.worksheet = PuzzleKind::CircleFindAWord;
        g.loadpuzzle = 0;
        g.Puzzletitle = "Left over";
        bool shown = false;
        chooseWhileShown(c.choose, [&] {
            // A failed ASSERT leaves only this lambda, not the test, so the outcome is also
            // carried out through shown and checked after the sheet has closed.
            ASSERT_TRUE(PrintWnd::exists()) << c.label;
            PrintWnd* p = PrintWnd::instance(globals());
            shown = p->isVisible();
            EXPECT_EQ(p->parentWidget(), w);
            EXPECT_EQ(p->windowModality(), Qt::WindowModal);
            // The standard crossword with its default texts.
            EXPECT_EQ(g.worksheet, PuzzleKind::StandardCrossword);
            EXPECT_EQ(p->TitleField->text(), "Crossword Puzzle");
            (c.ok ? p->OKBtn : p->CancelBtn)->click();
        });
        EXPECT_TRUE(shown) << c.label;
        EXPECT_FALSE(PrintWnd::exists());
        EXPECT_EQ(printedFor.size(), c.ok ? 1u : 0u) << c.label;
        if (c.ok) {
            // The report is started for the main window and not for the options sheet, which is
            // closing at that point.
            EXPECT_EQ(printedFor[0], w);
        }
        printedFor.clear();
    }

    // A puzzle read from a file keeps its own texts.
    g.loadpuzzle = 1;
    g.Puzzletitle = "From the file";
    chooseWhileShown([&] { item("FilePrint")->trigger(); },
                     [&] {
                         EXPECT_EQ(PrintWnd::instance(globals())->TitleField->text(), "From the file");
                         PrintWnd::instance(globals())->CancelBtn->click();
                     });
}

// File > Print Preview and its tool show the crossword's sheets over the main window, the
// crossword made ready as File > Print makes it, and print nothing by themselves.
TEST_F(PrintOptionsWiring, PrintPreviewShowsTheCrosswordsSheetsOverTheMainWindow) {
    typeWords();
    Globals& g = globals();
    w->Event_EnableMenuItems();
    EXPECT_TRUE(item("FilePrintPreview")->isEnabled());
    EXPECT_EQ(item("FilePrintPreview")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+P")));
    EXPECT_TRUE(w->toolbar()->item("previewtool")->isEnabled());
    // The dialog runner is static and outlives the test, while the lambda installed below refers
    // to locals of one loop pass. The destructor takes it out again on any way out of the test.
    struct Restore {
        ~Restore() { QtPrintPlatform::setDialogRunner(nullptr); }
    } restore;
    struct Case {
        const char* label;
        std::function<void()> choose;
    } cases[] = {
        {"File > Print Preview", [&] { item("FilePrintPreview")->trigger(); }},
        {"preview tool", [&] { w->Toolbar12_Action("previewtool"); }},
    };
    for (const Case& c : cases) {
        g.worksheet = PuzzleKind::None;
        g.loadpuzzle = 0;
        g.Puzzletitle = "Left over";
        // Both sheets are switched on, which is where the expected page count of 2 comes from.
        g.printpuzzle = true;
        g.printsolution = true;
        QWidget* over = nullptr;
        int pages = 0;
        QtPrintPlatform::setDialogRunner([&](QDialog& d) {
            EXPECT_NE(qobject_cast<QPrintPreviewDialog*>(&d), nullptr) << c.label;
            over = d.parentWidget();
            if (auto* preview = d.findChild<QPrintPreviewWidget*>()) {
                // The runner never shows the dialog, so the preview has to be told to lay out its
                // pages before they can be counted.
                preview->updatePreview();
                pages = preview->pageCount();
            }
            return false;
        });
        // Called directly and not through chooseWhileShown, because the runner stands in for the
        // modal loop and no callback has to be queued.
        c.choose();
        EXPECT_EQ(over, w) << c.label;
        EXPECT_EQ(pages, 2) << c.label; // the puzzle sheet and the answer sheet
        EXPECT_EQ(g.worksheet, PuzzleKind::StandardCrossword) << c.label;
        EXPECT_EQ(g.Puzzletitle, "Crossword Puzzle") << c.label;
        EXPECT_TRUE(printedFor.empty()) << c.label;
    }
}

// File > Print after another kind was printed from the same words: a new crossword starts
// with the crossword's own instructions, a crossword read from a file with its own texts.
TEST_F(PrintOptionsWiring, FilePrintAfterAnotherKindShowsTheCrosswordsOwnTexts) {
    typeWords();
    Globals& g = globals();
    // With loadpuzzle at 0 the default texts are expected, with 1 the saved ones. The saved texts
    // are set on both passes, so the first also shows that a new crossword ignores them.
    const struct {
        int loadpuzzle;
        const char* title;
        QString instructions;
    } cases[] = {{0, "Crossword Puzzle", App::kInstruct(QString())}, {1, "Read title", QStringLiteral("Read instructions")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.loadpuzzle);
        g.loadpuzzle = c.loadpuzzle;
        g.savepuzzletitle = QStringLiteral("Read title");
        g.saveinstructions = QStringLiteral("Read instructions");
        // A word jumble printed since, with instructions typed for it.
        g.worksheet = PuzzleKind::WordJumble;
        g.wordlisttype = 5;
        // Instruct runs for the jumble first and the instructions are then overwritten, so the
        // globals hold text belonging to another kind when File > Print is chosen.
        Instruct(globals());
        g.instructions = QStringLiteral("Typed for the jumble");
        chooseWhileShown([&] { item("FilePrint")->trigger(); },
                         [&] {
                             ASSERT_TRUE(PrintWnd::exists());
                             EXPECT_EQ(PrintWnd::instance(globals())->TitleField->text(), c.title);
                             EXPECT_EQ(PrintWnd::instance(globals())->InstructionsArea->toPlainText(), c.instructions);
                             PrintWnd::instance(globals())->OKBtn->click();
                         });
        // After OK the globals must hold the text the sheet showed, with nothing left of the
        // jumble's.
        EXPECT_EQ(g.instructions, c.instructions);
        EXPECT_EQ(printedFor.size(), 1u);
        printedFor.clear();
    }
}

// Words the dictionary search hands over open the print options of the current kind on the
// main window once the search window has closed: the auto-create window's Dictionary button
// opens the search and then the options window the taken words ask for.
TEST_F(PrintOptionsWiring, FoundWordsOpenTheKindsOptionsOnTheMainWindow) {
    Globals& g = globals();
    g.tempwc = {QStringLiteral("COMET : icy body"), QStringLiteral("MOON : satellite"),
                QStringLiteral("ORBIT : path"), QStringLiteral("PLANET : wanderer")};
    g.myDictionary = std::make_shared<ADictionary>(globals(), QStringLiteral("test"));
    const QStringList found{QStringLiteral("COMET"), QStringLiteral("MOON"), QStringLiteral("ORBIT"),
                            QStringLiteral("PLANET")};
    struct Case {
        PuzzleKind kind;
        // Checks exists() before instance(), because asking for the instance of a closed window
        // would build one and make it look open.
        std::function<QDialog*()> shown; // the kind's options window when it is open
    } cases[] = {
        {PuzzleKind::FindAWord, [] { return PrintFWnd::exists() ? PrintFWnd::instance(globals()) : nullptr; }},
        {PuzzleKind::WordJumble, [] { return PrintJumbleWnd::exists() ? PrintJumbleWnd::instance(globals()) : nullptr; }},
        {PuzzleKind::NoPeekyCrossword,
         [] { return PrintNoPeekyWnd::exists() ? PrintNoPeekyWnd::instance(globals()) : nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(kindCode(c.kind));
        g.worksheet = c.kind;
        g.MaxWords = static_cast<int>(found.size());
        // Emptied so that a title found later can only have been set on the way to the options
        // window.
        g.Puzzletitle.clear();
        bool used = false;
        // Starts at the failing value, as used and shown do, so a pass in which the options window
        // never appears cannot succeed.
        bool searchOpenWithOptions = true;
        QDialog* shown = nullptr;
        // In the search window: the found list, then Use.
        useWordsInTheSearchWindow(found, true, used);
        // Then the options window, once it shows.
        auto* poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, [&, poll] {
            QDialog* options = c.shown();
            if (!options || !options->isVisible())
                return;
            poll->stop();
            // The timer is deleted later and not here, because this code is running inside its own
            // signal. Stopping it first keeps it from firing again while the window is being
            // rejected.
            poll->deleteLater();
            shown = options;
            searchOpenWithOptions = DictWnd::existing() != nullptr;
            EXPECT_EQ(shown->parentWidget(), w);
            // The kind's own texts are in place before its window opens, and the wait pointer
            // of taking the words is gone from it.
            EXPECT_FALSE(g.Puzzletitle.isEmpty());
            EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
            shown->reject();
        });
        poll->start(0);
        // Returns with the auto-create window still open, so its Dictionary button can be pressed
        // from here. The queued script and the polling timer then act inside the loops that the
        // click starts.
        AutoWnd::showSheet(w, globals(), files, *w, *w);
        ASSERT_NE(AutoWnd::existing(), nullptr);
        AutoWnd::existing()->DictBtn()->click();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // If the options window never showed, the timer is still alive and refers to locals of
        // this pass, so it is removed here. Otherwise the callback has already arranged its
        // deletion, and a second delete would be an error. From here on shown is only compared
        // with null, as its window has been closed.
        if (!shown) {
            poll->stop();
            delete poll;
        }
        EXPECT_TRUE(used);
        EXPECT_FALSE(searchOpenWithOptions);
        EXPECT_NE(shown, nullptr);
        EXPECT_EQ(g.worksheet, c.kind);
        EXPECT_EQ(c.shown(), nullptr);
    }
    g.myDictionary.reset();
}

TEST_F(PrintOptionsWiring, CopyCommandsPutThePictureOnTheClipboardAndKeepTheNumberSize) {
    typeWords();
    Globals& g = globals();
    g.numbersize = 6;
    // At "x1" this grid gives a crossword of 21 * 12 + 15 = 267 by 21 * 9 + 15 = 204. The solution
    // opens at scale 2 and comes out at 515 by 420 whatever the grid.
    g.xzone = 12;
    g.yzone = 9;
    w->Event_EnableMenuItems();
    EXPECT_TRUE(item("EditCopyCrossword")->isEnabled());
    EXPECT_TRUE(item("EditCopySolution")->isEnabled());

    struct Case {
        const char* command;
        std::function<void(PrintClipWnd*)> act;
        // A default QSize is invalid, which is how the Cancel and close rows say that the
        // clipboard must stay empty.
        QSize picture; // none: nothing copied
    } cases[] = {
        {"EditCopyCrossword",
         [](PrintClipWnd* p) {
             p->SizeBtn1->click();
             p->OKBtn->click();
         },
         QSize(21 * 12 + 15, 21 * 9 + 15)},
        {"EditCopySolution", [](PrintClipWnd* p) { p->OKBtn->click(); }, QSize(515, 420)},
        {"EditCopyCrossword", [](PrintClipWnd* p) { p->CancelBtn->click(); }, QSize()},
        {"EditCopySolution", [](PrintClipWnd* p) { p->close(); }, QSize()},
    };
    for (const Case& c : cases) {
        // Emptied on each pass, or the picture copied by an earlier row would still be there when
        // the cancelled rows are checked.
        QGuiApplication::clipboard()->clear();
        int sizeWhileOpen = 0;
        chooseWhileShown([&] { item(c.command)->trigger(); },
                         [&] {
                             ASSERT_TRUE(PrintClipWnd::exists()) << c.command;
                             PrintClipWnd* p = PrintClipWnd::instance(globals());
                             EXPECT_EQ(p->parentWidget(), w);
                             EXPECT_EQ(p->windowModality(), Qt::WindowModal);
                             // Read while the sheet is open, because the 10 is only temporary: it
                             // replaces the user's 6 for the length of the command and is gone
                             // again once the choice returns.
                             sizeWhileOpen = g.numbersize;
                             c.act(p);
                         });
        EXPECT_FALSE(PrintClipWnd::exists());
        EXPECT_EQ(sizeWhileOpen, 10) << c.command;
        // The user's size is back however the window ended.
        EXPECT_EQ(g.numbersize, 6) << c.command;
        const QImage copied = QGuiApplication::clipboard()->image();
        if (c.picture.isValid()) {
            EXPECT_EQ(copied.size(), c.picture) << c.command;
        } else {
            EXPECT_TRUE(copied.isNull()) << c.command;
        }
    }
    EXPECT_TRUE(printedFor.empty());
}

} // namespace
