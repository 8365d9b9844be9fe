/*
 * Checks the options window of the communicative crossword, where two boxes choose the answer sets
 * to print and OK stores that choice as one number. The fixture fetches the kind's default texts,
 * then builds the window and loads it from g, so settings have to be in place before open() is
 * called. Tests change the widgets and read back g, the alerts and the print jobs. Cancel also
 * switches g.worksheet to the standard crossword, so a test that opens the window again after it
 * must first set the kind anew.
 */
#include "printoptions/ui/PrintCommWnd.h"

#include "controls/ui/SelectAllField.h"
#include "dialogs/ui/PuzzleKindWindows.h"
#include "printoptions/ui/OptionControls.h"
#include "printoptions/ui/PrintOptionsFixture.h"
#include "kinds/Instruct.h"
#include "text/App.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace qv;
using namespace qv::test;

namespace {

class CommunicativeOptionsTest : public PrintOptionsFixture {
protected:
    CommunicativeOptionsTest() {
        g.worksheet = PuzzleKind::CommunicativeCrossword;
        threeWords();
    }
    ~CommunicativeOptionsTest() override {
        if (PrintCommWnd::exists())
            PrintCommWnd::instance(globals())->close();
        flushDeletes();
    }
    // Built and loaded as its openers show it, after the kind's default texts.
    PrintCommWnd* open() {
        // Has to run before the window loads, since the title and instructions fields show what
        // this leaves in g. Instructions stored earlier are replaced by the kind's own.
        Instruct(globals());
        PrintCommWnd* w = PrintCommWnd::instanceOn(mainWindow.get(), globals());
        w->Event_Open();
        return w;
    }
    static QRect inWindow(QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }
};

TEST_F(CommunicativeOptionsTest, ControlsOfTheWindow) {
    PrintCommWnd* w = open();
    EXPECT_EQ(w->windowTitle(), "Printing Options");
    EXPECT_EQ(w->size(), QSize(564, 368));
    EXPECT_EQ(inWindow(w->OKBtn), QRect(475, 326, 69, 22));
    EXPECT_EQ(inWindow(w->CancelBtn), QRect(373, 326, 90, 22));
    EXPECT_EQ(inWindow(w->GridStylePopup), QRect(31, 212, 127, 22));
    EXPECT_EQ(inWindow(w->AcrossAnswersCheck), QRect(377, 212, 146, 20));
    EXPECT_EQ(inWindow(w->DownAnswersCheck), QRect(377, 243, 146, 20));
    EXPECT_EQ(inWindow(w->DateCB), QRect(40, 243, 127, 20));
    EXPECT_EQ(w->PuzzleGBox->title(), "Puzzle");
    ASSERT_EQ(w->GridStylePopup->count(), 2);
    EXPECT_EQ(w->GridStylePopup->itemText(1), "Plain - No Grid");
    EXPECT_EQ(w->AcrossAnswersCheck->text(), "Across Answers");
    EXPECT_EQ(w->DownAnswersCheck->text(), "Down Answers");
    EXPECT_TRUE(w->AcrossAnswersCheck->isChecked());
    EXPECT_TRUE(w->DownAnswersCheck->isChecked());
    EXPECT_EQ(w->DateCB->toolTip(), "Put NAME on the top of the printout");
    EXPECT_TRUE(w->OKBtn->isDefault());
    EXPECT_EQ(w->TitleField->text(), "Communicative Crossword Puzzle");
    EXPECT_EQ(g.wordlisttype, 1);
}

TEST_F(CommunicativeOptionsTest, AnswerSetsFromTheTwoBoxes) {
    struct Case {
        bool across, down;
        int expected;
    } cases[] = {{true, true, 3}, {true, false, 1}, {false, true, 2}};
    for (const Case& c : cases) {
        // The across answers count 1 and the down answers 2, so both boxes give 1 + 2 = 3.
        // Starting from 0, a value no case expects, shows that OK wrote the result.
        g.Communicative = 0;
        PrintCommWnd* w = open();
        w->AcrossAnswersCheck->setChecked(c.across);
        w->DownAnswersCheck->setChecked(c.down);
        w->OKBtn->click();
        flushDeletes();
        EXPECT_EQ(g.Communicative, c.expected);
        EXPECT_FALSE(PrintCommWnd::exists());
        ASSERT_EQ(printedFor.size(), 1u);
        // Jobs add up over the loop, so the list is emptied for the next case to find exactly one.
        printedFor.clear();
    }
    EXPECT_TRUE(alerts.shown.empty());
}

// Neither answer set would print a sheet without a grid: OK says so and the window stays.
TEST_F(CommunicativeOptionsTest, NoAnswerSetIsRefused) {
    // A stored 2 that is still 2 after the refusal shows that OK wrote nothing before it stopped.
    g.Communicative = 2;
    PrintCommWnd* w = open();
    w->AcrossAnswersCheck->setChecked(false);
    w->DownAnswersCheck->setChecked(false);
    w->OKBtn->click();
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].message, "Printing Error");
    EXPECT_TRUE(PrintCommWnd::exists());
    EXPECT_TRUE(printedFor.empty());
    EXPECT_EQ(g.Communicative, 2);
    // The same window goes on after the alert: with one box ticked again, the next OK prints.
    w->DownAnswersCheck->setChecked(true);
    w->OKBtn->click();
    EXPECT_EQ(g.Communicative, 2);
    EXPECT_EQ(printedFor.size(), 1u);
}

