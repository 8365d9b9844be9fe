// Words, clues, pictures and shapes kept through every edit, through the real main window: each
// test replays a short sequence a teacher can follow that once lost a word or a clue, left a
// picture unseen or kept cells the user had cancelled, and checks the puzzle after each step of
// it and after Undo and Redo.

#include "mainwindow/ui/UndoRedoFixture.h"

#include "documents/PuzzleFile.h"
#include "wordlists/ui/ClueEntryWnd.h"

#include <QFile>
#include <QPlainTextEdit>

namespace qv::test {
namespace {

class WordsKept : public UndoRedo {
protected:
    WordsKept() { fakes.standsFor.remove("LoadQVOld"); }

    // A new puzzle of the words typed in order, its history starting there.
    void newPuzzle(const QStringList& words) {
        globals().gsavecrossword = false;
        choose("FileNew");
        for (const QString& word : words)
            typeWord(word);
    }

    // Edit > Manual Mode with `word`, OK: the word waits for its click in the grid.
    void readyTypedWord(const QString& word) {
        choose("EditManualMode");
        ASSERT_NE(manualWnd(), nullptr);
        manualWnd()->ManualEF()->setText(word);
        manualWnd()->OKBtn()->click();
        settle();
        ASSERT_TRUE(globals().waitingword.armed);
    }

    // The word list, each entry with its clue: "WORD=clue".
    static QStringList entries() {
        QStringList out;
        for (int k = 1; k <= globals().wcnt; ++k)
            out << globals().words(k) + u'=' + globals().clues(k);
        return out;
    }
    // The placed words with their clues.
    static QStringList placedEntries() {
        QStringList out;
        for (int k = 1; k <= globals().totalwords; ++k)
            out << globals().list(k) + u'=' + globals().clist(k);
        return out;
    }
    static QStringList sorted(QStringList l) {
        l.sort();
        return l;
    }

    // The clue window, with `clues` typed for the placed words from the first on, then OK.
    void clueWindowOk(const QStringList& clues) {
        ClueEntryWnd* window = ClueEntryWnd::open(w, globals(), files, *w);
        for (int k = 0; k < clues.size(); ++k) {
            if (k > 0)
                window->NextBtn_Action();
            window->ClueEF()->setPlainText(clues[k]);
        }
        window->ContinueBtn_Action();
        settle();
    }

    // Clicks the first cell from which the waiting word, running down, stays clear of every
    // letter placed: a column free from a row above it to a row below its end, beside free
    // columns.
    void placeWaitingWordClearOfTheOthers() {
        const Globals& g = globals();
        ASSERT_EQ(g.waitingword.direction, 1);
        const int length = static_cast<int>(g.waitingword.word.size());
        const auto clear = [&](int column, int row) {
            for (int c = column - 1; c <= column + 1; ++c)
                for (int r = row - 1; r <= row + length; ++r)
                    if (c >= 1 && c <= g.xzone && r >= 1 && r <= g.yzone && !g.letter(c, r).isEmpty())
                        return false;
            return true;
        };
        for (int row = 1; row + length - 1 <= g.yzone; ++row)
            for (int column = 1; column <= g.xzone; ++column)
                if (clear(column, row)) {
                    clickCell(column, row);
                    return;
                }
        FAIL() << "no room for the word";
    }

    // Undo all the way back and Redo all the way forward: every state on the way is the one
    // recorded on the way out, and the lists agree at each.
    void stepBackAndForth(const std::vector<std::unique_ptr<DocumentState>>& states) {
        for (std::size_t k = states.size() - 1; k-- > 0;) {
            choose("EditUndo");
            EXPECT_TRUE(*now() == *states[k]) << "undone to " << k;
            expectListsAgree("undone to " + std::to_string(k));
        }
        for (std::size_t k = 1; k < states.size(); ++k) {
            choose("EditRedo");
            EXPECT_TRUE(*now() == *states[k]) << "redone to " << k;
            expectListsAgree("redone to " + std::to_string(k));
        }
    }
};

// Manual Mode readies CRAYFISH, which waits for its click; OK in the clue window is a step
// taken while it waits. Undo then takes that step back whole: the word list never holds a word
// that neither list shows. Redo brings the clue and CRAYFISH back, CRAYFISH unused as its wait
// ended. The same with a word typed in the entry field while CRAYFISH waits.
TEST_F(WordsKept, AStepTakenWhileAWordWaitsForItsClickKeepsTheWord) {
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"the clue window's OK", [this] { clueWindowOk({"Round shape"}); }},
        {"a word typed", [this] { typeWord("CAMEL"); }},
    };
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE(name);
        newPuzzle({"CIRCLE"});
        const QStringList before = entries();
        readyTypedWord("CRAYFISH");
        step();
        ASSERT_TRUE(globals().waitingword.armed);
        const QStringList after = entries();
        choose("EditUndo");
        expectListsAgree("undone");
        EXPECT_FALSE(globals().waitingword.armed);
        EXPECT_EQ(entries(), before);
        choose("EditRedo");
        expectListsAgree("redone");
        EXPECT_EQ(entries(), after);
        EXPECT_TRUE(unusedWords().contains("CRAYFISH"));
    }
}

