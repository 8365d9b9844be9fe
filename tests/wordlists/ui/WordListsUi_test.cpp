/*
 * Tests the word list side of the main window by sending key presses and row selections to the
 * real widgets, then reading back both the widgets and the shared globals. The attached
 * controllers sit between the two: a typed word, a deleted row or an edited clue must change the
 * arrays and counters in the globals and the rows, tab titles and fields on screen together.
 * Entries in the globals count from 1, with a counter beside them, while list rows count from 0,
 * so many expectations pair row n with entry n + 1. The main window and the globals are shared
 * between tests, so the fixture puts them back to a known start each time. The remaining tests
 * cover the clue entry window, the delete prompt and the row colours.
 */
#include "wordlists/ui/DeleteWnd.h"
#include "documents/Workspace.h"
#include "mainwindow/ui/MainWindow.h"
#include "model/Globals.h"
#include "support/ScriptedAlerts.h"
#include "support/SpokenName.h"
#include "support/TextFits.h"
#include "support/TwoHalfLimitCases.h"
#include "text/App.h"
#include "wordlists/ui/ClueEntryWnd.h"
#include "wordlists/ui/WordListsAttach.h"
#include "wordlists/ui/WordListViews.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace qv {
namespace {

// Drives the real main window with the word list behaviours attached to its controls.
class WordListsUi : public ::testing::Test {
protected:
    // The window comes from a shared instance and may still show an earlier test's rows, so both
    // lists are emptied after the globals are reset. The window is also shown, because the tests
    // give focus to its fields and send them keys.
    WordListsUi() {
        resetGlobals();
        w = MainWindow::instance();
        globals().setObserver(w);
        globals().applyStartValues();
        w->newfw();
        w->PlacedList()->clear();
        w->UnusedList()->clear();
        w->show();
    }
    // The globals outlast the fixture, and tests without it use them too, so the window stops
    // observing them here.
    ~WordListsUi() override { globals().setObserver(nullptr); }

    // Sets the text in one step, keeping any spaces in it, and then sends a real Return, so the
    // word goes through the same handler as a user's entry.
    void type(const QString& word) {
        QLineEdit* field = w->EFHelp();
        field->setFocus();
        field->setText(word);
        QTest::keyClick(field, Qt::Key_Return);
    }
    // Copies the row texts from top to bottom, so one comparison checks the content, the order and
    // the number of rows.
    QStringList rows(QListWidget* list) const {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }

    // The window outlives each test, and a clue entry window on it keeps the files it was
    // given: they live as long.
    static Workspace& sessionFiles() {
        static Workspace files;
        return files;
    }
    Workspace& files = sessionFiles();
    MainWindow* w = nullptr;
    // Records the alerts and beeps raised during a test. Each test gets its own fixture object, so
    // the counts start afresh.
    test::ScriptedAlerts alerts;
};

TEST_F(WordListsUi, ReturnInTheEntryFieldPlacesTheWord) {
    // The outer spaces are dropped and the word is put in capitals: " house " becomes HOUSE. A
    // space inside a word is refused, as "sea horse" shows below.
    type(QStringLiteral(" house "));
    type(QStringLiteral("horse"));
    Globals& g = globals();
    EXPECT_EQ(g.wcnt, 2);
    EXPECT_EQ(rows(w->PlacedList()), QStringList({"HOUSE", "HORSE"}));
    EXPECT_EQ(w->ListTabs()->tabText(0), App::kWordList() + QStringLiteral(" (2)"));
    EXPECT_TRUE(w->EFHelp()->text().isEmpty());
    // The newest word is selected. Row 1 and pick 2 mean the same word, since rows count from 0
    // and pick from 1.
    EXPECT_EQ(w->PlacedList()->currentRow(), 1);
    EXPECT_EQ(g.pick, 2);
    EXPECT_TRUE(w->puzzleToExport() && w->wordsToExport());
    type(QStringLiteral("sea horse"));
    // This has to be an ASSERT: the next line reads shown[0], which does not exist if no alert
    // came up.
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].explanation, App::kErrorAlert4());
    // The refused word stays in the field to be mended, and the mended word goes in.
    EXPECT_EQ(w->EFHelp()->text(), QStringLiteral("sea horse"));
    // Position 4 is just after the space in "sea horse", so Backspace removes the space and leaves
    // "seahorse".
    w->EFHelp()->setCursorPosition(4);
    QTest::keyClick(w->EFHelp(), Qt::Key_Backspace);
    QTest::keyClick(w->EFHelp(), Qt::Key_Return);
    EXPECT_EQ(rows(w->PlacedList()), QStringList({"HOUSE", "HORSE", "SEAHORSE"}));
    EXPECT_TRUE(w->EFHelp()->text().isEmpty());
}

