/*
 * Drives the clue find-a-word's print options window through its own controls and checks what it
 * leaves in the globals, the alerts and the record of prints. The fixture fills the word list, and
 * a test then either loads the window with open() and clicks on, or runs it modally through
 * whileShown(). OK stores the title, lays out the words, asks about missing clues or names the
 * words left out, and prints unless the user declines. The window is a single shared instance, so
 * it must be closed and its deferred delete flushed before a test opens it afresh.
 */
#include "printoptions/ui/PrintCFWnd.h"

#include "text/App.h"
#include "controls/ui/SelectAllField.h"
#include "printoptions/FindAWordOptions.h"
#include "printoptions/ui/OptionControls.h"
#include "printoptions/ui/PrintOptionsFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace qv;
using namespace qv::test;

namespace {

class ClueFindAWordOptionsTest : public PrintOptionsFixture {
protected:
    // The starting list has eight words, each with a clue, so OK has no missing clue to ask about
    // unless a test replaces the list.
    ClueFindAWordOptionsTest() {
        g.worksheet = PuzzleKind::ClueFindAWord;
        g.direction = 0;
        g.wordlisttype = 1;
        list(8, true);
    }
    ~ClueFindAWordOptionsTest() override {
        // instance() builds a window when there is none, as ControlsAsBuilt relies on, so exists()
        // is asked first to avoid making one just to close it.
        if (PrintCFWnd::exists())
            PrintCFWnd::instance(globals())->close();
        flushDeletes();
    }
    // `count` four-letter words, with clues or without.
    void list(int count, bool withClues) {
        // Entries beyond `count` keep their old text; fwcnt alone marks the end of the list, so
        // list(0, true) is an empty list even after a longer one.
        g.fwcnt = count;
        for (int i = 1; i <= count; ++i) {
            // The third letter runs fastest and the fourth steps every 26 words: 1 gives ABAA, 2
            // gives ABBA, 27 gives ABAB and 40 gives ABNB. No word repeats within the first 676.
            g.fwords(i) = QStringLiteral("AB") + QChar(u'A' + (i - 1) % 26) + QChar(u'A' + (i - 1) / 26);
            g.fclues(i) = withClues ? QStringLiteral("clue %1").arg(i) : QString();
        }
    }
    // Calls the opening handler directly instead of entering a modal loop, so the test keeps
    // control while the settings are loaded.
    PrintCFWnd* open() {
        PrintCFWnd* w = PrintCFWnd::instanceOn(mainWindow.get(), globals());
        w->Event_Open();
        return w;
    }
    // Maps to the top-level window, so the expected rectangles hold however deeply a control is
    // nested in group boxes.
    static QRect inWindow(QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }
};

TEST_F(ClueFindAWordOptionsTest, ControlsAsBuilt) {
    // Event_Open is not called here, so these are the states before any setting is loaded. That is
    // why no direction button is checked although the fixture sets a direction.
    PrintCFWnd* w = PrintCFWnd::instance(globals());
    EXPECT_EQ(w->windowTitle(), "Clue Find-A-Word Printing Options");
    EXPECT_EQ(w->size(), QSize(563, 387));
    EXPECT_TRUE(w->CrosswordClueBtn->isChecked());
    EXPECT_EQ(w->CrosswordClueBtn->text(), "Crossword Clue");
    EXPECT_EQ(w->AnagramListBtn->text(), "Anagram Wordlist");
    EXPECT_EQ(w->MysteryListBtn->text(), "Mystery Wordlist");
    EXPECT_EQ(w->ClueGBox->title(), "Clue");
    for (QRadioButton* b : {w->TwoDirectionsBtn, w->FourDirectionsBtn, w->EightDirectionsBtn})
        EXPECT_FALSE(b->isChecked());
    EXPECT_EQ(inWindow(w->CrosswordClueBtn), QRect(207, 200, 156, 20));
    EXPECT_EQ(inWindow(w->ColourBtn), QRect(44, 297, 65, 20));
    EXPECT_EQ(inWindow(w->CancelBtn), QRect(375, 345, 90, 22));
    EXPECT_EQ(w->findChild<QCheckBox*>("CheckBox3"), nullptr); // no word-list switch here
    EXPECT_EQ(w->TitleField->maxLength(), 32);
    EXPECT_EQ(w->InstructionsArea->limit(), 180);
}

// The clue kind the window opens with: a stored anagram or mystery list stays, so the
// button, the instructions and the printed block agree; anything else prints the clues.
TEST_F(ClueFindAWordOptionsTest, OpeningKeepsAStoredWordListStyle) {
    const struct {
        int stored;
        int kept;
        // A pointer to member lets the table name a button before any window exists; it is applied
        // to the new window of each pass.
        QRadioButton* PrintCFWnd::*button;
        QString instructions;
    } cases[] = {
        {1, 4, &PrintCFWnd::CrosswordClueBtn, App::kInstruct12()},
        {2, 2, &PrintCFWnd::AnagramListBtn, App::kInstruct10()},
        {3, 3, &PrintCFWnd::MysteryListBtn, App::kInstruct11()},
        {4, 4, &PrintCFWnd::CrosswordClueBtn, App::kInstruct12()},
        {5, 4, &PrintCFWnd::CrosswordClueBtn, App::kInstruct12()},
    };
    for (const auto& c : cases) {
        g.wordlisttype = c.stored;
        // Opening must replace this old text with the instructions of the clue kind. The direction
        // hint is not added yet, even with direction 2; the button clicks add it.
        g.instructions = "kept from before";
        g.direction = 2;
        PrintCFWnd* w = open();
        EXPECT_EQ(g.wordlisttype, c.kept) << c.stored;
        EXPECT_TRUE((w->*c.button)->isChecked()) << c.stored;
        EXPECT_EQ(w->InstructionsArea->toPlainText(), c.instructions) << c.stored;
        EXPECT_EQ(w->TitleField->text(), "Clue Find-A-Word Puzzle");
        EXPECT_TRUE(w->EightDirectionsBtn->isChecked());
        w->close();
        flushDeletes();
    }
}

// The stored values disagree on purpose: the border is on without the date, and the solution
// without the puzzle page. Loading through the handlers turns both partners on, in the globals as
// well as in the window. Title size 16 allows 52 characters.
TEST_F(ClueFindAWordOptionsTest, OpeningLoadsTheSwitchesThroughTheirHandlers) {
    g.lettercase = 1;
    g.flettercase = 0;
    g.printborder = true;
    g.PrintDate = false;
    g.printsolution = true;
    g.printpuzzle = false;
    g.printpuzzcolour = true;
    g.titlesize = 16;
    PrintCFWnd* w = open();
    EXPECT_EQ(w->LetterCasePopup->currentIndex(), 1);
    EXPECT_TRUE(w->BorderCheck->isChecked());
    EXPECT_TRUE(w->DateCB->isChecked());
    EXPECT_TRUE(g.PrintDate);
    EXPECT_TRUE(w->SolutionCheck->isChecked());
    EXPECT_TRUE(g.printpuzzle);
    EXPECT_TRUE(w->ColourBtn->isChecked());
    EXPECT_EQ(w->TitleField->maxLength(), 52);
    // The letter case of this kind is the crossword's.
    w->LetterCasePopup->setCurrentIndex(0);
    EXPECT_EQ(g.lettercase, 0);
    EXPECT_EQ(g.flettercase, 0);
    g.flettercase = 1;
    w->LetterCasePopup->setCurrentIndex(1);
    EXPECT_EQ(g.lettercase, 1);
    EXPECT_EQ(g.flettercase, 1);
}

TEST_F(ClueFindAWordOptionsTest, ClueKindAndDirectionButtons) {
    g.direction = 2;
    PrintCFWnd* w = open();
    // Typed text does not survive a click on a clue kind: the instructions are rebuilt from that
    // kind's text and the current direction.
    w->InstructionsArea->setPlainText("edited");
    w->MysteryListBtn->click();
    EXPECT_EQ(g.wordlisttype, 3);
    EXPECT_EQ(w->InstructionsArea->toPlainText(), App::kInstruct11() + "(Hint: 8 directions)");
    w->FourDirectionsBtn->click();
    EXPECT_EQ(g.direction, 1);
    EXPECT_EQ(w->InstructionsArea->toPlainText(), App::kInstruct11() + "(Hint: 4 directions)");
    // Changing the clue kind keeps the direction chosen before, so the hint still says 4.
    w->CrosswordClueBtn->click();
    EXPECT_EQ(g.wordlisttype, 4);
    EXPECT_EQ(w->InstructionsArea->toPlainText(), App::kInstruct12() + "(Hint: 4 directions)");
}

TEST_F(ClueFindAWordOptionsTest, MissingClueQuestionTexts) {
    EXPECT_EQ(missingClueExplanation(1), "1 clue is missing. Do you want to continue printing?");
    EXPECT_EQ(missingClueExplanation(12), "12 clue(s) are missing. Do you want to continue printing?");
    const struct {
        int words;
        bool clues;
        AlertButton answer;
        int asked;
        bool printed;
    } cases[] = {
        {12, false, AlertButton::Alternate, 1, false},
        {12, false, AlertButton::Action, 1, true},
        {1, false, AlertButton::Alternate, 1, false},
        {12, true, AlertButton::None, 0, true},
    };
    // The Action button is Continue and the Alternate button is Cancel. The last case has all its
    // clues, so no question is expected.
    for (const auto& c : cases) {
        list(c.words, c.clues);
        alerts.shown.clear();
        alerts.script.clear();
        alerts.answer(c.answer);
        printedFor.clear();
        // Zeroed so that a positive count afterwards shows the words were laid out; after Cancel
        // it has to be still zero.
        g.ftotalwords = 0;
        PrintCFWnd* w = open();
        w->TitleField->setText("Typed title");
        w->OKBtn->click();
        flushDeletes();
        EXPECT_FALSE(PrintCFWnd::exists());
        // Stops the test before alerts.shown[0] is read if the number of questions is wrong.
        ASSERT_EQ(static_cast<int>(alerts.shown.size()), c.asked);
        if (c.asked) {
            const AlertSpec& q = alerts.shown[0];
            EXPECT_EQ(q.message, "Clue Error");
            EXPECT_EQ(q.explanation, missingClueExplanation(c.words));
            EXPECT_EQ(q.actionCaption, "Continue");
            EXPECT_TRUE(q.alternateVisible);
            EXPECT_EQ(q.alternateCaption, "Cancel");
            EXPECT_FALSE(q.cancelVisible);
            EXPECT_EQ(g.misscnt, c.words);
        }
        // The typed title is stored whatever the answer, even when the print is called off.
        EXPECT_EQ(g.Puzzletitle, "Typed title");
        EXPECT_EQ(printedFor.size(), c.printed ? 1u : 0u);
        EXPECT_EQ(g.ftotalwords > 0, c.printed);
    }
}

TEST_F(ClueFindAWordOptionsTest, OkLaysOutEighteenSquareWithAtMostThirtyWords) {
    // Forty words against a limit of thirty leave ten over. All have clues, so the only alert is
    // the notice about those ten.
    list(40, true);
    PrintCFWnd* w = open();
    w->EightDirectionsBtn->click();
    w->OKBtn->click();
    flushDeletes();
    EXPECT_EQ(g.fxzone, 18);
    EXPECT_EQ(g.fyzone, 18);
    EXPECT_EQ(g.ftotalwords, 30);
    EXPECT_EQ(g.misscnt, 0);
    EXPECT_EQ(g.worksheet, PuzzleKind::ClueFindAWord);
    EXPECT_EQ(printedFor.size(), 1u);
    // The ten words past the thirtieth are named before the print starts.
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].message, "Words Left Out");
    EXPECT_TRUE(alerts.shown[0].explanation.startsWith("10 of the 40 words did not fit"))
        << alerts.shown[0].explanation.toStdString();
    // The window offers no other grid, so the notice does not ask for a larger one.
    EXPECT_TRUE(alerts.shown[0].explanation.endsWith(". Use fewer or shorter words to fit them all."))
        << alerts.shown[0].explanation.toStdString();

    // An empty list: the window closes, the alert follows and nothing prints.
    list(0, true);
    // Clears the records of the first print, so the counts below belong to the empty list alone.
    printedFor.clear();
    alerts.shown.clear();
    w = open();
    w->OKBtn->click();
    flushDeletes();
    EXPECT_TRUE(printedFor.empty());
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].message, "Printing Error");
}

