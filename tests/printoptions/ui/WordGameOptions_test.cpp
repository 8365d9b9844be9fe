/*
 * Opens the jumble, cartoon and word match option windows on a small word list and checks what
 * they read from and write to the shared globals `g`. A test sets the kind and switches in `g`,
 * calls `open()`, works the real controls, then looks at `g`, at the alerts shown and at the
 * recorded print requests. The order matters, because a window loads its controls while opening
 * and a later change to `g` does not move them. OK leads to a print request or an alert, while
 * Cancel returns the kind to the standard crossword. Windows are closed and their deletion flushed
 * between passes, so that the next one loads afresh.
 */
#include "printoptions/ui/CartoonJumbleWnd.h"
#include "printoptions/ui/PrintJumbleWnd.h"
#include "printoptions/ui/PrintScramWnd.h"

#include "controls/ui/SelectAllField.h"
#include "printoptions/ui/OptionControls.h"
#include "printoptions/ui/PrintOptionsFixture.h"
#include "support/ScriptedFileDialogs.h"
#include "support/TwoHalfLimitCases.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace qv;
using namespace qv::test;

namespace {

// Names a window, not a puzzle kind: one window serves several kinds. The tests open Jumble for
// codes 8, 9 and 12, and Scram for 11, 13 and 15, so a test that needs another kind than
// `kindOf()` gives must set `g.worksheet` itself.
enum class Wnd { Jumble, Cartoon, Scram };

// Shared setup for the tests below: a default word list, one way to open each of the three
// windows, and lookups for buttons that are declared on the concrete window classes rather than
// reached through their common base.
class WordGameOptionsTest : public PrintOptionsFixture {
protected:
    WordGameOptionsTest() {
        g.lettercase = 1;
        // CAT can be the secret word here: ACE gives C and A, TOT gives T. Only CAT and ACE have
        // clues, and the four words without one are what makes the word match window ask before it
        // prints.
        setList({{"CAT", "A pet"}, {"ACE", "Top card"}, {"TOT", ""}, {"XC", ""}, {"AX", ""}, {"BX", ""}});
    }
    // A failed ASSERT leaves a test early with its window still open, so teardown closes whichever
    // of the three remain. Otherwise the next test could meet a window loaded from old settings.
    ~WordGameOptionsTest() override {
        // The casts give the braced list a single element type, which the range-for needs in order
        // to deduce it. Windows that do not exist become null entries and are skipped.
        for (QWidget* w : {static_cast<QWidget*>(PrintJumbleWnd::exists() ? PrintJumbleWnd::instance(globals()) : nullptr),
                           static_cast<QWidget*>(CartoonJumbleWnd::exists() ? CartoonJumbleWnd::instance(globals()) : nullptr),
                           static_cast<QWidget*>(PrintScramWnd::exists() ? PrintScramWnd::instance(globals()) : nullptr)})
            if (w)
                w->close();
        flushDeletes();
    }

    // Replaces the find-a-word list and its clues. Both arrays are filled from index 1, and
    // `ftotalwords` ends as the number of pairs, so an empty list gives 0.
    void setList(const std::vector<std::pair<QString, QString>>& words) {
        // Clearing first keeps words of a longer earlier list from staying behind a shorter new
        // one.
        g.flist.setAll(QString());
        g.fclues.setAll(QString());
        int k = 0;
        for (const auto& [w, c] : words) {
            // The increment happens here and the clue line reuses the same `k`, so the two lines
            // must keep their order: the first pair lands at index 1 in both arrays.
            g.flist(++k) = w;
            g.fclues(k) = c;
        }
        g.ftotalwords = k;
    }