TEST_F(WordListsUi, SelectingARowShowsItsClue) {
    type(QStringLiteral("house"));
    // The second word takes the selection to row 1. Without it row 0 would already be current, and
    // selecting it below would signal no change.
    type(QStringLiteral("horse"));
    globals().clist(1) = QStringLiteral("A home");
    w->PlacedList()->setCurrentRow(0);
    EXPECT_EQ(globals().pick, 1);
    EXPECT_EQ(w->CurrentClueEF()->text(), QStringLiteral("A home"));
}

TEST_F(WordListsUi, ALongClueShowsItsStart) {
    type(QStringLiteral("house"));
    type(QStringLiteral("horse"));
    // The clue is 30 characters of text and 200 of filler, 230 in all, too long for the field to
    // show at once.
    const QString clue = QStringLiteral("A building where people live, ") + QString(200, u'x');
    globals().clist(1) = clue;
    w->PlacedList()->setCurrentRow(0);
    QLineEdit* field = w->CurrentClueEF();
    EXPECT_EQ(field->text(), clue);
    EXPECT_EQ(field->cursorPosition(), 0);
    // The field is scrolled to the clue's first word: the caret stands at its left edge.
    EXPECT_LT(field->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), 20);
}

// Backspace, and Delete where a PC keyboard has it, remove the selected word.
TEST_F(WordListsUi, BackspaceOrDeleteDeletesTheSelectedWordAfterThePrompt) {
    type(QStringLiteral("house"));
    type(QStringLiteral("horse"));
    type(QStringLiteral("shoe"));
    PlacedListController* placed = mainWindowWordLists()->placed();
    Globals& g = globals();
    const struct {
        Qt::Key key;
        const char* gone;
        const char* first; // the word list's first word after it
    } cases[] = {{Qt::Key_Backspace, "HOUSE", "HORSE"}, {Qt::Key_Delete, "HORSE", "SHOE"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gone);
        const int before = g.wcnt;
        QString answer = QStringLiteral("Cancel");
        // The lambda holds answer by reference, so assigning a new value below changes the next
        // reply without installing it again.
        placed->askDelete = [&] { return answer; };
        // The row is looked up by its text before each key press, so the test does not depend on
        // where the word stands after the earlier steps.
        w->PlacedList()->setCurrentRow(static_cast<int>(rows(w->PlacedList()).indexOf(QLatin1String(c.gone))));
        QTest::keyClick(w->PlacedList(), c.key);
        // Cancel must leave the count alone. Starting from three words, the first case goes from 3
        // to 2 and the second from 2 to 1.
        EXPECT_EQ(g.wcnt, before);
        answer = QStringLiteral("Continue");
        w->PlacedList()->setCurrentRow(static_cast<int>(rows(w->PlacedList()).indexOf(QLatin1String(c.gone))));
        QTest::keyClick(w->PlacedList(), c.key);
        EXPECT_EQ(g.wcnt, before - 1);
        EXPECT_EQ(g.words(1), QLatin1String(c.first));
        EXPECT_FALSE(rows(w->PlacedList()).contains(QLatin1String(c.gone)));
        // After a deletion the selection falls on the last placed word, whichever row was removed.
        EXPECT_EQ(g.pick, g.totalwords);
        EXPECT_EQ(w->ListTabs()->tabText(0), App::kWordList() + QStringLiteral(" (%1)").arg(g.totalwords));
    }
}