// The chooser returns the current kind to the standard crossword when it closes, while the
// window is still up: OK still lays out and prints the clue find-a-word.
TEST_F(ClueFindAWordOptionsTest, OkPrintsTheKindTheWindowWasOpenedFor) {
    list(40, true);
    whileShown(
        [this] {
            // Stands in for the chooser changing the kind while the window is up. OK has to set
            // the kind back before the layout, or the thirty-word limit of this kind would not
            // show in the count.
            g.worksheet = PuzzleKind::StandardCrossword;
            PrintCFWnd::instance(globals())->OKBtn->click();
        },
        [this] { PrintCFWnd::showModal(mainWindow.get(), globals()); });
    EXPECT_EQ(g.worksheet, PuzzleKind::ClueFindAWord);
    EXPECT_EQ(g.ftotalwords, 30);
    EXPECT_EQ(printedFor.size(), 1u);
}

TEST_F(ClueFindAWordOptionsTest, CancelRestoresTheFourSwitches) {
    // Ticking the solution also turns the puzzle page on, so starting with both off makes Cancel
    // undo the side effect as well as the click.
    g.printpuzzle = false;
    g.printborder = true;
    g.printclues = true;
    g.printsolution = false;
    g.solution = 1;
    whileShown(
        [] {
            PrintCFWnd* w = PrintCFWnd::instance(globals());
            // With this environment variable set, a picture of the window is saved in the folder
            // it names; otherwise nothing is written.
            const QString keep = qEnvironmentVariable("QV_KEEP_WINDOW_PNG_DIR");
            if (!keep.isEmpty())
                w->grab().save(keep + "/PrintCFWnd.png");
            w->SolutionCheck->click();
            w->BorderCheck->click();
            w->ColourBtn->click();
            // Escape has to act as the Cancel button does, closing the window so that showModal()
            // returns.
            QTest::keyClick(w, Qt::Key_Escape);
        },
        [this] { PrintCFWnd::showModal(mainWindow.get(), globals()); });
    EXPECT_FALSE(PrintCFWnd::exists());
    EXPECT_FALSE(g.printpuzzle);
    EXPECT_TRUE(g.printborder);
    EXPECT_TRUE(g.printclues);
    EXPECT_FALSE(g.printsolution);
    // Not put back to the 1 it held before: Cancel leaves `solution` at 0.
    EXPECT_EQ(g.solution, 0);
    // The colour choice is not one of the four switches and is still on after Cancel.
    EXPECT_TRUE(g.printpuzzcolour);
    // Cancel also leaves the current kind at the standard crossword, whereas OK leaves it at the
    // clue find-a-word.
    EXPECT_EQ(g.worksheet, PuzzleKind::StandardCrossword);
    EXPECT_TRUE(printedFor.empty());
}

} // namespace