    // The window of `which`, built on the main window stand-in and loaded as when it opens.
    WordGameOptionsWnd* open(Wnd which) {
        WordGameOptionsWnd* w = nullptr;
        switch (which) {
        case Wnd::Jumble:
            w = PrintJumbleWnd::instanceOn(mainWindow.get(), globals());
            break;
        case Wnd::Cartoon:
            w = CartoonJumbleWnd::instanceOn(mainWindow.get(), globals());
            break;
        case Wnd::Scram:
            w = PrintScramWnd::instanceOn(mainWindow.get(), globals());
            break;
        }
        // Loading happens in this call, so the kind, the word list and the switches must be in `g`
        // before `open()` is called.
        w->Event_Open();
        return w;
    }
    static bool exists(Wnd which) {
        switch (which) {
        case Wnd::Jumble:
            return PrintJumbleWnd::exists();
        case Wnd::Cartoon:
            return CartoonJumbleWnd::exists();
        case Wnd::Scram:
            return PrintScramWnd::exists();
        }
        // Reached only for a value outside the enum; the cases above return for all three windows.
        return false;
    }
    // One representative kind code for each window: 8 for Jumble, 10 for Cartoon, 11 for Scram.
    static int kindOf(Wnd which) { return which == Wnd::Jumble ? 8 : which == Wnd::Cartoon ? 10 : 11; }
    // Tries the concrete types in turn, as `qobject_cast` gives null for a window of another
    // class. The last cast is used without a null check, so `w` must be one of the three windows.
    static QPushButton* cancelOf(WordGameOptionsWnd* w) {
        if (auto* j = qobject_cast<PrintJumbleWnd*>(w))
            return j->CancelBtn;
        if (auto* c = qobject_cast<CartoonJumbleWnd*>(w))
            return c->CancelBtn;
        return qobject_cast<PrintScramWnd*>(w)->CancelBtn;
    }
    // Works like `cancelOf()` and has the same precondition.
    static QPushButton* okOf(WordGameOptionsWnd* w) {
        if (auto* j = qobject_cast<PrintJumbleWnd*>(w))
            return j->OKBtn;
        if (auto* c = qobject_cast<CartoonJumbleWnd*>(w))
            return c->OKBtn;
        return qobject_cast<PrintScramWnd*>(w)->OKBtn;
    }