TEST_F(WordListsUi, DeletingAPlacedTwinRemovesThatRowsEntry) {
    Globals& g = globals();
    mainWindowWordLists()->placed()->askDelete = [] { return QStringLiteral("Continue"); };
    // Two CATs with different clues, placed in the other order than the word list holds them.
    auto twins = [&] {
        const char* const entries[][2] = {{"CAT", "Small pet"}, {"DOG", "Barks"}, {"CAT", "Big wild feline"}};
        // Setting the counter to 0 starts the list over, and the increments before each write fill
        // entries 1 to 3.
        g.wcnt = 0;
        for (const auto& e : entries) {
            g.words(++g.wcnt) = QLatin1String(e[0]);
            g.clues(g.wcnt) = QLatin1String(e[1]);
        }
        const char* const placedClues[] = {"Big wild feline", "Small pet"};
        g.totalwords = 0;
        w->PlacedList()->clear();
        for (const char* clue : placedClues) {
            ++g.totalwords;
            g.list(g.totalwords) = QStringLiteral("CAT");
            g.clist(g.totalwords) = QLatin1String(clue);
            // Both twins get the same listx and listy. Only listd, 1 and 2, and the clue tell them
            // apart, so a match on the text alone could remove the wrong entry.
            g.listx(g.totalwords) = 3;
            g.listy(g.totalwords) = 3;
            g.listd(g.totalwords) = g.totalwords;
            w->PlacedList()->addItem(QStringLiteral("CAT"));
        }
    };
    // Placed row 0 carries "Big wild feline", which is entry 3 of the word list, so deleting it
    // must leave "Small pet". Row 1 is the reverse.
    const struct {
        int row;
        const char* kept; // the clue of the CAT left in the word list
    } cases[] = {{0, "Small pet"}, {1, "Big wild feline"}};
    for (const auto& c : cases) {
        // The deletion in the previous pass changed both lists, so they are built again for each
        // case.
        twins();
        w->PlacedList()->setCurrentRow(c.row);
        QTest::keyClick(w->PlacedList(), Qt::Key_Backspace);
        QStringList left;
        for (int k = 1; k <= g.wcnt; ++k)
            left << g.words(k) + u'/' + g.clues(k);
        // Sorting keeps the check to which entries are left, not the order the deletion leaves
        // them in.
        left.sort();
        EXPECT_EQ(left, QStringList({QStringLiteral("CAT/") + QLatin1String(c.kept), "DOG/Barks"}))
            << "row " << c.row;
    }
}

TEST_F(WordListsUi, RemovingAnUnusedRowRemovesThatRowsEntries) {
    Globals& g = globals();
    // Two unused copies of one word, with different clues, shown in sorted rows.
    for (const char* word : {"ZEBRA", "OWL", "OWL"}) {
        g.words(++g.wcnt) = QLatin1String(word);
        // The counter has already gone up, so ZEBRA gets "clue 1" and the two OWLs get "clue 2"
        // and "clue 3".
        g.clues(g.wcnt) = QStringLiteral("clue %1").arg(g.wcnt);
        g.ulist(++g.ucnt) = QLatin1String(word);
    }
    w->UnusedList()->addItems({"OWL", "OWL", "ZEBRA"});
    // Row 1 is the second OWL in the sorted rows, which matches word entry 3, although ZEBRA comes
    // first in the globals.
    w->UnusedList()->setCurrentRow(1);
    QTest::keyClick(w->UnusedList(), Qt::Key_Backspace);
    EXPECT_EQ(g.wcnt, 2);
    EXPECT_EQ(g.clues(2), QStringLiteral("clue 2")); // the first OWL stays, the second goes
    EXPECT_EQ(g.ucnt, 2);
    EXPECT_EQ(g.upick, 0);
    EXPECT_EQ(rows(w->UnusedList()), QStringList({"OWL", "ZEBRA"}));
    EXPECT_EQ(w->ListTabs()->tabText(1), App::kUnused() + QStringLiteral(" (2)"));
    // With no row selected the key must do nothing, so the count stays at 2.
    w->UnusedList()->setCurrentRow(-1);
    QTest::keyClick(w->UnusedList(), Qt::Key_Backspace);
    EXPECT_EQ(g.wcnt, 2);
    // Delete, where a PC keyboard has it, removes a row as Backspace does.
    w->UnusedList()->setCurrentRow(1);
    QTest::keyClick(w->UnusedList(), Qt::Key_Delete);
    EXPECT_EQ(rows(w->UnusedList()), QStringList({"OWL"}));
    EXPECT_EQ(g.ucnt, 1);
}

