// Undo and Redo through the real main window: each kind of edit is one step that Undo takes
// back to the state before it and Redo makes again, the unsaved-changes mark follows the state
// the file holds, and a long random session undone to its start writes the start's file again.

#include "mainwindow/ui/UndoRedoFixture.h"
#include "dialogs/ui/CreateWnd.h"
#include "dictionary/FoundWords.h"
#include "mainwindow/ui/BestLayoutRun.h"
#include "documents/IpuzFile.h"
#include "documents/OpenPuzzle.h"
#include "documents/PuzFile.h"
#include "documents/PuzzleFile.h"
#include "model/DocumentState.h"
#include "model/ManualPlacement.h"
#include "support/ScriptedFileDialogs.h"
#include "wordlists/WordLists.h"
#include "wordlists/ui/ClueEntryWnd.h"

#include <QFile>
#include <QImage>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <functional>
#include <random>

namespace qv::test {
namespace {

struct StepCase {
    const char* name;
    const char* caption; // as the Undo item names it
    std::function<void()> prepare;
    std::function<void()> run;
};

// Each kind of step, from a saved puzzle: one Undo gives back the state before it and the
// saved mark, one Redo the state after it and the unsaved mark.
TEST_F(UndoRedo, EachKindOfEditIsOneStep) {
    const auto none = [] {};
    const auto menu = [this](const char* name) { return [this, name] { choose(name); }; };
    const auto dropPicture = [this] { dropFiles(w->PuzzleGrid(), {pictureFile()}); };
    const auto applyShape = [this] {
        choose("OptionsAddShape");
        ASSERT_NE(editor(), nullptr);
        colourCells(shownGrid(), 8, 0);
        editor()->ApplyButton()->click();
        settle();
        ASSERT_EQ(globals().applyshape, 1);
    };
    const StepCase cases[] = {
        {"typing a word", "Add Word", none, [this] { typeWord("STONES"); }},
        {"Remove Last Word", "Remove Word", none, menu("EditRemoveWord")},
        {"Relocate Last Word", "Relocate Word", none, menu("EditRelocateWord")},
        {"Random Order", "Regenerate", none, menu("RegeneratePuzzleRandomOrder")},
        {"A-Z", "Regenerate", none, menu("AlphabeticalOrderAZ")},
        {"Z-A", "Regenerate", none, menu("AlphabeticalOrderZA")},
        {"Big-Small", "Regenerate", none, menu("WordLengthOrderBS")},
        {"Small-Big", "Regenerate", none, menu("WordLengthOrderSB")},
        {"the regenerate tool", "Regenerate", none, [this] { w->Toolbar12_Action("regeneratetool"); }},
        {"deleting a placed word", "Delete Word", none,
         [this] {
             mainWindowWordLists()->placed()->askDelete = [] { return QStringLiteral("Continue"); };
             w->PlacedList()->setCurrentRow(1);
             mainWindowWordLists()->placed()->PlacedList_KeyDown_Backspace();
         }},
        {"removing an unused word", "Remove Word", none,
         [this] {
             w->UnusedList()->setCurrentRow(0);
             mainWindowWordLists()->unused()->removeSelected();
         }},
        {"Clear Unused List", "Clear Unused List", none, menu("OptionsClearUnusedlist")},
        {"the clue window", "Edit Clues", none,
         [this] {
             ClueEntryWnd* clues = ClueEntryWnd::open(w, globals(), files, *w);
             clues->ClueEF()->setPlainText("A steed");
             clues->NextBtn_Action();
             clues->ClueEF()->setPlainText("A beach");
             clues->ContinueBtn_Action();
             settle();
         }},
        {"the grid size", "Puzzle Size", none,
         [this] {
             choose("EditSize");
             SetSizeWnd* s = sizeWnd();
             ASSERT_NE(s, nullptr);
             s->ColumnsField()->setText("15");
             s->RowsField()->setText("12");
             QTest::keyClick(s->RowsField(), Qt::Key_Return);
             settle();
         }},
        {"manual placement", "Place Word", none,
         [this] {
             choose("EditManualMode");
             ASSERT_NE(manualWnd(), nullptr);
             manualWnd()->ManualEF()->setText("zebu");
             manualWnd()->OKBtn()->click();
             settle();
             ASSERT_TRUE(globals().waitingword.armed);
             clickCell(1, 1);
             ASSERT_FALSE(globals().waitingword.armed);
         }},
        {"applying a shape", "Apply Shape", none, applyShape},
        {"removing the shape", "Remove Shape", applyShape, menu("OptionsRemoveShape")},
        {"a dropped picture", "Add Picture", none, dropPicture},
        {"Remove Graphic", "Remove Picture", dropPicture, menu("OptionsRemoveGraphic")},
        {"the clipboard import", "Import",
         [] { QGuiApplication::clipboard()->setText("CAT\nDOG\nBIRD\nGOAT"); },
         menu("FileImportWordListFromClipboard")},
        {"a word list read in", "Load Word List", none,
         [this] {
             const QString path = dir.filePath("list.txt");
             QFile f(path);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("LEMON\nMELON\nOLIVE\n");
             f.close();
             w->Launchlist(path);
         }},
        {"the extra words' Add", "Add Words", none,
         [this] { AddExtraWords(globals(), {"TIGER", "OTTER"}, false, *w, [] {}); }},
        {"Best Layout", "Best Layout", none,
         [this] {
             choose("PuzzlesBestLayout");
             waitForBestLayout();
         }},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        startPuzzle();
        c.prepare();
        save();
        const auto before = now();
        EXPECT_FALSE(w->isWindowModified());
        c.run();
        settle();
        const auto after = now();
        ASSERT_FALSE(*after == *before) << "the step changed nothing";
        EXPECT_TRUE(globals().gsavecrossword);
        EXPECT_TRUE(w->isWindowModified());
        EXPECT_EQ(undoText(), QStringLiteral("Undo ") + c.caption);
        expectListsAgree("after the step");

        choose("EditUndo");
        EXPECT_TRUE(*now() == *before);
        EXPECT_FALSE(globals().gsavecrossword);
        EXPECT_FALSE(w->isWindowModified());
        EXPECT_EQ(redoText(), QStringLiteral("Redo ") + c.caption);
        expectListsAgree("undone");

        choose("EditRedo");
        EXPECT_TRUE(*now() == *after);
        EXPECT_TRUE(globals().gsavecrossword);
        EXPECT_TRUE(w->isWindowModified());
        EXPECT_EQ(redoText(), QString());
        expectListsAgree("redone");
        closeSaveNotice();
    }
}

// The word-list editor on a saved puzzle: OK after a word added is one step, which Undo takes
// back to the saved puzzle, unmarked, and Redo makes again; Cancel after everything removed
// leaves the puzzle as it was and records nothing.
TEST_F(UndoRedo, TheWordListEditorIsOneStepAndItsCancelNone) {
    fakes.standsFor.remove("showCreateWnd");
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        startPuzzle();
        save();
        const auto before = now();
        choose("OptionsEditWordlist");
        CreateWnd* e = CreateWnd::existing();
        ASSERT_NE(e, nullptr);
        if (ok) {
            e->myEditField()->setText("ZEBRA");
            e->addBtn()->click();
            e->ApplyBtn()->click();
        } else {
            e->ClearBtn()->click();
            e->CancelBtn()->click();
        }
        settle();
        ASSERT_EQ(CreateWnd::existing(), nullptr);
        if (!ok) {
            EXPECT_TRUE(*now() == *before);
            EXPECT_FALSE(w->isWindowModified());
            EXPECT_EQ(undoText(), "Undo Add Word");
            expectListsAgree("cancelled");
            continue;
        }
        const auto after = now();
        ASSERT_TRUE(wordList().contains("ZEBRA"));
        EXPECT_EQ(undoText(), "Undo Edit Word List");
        choose("EditUndo");
        EXPECT_TRUE(*now() == *before);
        EXPECT_FALSE(w->isWindowModified());
        expectListsAgree("undone");
        choose("EditRedo");
        EXPECT_TRUE(*now() == *after);
        EXPECT_TRUE(w->isWindowModified());
        expectListsAgree("redone");
        globals().gsavecrossword = false;
    }
}

// New and Open start a fresh history; with nothing to undo the items read plainly and are
// dimmed.
TEST_F(UndoRedo, NewAndOpenClearTheHistory) {
    startPuzzle();
    save();
    typeWord("STONES");
    EXPECT_EQ(undoText(), "Undo Add Word");
    choose("EditUndo");
    EXPECT_EQ(redoText(), "Redo Add Word");

    globals().gsavecrossword = false;
    choose("FileNew");
    EXPECT_EQ(undoText(), QString());
    EXPECT_EQ(redoText(), QString());
    EXPECT_EQ(item("EditUndo")->text(), "Undo");
    EXPECT_EQ(item("EditRedo")->text(), "Redo");

    typeWord("LEMON");
    EXPECT_EQ(undoText(), "Undo Add Word");
    w->OpenFW(dir.filePath("puzzle.qvxtext"));
    EXPECT_EQ(placedWords(), QStringList({"HORSE", "SHORELINE", "TEA", "OTHERS", "STONE"}));
    EXPECT_EQ(undoText(), QString());
    EXPECT_FALSE(w->isWindowModified());
}

// An ipuz or .puz file opened in place of a puzzle starts a fresh history too, whether File >
// Open or a drop opens it: no Undo brings back the puzzle it replaced (whose changes were just
// dropped), and the opened puzzle, saved nowhere yet, keeps its unsaved mark.
TEST_F(UndoRedo, AnOpenedIpuzOrPuzFileStartsAFreshHistory) {
    startPuzzle();
    const QStringList opened = placedWords();
    const OpenCrossword crossword = openCrosswordFromState(globals());
    const struct {
        const char* file;
        QByteArray bytes;
        bool dropped;
    } cases[] = {
        {"farm.ipuz", ipuzCrosswordBytes(crossword), false},
        {"farm.puz", puzBytes(crossword).bytes, false},
        {"farm.ipuz", ipuzCrosswordBytes(crossword), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + (c.dropped ? " dropped" : " by File > Open"));
        const QString path = dir.filePath(QString::fromLatin1(c.file));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_EQ(out.write(c.bytes), c.bytes.size());
        out.close();

        globals().gsavecrossword = false;
        choose("FileNew");
        typeWord("LEMON");
        typeWord("MELON");
        ASSERT_EQ(undoText(), "Undo Add Word");
        answerPrompt("DontSave");
        if (c.dropped) {
            dropFiles(w->PuzzleGrid(), {path});
        } else {
            dialogs.choose(path);
            choose("FileOpen");
        }
        settle();
        // The file holds the placed words: they are the opened puzzle's.
        QStringList words = placedWords() + unusedWords();
        words.sort();
        QStringList expected = opened;
        expected.sort();
        EXPECT_EQ(words, expected);
        EXPECT_EQ(undoText(), QString());
        EXPECT_EQ(redoText(), QString());
        EXPECT_TRUE(w->isWindowModified());
        choose("EditUndo");
        EXPECT_FALSE(placedWords().contains("LEMON"));
        EXPECT_FALSE(wordList().contains("MELON"));

        // Its own edits are undone back to it as opened, and no further.
        typeWord("STONES");
        EXPECT_EQ(undoText(), "Undo Add Word");
        choose("EditUndo");
        EXPECT_EQ(undoText(), QString());
        EXPECT_TRUE(w->isWindowModified());
        EXPECT_FALSE(wordList().contains("STONES"));
    }
}

// A word waiting for its click goes back to the unused list before Undo takes the last step
// back, as Save and Open end its wait.
TEST_F(UndoRedo, UndoEndsAWordWaitingForItsClick) {
    startPuzzle();
    typeWord("STONES");
    const auto beforeTyping = [&] {
        QStringList l = wordList();
        l.removeAll("STONES");
        return l;
    }();
    dragToGrid("JUJU");
    ASSERT_NE(manualWnd(), nullptr);
    manualWnd()->OKBtn()->click();
    settle();
    ASSERT_TRUE(globals().waitingword.armed);
    choose("EditUndo");
    EXPECT_FALSE(globals().waitingword.armed);
    EXPECT_EQ(globals().manualmode, 0);
    EXPECT_EQ(wordList(), beforeTyping);
    EXPECT_TRUE(unusedWords().contains("JUJU"));
    expectListsAgree("undone");
}

// A word typed into the manual placement window joins the unused list when its wait ends
// without a click: by Undo itself, by Escape, by a save prompt the user cancels, by the manual
// placement window opened again and cancelled, by another word dragged, by an export. Its joining is a step of its own, so no
// Undo after it loses the word: Undo takes it back out, as the last change made, and Redo
// gives it back, unused, with the word typed before it still there.
TEST_F(UndoRedo, ATypedWordWhoseWaitEndsWithoutAClickIsNeverLost) {
    const auto upper = [](QStringList l) {
        for (QString& s : l)
            s = s.toUpper();
        return l;
    };
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"Undo", [] {}},
        {"Escape", [this] { QTest::keyClick(w->EFHelp(), Qt::Key_Escape); }},
        {"New, cancelled at the save prompt",
         [this] {
             answerPrompt("Cancel");
             choose("FileNew");
         }},
        {"the manual placement window again, cancelled",
         [this] {
             choose("EditManualMode");
             ASSERT_NE(manualWnd(), nullptr);
             manualWnd()->CancelBtn()->click();
         }},
        {"another unused word dragged and let go outside the grid",
         [this] { mainWindowWordLists()->unused()->UnusedList_DragRow(static_cast<int>(unusedRows().indexOf("JUJU"))); }},
        {"Save As Player File", [this] { choose("FileSaveAsPlayerFile"); }},
        {"ipuz Crossword export, cancelled", [this] { choose("ExportIpuzCrossword"); }},
    };
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        startPuzzle();
        typeWord("STONES");
        const QStringList typed = upper(wordList());
        choose("EditManualMode");
        ASSERT_NE(manualWnd(), nullptr);
        manualWnd()->ManualEF()->setText("ZEBU");
        manualWnd()->OKBtn()->click();
        settle();
        ASSERT_TRUE(globals().waitingword.armed);
        end();
        settle();
        choose("EditUndo");
        EXPECT_FALSE(globals().waitingword.armed);
        EXPECT_EQ(upper(wordList()), typed) << "Undo takes back the word typed last";
        expectListsAgree("undone");
        choose("EditRedo");
        EXPECT_EQ(upper(wordList()), typed + QStringList{"ZEBU"});
        EXPECT_TRUE(upper(unusedWords()).contains("ZEBU"));
        expectListsAgree("redone");
        globals().gsavecrossword = false;
    }
}