    // Stands in for the file dialogs: `choose()` sets the path the next dialog returns, and
    // `opened` records what each dialog was asked for.
    ScriptedFileDialogs dialogs;
};

// Presets values that differ from what the handlers write, then opens the window. A changed global
// therefore proves that a handler ran, and not merely that a control was drawn in the right state.
TEST_F(WordGameOptionsTest, OpeningLoadsTheSwitchesThroughTheirHandlers) {
    const struct {
        bool border, solution, colour, solutionClue;
        int lettercase;
    } cases[] = {
        {true, true, true, true, 1},
        {false, false, false, false, 0},
        {true, false, false, true, 0},
    };
    for (Wnd which : {Wnd::Jumble, Wnd::Cartoon, Wnd::Scram}) {
        for (const auto& c : cases) {
            g.worksheet = kindFromCode(kindOf(which));
            g.printborder = c.border;
            g.printsolution = c.solution;
            g.printpuzzcolour = c.colour;
            g.printjumblesolclue = c.solutionClue;
            g.lettercase = c.lettercase;
            // 7 is no row of the letter case pop-up, so finding it afterwards shows that the
            // pop-up's handler did not run.
            g.flettercase = 7;
            g.PrintDate = false;
            g.printpuzzle = false;
            g.solution = 1;
            // The border flag only picks between two title sizes here. Size 16 must allow 52
            // characters in the title field and size 33 only 32.
            g.titlesize = c.border ? 16 : 33;
            WordGameOptionsWnd* w = open(which);
            const std::string at = std::to_string(static_cast<int>(which)) + "/" + std::to_string(c.border);
            EXPECT_EQ(w->BorderCheck->isChecked(), c.border) << at;
            // The date box follows the border switch rather than its own global: `PrintDate` was
            // preset to false, yet with the border on both the box and the global end up true.
            EXPECT_EQ(w->DateCB->isChecked(), c.border) << at;
            EXPECT_EQ(g.PrintDate, c.border) << at; // the Name box's handler ran
            EXPECT_EQ(w->SolutionCheck->isChecked(), c.solution) << at;
            EXPECT_EQ(g.printpuzzle, c.solution) << at; // ticking Solution prints the puzzle too
            // The preset 1 survives when Solution stays off; ticking the box writes 0.
            EXPECT_EQ(g.solution, c.solution ? 0 : 1) << at;
            EXPECT_EQ(w->ColourBtn->isChecked(), c.colour) << at;
            EXPECT_EQ(w->SolutionClueCheck->isChecked(), c.solutionClue) << at;
            EXPECT_EQ(w->LetterCasePopup->currentIndex(), c.lettercase) << at;
            EXPECT_EQ(w->TitleField->maxLength(), c.border ? 52 : 32) << at;
            // The pop-up's handler runs only when the row changes: the jumble layouts start on
            // upper case, the word match window on lower case.
            const int layoutRow = which == Wnd::Scram ? 0 : 1;
            // With case 0 the word match window is already on row 0 and 7 stays, while a jumble
            // window moves from row 1 to row 0 and writes 0. With case 1 it is the other way
            // round.
            EXPECT_EQ(g.flettercase, c.lettercase == layoutRow ? 7 : c.lettercase) << at;
            w->close();
            flushDeletes();
            EXPECT_FALSE(exists(which));
        }
    }
}

TEST_F(WordGameOptionsTest, CancelRulesOfTheThreeWindows) {
    // Jumble windows keep every change; the word match window puts the four page switches back.
    for (Wnd which : {Wnd::Jumble, Wnd::Cartoon, Wnd::Scram}) {
        // Set again on each pass, because Cancel leaves the kind at the standard crossword.
        g.worksheet = kindFromCode(kindOf(which));
        g.printborder = true;
        g.printsolution = false;
        g.printpuzzle = false;
        g.printclues = true;
        g.printpuzzcolour = false;
        WordGameOptionsWnd* w = open(which);
        w->BorderCheck->click();  // border off
        w->SolutionCheck->click();  // solution on, puzzle on
        w->ColourBtn->click();  // colour on
        // Written straight to the global while the window is open. The word match window must
        // still bring back true, so it has to have noted the value when it opened.
        g.printclues = false;
        cancelOf(w)->click();
        flushDeletes();
        const bool restores = which == Wnd::Scram;
        const std::string at = std::to_string(static_cast<int>(which));
        EXPECT_FALSE(exists(which)) << at;
        EXPECT_EQ(g.worksheet, PuzzleKind::StandardCrossword) << at;
        // The border was on before opening and clicked off, so true means restored. For the
        // solution and puzzle switches it is the reverse: they began false and were turned on, so
        // false means restored.
        EXPECT_EQ(g.printborder, restores) << at;
        EXPECT_EQ(g.printsolution, !restores) << at;
        EXPECT_EQ(g.printpuzzle, !restores) << at;
        EXPECT_EQ(g.printclues, restores) << at;
        EXPECT_TRUE(g.printpuzzcolour) << at;  // never restored
        EXPECT_EQ(g.solution, 0) << at;
        EXPECT_TRUE(printedFor.empty());
    }
}

TEST_F(WordGameOptionsTest, JumbleWordChoiceTestAndOk) {
    for (Wnd which : {Wnd::Jumble, Wnd::Cartoon}) {
        g.worksheet = kindFromCode(kindOf(which));
        // The jumble and cartoon windows share this base class. The static cast holds only because
        // the loop leaves out the word match window.
        auto* w = static_cast<JumbleOptionsWnd*>(open(which));
        ASSERT_EQ(w->JumblePopupMenu->count(), 6);
        EXPECT_EQ(w->JumblePopupMenu->itemText(0), "CAT");
        EXPECT_EQ(w->JumblePopupMenu->currentIndex(), 0);
        EXPECT_EQ(g.Jumbleword, "CAT");
        // The secret word's clue field has a different object name in each window. In the cartoon
        // window `CaptionEF` also exists, but it is the picture's caption, so looking that name up
        // there would test the wrong field.
        auto* clue = w->findChild<LimitedTextArea*>(which == Wnd::Jumble ? "CaptionEF" : "ClueEF");
        ASSERT_TRUE(clue);
        EXPECT_EQ(clue->toPlainText(), "A pet");
        // Picking another word replaces the clue field's text, even text the user typed, with the
        // new word's clue from the list.
        clue->setPlainText("my own clue");
        w->JumblePopupMenu->setCurrentIndex(1);
        EXPECT_EQ(g.Jumbleword, "ACE");
        EXPECT_EQ(clue->toPlainText(), "Top card");

        auto* test = w->findChild<QPushButton*>(which == Wnd::Jumble ? "PushButton4" : "TestBtn");
        w->JumblePopupMenu->setCurrentIndex(0);
        test->click();
        EXPECT_EQ(w->FeedbackST->text(), "Word accepted for Jumble");
        EXPECT_TRUE(w->jok);
        // No list word holds a Z, so OK refuses without touching the answer shown.
        g.Jumbleword = QStringLiteral("ZAC");
        // The word was put straight into `g.Jumbleword`, past the pop-up, which still shows CAT.
        // The refusal shows that OK checks the global and not the selected row.
        okOf(w)->click();
        // Asserted before indexing, since `shown[0]` on an empty list would end the whole test run
        // and not just this test.
        ASSERT_EQ(alerts.shown.size(), 1u);
        EXPECT_EQ(alerts.shown[0].message, "Word Selection Error");
        EXPECT_EQ(alerts.shown[0].explanation,
                  "Select another word to Jumble. There are insufficient letters to create the puzzle.");
        EXPECT_EQ(w->FeedbackST->text(), "Word accepted for Jumble");
        EXPECT_TRUE(exists(which));
        EXPECT_TRUE(printedFor.empty());
        alerts.shown.clear();

        // A secret word over 25 letters is refused the same way.
        g.Jumbleword = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        okOf(w)->click();
        ASSERT_EQ(alerts.shown.size(), 1u);
        EXPECT_EQ(alerts.shown[0].message, "Word Selection Error");
        alerts.shown.clear();

        // Back to CAT: the pop-up runs its handler only when its row changes.
        w->JumblePopupMenu->setCurrentIndex(1);
        w->JumblePopupMenu->setCurrentIndex(0);
        w->InstructionsArea->setPlainText("Line one\nline two");
        clue->setPlainText("Purrs\nand naps");
        okOf(w)->click();
        flushDeletes();
        EXPECT_FALSE(exists(which));
        ASSERT_EQ(printedFor.size(), 1u);
        EXPECT_EQ(printedFor[0], mainWindow.get());
        // A line break in the instructions becomes a space, while the clue checked next keeps its
        // break.
        EXPECT_EQ(g.instructions, "Line one line two");
        EXPECT_EQ(g.JumbleClue, "Purrs\nand naps");
        EXPECT_EQ(g.flettercase, 1);
        EXPECT_TRUE(g.printpuzzle);
        EXPECT_EQ(g.solution, 0);
        printedFor.clear();
        // Puts the default list back so that the second window starts from the same words as the
        // first.
        setList({{"CAT", "A pet"}, {"ACE", "Top card"}, {"TOT", ""}, {"XC", ""}, {"AX", ""}, {"BX", ""}});
    }
}

// The windows open on a secret word they can print: the first list word whose letters the
// other words carry and, for code words, whose every character gets a code. A first word that
// cannot be printed (DOLPHIN: no other word has a D) is not offered for OK to refuse.
TEST_F(WordGameOptionsTest, OpensOnASecretWordThatCanBePrinted) {
    // `row` is both the expected pop-up row and the index into `list` of the expected word and
    // clue. Row 0 is used only where no word works, and the checks after OK branch on that.
    const struct {
        Wnd which;
        int kind;
        std::vector<std::pair<QString, QString>> list;
        // For code words in the hyphen list the answer is row 4: AC-E holds the hyphen itself, and
        // CAT is passed over because its C could come only from AC-E.
        int row; // the row the window opens on
    } cases[] = {
        {Wnd::Jumble, 8, {{"DOLPHIN", "A clever sea mammal"}, {"CAT", "A pet"}, {"ACE", "Top card"}, {"TOT", "Small child"}}, 1},
        {Wnd::Jumble, 9, {{"DOLPHIN", "A clever sea mammal"}, {"CAT", "A pet"}, {"ACE", "Top card"}, {"TOT", "Small child"}}, 1},
        {Wnd::Cartoon, 10, {{"DOLPHIN", "A clever sea mammal"}, {"CAT", "A pet"}, {"ACE", "Top card"}, {"TOT", "Small child"}}, 1},
        // The word jumble takes TEA, whose E and A come from AC-E; code words cannot number
        // the hyphen, so they open on the next word that works without it, EAT.
        {Wnd::Jumble, 8, {{"DOLPHIN", "A clever sea mammal"}, {"TEA", "A drink"}, {"AC-E", "A hyphen"}, {"CAT", "A pet"}, {"EAT", "Have a meal"}}, 1},
        {Wnd::Jumble, 12, {{"DOLPHIN", "A clever sea mammal"}, {"TEA", "A drink"}, {"AC-E", "A hyphen"}, {"CAT", "A pet"}, {"EAT", "Have a meal"}}, 4},
        // None works: the first word, as before, and OK says why.
        {Wnd::Jumble, 8, {{"DOLPHIN", "A clever sea mammal"}, {"ZEBRA", "Striped"}}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", opens on row " << c.row);
        setList(c.list);
        g.worksheet = kindFromCode(c.kind);
        auto* w = static_cast<JumbleOptionsWnd*>(open(c.which));
        const auto& [word, clue] = c.list[static_cast<std::size_t>(c.row)];
        EXPECT_EQ(w->JumblePopupMenu->currentIndex(), c.row);
        EXPECT_EQ(g.Jumbleword, word);
        auto* clueField = w->findChild<LimitedTextArea*>(c.which == Wnd::Jumble ? "CaptionEF" : "ClueEF");
        EXPECT_EQ(clueField->toPlainText(), clue);
        // Nothing is tested aloud at opening.
        EXPECT_TRUE(w->FeedbackST->text().isEmpty());
        // The answer may go unused, as only some kinds ask about missing clues.
        alerts.answer(AlertButton::Action); // a clue jumble with clues missing prints anyway
        okOf(w)->click();
        flushDeletes();
        if (c.row > 0) {
            EXPECT_EQ(printedFor.size(), 1u);
            // Other alerts, such as the question about missing clues, are allowed here; only a
            // refusal of the chosen word would be wrong.
            for (const AlertSpec& a : alerts.shown)
                EXPECT_NE(a.message, "Word Selection Error");
        } else {
            EXPECT_TRUE(printedFor.empty());
            ASSERT_FALSE(alerts.shown.empty());
            EXPECT_EQ(alerts.shown[0].message, "Word Selection Error");
            // A refused OK leaves the window open, so this branch closes it by hand, whereas
            // printing already closed it in the other.
            w->close();
            flushDeletes();
        }
        printedFor.clear();
        alerts.shown.clear();
        // Drops an answer that no question used up; left in place, it would answer an alert in a
        // later case.
        alerts.script.clear();
    }
}

// The code words share the jumbles' window, but their puzzle is no jumble: the window's
// instructions and captions speak of the kind it prints.
TEST_F(WordGameOptionsTest, TheSharedWindowSpeaksOfTheKindItPrints) {
    // Kind 8 comes again after 12 on purpose in the order of cases: captions changed for code
    // words must return to the jumble wording the next time the window opens.
    const struct {
        int kind;
        const char* intro;
        const char* wordCaption;
        const char* clueCaption;
    } cases[] = {
        {8, "create the Jumble Word Puzzle.", "Select Jumble Word:", "Jumble Clue:"},
        {9, "create the Jumble Word Puzzle.", "Select Jumble Word:", "Jumble Clue:"},
        {12, "create the Code Word Puzzle.", "Select Secret Word:", "Secret Code Clue:"},
        {8, "create the Jumble Word Puzzle.", "Select Jumble Word:", "Jumble Clue:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        g.worksheet = kindFromCode(c.kind);
        auto* w = static_cast<PrintJumbleWnd*>(open(Wnd::Jumble));
        EXPECT_TRUE(w->IntroText->text().contains(QLatin1String(c.intro))) << w->IntroText->text().toStdString();
        EXPECT_EQ(w->JumbleWordLabel->text(), c.wordCaption);
        EXPECT_EQ(w->JumbleClueLabel->text(), c.clueCaption);
        w->close();
        flushDeletes();
    }
}

TEST_F(WordGameOptionsTest, JumbleWindowTitlesAndTheCodeWordsLetterCheck) {
    const struct {
        int kind;
        const char* title;
    } titles[] = {{8, "Word Jumble Printing Options"}, {9, "Clue Jumble Printing Options"},
                  {12, "Code Word Printing Options"}};
    for (const auto& t : titles) {
        g.worksheet = kindFromCode(t.kind);
        WordGameOptionsWnd* w = open(Wnd::Jumble);
        // Needed for the label check below: `isVisible()` is false for every child of a window
        // that is not shown, so without this the check would pass whatever the label's state.
        w->show();
        EXPECT_EQ(w->windowTitle(), t.title);
        EXPECT_EQ(g.tempsearchtime, "English");
        // The language pop-up is hidden, and so is its label: no label names a missing control.
        EXPECT_FALSE(w->findChild<QLabel*>("Label02")->isVisible());
        w->close();
        flushDeletes();
    }
    // Code words: a picked word with a character that is not a letter cannot be numbered;
    // Test Word and OK name the word and the character, and nothing prints.
    setList({{"CAT", ""}, {"AC-E", ""}, {"TOT", ""}});
    g.worksheet = PuzzleKind::CodeWords;
    // The window opens on CAT, but its C is found only in AC-E, so the alert names AC-E although
    // the user did not pick that word.
    auto* w = static_cast<PrintJumbleWnd*>(open(Wnd::Jumble));
    // Both buttons make the same letter check, but the feedback line is only looked at after Test
    // Word. Neither click may close the window, since the second button is still needed.
    for (QPushButton* b : {w->TestWordBtn, w->OKBtn}) {
        alerts.shown.clear();
        b->click();
        ASSERT_EQ(alerts.shown.size(), 1u);
        EXPECT_EQ(alerts.shown[0].message, "Word Selection Error");
        EXPECT_TRUE(alerts.shown[0].explanation.startsWith(
            QStringLiteral("The word \u201CAC-E\u201D holds the character \u201C-\u201D")))
            << alerts.shown[0].explanation.toStdString();
        // The feedback line agrees with the alert: the word is not accepted.
        if (b == w->TestWordBtn) {
            EXPECT_EQ(w->FeedbackST->text(), "Word refused: a character has no code");
        }
    }
    EXPECT_TRUE(printedFor.empty());
    // Accented letters get codes of their own: the list prints as code words.
    setList({{"CAT", ""}, {"ACÉ", ""}, {"TÜT", ""}});
    // The open window was loaded from the old list, so it is closed and opened again to take up
    // the accented words. CAT then gets C and A from ACÉ and T from TÜT.
    w->close();
    flushDeletes();
    w = static_cast<PrintJumbleWnd*>(open(Wnd::Jumble));
    alerts.shown.clear();
    w->TestWordBtn->click();
    EXPECT_TRUE(alerts.shown.empty());
    EXPECT_EQ(w->FeedbackST->text(), "Word accepted for Jumble");
    w->OKBtn->click();
    flushDeletes();
    EXPECT_TRUE(alerts.shown.empty());
    EXPECT_EQ(printedFor.size(), 1u);
    printedFor.clear();
    setList({{"CAT", ""}, {"AC-E", ""}, {"TOT", ""}});
    // Opened as code words, then switched to the word jumble before OK. That it prints shows the
    // hyphen rule depends on the kind at the moment OK is clicked, not on the kind at opening.
    w = static_cast<PrintJumbleWnd*>(open(Wnd::Jumble));
    // The same list prints as a word jumble.
    g.worksheet = PuzzleKind::WordJumble;
    w->OKBtn->click();
    flushDeletes();
    EXPECT_EQ(printedFor.size(), 1u);
}

TEST_F(WordGameOptionsTest, AnEmptyListOpensAndPrintsNothing) {
    setList({});
    for (Wnd which : {Wnd::Jumble, Wnd::Cartoon, Wnd::Scram}) {
        g.worksheet = kindFromCode(kindOf(which));
        // `totalwords` counts the crossword's words and `ftotalwords` the word game's. The latter
        // is 0 here, so the windows must refuse even though the former is not.
        g.totalwords = 3; // crossword words do not make a word game
        WordGameOptionsWnd* w = open(which);
        okOf(w)->click();
        flushDeletes();
        ASSERT_EQ(alerts.shown.size(), 1u) << static_cast<int>(which);
        EXPECT_EQ(alerts.shown[0].message, "Printing Error");
        EXPECT_EQ(alerts.shown[0].explanation, "There is no puzzle to print yet.");
        EXPECT_TRUE(printedFor.empty());
        alerts.shown.clear();
        // Allows for either outcome of the refused OK: the window is cancelled only if it is still
        // there.
        if (exists(which))
            cancelOf(w)->click();
        flushDeletes();
    }
}

TEST_F(WordGameOptionsTest, CartoonPictureWellLoadsRefusesAndClears) {
    QTemporaryDir dir;
    const QString good = dir.filePath("cartoon.png");
    // The tests tell the pictures apart by size: 30 by 10 is the good file, 5 by 5 the later
    // photo.
    QImage picture(30, 10, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(good));
    const QString bad = dir.filePath("broken.jpg");
    {
        // The enclosing braces end the file object's life here, which flushes and closes it before
        // the window tries to read the file.
        QFile f(bad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a picture at all");
    }
    g.worksheet = PuzzleKind::CartoonJumble;
    auto* w = static_cast<CartoonJumbleWnd*>(open(Wnd::Cartoon));
    EXPECT_FALSE(w->PhotosBtn->isHidden());

    dialogs.choose(good);
    w->LoadBtn->click();
    ASSERT_EQ(dialogs.opened.size(), 1u);
    EXPECT_EQ(dialogs.opened[0].title, "Open Graphic File");
    EXPECT_EQ(dialogs.opened[0].filter.extensions, QStringList({".jpg", ".jpeg", ".png"}));
    EXPECT_EQ(g.Jumbleart.size(), QSize(30, 10));

    // A file that gives no picture keeps the cartoon and says so.
    w->takePictureFile(bad);
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].message, "File Error");
    EXPECT_EQ(g.Jumbleart.size(), QSize(30, 10));

    // An empty path stands for a cancelled dialog, which must leave the loaded picture as it was.
    dialogs.choose(QString()); // cancelled
    w->LoadBtn->click();
    EXPECT_EQ(g.Jumbleart.size(), QSize(30, 10));

    // Photos: a picture dialog in the Pictures folder.
    QImage other(5, 5, QImage::Format_RGB32);
    other.fill(Qt::red);
    // A .bmp file, which is outside the Load button's filter of .jpg, .jpeg and .png; the Photos
    // button still takes it.
    const QString photo = dir.filePath("photo.bmp");
    ASSERT_TRUE(other.save(photo));
    dialogs.choose(photo);
    w->PhotosBtn->click();
    EXPECT_EQ(dialogs.opened.back().start, QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    EXPECT_EQ(g.Jumbleart.size(), QSize(5, 5));

    // A picture file dropped on the well is taken; picture data without a file is not.
    auto drop = [&](QMimeData* data) { return w->Canvas->takeDrop(data); };
    QMimeData withFile;
    withFile.setUrls({QUrl::fromLocalFile(good)});
    EXPECT_TRUE(drop(&withFile));
    EXPECT_EQ(g.Jumbleart.size(), QSize(30, 10));
    QMimeData withoutFile;
    withoutFile.setImageData(other);
    EXPECT_FALSE(drop(&withoutFile));
    EXPECT_EQ(g.Jumbleart.size(), QSize(30, 10));
    // Still only the alert from the broken file: dropped data without a file is turned down
    // silently.
    EXPECT_EQ(alerts.shown.size(), 1u);

    // Keeps a picture of the window for viewing by eye only when the variable names a folder. It
    // is taken before Clear, so the cartoon is still in it.
    const QString keep = qEnvironmentVariable("QV_KEEP_WINDOW_PNG_DIR");
    if (!keep.isEmpty()) {
        w->show();
        w->grab().save(keep + QStringLiteral("/cartoon-picture.png"));
    }

    w->ClearBtn->click();
    EXPECT_TRUE(g.Jumbleart.isNull());

    // Border and Solution write their switches as the jumble window's do.
    g.printborder = false;
    g.printsolution = false;
    g.printpuzzle = false;
    // The clicks toggle the boxes, and changing the globals above did not move them. The expected
    // true values therefore rely on both boxes having been unticked when the window opened.
    w->BorderCheck->click();
    w->SolutionCheck->click();
    EXPECT_TRUE(g.printborder);
    EXPECT_TRUE(g.printsolution);
    EXPECT_TRUE(g.printpuzzle);

    w->CaptionEF->setPlainText("Caption\nof two lines");
    w->OKBtn->click();
    flushDeletes();
    EXPECT_EQ(g.Caption, "Caption\nof two lines");
    EXPECT_EQ(printedFor.size(), 1u);
}

TEST_F(WordGameOptionsTest, CaptionAtItsLimitNeverKeepsHalfACharacter) {
    // A character outside the first plane (an emoji) is two units of text: the caption's
    // limit takes it back whole or keeps it whole, never half of it.
    const std::vector<test::TwoHalfLimitCase> cases = test::twoHalfLimitCases(200);
    g.worksheet = PuzzleKind::CartoonJumble;
    for (const auto& c : cases) {
        // A fresh window for each case, because text is inserted at the cursor: the result matches
        // `stays` only if the field opens empty, without the caption stored by the pass before.
        auto* w = static_cast<CartoonJumbleWnd*>(open(Wnd::Cartoon));
        w->CaptionEF->setFocus();
        w->CaptionEF->insertPlainText(c.before);
        // The second insertion is the one that meets the limit of 200 units. With 199 units in
        // place, an emoji would fit only by half, and half of it is a lone surrogate.
        w->CaptionEF->insertPlainText(c.added);
        EXPECT_EQ(w->CaptionEF->toPlainText(), c.stays) << c.before.size() << " + " << c.added.size();
        w->OKBtn->click();
        flushDeletes();
        EXPECT_EQ(g.Caption, c.stays);
        // Fails if a lone surrogate reached the stored caption, even where the two strings compare
        // equal.
        EXPECT_TRUE(g.Caption.isValidUtf16());
    }
    // One print request for each limit case, so this number must change if the helper returns more
    // or fewer cases.
    EXPECT_EQ(printedFor.size(), 4u);
}

TEST_F(WordGameOptionsTest, WordMatchWindowByKind) {
    const struct {
        int kind;
        const char* windowTitle;
        const char* puzzleTitle;
        bool hints, lines;
    } cases[] = {
        {11, "Printing Options", "Word Match", false, false},
        {13, "Printing Options", "Word Definitions", false, true},
        {15, "Word Scramble Printing Options", "Clue Word Scramble", true, false},
    };
    for (const auto& c : cases) {
        g.worksheet = kindFromCode(c.kind);
        // Both presets are chosen to show what opening does: `Lines` must fall from 4 to 2 for
        // kind 13 alone, and hint value 3 must select the consonants button for kind 15 alone.
        g.Lines = 4;
        g.hints = 3;
        auto* w = static_cast<PrintScramWnd*>(open(Wnd::Scram));
        EXPECT_EQ(w->windowTitle(), c.windowTitle);
        EXPECT_EQ(w->TitleField->text(), c.puzzleTitle);
        EXPECT_EQ(!w->HintsGroupBox->isHidden(), c.hints);
        EXPECT_EQ(!w->SolutionClueCheck->isHidden(), c.hints);
        EXPECT_EQ(!w->LinesPopupMenu->isHidden(), c.lines);
        EXPECT_EQ(!w->LinesST->isHidden(), c.lines);
        EXPECT_EQ(w->ConsonantsBtn->isChecked(), c.hints);
        if (c.lines) {
            EXPECT_EQ(g.Lines, 2);
            EXPECT_EQ(w->LinesPopupMenu->currentText(), "2 Lines");
            // Row 3 writes 4 lines, so the global is changed by the pop-up's handler at once,
            // without waiting for OK.
            w->LinesPopupMenu->setCurrentIndex(3);
            EXPECT_EQ(g.Lines, 4);
        } else {
            EXPECT_EQ(g.Lines, 4);
        }
        if (c.hints) {
            w->FirstLetterBtn->click();
            EXPECT_EQ(g.hints, 1);
        }
        // Four list words have no clue: word match and definitions ask first (Continue).
        alerts.shown.clear();
        alerts.answer(AlertButton::Action);
        w->OKBtn->click();
        flushDeletes();
        // TOT, XC, AX and BX have no clue, so kinds 11 and 13 ask once before printing. Kind 15
        // prints without asking, which leaves the scripted answer unused and makes the clearing
        // below necessary.
        EXPECT_EQ(alerts.shown.size(), c.kind == 15 ? 0u : 1u);
        alerts.script.clear();
        EXPECT_FALSE(PrintScramWnd::exists());
        EXPECT_EQ(g.preview, 0);
    }
    EXPECT_EQ(printedFor.size(), 3u);
}

TEST_F(WordGameOptionsTest, ShownModallyFromTheKindTableAndReturnPrints) {
    for (Wnd which : {Wnd::Jumble, Wnd::Cartoon, Wnd::Scram}) {
        g.worksheet = kindFromCode(kindOf(which));
        // The checks sit in a callback. If it were never called they would all be skipped in
        // silence, so this flag is tested afterwards.
        bool ran = false;
        whileShown(
            [&] {
                WordGameOptionsWnd* w = nullptr;
                if (which == Wnd::Jumble)
                    w = PrintJumbleWnd::instance(globals());
                else if (which == Wnd::Cartoon)
                    w = CartoonJumbleWnd::instance(globals());
                else
                    w = PrintScramWnd::instance(globals());
                EXPECT_TRUE(w->isVisible());
                EXPECT_EQ(w->windowModality(), Qt::WindowModal);
                w->TitleField->setFocus();
                // The word match list has words without a clue: Continue at the question.
                if (which == Wnd::Scram)
                    alerts.answer(AlertButton::Action);
                // Return in the title field must act as OK. It also closes the window, which lets
                // the modal call end.
                QTest::keyClick(w->TitleField, Qt::Key_Return);
                ran = true;
            },
            [&] {
                if (which == Wnd::Jumble)
                    PrintJumbleWnd::showModal(mainWindow.get(), globals());
                else if (which == Wnd::Cartoon)
                    CartoonJumbleWnd::showModal(mainWindow.get(), globals());
                else
                    PrintScramWnd::showModal(mainWindow.get(), globals());
            });
        EXPECT_TRUE(ran);
        EXPECT_FALSE(exists(which));
        // Printing keeps the chosen kind, unlike Cancel, which goes back to the standard
        // crossword.
        EXPECT_EQ(kindCode(g.worksheet), kindOf(which));
    }
    EXPECT_EQ(printedFor.size(), 3u);
}

TEST_F(WordGameOptionsTest, WindowsLookWholeAsPictures) {
    const QString keep = qEnvironmentVariable("QV_KEEP_WINDOW_PNG_DIR");
    const struct {
        Wnd which;
        int kind;
        const char* name;
    } cases[] = {{Wnd::Jumble, 12, "jumble"}, {Wnd::Cartoon, 10, "cartoon"}, {Wnd::Scram, 13, "wordmatch"}};
    for (const auto& c : cases) {
        g.worksheet = kindFromCode(c.kind);
        WordGameOptionsWnd* w = open(c.which);
        // Null for the word match window, which is then skipped. The others get the real result of
        // the word check as feedback, because an empty label would be passed over by the measuring
        // loop.
        if (auto* j = qobject_cast<JumbleOptionsWnd*>(w))
            j->FeedbackST->setText(j->checkjumble());
        w->show();
        QCoreApplication::processEvents();
        const QImage shot = w->grab().toImage();
        // The image is measured in device pixels and the window in logical ones, so this equality
        // expects a screen scale of 1.
        EXPECT_EQ(shot.size(), w->size());
        for (QLabel* l : w->findChildren<QLabel*>()) {
            if (l->isHidden() || l->text().isEmpty())
                continue;
            // Every caption fits its label on the lines it wraps to.
            const QFontMetrics fm(l->font());
            // Lays the text out in the label's own width with height to spare. Too many wrapped
            // lines show up as excess height, and a word or unwrapped line that is too long as
            // excess width.
            const QRect needed = fm.boundingRect(QRect(0, 0, l->width(), 10000),
                                                 (l->wordWrap() ? Qt::TextWordWrap : 0) | Qt::AlignLeft, l->text());
            EXPECT_LE(needed.width(), l->width()) << l->objectName().toStdString();
            // Allows two pixels of excess height; the width check has no such margin.
            EXPECT_LE(needed.height(), l->height() + 2) << l->objectName().toStdString();
        }
        if (!keep.isEmpty())
            shot.save(keep + QStringLiteral("/") + QString::fromLatin1(c.name) + QStringLiteral(".png"));
        w->close();
        flushDeletes();
    }
}

} // namespace
