// The word-list editor, opened from the main window as the user opens it.

#include "dialogs/ui/CreationFixture.h"

#include "dialogs/WordListEditor.h"
#include "platform/AltLetters.h"
#include "support/SpokenName.h"
#include "text/App.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QTimer>

#include <functional>

namespace qv::test {
namespace {

// Drives the word-list editor through the main window's menu items, Edit tool and placed list, and
// checks both what the editor shows and what reaches the shared globals. A typical test places
// words, opens the editor in one of its two modes, works its buttons, then compares rows(e), the
// editor's own list, with wordList() and clueList(), the puzzle's. In edit mode an added, changed
// or removed row reaches the puzzle at once, while in create mode added and changed rows wait for
// OK. Tests that loop over cases close the editor and call settle() before the next opening,
// because existing() must be null again by then.
class CreateWndTest : public CreationTest {
protected:
    // The placed-word list's row `row`, double-clicked.
    void doubleClickPlaced(int row) {
        // Rows count from 0 here, while the puzzle's pick counts from 1, so row 1 should give pick
        // 2. The signal is emitted by hand, with no mouse event to move the selection, so the row
        // is made current first.
        QListWidget* list = w->PlacedList();
        list->setCurrentRow(row);
        emit list->itemDoubleClicked(list->item(row));
    }
    // Opens the editor on the five words in edit mode (the Edit tool).
    CreateWnd* openInEditMode() {
        // The result is null when no editor opened, so callers assert on it before using it.
        w->Toolbar12_Action("edittool");
        return CreateWnd::existing();
    }
    CreateWnd* openInCreateMode() {
        choose("OptionsEditWordlist");
        return CreateWnd::existing();
    }
    static void add(CreateWnd* e, const QString& text) {
        // Replaces whatever the field held, so blanks and odd characters reach the Add button
        // exactly as given.
        e->myEditField()->setText(text);
        e->addBtn()->click();
    }
    static void select(CreateWnd* e, int row) { e->myListbox()->setCurrentRow(row); }
    // Lets the window's half-second timer, counted from its opening, run out and act. A fixed
    // wait a little over half a second ran out before the timer acted when the machine paused
    // the test for a moment.
    static void waitForTheOpeningTimer(CreateWnd* e) {
        // The timer is found by its object name, so renaming it in the window makes the next
        // assertion fail.
        auto* timer = e->findChild<QTimer*>(QStringLiteral("Timer1"));
        // An ASSERT in a helper returns from the helper alone; the calling test goes on with its
        // own checks.
        ASSERT_NE(timer, nullptr);
        // qWaitFor runs the event loop until the condition holds or its time limit passes. It
        // returns soon after the timer stops, so a slow machine lengthens the wait instead of
        // failing it.
        ASSERT_TRUE(QTest::qWaitFor([timer] { return !timer->isActive(); }));
    }
};

TEST_F(CreateWndTest, EachOpenerListsTheWordsInItsMode) {
    // The order of the rows matters: the last one reopens in create mode straight after two
    // edit-mode openings, which shows that the mode does not carry over.
    const struct {
        const char* name;
        std::function<void()> open;
        bool editMode;
        int pick; // -1: left alone
    } openers[] = {
        {"Create Wordlist", [this] { choose("OptionsCreateWordlist"); }, false, -1},
        {"Edit Wordlist", [this] { choose("OptionsEditWordlist"); }, false, -1},
        {"Edit tool", [this] { w->Toolbar12_Action("edittool"); }, true, -1},
        {"placed list double-click", [this] { doubleClickPlaced(1); }, true, 2},
        // The mode goes with the editor that closed: the next one opens in its own.
        {"Create Wordlist after an edit", [this] { choose("OptionsCreateWordlist"); }, false, -1},
    };
    place({"CAT", "TEA", "ACE"});
    ASSERT_EQ(globals().totalwords, 3);
    globals().gsavecrossword = false;
    for (const auto& o : openers) {
        SCOPED_TRACE(o.name);
        // Reset before every opener so that a pick of 2 after the double-click can only come from
        // that opener, not from an earlier pass.
        globals().pick = -1;
        o.open();
        CreateWnd* e = CreateWnd::existing();
        ASSERT_NE(e, nullptr);
        EXPECT_TRUE(e->isVisible());
        EXPECT_EQ(e->windowModality(), Qt::WindowModal);
        EXPECT_EQ(e->windowTitle(), "Create/Edit Wordlist");
        EXPECT_EQ(e->size(), QSize(460, 435));
        // Centred across the main window and 50 pixels below the top of its client area. With a
        // window 800 wide at x 100, the editor's left edge is at 100 + (800 - 460) / 2 = 270.
        EXPECT_EQ(e->pos(), QPoint(w->geometry().x() + (w->width() - 460) / 2, w->geometry().y() + 50));
        EXPECT_EQ(e->editing(), o.editMode);
        EXPECT_EQ(altletters::plain(e->AppendBtn()->text()), o.editMode ? "Append" : "Open...");
        EXPECT_EQ(rows(e), QStringList({"CAT", "TEA", "ACE"}));
        // The last row is selected in both modes: index 2 of three words.
        EXPECT_EQ(e->myListbox()->currentRow(), 2);
        EXPECT_TRUE(e->removeBtn()->isEnabled());
        EXPECT_TRUE(e->changeBtn()->isEnabled());
        EXPECT_TRUE(e->ClearBtn()->isEnabled());
        EXPECT_EQ(e->myEditField()->text(), "");
        // cpick counts from 1, so edit mode opens on word 3, which is list row 2. Create mode
        // starts with 0, no word picked, although the same row is highlighted.
        EXPECT_EQ(e->cpick(), o.editMode ? 3 : 0);
        if (o.pick >= 0) {
            EXPECT_EQ(globals().pick, o.pick);
        }
        // Half a second after opening, edit mode puts the last word in the field.
        waitForTheOpeningTimer(e);
        // The wait is made in create mode too, to show that the timer leaves the field empty
        // there.
        EXPECT_EQ(e->myEditField()->text(), o.editMode ? "ACE" : "");
        // The clear-text icon empties the field and keeps the selection.
        e->myEditField()->setText("X");
        // The field holds X by now, so finding it empty proves the click did the clearing, in
        // create mode as well.
        QTest::mouseClick(e->ClearIcon(), Qt::LeftButton);
        EXPECT_EQ(e->myEditField()->text(), "");
        EXPECT_EQ(e->myListbox()->currentRow(), 2);
        EXPECT_EQ(e->ClearIcon()->toolTip(), "Clear Text");
        e->close();
        // Closing alone is not enough: settle() also runs the pending deferred deletes, after
        // which existing() must return null.
        settle();
        EXPECT_EQ(CreateWnd::existing(), nullptr);
    }
}

TEST_F(CreateWndTest, EveryWayInIsEnabledAndOpensItsWindow) {
    place({"CAT", "TEA"});
    w->Event_EnableMenuItems();
    for (const char* name : {"OptionsAutoCreate", "OptionsCreateWordlist", "OptionsEditWordlist"})
        EXPECT_TRUE(item(name)->isEnabled()) << name;
    for (const char* name : {"autotool", "edittool"}) {
        QAction* tool = w->toolbar()->item(QLatin1String(name));
        ASSERT_NE(tool, nullptr) << name;
        EXPECT_TRUE(tool->isEnabled()) << name;
    }
    // Each item opens the real window it names.
    const struct {
        // Each row pairs a menu item with a test for the one window it should open, so an item
        // wired to the wrong window fails.
        const char* item;
        std::function<bool()> open;
    } ways[] = {
        {"OptionsCreateWordlist", [] { return CreateWnd::existing() != nullptr; }},
        {"OptionsEditWordlist", [] { return CreateWnd::existing() != nullptr; }},
        {"OptionsAutoCreate", [] { return AutoWnd::existing() != nullptr; }},
    };
    for (const auto& way : ways) {
        // Checked before choosing, so that a window left over from the previous pass cannot make
        // the next check succeed.
        ASSERT_FALSE(way.open()) << way.item;
        choose(way.item);
        EXPECT_TRUE(way.open()) << way.item;
        // Only one of the two windows is expected, but both are looked for, so the cleanup needs
        // no knowledge of which item was chosen.
        if (CreateWnd* e = CreateWnd::existing())
            e->close();
        if (AutoWnd* a = AutoWnd::existing())
            a->close();
        settle();
    }
}

// The list and the field have no label on the screen; a screen reader still names them, in
// both modes.
TEST_F(CreateWndTest, TheListAndTheFieldHaveNames) {
    // No words are placed, so the names must come from the widgets themselves and not from a
    // selected row.
    for (const bool editMode : {true, false}) {
        CreateWnd* e = editMode ? openInEditMode() : openInCreateMode();
        ASSERT_NE(e, nullptr) << editMode;
        EXPECT_EQ(spokenName(e->myListbox()), "Wordlist") << editMode;
        EXPECT_EQ(spokenName(e->myEditField()), "Enter Words Here") << editMode;
        e->close();
        settle();
    }
}

TEST_F(CreateWndTest, AnEmptyListOpensWithNothingToChange) {
    // Edit mode is the harder case here, since it normally picks the last word and copies it to
    // the field. With no words, cpick must stay 0 and the timer must have nothing to copy.
    CreateWnd* e = openInEditMode();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->myListbox()->count(), 0);
    EXPECT_FALSE(e->removeBtn()->isEnabled());
    EXPECT_FALSE(e->changeBtn()->isEnabled());
    EXPECT_FALSE(e->ClearBtn()->isEnabled());
    EXPECT_EQ(e->cpick(), 0);
    waitForTheOpeningTimer(e);
    EXPECT_EQ(e->myEditField()->text(), "");
    // focusWidget() reports the child that holds or would receive the focus within this window, so
    // the check does not depend on the editor being the active window.
    EXPECT_EQ(e->focusWidget(), e->myEditField());
}

TEST_F(CreateWndTest, AddTrimsOnceAndRefusesBlanksAndRepeatsInBothModes) {
    for (const bool editMode : {false, true}) {
        SCOPED_TRACE(editMode ? "edit mode" : "create mode");
        // The first pass ends with OK and leaves FIG in the puzzle, so the second needs a new
        // start to see the same two words.
        fresh();
        place({"CAT", "DOG"});
        CreateWnd* e = editMode ? openInEditMode() : openInCreateMode();
        ASSERT_NE(e, nullptr);
        // Only the first entry adds a row: " fig " is trimmed to FIG. Then "cat" repeats CAT
        // whatever its case, the two blank entries are refused, and "Fig" repeats the row just
        // added. The field is emptied each time, even on a refusal.
        for (const char* typed : {" fig ", "cat", "   ", "", "Fig"}) {
            add(e, QString::fromLatin1(typed));
            EXPECT_EQ(e->myEditField()->text(), "") << typed;
        }
        EXPECT_EQ(rows(e), QStringList({"CAT", "DOG", "FIG"}));
        EXPECT_EQ(e->myListbox()->currentRow(), 2);
        EXPECT_EQ(e->cpick(), 3);
        EXPECT_TRUE(e->removeBtn()->isEnabled());
        // The same clicks show the difference between the modes: FIG is already in the puzzle in
        // edit mode, but in create mode it is only in the editor's list.
        EXPECT_EQ(wordList(), editMode ? QStringList({"CAT", "DOG", "FIG"}) : QStringList({"CAT", "DOG"}));
        // Remove finds the added word again and OK keeps it.
        e->removeBtn()->click();
        // Both modes end at the same list by different routes: edit mode takes FIG back out of the
        // puzzle, and in create mode it had not got there.
        EXPECT_EQ(wordList(), QStringList({"CAT", "DOG"}));
        add(e, "  fig");
        e->ApplyBtn()->click();
        settle();
        EXPECT_EQ(CreateWnd::existing(), nullptr);
        EXPECT_EQ(wordList(), QStringList({"CAT", "DOG", "FIG"}));
    }
}

TEST_F(CreateWndTest, AddAndChangeTakeNoInvisibleMarkNorDoubledBlank) {
    for (const bool editMode : {false, true}) {
        SCOPED_TRACE(editMode ? "edit mode" : "create mode");
        fresh();
        place({"CAT", "DOG"});
        // Case 1 writes words in capitals, which the expected rows below rely on.
        globals().lettercase = 1;
        CreateWnd* e = editMode ? openInEditMode() : openInCreateMode();
        ASSERT_NE(e, nullptr);
        // A blank followed by a no-break space counts as one blank, giving HOT DOG. The next entry
        // loses its zero-width space and becomes FIG, and the third loses its soft hyphen, becomes
        // FIG too and is refused as a repeat. Three entries thus add two rows.
        add(e, QStringLiteral("hot \u00a0dog"));
        add(e, QStringLiteral("f\u200big"));
        add(e, QStringLiteral("\u00adfig"));
        EXPECT_EQ(rows(e), QStringList({"CAT", "DOG", "HOT DOG", "FIG"}));
        select(e, 3);
        // Change cleans text as Add does: the e and its combining accent become the single letter
        // É, the zero-width space goes, and each double blank shrinks to one.
        e->myEditField()->setText(QStringLiteral("cafe\u0301\u200b  au  lait"));
        e->changeBtn()->click();
        EXPECT_EQ(rows(e)[3], QStringLiteral("CAF\u00c9 AU LAIT"));
        e->ApplyBtn()->click();
        settle();
        EXPECT_EQ(wordList(), QStringList({"CAT", "DOG", "HOT DOG", QStringLiteral("CAF\u00c9 AU LAIT")}));
    }
}

TEST_F(CreateWndTest, ChangeWritesThePuzzleCaseAndIgnoresABlankField) {
    // Case 0 turns the typed " Dingo " into dingo and case 1 into DINGO. The create-mode row
    // expects the puzzle to keep DOG, since the changed row waits for OK.
    const struct {
        bool editMode;
        int lettercase;
        QStringList wantWords;
    } cases[] = {
        {true, 0, {"CAT", "dingo", "EMU"}},
        {true, 1, {"CAT", "DINGO", "EMU"}},
        {false, 0, {"CAT", "DOG", "EMU"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.editMode << c.lettercase);
        fresh();
        place({"CAT", "DOG", "EMU"});
        // Set after the words are placed, so it affects only what Change writes: with case 0, CAT
        // and EMU keep their capitals beside dingo.
        globals().lettercase = c.lettercase;
        CreateWnd* e = c.editMode ? openInEditMode() : openInCreateMode();
        ASSERT_NE(e, nullptr);
        select(e, 1);
        // A field of blanks must not wipe the selected row, so DOG has to survive the click.
        e->myEditField()->setText("   ");
        e->changeBtn()->click();
        EXPECT_EQ(rows(e)[1], "DOG");
        e->myEditField()->setText(" Dingo ");
        e->changeBtn()->click();
        EXPECT_EQ(rows(e)[1], c.lettercase == 1 ? "DINGO" : "dingo");
        EXPECT_EQ(e->myListbox()->currentRow(), 1);
        EXPECT_EQ(wordList(), c.wantWords);
        e->close();
        settle();
    }
}

TEST_F(CreateWndTest, RemoveKeepsCluesWithTheirWordsAndOkRebuilds) {
    place({"CAT", "TEA", "ACE", "EAT", "ATE"});
    CreateWnd* e = openInEditMode();
    ASSERT_NE(e, nullptr);
    // Row 2 is ACE, word 3 of five. Taking one from the middle makes the later words and clues
    // move down together, which removing the last would not test.
    select(e, 2);
    e->removeBtn()->click();
    EXPECT_EQ(rows(e), QStringList({"CAT", "TEA", "EAT", "ATE"}));
    // Nothing is selected after a removal and the button is disabled, so a second click cannot
    // take out a neighbouring word.
    EXPECT_EQ(e->myListbox()->selectedItems().size(), 0);
    EXPECT_FALSE(e->removeBtn()->isEnabled());
    EXPECT_EQ(wordList(), QStringList({"CAT", "TEA", "EAT", "ATE"}));
    EXPECT_EQ(clueList(), QStringList({"cat clue", "tea clue", "eat clue", "ate clue"}));
    // Slot 5 is past the new end of four words and must be blank, in both the word and the clue
    // table.
    EXPECT_EQ(globals().words(5), "");
    EXPECT_EQ(globals().clues(5), "");
    // Removing a word takes the whole layout away; OK below builds it again from the remaining
    // words.
    EXPECT_EQ(globals().totalwords, 0);
    // Gives the main window's field some text, so that its being empty after OK shows that OK
    // cleared it.
    w->EFHelp()->setText("typed");
    e->ApplyBtn()->click();
    settle();
    const Globals& g = globals();
    EXPECT_EQ(CreateWnd::existing(), nullptr);
    // The number of words the rebuild manages to place is not pinned down. The checks ask for more
    // than one and then tie the pick and the placed rows to whatever total came out.
    EXPECT_GT(g.totalwords, 1);
    EXPECT_EQ(g.pick, g.totalwords);
    EXPECT_EQ(placedRows().size(), g.totalwords);
    EXPECT_TRUE(g.gsavecrossword);
    EXPECT_TRUE(g.srego);
    EXPECT_EQ(g.saveaction, 2);
    EXPECT_TRUE(w->puzzleToExport());
    EXPECT_TRUE(w->wordsToExport());
    EXPECT_EQ(w->EFHelp()->text(), "");
}

// However the rows were edited, OK leaves every word with the clue of its row: a row
// changed into a repeat of another and left out, a changed row then removed, a row added.
TEST_F(CreateWndTest, OkKeepsEachWordWithTheClueOfItsRow) {
    const auto change = [](CreateWnd* e, int row, const QString& text) {
        select(e, row);
        e->myEditField()->setText(text);
        e->changeBtn()->click();
    };
    // When two rows hold the same word, the earlier one stays with its own clue. Changing TEA to
    // cat therefore drops that row and "tea clue" with it. Changing CAT to ace gives ACE=cat clue,
    // and the later ACE is left out with "ace clue". An added word has no clue yet, hence "YAK=".
    const struct {
        const char* name;
        bool editMode;
        std::function<void(CreateWnd*)> edit;
        QStringList want; // word=clue, in list order
    } cases[] = {
        {"a row changed into a repeat, edit mode", true, [&](CreateWnd* e) { change(e, 1, "cat"); },
         {"CAT=cat clue", "ACE=ace clue", "EAT=eat clue"}},
        {"a row changed into a repeat, create mode", false, [&](CreateWnd* e) { change(e, 1, "cat"); },
         {"CAT=cat clue", "ACE=ace clue", "EAT=eat clue"}},
        {"a changed row removed, create mode", false,
         [&](CreateWnd* e) {
             // The removal has to find the row under its new text, although in create mode the
             // puzzle still holds TEA at that point.
             change(e, 1, "tide");
             select(e, 1);
             e->removeBtn()->click();
         },
         {"CAT=cat clue", "ACE=ace clue", "EAT=eat clue"}},
        {"a row added after a repeat, edit mode", true,
         [&](CreateWnd* e) {
             change(e, 0, "ace");
             add(e, "yak");
         },
         {"ACE=cat clue", "TEA=tea clue", "EAT=eat clue", "YAK="}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        place({"CAT", "TEA", "ACE", "EAT"});
        CreateWnd* e = c.editMode ? openInEditMode() : openInCreateMode();
        ASSERT_NE(e, nullptr);
        c.edit(e);
        e->ApplyBtn()->click();
        settle();
        const Globals& g = globals();
        QStringList got;
        // Clues are looked up by capitalised word, because the placed list may have another order
        // than the word list.
        QHash<QString, QString> clueOf;
        for (int k = 1; k <= g.wcnt; ++k) {
            got << g.words(k).toUpper() + u'=' + g.clues(k);
            clueOf.insert(g.words(k).toUpper(), g.clues(k));
        }
        EXPECT_EQ(got, c.want);
        // The placed words show the clues of their words.
        ASSERT_GT(g.totalwords, 1);
        // list and clist describe the placed words, words and clues the typed ones. The two pairs
        // must agree after the rebuild.
        for (int k = 1; k <= g.totalwords; ++k)
            EXPECT_EQ(g.clist(k), clueOf.value(g.list(k).toUpper())) << g.list(k).toStdString();
        // Nothing of the longer list stays behind it for the next word typed to take.
        EXPECT_EQ(g.words(g.wcnt + 1), QString());
        EXPECT_EQ(g.clues(g.wcnt + 1), QString());
    }
}

TEST_F(CreateWndTest, OnlyOkChangesThePuzzle) {
    // Each way out but OK leaves the words, clues and placed words as they were.
    const struct {
        const char* name;
        std::function<void(CreateWnd*)> leave;
    } exits[] = {
        {"Cancel", [](CreateWnd* e) { e->CancelBtn()->click(); }},
        {"close box", [](CreateWnd* e) { e->close(); }},
        {"Escape", [](CreateWnd* e) { QTest::keyClick(e->myListbox(), Qt::Key_Escape); }},
    };
    for (const auto& x : exits) {
        SCOPED_TRACE(x.name);
        fresh();
        place({"CAT", "TEA", "ACE"});
        globals().gsavecrossword = true;
        // Kept from before the editor opens, since the edits below may disturb the layout that
        // leaving has to bring back.
        const QStringList placedBefore = placedWords();
        // Edit mode is used because its edits reach the puzzle at once, so leaving without OK has
        // to undo them.
        CreateWnd* e = openInEditMode();
        ASSERT_NE(e, nullptr);
        select(e, 0);
        e->removeBtn()->click();
        add(e, "gnu");
        // click() does nothing on a disabled button, so it is enabled by force to make sure that
        // Remove All runs.
        e->ClearBtn()->setEnabled(true);
        e->ClearBtn()->click();
        // Adding after Remove All means the puzzle holds a different list, not just an empty one,
        // when the editor is left.
        add(e, "ant");
        x.leave(e);
        settle();
        EXPECT_EQ(CreateWnd::existing(), nullptr);
        EXPECT_EQ(wordList(), QStringList({"CAT", "TEA", "ACE"}));
        EXPECT_EQ(clueList(), QStringList({"cat clue", "tea clue", "ace clue"}));
        EXPECT_EQ(placedWords(), placedBefore);
        EXPECT_EQ(globals().totalwords, 3);
        // The unsaved work is still offered for saving.
        EXPECT_TRUE(globals().gsavecrossword);
    }
}

TEST_F(CreateWndTest, RemoveAllThenAddStartsANewList) {
    place({"CAT", "DOG"});
    CreateWnd* e = openInCreateMode();
    ASSERT_NE(e, nullptr);
    e->ClearBtn()->click();
    EXPECT_EQ(e->myListbox()->count(), 0);
    EXPECT_FALSE(e->ClearBtn()->isEnabled());
    // Remove All moves the editor from create to edit mode. That is why ANT, added next, is in the
    // puzzle without an OK.
    EXPECT_TRUE(e->editing());
    EXPECT_EQ(globals().wcnt, 0);
    add(e, "ant");
    EXPECT_EQ(rows(e), QStringList({"ANT"}));
    EXPECT_EQ(wordList(), QStringList({"ANT"}));
}

TEST_F(CreateWndTest, TheListStopsAtTheWordEntryLimit) {
    Globals& g = globals();
    // Fills the table directly, from slot 1 to one short of the limit, leaving room for exactly
    // one more word.
    for (int i = 1; i < kEditorWordLimit; ++i)
        g.words(i) = QStringLiteral("W%1").arg(i);
    g.wcnt = kEditorWordLimit - 1;
    for (const bool editMode : {false, true}) {
        SCOPED_TRACE(editMode);
        // The second pass expects a single alert again, so those of the first are dropped.
        alerts.plain.clear();
        CreateWnd* e = editMode ? openInEditMode() : openInCreateMode();
        ASSERT_NE(e, nullptr);
        add(e, "last");
        add(e, "over");
        EXPECT_EQ(e->myListbox()->count(), kEditorWordLimit);
        // One alert, not two: "last" takes the free place and only "over" is refused. In the
        // second pass this also shows that closing without OK left the puzzle one short of the
        // limit.
        EXPECT_EQ(alerts.plain, std::vector<QString>{"Word Limit Reached"});
        // A file adds up to the limit too.
        dialogs.choose(write("more.txt", "MORE\n"));
        e->AppendBtn()->click();
        EXPECT_EQ(e->myListbox()->count(), kEditorWordLimit);
        EXPECT_EQ(alerts.plain.size(), 2u);
        e->close();
        settle();
    }
}

// Opening a long word list fills the word table, 200 words, one more than the editor lets the
// user add; OK in either mode keeps every one of them with its clue.
TEST_F(CreateWndTest, OkKeepsAFullWordListWhole) {
    // A thousand distinct lines, W0000 to W0999, many more than the table can hold, so loading
    // them has to stop at its upper bound.
    QByteArray text;
    for (int i = 0; i < 1000; ++i)
        text += QStringLiteral("W%1\n").arg(i, 4, 10, QLatin1Char('0')).toLatin1();
    const QString file = write("thousand.txt", text);
    for (const bool editMode : {false, true}) {
        SCOPED_TRACE(editMode);
        fresh();
        w->Launchlist(file);
        settle();
        Globals& g = globals();
        ASSERT_EQ(g.wcnt, WordTable<QString>::upper());
        // Compared as word and clue pairs without regard to order, so a rebuild may reorder the
        // list but may not lose a word or swap a clue.
        QHash<QString, QString> before;
        for (int k = 1; k <= g.wcnt; ++k) {
            g.clues(k) = g.words(k).toLower() + QStringLiteral(" clue");
            before.insert(g.words(k), g.clues(k));
        }
        CreateWnd* e = editMode ? openInEditMode() : openInCreateMode();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->myListbox()->count(), g.wcnt);
        e->ApplyBtn()->click();
        settle();
        QHash<QString, QString> after;
        for (int k = 1; k <= g.wcnt; ++k)
            after.insert(g.words(k), g.clues(k));
        // Checked beside the pairs because a hash keeps one entry per word and would hide a word
        // stored twice.
        EXPECT_EQ(g.wcnt, WordTable<QString>::upper());
        EXPECT_EQ(after, before);
    }
}

TEST_F(CreateWndTest, OpenReadsTheFirstWordOfEachLine) {
    // Only the first word of a line counts: "dog food" gives DOG, and BANANA joined to an emoji is
    // dropped without "fruit" taking its place. A lone A or x is skipped, while "B." gives B. The
    // 26-letter word is left out whole, not cut to 25. Line ends may be LF, CR LF or a lone CR.
    const struct {
        const char* name;
        QByteArray file;
        QStringList added;
    } files[] = {
        {"five lines", "CAT\n x\ndog food\nA\nToucan-bird!\n", {"CAT", "DOG", "TOUCAN-BIRD"}},
        // Up to 25 characters, the width of the largest grid, as every list takes.
        {"25 and 26 characters", "ABCDEFGHIJKLMNOPQRSTUVWXY\r\nABCDEFGHIJKLMNOPQRSTUVWXYZ\rB.\n",
         {"ABCDEFGHIJKLMNOPQRSTUVWXY", "B"}},
        {"marks alone and repeats", "\xEF\xBB\xBF!!\n\"?\"\ncat\nCAT\n", {"CAT"}},
        {"nothing usable", "A\n\n  \n", {}},
        // A letter of two halves (an emoji, a mathematical letter) no grid cell holds whole.
        {"letters of two halves", "BANANA\xF0\x9F\x8D\x8C fruit\n\xF0\x9D\x94\xB8\xF0\x9D\x94\xB9\nfig\n", {"FIG"}},
        // An older list in Windows-1252, and lists joined from both encodings: each line is
        // read in its own, as the main window's list readers read it.
        {"Windows-1252", "caf\xe9\nna\xefve\n\x93owl\x94\n",
         {QStringLiteral("CAF\u00c9"), QStringLiteral("NA\u00cfVE"), QStringLiteral("\u201cOWL\u201d")}},
        {"UTF-8 and Windows-1252 lines", "caf\xc3\xa9\r\nna\xefve\r\n", {QStringLiteral("CAF\u00c9"), QStringLiteral("NA\u00cfVE")}},
        // Marks no solver sees are no squares, and a no-break space ends the first word as a blank does.
        {"invisible marks and other blanks", "\xE2\x80\x8B" "cat\xC2\xADnip\ncaf\xC3\xA9\xC2\xA0" "au lait\n",
         {"CATNIP", QStringLiteral("CAF\u00c9")}},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        fresh();
        alerts.shown.clear();
        CreateWnd* e = openInCreateMode();
        ASSERT_NE(e, nullptr);
        const QString path = write("list.txt", f.file);
        dialogs.choose(path);
        e->AppendBtn()->click();
        EXPECT_EQ(rows(e), f.added);
        // Opening a file puts its words into the puzzle at once, even though the editor began in
        // create mode. The button then reads Append, also for the file that adds nothing and
        // reports 0 words.
        EXPECT_EQ(wordList(), f.added);
        ASSERT_EQ(alerts.shown.size(), 1u);
        EXPECT_EQ(alerts.shown[0].message, "Input Alert");
        EXPECT_EQ(alerts.shown[0].explanation, QString::number(f.added.size()) + " words added");
        EXPECT_EQ(altletters::plain(e->AppendBtn()->text()), "Append");
        // The loop's table is also called files, so this-> is needed to reach the fixture's
        // session files.
        EXPECT_EQ(this->files.currentdir, path);
        EXPECT_EQ(e->focusWidget(), e->myEditField());
        EXPECT_EQ(dialogs.opened.back().title, App::kOpenBtn());
        EXPECT_EQ(dialogs.opened.back().filter.extensions, QStringList{".txt"});
        e->close();
        settle();
    }
}

TEST_F(CreateWndTest, OpenRefusesRichTextAndACancelledDialogChangesNothing) {
    CreateWnd* e = openInCreateMode();
    ASSERT_NE(e, nullptr);
    dialogs.choose(write("list.RTF", "{\\rtf1 CAT\\par DOG}"));
    // Text in the field shows how the two outcomes differ: a refused file leaves it there, while a
    // cancelled dialog empties it.
    e->myEditField()->setText("kept");
    e->AppendBtn()->click();
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].message, "Error Alert");
    EXPECT_EQ(alerts.shown[0].explanation, "Import aborted.");
    EXPECT_EQ(e->myListbox()->count(), 0);
    EXPECT_EQ(e->myEditField()->text(), "kept");
    EXPECT_EQ(altletters::plain(e->AppendBtn()->text()), "Open...");
    e->AppendBtn()->click(); // the dialog is cancelled
    EXPECT_EQ(e->myEditField()->text(), "");
    EXPECT_EQ(altletters::plain(e->AppendBtn()->text()), "Open...");
    EXPECT_EQ(alerts.shown.size(), 1u);
    // Neither outcome loads any words, so the editor stays in create mode with its button still
    // reading Open...
    EXPECT_FALSE(e->editing());
}