// The clue window opened on a saved puzzle and left with Cancel, no clue changed, is no
// edit: the puzzle stays where its file is, unmarked, and Undo still names the step before.
TEST_F(UndoRedo, TheClueWindowCancelledAfterASaveIsNoStep) {
    startPuzzle();
    save();
    ASSERT_EQ(undoText(), "Undo Add Word");
    ClueEntryWnd* clues = ClueEntryWnd::open(w, globals(), files, *w);
    clues->NextBtn_Action();
    clues->PreviousBtn_Action();
    clues->CancelBtn_Action();
    settle();
    EXPECT_FALSE(globals().gsavecrossword);
    EXPECT_FALSE(w->isWindowModified());
    EXPECT_EQ(undoText(), "Undo Add Word");
}

// A word typed into the manual placement window and still waiting for its click when the puzzle
// is saved goes into the file as an unused word. The state marked saved is the puzzle with it:
// undoing a later step keeps the word and leaves nothing unsaved, as the file holds it; with
// Save and with Save As.
TEST_F(UndoRedo, ATypedWordWaitingWhenSavedStaysThroughALaterUndo) {
    for (const char* command : {"FileSave", "FileSaveAs"}) {
        SCOPED_TRACE(command);
        startPuzzle();
        choose("EditManualMode");
        ASSERT_NE(manualWnd(), nullptr);
        manualWnd()->ManualEF()->setText(QStringLiteral("OTTER"));
        manualWnd()->OKBtn()->click();
        settle();
        ASSERT_TRUE(globals().waitingword.armed);

        const QString file = dir.filePath(QStringLiteral("%1.qvxtext").arg(QLatin1String(command)));
        dialogs.choose(file);
        choose(command);
        settle();
        ASSERT_TRUE(unusedWords().contains("OTTER"));
        ASSERT_FALSE(globals().gsavecrossword);
        QFile written(file);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        const QByteArray saved = written.readAll();
        EXPECT_TRUE(writePuzzleFile(globals()) == saved) << "the file holds the puzzle as it stands";

        typeWord("PEBBLE");
        ASSERT_TRUE(globals().gsavecrossword);
        choose("EditUndo");
        EXPECT_TRUE(unusedWords().contains("OTTER"));
        EXPECT_TRUE(wordList().contains("OTTER"));
        EXPECT_FALSE(globals().gsavecrossword) << "the puzzle stands where its file does";
        EXPECT_TRUE(writePuzzleFile(globals()) == saved) << "undone to the puzzle its file holds";
        expectListsAgree("undone");
    }
}