// ADDRESS, sharing no letter with COPY, goes to Unused. Dragged to the grid, it is let go with
// the manual placement window's Cancel, Escape or close box; a later Manual Mode with another
// word leaves ADDRESS where it was, in the word list and on the Unused tab.
TEST_F(WordsKept, ACancelledDragLeavesNothingBehind) {
    const std::pair<const char*, std::function<void(ManualWnd*)>> cancels[] = {
        {"Cancel", [](ManualWnd* m) { m->CancelBtn()->click(); }},
        {"Escape", [](ManualWnd* m) { QTest::keyClick(m->ManualEF(), Qt::Key_Escape); }},
        {"the close box", [](ManualWnd* m) { m->close(); }},
    };
    for (const auto& [name, cancel] : cancels) {
        SCOPED_TRACE(name);
        newPuzzle({"COPY", "ADDRESS"});
        ASSERT_EQ(unusedWords(), QStringList{"ADDRESS"});
        dragToGrid("ADDRESS");
        ASSERT_NE(manualWnd(), nullptr);
        cancel(manualWnd());
        settle();
        ASSERT_EQ(manualWnd(), nullptr);
        choose("EditManualMode");
        ASSERT_NE(manualWnd(), nullptr);
        EXPECT_EQ(manualWnd()->ManualEF()->text(), QString()) << "the window opens empty";
        manualWnd()->ManualEF()->setText("CONCLUSION");
        manualWnd()->OKBtn()->click();
        settle();
        EXPECT_TRUE(wordList().contains("ADDRESS"));
        EXPECT_TRUE(unusedWords().contains("ADDRESS"));
        EXPECT_TRUE(wordList().contains("CONCLUSION"));
        choose("EditUndo"); // CONCLUSION goes, as it waits
        expectListsAgree("undone");
        EXPECT_TRUE(unusedWords().contains("ADDRESS"));
        globals().gsavecrossword = false;
    }
}

// A picture shown behind the grid gives way to the plain grid while a dragged word waits;
// Regenerate from the toolbar lays the word out with the others. After Undo and Redo the
// picture is shown again and Remove Graphic is offered, as before the drag.
TEST_F(WordsKept, APictureStaysShownThroughUndoAndRedo) {
    newPuzzle({"HORSE", "SHORELINE", "TEA", "OTHERS", "JUJU"});
    ASSERT_TRUE(unusedWords().contains("JUJU"));
    dropFiles(w->PuzzleGrid(), {pictureFile()});
    ASSERT_EQ(globals().newbmp, 1);
    const auto shown = now();
    dragToGrid("JUJU");
    ASSERT_NE(manualWnd(), nullptr);
    manualWnd()->OKBtn()->click();
    settle();
    ASSERT_TRUE(globals().waitingword.armed);
    ASSERT_EQ(globals().newbmp, 0) << "the picture gives way for the click";
    w->Toolbar12_Action("regeneratetool");
    settle();
    const auto regenerated = now();

    const auto pictureShown = [this](const std::string& where) {
        SCOPED_TRACE(where);
        EXPECT_FALSE(globals().Clipart.isNull());
        EXPECT_EQ(globals().newbmp, 1);
        EXPECT_FALSE(globals().showgrid);
        w->Event_EnableMenuItems();
        EXPECT_TRUE(item("OptionsRemoveGraphic")->isEnabled());
    };
    choose("EditUndo");
    pictureShown("undone");
    EXPECT_TRUE(*now() == *shown);
    choose("EditRedo");
    pictureShown("redone");
    expectListsAgree("redone");
    EXPECT_EQ(now()->letter, regenerated->letter);
    choose("OptionsRemoveGraphic");
    EXPECT_TRUE(globals().Clipart.isNull());
}