TEST_F(CreateWndTest, SaveWritesARowPerLine) {
    // Every row ends with a newline, the last included, and É is written as its two UTF-8 bytes.
    // The literal is split after \x89 because the C that follows would be read as another hex
    // digit. An empty list gives an empty file.
    const struct {
        QStringList words;
        QByteArray bytes;
    } cases[] = {
        {{"CAT", "DOG", "ÉCLAIR"}, "CAT\nDOG\n\xC3\x89" "CLAIR\n"},
        {{}, ""},
    };
    for (const auto& c : cases) {
        fresh();
        place(c.words);
        CreateWnd* e = openInCreateMode();
        ASSERT_NE(e, nullptr);
        const QString path = dir.filePath("saved.txt");
        // Saving must replace this text entirely; in the empty case anything left of it would
        // show.
        write("saved.txt", "an older file");
        dialogs.choose(path);
        e->SaveBtn()->click();
        EXPECT_EQ(read(path), c.bytes);
        EXPECT_EQ(dialogs.saved.back().suggestedName, "Untitled.txt");
        EXPECT_TRUE(dialogs.saved.back().filter.isEmpty());
        EXPECT_TRUE(alerts.shown.empty());
        e->close();
        settle();
    }
}

TEST_F(CreateWndTest, AFailedSaveSaysSoAndChangesNothing) {
    place({"CAT", "TEA"});
    CreateWnd* e = openInCreateMode();
    ASSERT_NE(e, nullptr);
    // A folder stands where the file would go: the write cannot succeed.
    QDir(dir.path()).mkpath("taken.txt");
    dialogs.choose(dir.filePath("taken.txt"));
    e->SaveBtn()->click();
    // The failure is reported once, and the checks after it make sure that the folder and the
    // puzzle's words are untouched.
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].message, "File Saving Error");
    EXPECT_TRUE(QFileInfo(dir.filePath("taken.txt")).isDir());
    EXPECT_EQ(wordList(), QStringList({"CAT", "TEA"}));
}

TEST_F(CreateWndTest, LooksRight) {
    place({"CAT", "DOG", "EMU", "GNU"});
    CreateWnd* e = openInEditMode();
    ASSERT_NE(e, nullptr);
    e->grab().save("/tmp/quorvane-createwnd.png");
    // Each caption needs its own width plus 8 pixels: one 52 pixels wide fits a button of 60 but
    // fails on one of 59. Edit mode means that the caption Append is measured, not Open...
    for (QPushButton* b : e->findChildren<QPushButton*>())
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + 8, b->width()) << b->text().toStdString();
}

} // namespace
} // namespace qv::test