TEST_F(WordListsUi, DraggingAnUnusedRowWaitsForManualPlacement) {
    Globals& g = globals();
    g.ulist(++g.ucnt) = QStringLiteral("OWL");
    w->UnusedList()->addItem(QStringLiteral("OWL"));
    // A drag started from code finishes at once on the offscreen platform.
    QTimer::singleShot(0, [] {});
    mainWindowWordLists()->unused()->UnusedList_DragRow(0);
    EXPECT_EQ(g.manualtext, QStringLiteral("OWL"));
    EXPECT_EQ(g.upick, 0);
    EXPECT_EQ(g.manualmode, 1);
}

// Odd rows are striped and even rows plain. In the light appearance both lists share one stripe
// colour; in the dark one the placed and unused stripes differ. The colours depend only on the
// arguments, so no window is needed.
TEST(RowColours, FollowTheAppearanceAndParity) {
    struct Case {
        bool placed, dark;
        int row;
        QColor colour;
    } cases[] = {
        {true, false, 0, QColor(255, 255, 255)},  {true, false, 1, QColor(182, 211, 243)},
        {true, true, 2, QColor(80, 80, 80)},      {true, true, 3, QColor(42, 75, 129)},
        {false, false, 5, QColor(182, 211, 243)}, {false, true, 1, QColor(80, 115, 170)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RowColours::background(c.placed, c.dark, c.row), c.colour) << c.row;
    EXPECT_EQ(RowColours::placedText(true), QColor(220, 220, 220));
    EXPECT_EQ(RowColours::placedText(false), QColor(0, 0, 0));
}

// The clue window's fields have no text of their own: a screen reader names each by its label.
TEST_F(WordListsUi, ClueEntryFieldsAreNamedByTheirLabels) {
    type(QStringLiteral("house"));
    ClueEntryWnd* clues = ClueEntryWnd::open(w, globals(), files, *w);
    EXPECT_EQ(test::spokenName(clues->ClueNumEF()), QStringLiteral("Clue #:"));
    EXPECT_EQ(test::spokenName(clues->AnswerEF()), QStringLiteral("Answer:"));
    EXPECT_EQ(test::spokenName(clues->ClueEF()), QStringLiteral("Clue:"));
    clues->close();
}

TEST_F(WordListsUi, ClueEntryKeysStepAndOkCopiesTheClues) {
    type(QStringLiteral("house"));
    type(QStringLiteral("horse"));
    ClueEntryWnd* clues = ClueEntryWnd::open(w, globals(), files, *w);
    QPlainTextEdit* area = clues->ClueEF();
    // The window starts at the first word, although typing left the second one selected in the
    // list.
    EXPECT_EQ(clues->ClueNumEF()->text(), QStringLiteral("1 of %1").arg(globals().totalwords));
    area->setFocus();
    QTest::keyClicks(area, QStringLiteral("A home"));
    EXPECT_TRUE(globals().gsavecrossword);
    // Return stores the clue in clist and steps on to the next word.
    QTest::keyClick(area, Qt::Key_Return);
    EXPECT_EQ(globals().clist(1), QStringLiteral("A home"));
    EXPECT_EQ(clues->ClueNumEF()->text(), QStringLiteral("2 of 2"));
    QTest::keyClick(area, Qt::Key_Right); // wraps to the first word
    EXPECT_EQ(clues->AnswerEF()->text(), QStringLiteral("HOUSE"));
    EXPECT_EQ(area->toPlainText(), QStringLiteral("A home"));
    // Left from the first word wraps round to the last, the mirror of the step above.
    QTest::keyClick(area, Qt::Key_Left);
    EXPECT_EQ(clues->ClueNumEF()->text(), QStringLiteral("2 of 2"));
    // "2 of 2" is not taken as a word number to go to: it brings one beep and the window stays on
    // its word.
    QTest::keyClick(clues->ClueNumEF(), Qt::Key_Return);
    EXPECT_EQ(alerts.beeps, 1);
    EXPECT_EQ(clues->ClueNumEF()->text(), QStringLiteral("2 of 2"));
    area->setPlainText(QStringLiteral("Steed"));
    // "Steed" was never stepped away from, so this also shows that the clue on screen is stored
    // before the placed clues are copied to the word list.
    clues->ContinueBtn_Action();
    EXPECT_EQ(globals().clues(2), QStringLiteral("Steed"));
    EXPECT_EQ(globals().clues(1), QStringLiteral("A home"));
    EXPECT_EQ(globals().saveaction, 2);
}

TEST_F(WordListsUi, OpeningClueEntryAgainReplacesTheOpenWindow) {
    type(QStringLiteral("house"));
    QPointer<ClueEntryWnd> first = ClueEntryWnd::open(w, globals(), files, *w);
    EXPECT_EQ(ClueEntryWnd::existing(), first.data());
    ClueEntryWnd* second = ClueEntryWnd::open(w, globals(), files, *w);
    EXPECT_NE(second, first.data());
    EXPECT_EQ(ClueEntryWnd::existing(), second);
    // A window closed this way is freed by a deferred delete, which has to be delivered by hand
    // because no event loop is running here. The QPointer turns null once the object is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull()); // the one it replaced is closed and gone
    // Checked again after the old window is destroyed: its end must not clear the record of the
    // one that replaced it.
    EXPECT_EQ(ClueEntryWnd::existing(), second);
    second->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ClueEntryWnd::existing(), nullptr);
}