// A shape applied, the editor opened again and cells painted (or Clear pressed), then
// Cancel, Escape or the close box: the puzzle's shape is as it was, and a later step and its
// Undo keep it so. The editor opened once more shows the applied shape.
TEST_F(WordsKept, TheShapeEditorsCancelKeepsThePuzzlesShape) {
    const std::pair<const char*, std::function<void()>> cancels[] = {
        {"Cancel", [] { editor()->CancelBtn()->click(); }},
        {"Escape", [] { QTest::keyClick(editor(), Qt::Key_Escape); }},
        {"the close box", [] { editor()->close(); }},
    };
    for (const bool clear : {false, true})
        for (const auto& [name, cancel] : cancels) {
            SCOPED_TRACE(std::string(name) + (clear ? " after Clear" : " after painting"));
            newPuzzle({"HORSE", "SHORELINE", "TEA", "OTHERS", "STONE"});
            choose("OptionsAddShape");
            ASSERT_NE(editor(), nullptr);
            colourCells(shownGrid(), 12, 0);
            editor()->ApplyButton()->click();
            settle();
            ASSERT_EQ(globals().applyshape, 1);
            const auto applied = now();

            choose("OptionsAddShape");
            ASSERT_NE(editor(), nullptr);
            if (clear) {
                editor()->ClearBtn()->click();
            } else {
                GridLock* grid = shownGrid();
                for (int column = 1; column <= 25; ++column)
                    press(grid, cellCentre(16, column));
            }
            ASSERT_FALSE(*now() == *applied) << "the editor changed nothing";
            cancel();
            settle();
            ASSERT_EQ(editor(), nullptr);
            EXPECT_TRUE(*now() == *applied);
            EXPECT_EQ(globals().GridSelected(16, 1), false);
            EXPECT_EQ(globals().GridSelected(1, 1), true);

            typeWord("STONES");
            choose("EditUndo");
            EXPECT_TRUE(*now() == *applied);
            choose("OptionsAddShape");
            ASSERT_NE(editor(), nullptr);
            EXPECT_EQ(globals().GridSelected(12, 25), true);
            EXPECT_EQ(globals().GridSelected(16, 1), false);
            editor()->close();
            settle();
            globals().gsavecrossword = false;
        }
}

