/*
 * Drives the options window of the clue-less crossword through its real widgets, then reads the
 * shared settings in g, the recorded alerts and the recorded print jobs. A test writes its
 * settings first, because the window loads its controls from them when it opens. Option controls
 * write to g at once, while OK either lays out a word list or takes the current crossword, and
 * then prints. After clicking OK or Cancel directly, a test flushes deferred deletes before it
 * opens the window again or checks that it is gone.
 */
#include "printoptions/ui/PrintCluelessWnd.h"

#include "controls/ui/SelectAllField.h"
#include "dialogs/ui/PuzzleKindWindows.h"
#include "printoptions/ui/OptionControls.h"
#include "printoptions/ui/PrintOptionsFixture.h"
#include "text/App.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace qv;
using namespace qv::test;

namespace {

class CluelessOptionsTest : public PrintOptionsFixture {
protected:
    CluelessOptionsTest() {
        // The size 25 by 20 differs from the 15 by 15 that a word list layout gets, so a test can
        // tell whether g.xzone and g.yzone were put back.
        g.worksheet = PuzzleKind::CluelessCrossword;
        g.xzone = 25;
        g.yzone = 20;
    }
    ~CluelessOptionsTest() override {
        // A test may end with the window still open. It is closed and its deferred delete run
        // here, while the base fixture's members still exist, because a base class is destroyed
        // after this body.
        if (PrintCluelessWnd::exists())
            PrintCluelessWnd::instance(globals())->close();
        flushDeletes();
    }
    PrintCluelessWnd* open() {
        PrintCluelessWnd* w = PrintCluelessWnd::instanceOn(mainWindow.get(), globals());
        w->Event_Open();
        return w;
    }
    // A word list as the word source leaves it for a clue-less crossword made from a file.
    void wordList(const QStringList& words) {
        // With 0 here, OK lays out the word list; with 1 it takes the crossword already there.
        g.currentclueless = 0;
        g.fwcnt = static_cast<int>(words.size());
        // The list counts from 1: {"CAT", "TOE"} sets fwcnt to 2, with CAT in slot 1 and TOE in
        // slot 2.
        for (int i = 0; i < g.fwcnt; ++i)
            g.fwords(i + 1) = words[i];
    }
    static QRect inWindow(QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }
};

TEST_F(CluelessOptionsTest, ControlsOfTheWindow) {
    PrintCluelessWnd* w = open();
    EXPECT_EQ(w->windowTitle(), "Clueless Printing Options");
    EXPECT_EQ(w->size(), QSize(563, 471));
    EXPECT_EQ(inWindow(w->OKBtn), QRect(474, 431, 69, 22));
    EXPECT_EQ(inWindow(w->PuzzleGBox), QRect(21, 259, 154, 185));
    EXPECT_EQ(inWindow(w->GeniusBtn), QRect(207, 349, 119, 20));
    EXPECT_EQ(inWindow(w->MessageArea), QRect(20, 209, 523, 44));
    EXPECT_EQ(w->HintsGBox->title(), "Hints - Show...");
    EXPECT_EQ(w->LevelGBox->title(), "Level");
    EXPECT_EQ(w->GridStylePopup->count(), 4);
    EXPECT_EQ(w->MessagePrompt->text(), "Enter your Secret Message here.");
    EXPECT_EQ(w->MessageArea->limit(), 78);
    EXPECT_EQ(w->TitleField->text(), "Clueless Crossword");
}

// A level fills the instructions area with the kind's instructions and a level note, in
// the print language; what the user typed there is replaced.
TEST_F(CluelessOptionsTest, LevelNoteTexts) {
    struct Case {
        bool message;
        int level;
        QString expected;
    } cases[] = {
        {false, 4, App::kInstruct5() + " Level 4"},
        {true, 1, App::kInstruct4() + " Level 1"},
    };
    ASSERT_TRUE(App::kInstruct5().endsWith(' '));
    for (const Case& c : cases) {
        g.message = c.message;
        g.printclues = c.message;
        // Starts at another level than the one clicked, 2 before level 1 and 1 before level 4, so
        // g.level cannot pass by already holding the expected value.
        g.level = c.level == 1 ? 2 : 1;
        PrintCluelessWnd* w = open();
        w->InstructionsArea->setTextFromProgram("typed by the user");
        QRadioButton* buttons[] = {w->EasyBtn, w->MediumBtn, w->HardBtn, w->GeniusBtn};
        buttons[c.level - 1]->click();
        EXPECT_EQ(w->InstructionsArea->toPlainText(), c.expected);
        EXPECT_EQ(g.level, c.level);
        // The level note goes into the area alone; g.instructions keeps the plain text.
        EXPECT_EQ(g.instructions, c.message ? App::kInstruct4() : App::kInstruct5());
        w->CancelBtn->click();
        flushDeletes();
        g.worksheet = PuzzleKind::CluelessCrossword;
    }
    g.PrintLanguage = QStringLiteral("fr");
    g.message = false;
    g.printclues = false;
    g.level = 1;
    PrintCluelessWnd* w = open();
    w->HardBtn->click();
    EXPECT_EQ(w->InstructionsArea->toPlainText(),
              App::kInstruct5("fr") + " " + App::kLevel("fr") + " 3");
}

TEST_F(CluelessOptionsTest, OkLaysTheWordListOutAndGivesTheCrosswordItsSize) {
    wordList({"CAT", "TOE", "TEA"});
    g.level = 0;
    PrintCluelessWnd* w = open();
    w->MessageArea->setTextFromProgram("Meet\nat noon");
    w->OKBtn->click();
    flushDeletes();
    EXPECT_FALSE(PrintCluelessWnd::exists());
    // The three words share letters, so at least two should cross. The test does not insist that
    // the third finds a place.
    EXPECT_GE(g.ftotalwords, 2);
    EXPECT_EQ(g.fxzone, 15);
    EXPECT_EQ(g.fyzone, 15);
    // The 15 by 15 of the layout belongs in fxzone and fyzone; xzone and yzone must return to the
    // fixture's 25 and 20.
    EXPECT_EQ(g.xzone, 25);
    EXPECT_EQ(g.yzone, 20);
    EXPECT_EQ(g.level, 1);
    EXPECT_EQ(g.cmess, "Meet\nat noon");
    EXPECT_FALSE(g.Wordlistlines);
    EXPECT_EQ(printedFor.size(), 1u);
}

TEST_F(CluelessOptionsTest, NothingToPrintIsSaid) {
    struct Case {
        int currentclueless;
        // Three ways to have nothing to print: no words, a single word of 16 letters that cannot
        // fit a grid 15 wide, and a current crossword without words.
        QStringList words;
    } cases[] = {{0, {}}, {0, {"ABCDEFGHIJKLMNOP"}}, {1, {}}};
    for (const Case& c : cases) {
        wordList(c.words);
        // Must follow wordList(), which sets this to 0.
        g.currentclueless = c.currentclueless;
        g.ftotalwords = 0;
        g.worksheet = PuzzleKind::CluelessCrossword;
        PrintCluelessWnd* w = open();
        w->OKBtn->click();
        flushDeletes();
        EXPECT_FALSE(PrintCluelessWnd::exists());
        ASSERT_EQ(alerts.shown.size(), 1u);
        EXPECT_EQ(alerts.shown[0].message, "Printing Error");
        EXPECT_EQ(alerts.shown[0].explanation, "There is no puzzle to print yet.");
        EXPECT_TRUE(printedFor.empty());
        EXPECT_EQ(g.xzone, 25);
        alerts.shown.clear();
    }
}

TEST_F(CluelessOptionsTest, TheCurrentCrosswordIsUsedAsItIs) {
    threeWords();
    g.currentclueless = 1;
    g.ftotalwords = g.totalwords;
    PrintCluelessWnd* w = open();
    w->OKBtn->click();
    EXPECT_EQ(g.fxzone, 15);
    EXPECT_EQ(g.fyzone, 10);
    EXPECT_EQ(g.xzone, 15);
    EXPECT_EQ(printedFor.size(), 1u);
}

TEST_F(CluelessOptionsTest, AFailedLayoutIsReportedAndTheGridSizeComesBack) {
    // Throws at the first number drawn, so the layout fails while OK is still running.
    struct Failing : RandomSource {
        double next() override { throw std::runtime_error("layout failed"); }
    };
    wordList({"CAT", "TOE"});
    setRandomSource(std::make_unique<Failing>());
    PrintCluelessWnd* w = open();
    w->OKBtn->click();
    flushDeletes();
    EXPECT_EQ(g.xzone, 25);
    EXPECT_EQ(g.yzone, 20);
    // An exception is reported in alerts.plain, whereas the message that there is no puzzle is
    // recorded in alerts.shown.
    ASSERT_EQ(alerts.plain.size(), 1u);
    EXPECT_TRUE(alerts.plain[0].contains("layout failed"));
    EXPECT_TRUE(printedFor.empty());
}

TEST_F(CluelessOptionsTest, OptionsWriteAtOnceAndCancelRestoresOnlyTheSwitches) {
    g.printclues = false;
    g.printborder = false;
    g.PrintDate = true;
    PrintCluelessWnd* w = open();
    w->VowelsBtn->click();
    EXPECT_EQ(g.hints, 2);
    w->GridStylePopup->setCurrentIndex(2);
    EXPECT_EQ(g.blackouts, 2);
    w->MessageCheck->click();
    EXPECT_TRUE(g.message);
    EXPECT_FALSE(g.printclues); // the other kinds' clue lists are not the message's
    w->HardBtn->click();
    w->CancelBtn->click();
    EXPECT_EQ(g.hints, 2);
    EXPECT_EQ(g.blackouts, 2);
    EXPECT_EQ(g.level, 3);
    EXPECT_FALSE(g.printclues);
    EXPECT_EQ(g.worksheet, PuzzleKind::StandardCrossword);
    EXPECT_TRUE(g.PrintDate);
}

TEST_F(CluelessOptionsTest, NameLineFollowsTheBoxAtOk) {
    wordList({"CAT", "TOE"});
    g.printborder = false;
    g.PrintDate = true;
    PrintCluelessWnd* w = open();
    // The box opens unticked because the border is off, although PrintDate is still true. OK then
    // writes what the box shows.
    EXPECT_FALSE(w->DateCB->isChecked());
    w->OKBtn->click();
    EXPECT_FALSE(g.PrintDate);
}

// From the kind table, as a window-modal sheet; Return in the title field neither types
// nor presses OK, Escape cancels.
TEST_F(CluelessOptionsTest, ReturnInTheTitleDoesNothing) {
    ASSERT_TRUE(kindAvailable(PuzzleKind::CluelessCrossword));
    wordList({"CAT", "TOE"});
    g.printborder = true;
    bool ran = false;
    whileShown(
        [&] {
            PrintCluelessWnd* w = PrintCluelessWnd::instance(globals());
            EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(w->windowModality(), Qt::WindowModal);
            const QString keep = qEnvironmentVariable("QV_KEEP_WINDOW_PNG");
            if (!keep.isEmpty())
                w->grab().save(keep + "/clueless-options.png");
            w->TitleField->setFocus();
            const QString title = w->TitleField->text();
            QTest::keyClick(w->TitleField, Qt::Key_Return);
            QTest::keyClick(w->TitleField, Qt::Key_Enter);
            EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(w->TitleField->text(), title);
            // Unticks the border so that Escape has a change to undo; the check after closing
            // expects it to be on again.
            w->BorderCheck->click();
            QTest::keyClick(w->TitleField, Qt::Key_Escape);
            ran = true;
        },
        [&] { openKindOptions(PuzzleKind::CluelessCrossword, mainWindow.get(), globals()); });
    // Without this, the test would pass even if the steps above had never run.
    EXPECT_TRUE(ran);
    EXPECT_FALSE(PrintCluelessWnd::exists());
    EXPECT_TRUE(printedFor.empty());
    EXPECT_TRUE(g.printborder);
    EXPECT_EQ(g.worksheet, PuzzleKind::StandardCrossword);
}

} // namespace