TEST_F(WordListsUi, TheClueAreaTakesAtMostAThousandCharacters) {
    type(QStringLiteral("house"));
    type(QStringLiteral("horse"));
    globals().clist(2) = QString(1200, u'b'); // a longer clue from a file is shown whole
    ClueEntryWnd* clues = ClueEntryWnd::open(w, globals(), files, *w);
    QPlainTextEdit* area = clues->ClueEF();
    // Compares to a plain bool, so a failure does not print strings of a thousand characters.
    auto is = [area](const QString& text) { return area->toPlainText() == text; };
    area->setFocus();
    // Pasting stops at the limit, and so does typing.
    QGuiApplication::clipboard()->setText(QString(1200, u'a'));
    area->paste();
    EXPECT_EQ(area->toPlainText().size(), 1000);
    EXPECT_TRUE(is(QString(1000, u'a')));
    QTest::keyClicks(area, QStringLiteral("xy"));
    EXPECT_TRUE(is(QString(1000, u'a')));
    // Room made by deleting can be typed into again.
    QTest::keyClick(area, Qt::Key_Backspace);
    // Backspace left 999 characters, so x fills the last place and y is refused.
    QTest::keyClicks(area, QStringLiteral("xy"));
    EXPECT_TRUE(is(QString(999, u'a') + u'x'));
    QTest::keyClick(area, Qt::Key_Return);
    EXPECT_EQ(globals().clist(1).size(), 1000);
    EXPECT_TRUE(is(QString(1200, u'b')));
    // The clue is already over the limit: typing adds nothing, yet the text is not cut down to
    // 1000 either.
    QTest::keyClicks(area, QStringLiteral("c"));
    EXPECT_TRUE(is(QString(1200, u'b')));
    QTest::keyClick(area, Qt::Key_Delete);
    EXPECT_EQ(area->toPlainText().size(), 1199);
    clues->CancelBtn_Action();
}