// DESIGN entered three times, each entry with a clue of its own. Clues typed for the placed
// copies reach their own entries only; the Unused copy dragged to the grid and placed takes its
// own entry and clue, leaving the placed copies theirs; a clue typed for it reaches its entry
// only; Undo and Redo give back each state exactly.
TEST_F(WordsKept, EachEntryOfAWordEnteredTwiceKeepsItsOwnClue) {
    // Typed twice, and a third time in the manual placement window, left with Escape: that
    // copy goes to Unused.
    newPuzzle({"STAGE", "DESIGN"});
    alerts.answer(AlertButton::Action); // yes, the word again
    typeWord("DESIGN");
    readyTypedWord("DESIGN");
    QTest::keyClick(w->EFHelp(), Qt::Key_Escape);
    ASSERT_EQ(wordList(), QStringList({"STAGE", "DESIGN", "DESIGN", "DESIGN"}));
    std::vector<std::unique_ptr<DocumentState>> states;
    states.push_back(now());
    const int placedCopies = static_cast<int>(placedWords().count("DESIGN"));
    ASSERT_GE(placedCopies, 1);
    ASSERT_EQ(unusedWords().count("DESIGN"), 3 - placedCopies) << unusedRows().join(' ').toStdString();
    ASSERT_EQ(unusedRows().count("DESIGN"), 3 - placedCopies) << unusedRows().join(' ').toStdString();
    // The entries as expected, less the unused copies' entries: the placed words' clues.
    const auto placedOf = [&](QStringList expected) {
        for (int k = static_cast<int>(unusedWords().count("DESIGN")); k > 0; --k)
            expected.removeOne("DESIGN=");
        return sorted(expected);
    };

    // A clue for every placed word, one of its own for each placed DESIGN.
    QStringList clues;
    for (int k = 1, copy = 0; k <= globals().totalwords; ++k)
        clues << (globals().list(k) == "DESIGN" ? QStringLiteral("Plan %1").arg(++copy) : QStringLiteral("Scene"));
    clueWindowOk(clues);
    states.push_back(now());
    QStringList expected{"STAGE=Scene"};
    for (int copy = 1; copy <= 3; ++copy)
        expected << (copy <= placedCopies ? QStringLiteral("DESIGN=Plan %1").arg(copy) : QStringLiteral("DESIGN="));
    EXPECT_EQ(sorted(entries()), sorted(expected)) << "an unplaced copy keeps its own empty clue";
    EXPECT_EQ(sorted(placedEntries()), placedOf(expected));

    // The Unused copy placed by hand takes its own entry: the placed copies keep theirs.
    dragToGrid("DESIGN");
    ASSERT_NE(manualWnd(), nullptr);
    manualWnd()->OKBtn()->click();
    settle();
    EXPECT_EQ(sorted(entries()), sorted(expected)) << "while it waits";
    placeWaitingWordClearOfTheOthers();
    ASSERT_FALSE(globals().waitingword.armed);
    ASSERT_EQ(static_cast<int>(placedWords().count("DESIGN")), placedCopies + 1);
    states.push_back(now());
    EXPECT_EQ(sorted(entries()), sorted(expected));
    EXPECT_EQ(sorted(placedEntries()), placedOf(expected)) << "each placed copy with its own clue";

    // A clue for the copy placed last reaches its entry, and only it.
    ClueEntryWnd* window = ClueEntryWnd::open(w, globals(), files, *w);
    for (int k = 0; k < globals().totalwords && (window->AnswerEF()->text() != "DESIGN" ||
                                                  !window->ClueEF()->toPlainText().isEmpty());
         ++k)
        window->NextBtn_Action();
    ASSERT_EQ(window->AnswerEF()->text(), "DESIGN");
    window->ClueEF()->setPlainText("Sketch");
    window->ContinueBtn_Action();
    settle();
    states.push_back(now());
    expected.replace(expected.indexOf("DESIGN="), "DESIGN=Sketch");
    EXPECT_EQ(sorted(entries()), sorted(expected));
    EXPECT_EQ(sorted(placedEntries()), placedOf(expected));

    // Laid out again, each entry takes its own clue to the copy it makes.
    choose("AlphabeticalOrderZA");
    states.push_back(now());
    EXPECT_EQ(sorted(entries()), sorted(expected));
    for (const QString& placed : placedEntries())
        EXPECT_TRUE(expected.contains(placed)) << placed.toStdString();
    stepBackAndForth(states);
}

// File > Open V3-V4 Crosswords replaces the puzzle without a step to undo: no Undo brings back
// the puzzle it replaced, the imported crossword is not marked unsaved (its own file holds it),
// and its own edits undo back to it as imported.
TEST_F(WordsKept, AVersion3Or4ImportStartsAFreshHistory) {
    newPuzzle({"LEMON", "MELON"});
    ASSERT_EQ(undoText(), "Undo Add Word");
    const QString file = dir.filePath("crossword.v4");
    ASSERT_TRUE(QFile::copy(QStringLiteral(QV_TEST_DATA_DIR "/documents/crossword.v4"), file));
    answerPrompt("DontSave");
    dialogs.choose(file);
    w->Event_EnableMenuItems();
    item("AppkFileOpenV4Crosswords")->trigger();
    settle();
    ASSERT_EQ(globals().totalwords, 3);
    const auto imported = now();
    EXPECT_EQ(w->title(), "Quorvane V6 - crossword.v4");
    EXPECT_EQ(undoText(), QString());
    EXPECT_FALSE(globals().gsavecrossword);
    EXPECT_FALSE(w->isWindowModified());
    choose("EditUndo");
    EXPECT_TRUE(*now() == *imported);
    EXPECT_FALSE(wordList().contains("LEMON"));

    typeWord("STONES");
    EXPECT_TRUE(w->isWindowModified());
    choose("EditUndo");
    EXPECT_TRUE(*now() == *imported);
    EXPECT_FALSE(w->isWindowModified());
    EXPECT_EQ(undoText(), QString());
}

} // namespace
} // namespace qv::test