// "Plain - No Grid" is style 3 for every reader, and shows again at the next opening.
TEST_F(CommunicativeOptionsTest, PlainNoGridIsStyleThree) {
    g.blackouts = 0;
    PrintCommWnd* w = open();
    w->GridStylePopup->setCurrentIndex(1);
    // The pop-up has two rows, so its row number is not the style number: row 1 stands for style 3
    // and row 0 for style 0.
    EXPECT_EQ(g.blackouts, 3);
    w->CancelBtn->click();
    flushDeletes();
    EXPECT_EQ(g.blackouts, 3);
    EXPECT_EQ(g.worksheet, PuzzleKind::StandardCrossword);
    g.worksheet = PuzzleKind::CommunicativeCrossword;
    w = open();
    EXPECT_EQ(w->GridStylePopup->currentIndex(), 1);
    w->GridStylePopup->setCurrentIndex(0);
    EXPECT_EQ(g.blackouts, 0);
    w->CancelBtn->click();
    flushDeletes();
    // A style this window has no row for prints as the drop shadow the window shows; Cancel
    // gives it back.
    g.blackouts = 1;
    g.worksheet = PuzzleKind::CommunicativeCrossword;
    w = open();
    EXPECT_EQ(w->GridStylePopup->currentIndex(), 0);
    // Opening itself replaces the stored 1 with 0. Since the user chose nothing, Cancel brings
    // back 1, unlike the 3 picked by hand above, which outlives Cancel.
    EXPECT_EQ(g.blackouts, 0);
    w->CancelBtn->click();
    flushDeletes();
    EXPECT_EQ(g.blackouts, 1);
}

TEST_F(CommunicativeOptionsTest, InstructionsInThePrintLanguage) {
    g.PrintLanguage = QStringLiteral("de");
    g.instructions = QStringLiteral("From a file");
    // If the German and English texts were equal, the checks below could not tell which language
    // was used.
    ASSERT_NE(App::kInstruct3(QStringLiteral("de")), App::kInstruct3()); // the window speaks English
    PrintCommWnd* w = open();
    EXPECT_EQ(g.instructions, App::kInstruct3(QStringLiteral("de")));
    EXPECT_EQ(w->InstructionsArea->toPlainText(), App::kInstruct3(QStringLiteral("de")));
    w->InstructionsArea->setTextFromProgram(QStringLiteral("Ask your\npartner"));
    w->OKBtn->click();
    // The line break typed in the area becomes a space when OK stores the text.
    EXPECT_EQ(g.instructions, "Ask your partner");
}

// OK takes the name line from the box the user sees, ticked or not.
TEST_F(CommunicativeOptionsTest, NameLineFollowsTheBoxAtOk) {
    for (bool ticked : {true, false}) {
        // Starts as the opposite of the expected value, so the check after OK passes only if OK or
        // the box has written it.
        g.PrintDate = !ticked;
        g.printborder = false;
        PrintCommWnd* w = open();
        EXPECT_FALSE(w->DateCB->isChecked());
        if (ticked)
            w->DateCB->setChecked(true);
        w->OKBtn->click();
        flushDeletes();
        EXPECT_EQ(g.PrintDate, ticked);
    }
}

TEST_F(CommunicativeOptionsTest, TitleLimitAndCancelRestoresTheSwitches) {
    g.titlesize = 20;
    g.printsolution = false;
    g.printpuzzle = false;
    PrintCommWnd* w = open();
    EXPECT_EQ(w->TitleField->maxLength(), 44);
    // At title size 20 the field holds up to 44 characters, yet OK refuses these 41. The field's
    // limit and the limit OK applies are separate checks.
    w->TitleField->setText(QString(41, u'T'));
    w->OKBtn->click();
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].message, "Heading Size Error");
    EXPECT_TRUE(printedFor.empty());
    // Ticking the solution turns on the puzzle page as well, so Cancel has two switches to put
    // back.
    w->SolutionCheck->click();
    EXPECT_TRUE(g.printsolution);
    EXPECT_TRUE(g.printpuzzle);
    w->ColourBtn->click();
    w->CancelBtn->click();
    EXPECT_FALSE(g.printsolution);
    EXPECT_FALSE(g.printpuzzle);
    EXPECT_TRUE(g.printpuzzcolour); // kept
    EXPECT_EQ(g.worksheet, PuzzleKind::StandardCrossword);
}

// The chooser and the Puzzles menu reach the window through the kind table; Return prints.
TEST_F(CommunicativeOptionsTest, OpenedFromTheKindTable) {
    ASSERT_TRUE(kindAvailable(PuzzleKind::CommunicativeCrossword));
    bool ran = false;
    whileShown(
        [&] {
            PrintCommWnd* w = PrintCommWnd::instance(globals());
            EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(w->windowModality(), Qt::WindowModal);
            const QString keep = qEnvironmentVariable("QV_KEEP_WINDOW_PNG");
            if (!keep.isEmpty())
                w->grab().save(keep + "/communicative-options.png");
            w->TitleField->setFocus();
            // Return in this title field presses the default button, OK, so the window closes and
            // a job is recorded.
            QTest::keyClick(w->TitleField, Qt::Key_Return);
            ran = true;
        },
        [&] { openKindOptions(PuzzleKind::CommunicativeCrossword, mainWindow.get(), globals()); });
    EXPECT_TRUE(ran);
    EXPECT_FALSE(PrintCommWnd::exists());
    EXPECT_EQ(printedFor.size(), 1u);
    // Both answer boxes open ticked and were not touched, which gives 3.
    EXPECT_EQ(g.Communicative, 3);
    EXPECT_EQ(g.worksheet, PuzzleKind::CommunicativeCrossword);
}

} // namespace