TEST_F(WordListsUi, TheClueAreaAtItsLimitNeverKeepsHalfACharacter) {
    // A character outside the first plane (an emoji) is two units of text: the clue's limit
    // takes it back whole or keeps it whole, never its first half alone.
    const std::vector<test::TwoHalfLimitCase> cases = test::twoHalfLimitCases(1000);
    type(QStringLiteral("house"));
    for (const auto& c : cases) {
        ClueEntryWnd* clues = ClueEntryWnd::open(w, globals(), files, *w);
        QPlainTextEdit* area = clues->ClueEF();
        area->setFocus();
        // With a single word, the clue stored by the previous case would be shown again, so the
        // area is emptied first.
        area->clear();
        area->insertPlainText(c.before);
        // Inserted apart from the first text, so that the limit is met in the middle of an edit.
        area->insertPlainText(c.added);
        EXPECT_EQ(area->toPlainText(), c.stays) << c.before.size() << " + " << c.added.size();
        QTest::keyClick(area, Qt::Key_Return);
        EXPECT_EQ(globals().clist(1), c.stays);
        // Half of a two-unit character on its own is not valid UTF-16, so this catches a split
        // even if the expected text were wrong.
        EXPECT_TRUE(globals().clist(1).isValidUtf16());
        clues->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(WordListsUi, TheClueEntryWindowShowsItsTextsWhole) {
    type(QStringLiteral("house"));
    ClueEntryWnd* clues = ClueEntryWnd::open(w, globals(), files, *w);
    // The design's 12-point texts are 12 pixels high, the clue area's system font too.
    EXPECT_EQ(clues->findChild<QLabel*>("StaticText2")->font().pixelSize(), 12);
    // The labels are found by object name, so they must keep these names: findChild returns null
    // for an unknown one.
    EXPECT_EQ(clues->findChild<QLabel*>("StaticText6")->font().pixelSize(), 12);
    EXPECT_EQ(clues->ClueEF()->font().pixelSize(), 12);
    EXPECT_EQ(test::clippedTexts(clues), QStringList());
    clues->CancelBtn_Action();
}

TEST(DeleteWnd, ShowsItsTextsWhole) {
    DeleteWnd* prompt = DeleteWnd::instance();
    prompt->show();
    EXPECT_EQ(prompt->findChild<QLabel*>("StaticText1")->font().pixelSize(), 12);
    EXPECT_EQ(prompt->findChild<QLabel*>("StaticText2")->font().pixelSize(), 10);
    EXPECT_EQ(test::clippedTexts(prompt), QStringList());
    // The prompt is a shared instance, so it is hidden again before the next test asks with it.
    prompt->hide();
}

TEST(DeleteWnd, AnswersAndMarksTheChange) {
    // This test has no fixture, so it clears the change flags itself.
    resetGlobals();
    DeleteWnd* prompt = DeleteWnd::instance();
    // The key press is queued before ask is called, because ask returns only once the prompt is
    // answered. Cancel is tried first, since Continue sets the flag that must still be false here.
    QTimer::singleShot(0, [prompt] { QTest::keyClick(prompt, Qt::Key_Escape); });
    prompt->ask(globals());
    EXPECT_EQ(prompt->Buttonpressed, QStringLiteral("Cancel"));
    EXPECT_FALSE(globals().gsavecrossword);
    QTimer::singleShot(0, [prompt] { QTest::keyClick(prompt, Qt::Key_Return); });
    prompt->ask(globals());
    EXPECT_EQ(prompt->Buttonpressed, QStringLiteral("Continue"));
    EXPECT_TRUE(globals().gsavecrossword && globals().srego);
    EXPECT_EQ(globals().saveaction, 2);
}

} // namespace
} // namespace qv
