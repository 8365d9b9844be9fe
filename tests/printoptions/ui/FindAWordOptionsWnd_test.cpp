/*
 * Runs the same checks over two option windows, a plain one and a circle one, mostly by looping a
 * flag over both and branching where they differ. A test sets the shared settings in g, opens the
 * window, works its controls as a user would, then reads g, the recorded prints and the recorded
 * alerts. Settings have to be in place before the opening, because the opening reads some and
 * overwrites others. Each window is a single instance reached through static calls, so a round
 * closes it and flushes pending deletions before the next one opens.
 */
#include "printoptions/ui/FindAWordOptionsWnd.h"
#include "printoptions/ui/PrintFWnd.h"
#include "printoptions/ui/PrintCircleWnd.h"

#include "text/App.h"
#include "controls/ui/SelectAllField.h"
#include "printoptions/ui/OptionControls.h"
#include "printoptions/ui/PrintOptionsFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace qv;
using namespace qv::test;

namespace {

// The find-a-word and circle find-a-word windows, opened on a stand-in main window with a
// list of words in the second data set.
class FindAWordOptionsTest : public PrintOptionsFixture {
protected:
    // The word list counts from 1, so the five words fill slots 1 to 5 and fwcnt has to match.
    // Tests that depend on other values set them again inside their loops, since g keeps what an
    // earlier round left.
    FindAWordOptionsTest() {
        const QStringList ws = {"APPLE", "PEAR", "PLUM", "CHERRY", "GRAPE"};
        for (int i = 0; i < ws.size(); ++i)
            g.fwords(i + 1) = ws[i];
        g.fwcnt = static_cast<int>(ws.size());
        g.direction = 0;
        g.wordlisttype = 1;
        g.printclues = true;
        g.printborder = false;
        g.printsolution = false;
    }
    // Asks exists() first because instance() would otherwise build a new window just to close it.
    // This also cleans up after an ASSERT that leaves a test early with its window still open.
    ~FindAWordOptionsTest() override {
        if (PrintFWnd::exists())
            PrintFWnd::instance(globals())->close();
        if (PrintCircleWnd::exists())
            PrintCircleWnd::instance(globals())->close();
        flushDeletes();
    }
    // Sets the puzzle kind before the window is fetched, then calls the opening handler by hand,
    // so the window is filled from g without a modal loop. The cast gives both branches of the
    // conditional one common pointer type.
    FindAWordOptionsWnd* open(bool circle) {
        g.worksheet = circle ? PuzzleKind::CircleFindAWord : PuzzleKind::FindAWord;
        FindAWordOptionsWnd* w = circle ? static_cast<FindAWordOptionsWnd*>(PrintCircleWnd::instanceOn(mainWindow.get(), globals()))
                                        : PrintFWnd::instanceOn(mainWindow.get(), globals());
        w->Event_Open();
        return w;
    }
    static bool exists(bool circle) { return circle ? PrintCircleWnd::exists() : PrintFWnd::exists(); }
    // Maps through the top-level window because a control inside a group box reports its position
    // relative to that box, not to the window.
    static QRect inWindow(QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }
    QString hint(const char* n) const { return QStringLiteral("(Hint: %1 directions)").arg(QLatin1String(n)); }
};

TEST_F(FindAWordOptionsTest, ControlsAsBuilt) {
    for (bool circle : {false, true}) {
        // Takes the window without running Event_Open, so these are the values it is built with.
        // That is why the word list box is expected unticked although the fixture sets printclues
        // to true.
        FindAWordOptionsWnd* w = circle ? static_cast<FindAWordOptionsWnd*>(PrintCircleWnd::instance(globals()))
                                        : PrintFWnd::instance(globals());
        EXPECT_EQ(w->windowTitle(), circle ? "Printing Options" : "Find-A-Word Printing Options");
        // The circle window is 21 pixels taller (410 against 389), and its OK and Cancel buttons
        // sit 21 pixels lower (368 against 347).
        EXPECT_EQ(w->size(), QSize(563, circle ? 410 : 389));
        EXPECT_EQ(w->LetterCasePopup->count(), 2);
        EXPECT_EQ(w->LetterCasePopup->itemText(0), "Lowercase");
        EXPECT_EQ(w->LetterCasePopup->itemText(1), "Uppercase");
        EXPECT_EQ(w->LetterCasePopup->currentIndex(), 0);
        EXPECT_TRUE(w->PlainListBtn->isChecked());
        for (QRadioButton* b : {w->TwoDirectionsBtn, w->FourDirectionsBtn, w->EightDirectionsBtn})
            EXPECT_FALSE(b->isChecked());
        for (QCheckBox* b : {w->WordListCheck, w->BorderCheck, w->SolutionCheck, w->ColourBtn, w->DateCB})
            EXPECT_FALSE(b->isChecked());
        EXPECT_EQ(w->WordListCheck->text(), "Wordlist");
        EXPECT_EQ(w->WordListGBox->title(), "Wordlist");
        EXPECT_EQ(w->DirectionGBox->title(), "Word Direction");
        EXPECT_EQ(w->PuzzleGBox->title(), "Puzzle");
        EXPECT_EQ(w->EightDirectionsBtn->text(), "8 Directions");
        EXPECT_EQ(w->TitleField->maxLength(), 32);
        EXPECT_EQ(w->InstructionsArea->limit(), 180);
        EXPECT_TRUE(w->OKBtn->isDefault());
        EXPECT_EQ(w->DateCB->toolTip(), "Put NAME on the top of the printout");
        EXPECT_EQ(inWindow(w->OKBtn), QRect(474, circle ? 368 : 347, 69, 22));
        EXPECT_EQ(inWindow(w->CancelBtn), QRect(374, circle ? 368 : 347, 90, 22));
        EXPECT_EQ(inWindow(w->DateCB), circle ? QRect(44, 331, 114, 22) : QRect(42, 329, 112, 20));
        EXPECT_EQ(inWindow(w->MysteryListBtn), QRect(225, 265, 104, 20));
        if (!circle) {
            auto* f = static_cast<PrintFWnd*>(w);
            // The row number plus 6 gives the grid size: row 19 across is 25, and the 15 rows down
            // run from 6 to 20. The layout test below picks its sizes by these rows.
            EXPECT_EQ(f->HorzPopupMenu2->count(), 20);
            EXPECT_EQ(f->HorzPopupMenu2->itemText(19), "25");
            EXPECT_EQ(f->VertPopupMenu2->count(), 15);
            EXPECT_EQ(f->VertPopupMenu2->itemText(0), "6");
            EXPECT_EQ(f->HorzPopupMenu2->currentText(), "20");
            EXPECT_EQ(f->VertPopupMenu2->currentText(), "20");
            EXPECT_EQ(f->AcrossLabel->text(), "Across");
            EXPECT_EQ(inWindow(f->VertPopupMenu2), QRect(482, 308, 60, 22));
        }
        // The circle window has no size popups at all, so the lookup by object name must find
        // nothing there.
        EXPECT_EQ(w->findChild<QComboBox*>("HorzPopupMenu2") != nullptr, !circle);
        w->close();
        flushDeletes();
        EXPECT_FALSE(exists(circle));
    }
}

TEST_F(FindAWordOptionsTest, TitleLimitFollowsTheTitleSize) {
    // Pairs of title size and the longest title allowed: smaller type leaves room for more
    // characters. Size 99 matches none of the other entries and gets the limit of 32.
    const std::pair<int, int> cases[] = {{32, 32}, {28, 36}, {20, 44}, {16, 52}, {99, 32}};
    for (bool circle : {false, true}) {
        for (const auto& [size, limit] : cases) {
            g.titlesize = size;
            FindAWordOptionsWnd* w = open(circle);
            EXPECT_EQ(w->TitleField->maxLength(), limit) << size;
            w->close();
            flushDeletes();
        }
    }
}

// What the opening shows and writes, for both windows.
TEST_F(FindAWordOptionsTest, OpeningState) {
    for (bool circle : {false, true}) {
        // Most of these values are the opposite of what the opening should leave, so a setting it
        // fails to write shows up. PrintDate, for instance, goes in false and must come out true.
        g.Puzzletitle = "An earlier title";
        g.direction = 2;
        g.wordlisttype = 4; // left by the clue find-a-word
        g.printborder = true;
        g.PrintDate = false;
        g.printfooter = false;
        g.printsolution = true;
        g.printpuzzle = false;
        g.solution = 1;
        g.printpuzzcolour = false;
        g.printcolour = true;
        // The two letter case settings differ on purpose, so the row shown tells which one the
        // window reads.
        g.lettercase = 0;
        g.flettercase = 1;
        FindAWordOptionsWnd* w = open(circle);
        EXPECT_EQ(w->TitleField->text(), circle ? "Circle Find-A-Word Puzzle" : "Find-A-Word Puzzle");
        // The clue find-a-word's crossword-clue style has no button here: the window opens
        // with the plain list it prints, and that list's instructions.
        EXPECT_EQ(w->InstructionsArea->toPlainText(), App::kInstruct9() + hint("8"));
        EXPECT_TRUE(w->EightDirectionsBtn->isChecked());
        EXPECT_TRUE(w->PlainListBtn->isChecked());
        EXPECT_EQ(g.wordlisttype, 1);
        EXPECT_TRUE(w->BorderCheck->isChecked());
        EXPECT_TRUE(w->DateCB->isChecked());
        EXPECT_TRUE(g.PrintDate);
        // The circle's border carries its footer on its own sheet only (see the print); the
        // footer switch of the other kinds stays as it was.
        EXPECT_FALSE(g.printfooter);
        EXPECT_TRUE(w->SolutionCheck->isChecked());
        EXPECT_TRUE(g.printpuzzle);
        EXPECT_EQ(g.solution, 0);
        EXPECT_TRUE(w->WordListCheck->isChecked());
        EXPECT_FALSE(w->ColourBtn->isChecked());
        // The circle's rings follow the unticked box; the find-a-word has no rings.
        EXPECT_EQ(g.printcolour, !circle);
        // The find-a-word shows the sheet's letter case, the circle the crossword's.
        EXPECT_EQ(w->LetterCasePopup->currentIndex(), circle ? 0 : 1);
        EXPECT_EQ(g.flettercase, 1);
        EXPECT_EQ(w->oldx, false);
        EXPECT_EQ(w->olds, true);
        w->close();
        flushDeletes();
    }
}

TEST_F(FindAWordOptionsTest, StyleAndDirectionButtonsRebuildTheInstructions) {
    for (bool circle : {false, true}) {
        g.direction = 2;
        g.wordlisttype = 1;
        FindAWordOptionsWnd* w = open(circle);
        // Typed text is there to be lost: the next style or direction click replaces the whole
        // field with the default for the chosen style.
        w->InstructionsArea->setPlainText("typed by the user");
        w->AnagramListBtn->click();
        EXPECT_EQ(g.wordlisttype, 2);
        EXPECT_TRUE(w->EightDirectionsBtn->isChecked());
        // A style click leaves the direction at 8 in both windows, but only the plain one adds the
        // hint again. In the circle window the hint returns with the next direction click.
        EXPECT_EQ(w->InstructionsArea->toPlainText(), App::kInstruct10() + (circle ? QString() : hint("8")));
        w->FourDirectionsBtn->click();
        EXPECT_EQ(g.direction, 1);
        EXPECT_TRUE(w->AnagramListBtn->isChecked());
        EXPECT_EQ(w->InstructionsArea->toPlainText(), App::kInstruct10() + hint("4"));
        w->FourDirectionsBtn->click(); // pressing it again adds no second hint
        EXPECT_EQ(w->InstructionsArea->toPlainText(), App::kInstruct10() + hint("4"));
        w->close();
        flushDeletes();
    }
}

TEST_F(FindAWordOptionsTest, SwitchesWriteTheirSettingsAtOnce) {
    for (bool circle : {false, true}) {
        g.printcolour = false;
        g.printpuzzcolour = false;
        g.printborder = false;
        g.printfooter = true;
        g.printsolution = false;
        FindAWordOptionsWnd* w = open(circle);
        w->ColourBtn->click();
        EXPECT_TRUE(g.printpuzzcolour);
        // Both windows write printpuzzcolour, but only the circle carries the tick over to
        // printcolour.
        EXPECT_EQ(g.printcolour, circle);
        w->BorderCheck->click();
        EXPECT_TRUE(g.printborder);
        w->BorderCheck->click();
        EXPECT_FALSE(g.printborder);
        EXPECT_TRUE(g.printfooter);
        // Cleared after the opening, which sets it to true itself, so that only the click on the
        // solution box can turn it back on. Unticking the box later leaves it on.
        g.printpuzzle = false;
        w->SolutionCheck->click();
        EXPECT_TRUE(g.printsolution);
        EXPECT_TRUE(g.printpuzzle);
        w->SolutionCheck->click();
        EXPECT_FALSE(g.printsolution);
        EXPECT_TRUE(g.printpuzzle);
        // A combo box signals only a real change of row, so it is moved to row 1 before the step
        // to row 0 that is being tested. Both settings are then put at 1 by hand to show which of
        // them that step writes: the circle writes both, the plain window only flettercase.
        w->LetterCasePopup->setCurrentIndex(1);
        g.lettercase = 1;
        g.flettercase = 1;
        w->LetterCasePopup->setCurrentIndex(0);
        EXPECT_EQ(g.flettercase, 0);
        EXPECT_EQ(g.lettercase, circle ? 0 : 1);
        w->close();
        flushDeletes();
    }
}

// OK: the grid size, title, instructions and style; the layout; the print through the report.
TEST_F(FindAWordOptionsTest, OkLaysTheWordsOutAndPrints) {
    // A row of -1 leaves the popups alone. Rows 19 and 14 give 25 by 20, and rows 0 and 0 give 6
    // by 6. The third case expects 20 by 20 straight after the 6 by 6 one, so a window does not
    // reopen at the last size used. The circle's grid is fixed at 20 by 8.
    const struct {
        bool circle;
        int horzRow, vertRow;
        int columns, rows;
    } cases[] = {{false, 19, 14, 25, 20}, {false, 0, 0, 6, 6}, {false, -1, -1, 20, 20}, {true, -1, -1, 20, 8}};
    for (const auto& c : cases) {
        printedFor.clear();
        g.wordlisttype = 1;
        g.direction = 0;
        FindAWordOptionsWnd* w = open(c.circle);
        // The cast gives null for the circle window, which skips the popups it does not have.
        if (auto* f = dynamic_cast<PrintFWnd*>(w); f && c.horzRow >= 0) {
            f->HorzPopupMenu2->setCurrentIndex(c.horzRow);
            f->VertPopupMenu2->setCurrentIndex(c.vertRow);
        }
        w->TitleField->setText("My search");
        // Typed before the two button clicks, so OK must store the rebuilt default with its hint
        // and not this text.
        w->InstructionsArea->setPlainText("Line one\nline two");
        w->MysteryListBtn->click();
        w->EightDirectionsBtn->click();
        w->OKBtn->click();
        flushDeletes();
        EXPECT_FALSE(exists(c.circle));
        EXPECT_EQ(g.fxzone, c.columns);
        EXPECT_EQ(g.fyzone, c.rows);
        EXPECT_EQ(g.Puzzletitle, "My search");
        EXPECT_EQ(g.instructions, App::kInstruct11() + hint("8"));
        EXPECT_EQ(g.wordlisttype, 3);
        EXPECT_GT(g.ftotalwords, 0);
        EXPECT_EQ(g.worksheet, c.circle ? PuzzleKind::CircleFindAWord : PuzzleKind::FindAWord);
        // Has to be an ASSERT, because the next line reads element 0 and would run past the end of
        // an empty list.
        ASSERT_EQ(printedFor.size(), 1u);
        EXPECT_EQ(printedFor[0], mainWindow.get());
    }
    // Typed line breaks become blanks.
    FindAWordOptionsWnd* w = open(false);
    // No button is pressed after typing this time, so OK takes the text as it stands and adds no
    // direction hint.
    w->InstructionsArea->setPlainText("Line one\nline two");
    w->OKBtn->click();
    EXPECT_EQ(g.instructions, "Line one line two");
}

TEST_F(FindAWordOptionsTest, OkWithNothingPlacedSaysSoAndPrintsNothing) {
    for (bool circle : {false, true}) {
        printedFor.clear();
        alerts.shown.clear();
        // A count of 1 keeps the words still stored in slots 2 to 5 out of the layout.
        g.fwcnt = 1;
        g.fwords(1) = QString(22, u'X'); // longer than either side of the grid
        FindAWordOptionsWnd* w = open(circle);
        w->OKBtn->click();
        flushDeletes();
        // The window closes even though nothing is printed, and the puzzle kind stays as it was,
        // just as after a successful OK.
        EXPECT_FALSE(exists(circle));
        EXPECT_TRUE(printedFor.empty());
        ASSERT_EQ(alerts.shown.size(), 1u);
        EXPECT_EQ(alerts.shown[0].message, "Printing Error");
        EXPECT_EQ(alerts.shown[0].explanation, "There is no puzzle to print yet.");
        EXPECT_FALSE(alerts.shown[0].cancelVisible);
        EXPECT_EQ(g.worksheet, circle ? PuzzleKind::CircleFindAWord : PuzzleKind::FindAWord);
    }
}

// Cancel restores the puzzle, border, word list and solution switches to their values at opening.
// The colour tick and the direction are written at once and survive it, and the puzzle kind goes
// back to the standard crossword.
TEST_F(FindAWordOptionsTest, CancelPutsBackTheFourSwitchesOnly) {
    for (bool circle : {false, true}) {
        g.printpuzzle = true;
        g.printborder = false;
        g.printclues = true;
        g.printsolution = false;
        g.printpuzzcolour = false;
        FindAWordOptionsWnd* w = open(circle);
        w->BorderCheck->click();
        w->WordListCheck->click();
        w->SolutionCheck->click();
        w->ColourBtn->click();
        w->FourDirectionsBtn->click();
        w->CancelBtn->click();
        flushDeletes();
        EXPECT_FALSE(exists(circle));
        EXPECT_TRUE(g.printpuzzle);
        EXPECT_FALSE(g.printborder);
        EXPECT_TRUE(g.printclues);
        EXPECT_FALSE(g.printsolution);
        EXPECT_TRUE(g.printpuzzcolour);
        EXPECT_EQ(g.direction, 1);
        EXPECT_EQ(g.worksheet, PuzzleKind::StandardCrossword);
        EXPECT_TRUE(printedFor.empty());
    }
}

TEST_F(FindAWordOptionsTest, ShownModallyEscapeCancels) {
    for (bool circle : {false, true}) {
        // Set by hand because this test goes through showModal and not through the open helper,
        // which would otherwise do it.
        g.worksheet = circle ? PuzzleKind::CircleFindAWord : PuzzleKind::FindAWord;
        // The first function acts on the window that the second one brings up, so it has to run
        // while showModal is still in progress. Its Escape key is what ends the modal window.
        whileShown(
            [circle] {
                QWidget* w = circle ? static_cast<QWidget*>(PrintCircleWnd::instance(globals())) : PrintFWnd::instance(globals());
                // Setting this environment variable saves a picture of each window into that
                // folder. The folder must already exist, since saving does not create it and the
                // result is not checked.
                const QString keep = qEnvironmentVariable("QV_KEEP_WINDOW_PNG_DIR");
                if (!keep.isEmpty())
                    w->grab().save(keep + (circle ? "/PrintCircleWnd.png" : "/PrintFWnd.png"));
                QTest::keyClick(w, Qt::Key_Escape);
            },
            [this, circle] {
                if (circle)
                    PrintCircleWnd::showModal(mainWindow.get(), globals());
                else
                    PrintFWnd::showModal(mainWindow.get(), globals());
            });
        // There is no flush here, unlike in the other tests: the window must already be gone when
        // whileShown returns.
        EXPECT_FALSE(exists(circle));
        EXPECT_EQ(g.worksheet, PuzzleKind::StandardCrossword);
    }
}

} // namespace