// A seeded session of every kind of edit, undone to its start and redone to its end: the file
// written at either end is the same, byte for byte, and the lists agree at every step.
TEST_F(UndoRedo, ARandomSessionUndoneToItsStartWritesTheSameFile) {
    std::mt19937 random(44);
    const auto chance = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const QStringList vocabulary = {"HORSE", "SHORE", "EARTH", "OTHER", "STONE", "QUIZ", "TIGER", "OTTER",
                                    "LEMON", "MELON", "OLIVE", "RAVEN", "NORTH", "SOUTH", "TREES", "GRAPE"};
    const QByteArray start = startSession(vocabulary);
    mainWindowWordLists()->placed()->askDelete = [] { return QStringLiteral("Continue"); };

    int steps = 0;
    for (int i = 0; i < 60; ++i) {
        Globals& g = globals();
        const int op = chance(12);
        std::string what;
        if (op <= 2) {
            what = "type";
            typeWord(vocabulary[chance(static_cast<int>(vocabulary.size()))]);
        } else if (op == 3 && g.totalwords > 1) {
            what = "remove";
            choose("EditRemoveWord");
        } else if (op == 4 && g.totalwords > 1) {
            what = "relocate";
            choose("EditRelocateWord");
        } else if (op == 5) {
            what = "regenerate";
            const char* orders[] = {"RegeneratePuzzleRandomOrder", "AlphabeticalOrderAZ", "AlphabeticalOrderZA",
                                    "WordLengthOrderBS", "WordLengthOrderSB"};
            choose(orders[chance(5)]);
        } else if (op == 6 && g.totalwords > 0) {
            what = "clues";
            ClueEntryWnd* clues = ClueEntryWnd::open(w, globals(), files, *w);
            clues->ClueEF()->setPlainText(QStringLiteral("Clue %1").arg(i));
            clues->ContinueBtn_Action();
            settle();
        } else if (op == 7) {
            what = "size";
            choose("EditSize");
            if (SetSizeWnd* s = sizeWnd()) {
                s->ColumnsField()->setText(QString::number(12 + chance(14)));
                s->RowsField()->setText(QString::number(10 + chance(11)));
                QTest::keyClick(s->RowsField(), Qt::Key_Return);
                settle();
            }
        } else if (op == 8 && g.wcnt < 30) {
            what = "manual";
            choose("EditManualMode");
            if (ManualWnd* m = manualWnd()) {
                m->ManualEF()->setText(vocabulary[chance(static_cast<int>(vocabulary.size()))]);
                m->OKBtn()->click();
                settle();
                for (int tries = 0; tries < 4 && globals().waitingword.armed; ++tries)
                    clickCell(1 + chance(g.xzone), 1 + chance(g.yzone));
            }
        } else if (op == 9) {
            what = "shape";
            if (g.applyshape == 1) {
                choose("OptionsRemoveShape");
            } else {
                choose("OptionsAddShape");
                colourCells(shownGrid(), 8 + chance(6), chance(10));
                editor()->ApplyButton()->click();
                settle();
            }
        } else if (op == 10 && g.totalwords > 2) {
            what = "delete";
            w->PlacedList()->setCurrentRow(chance(g.totalwords));
            mainWindowWordLists()->placed()->PlacedList_KeyDown_Backspace();
        } else if (op == 11 && chance(3) == 0) {
            what = "import";
            QStringList words;
            for (int k = 0; k < 5; ++k)
                words << vocabulary[chance(static_cast<int>(vocabulary.size()))];
            QGuiApplication::clipboard()->setText(words.join('\n'));
            globals().gsavecrossword = false; // no save prompt; the import is the step
            choose("FileImportWordListFromClipboard");
            settle();
        } else {
            continue;
        }
        ++steps;
        expectListsAgree(what + " at " + std::to_string(i));
    }
    ASSERT_GT(steps, 30);
    const QByteArray end = writePuzzleFile(globals());
    ASSERT_NE(end, start);

    int undone = 0;
    while ((w->Event_EnableMenuItems(), item("EditUndo")->isEnabled())) {
        choose("EditUndo");
        expectListsAgree("undo " + std::to_string(++undone));
    }
    ASSERT_GT(undone, 10);
    EXPECT_EQ(writePuzzleFile(globals()), start);

    int redone = 0;
    while ((w->Event_EnableMenuItems(), item("EditRedo")->isEnabled())) {
        choose("EditRedo");
        expectListsAgree("redo " + std::to_string(++redone));
    }
    EXPECT_EQ(redone, undone);
    EXPECT_EQ(writePuzzleFile(globals()), end);
}

// The Edit menu as the user sees it, its first items naming the steps.
TEST_F(UndoRedo, TheEditMenuNamesTheSteps) {
    startPuzzle();
    choose("AlphabeticalOrderZA");
    typeWord("STONES");
    choose("EditUndo");
    w->Event_EnableMenuItems();
    QMenu* edit = item("Edit")->menu();
    ASSERT_NE(edit, nullptr);
    edit->popup(w->mapToGlobal(QPoint(40, 40)));
    QApplication::processEvents();
    EXPECT_EQ(edit->actions().at(0)->text(), "Undo Regenerate");
    EXPECT_EQ(edit->actions().at(1)->text(), "Redo Add Word");
    EXPECT_EQ(edit->actions().at(0)->shortcut(), QKeySequence(QKeySequence::Undo));
    const QString out = qEnvironmentVariable("QV_EDIT_MENU_PNG");
    if (!out.isEmpty())
        edit->grab().save(out);
    edit->close();
}

} // namespace
} // namespace qv::test
