// A word readied for manual placement waits for its click; whatever comes before that click
// ends the wait with the word back where it came from, so the word list is always the placed
// words plus the unused words (plus, while it waits, the one waiting word).

#include "host/OpenDocument.h"
#include "model/ManualPlacement.h"
#include "dialogs/ui/GridEditingFixture.h"
#include "support/ScriptedFileDialogs.h"
#include "text/App.h"

#include <QHash>
#include <QTemporaryDir>

#include <algorithm>
#include <string>
#include <functional>
#include <random>

namespace qv::test {
namespace {

class PendingPlacement : public GridEditingTest {
protected:
    PendingPlacement() {
        for (const char* entry : {"newfw", "LoadFW", "OpenFW", "SaveFW", "SaveFWAs", "SavePQV2", "LoadQVOld"})
            fakes.standsFor.remove(entry);
    }

    // HORSE placed; JAZZ, LYNX and QUIZ (sharing no letter with it) unused, each with a clue.
    void startPuzzle() {
        for (const auto& [word, clue] : {std::pair{"HORSE", "Steed"}, {"JAZZ", "Music style"},
                                         {"LYNX", "Wild cat"}, {"QUIZ", "Test"}}) {
            QTest::keyClicks(w->EFHelp(), QString::fromLatin1(word));
            QTest::keyClick(w->EFHelp(), Qt::Key_Return);
            for (int k = 1; k <= globals().wcnt; ++k)
                if (globals().words(k) == QLatin1String(word))
                    globals().clues(k) = QString::fromLatin1(clue);
        }
        ASSERT_EQ(unusedRows(), QStringList({"JAZZ", "LYNX", "QUIZ"}));
    }

    // Drags an unused word onto the grid and presses the manual placement window's OK.
    void readyDragged(const QString& word) {
        dragToGrid(word);
        ASSERT_NE(manualWnd(), nullptr);
        manualWnd()->OKBtn()->click();
        settle();
        ASSERT_TRUE(globals().waitingword.armed);
    }

    static QStringList upper(QStringList l) {
        for (QString& s : l)
            s = s.toUpper();
        l.sort();
        return l;
    }
    static QString clueOf(const QString& word) {
        const Globals& g = globals();
        for (int k = 1; k <= g.wcnt; ++k)
            if (g.words(k).compare(word, Qt::CaseInsensitive) == 0)
                return g.clues(k);
        return QStringLiteral("(not listed)");
    }
    // The cells holding a letter.
    static int letteredCells() {
        int n = 0;
        for (int x = 1; x <= globals().xzone; ++x)
            for (int y = 1; y <= globals().yzone; ++y)
                n += globals().letter(x, y).isEmpty() ? 0 : 1;
        return n;
    }
    // Every lettered cell lies in a placed word, and every placed word stands in the grid.
    static bool gridHoldsThePlacedWords() {
        const Globals& g = globals();
        std::vector<char> covered(26 * 21, 0);
        for (int k = 1; k <= g.totalwords; ++k) {
            const QString& word = g.list(k);
            for (int i = 0; i < word.size(); ++i) {
                const int x = g.listd(k) == 1 ? g.listx(k) : g.listx(k) + i;
                const int y = g.listd(k) == 1 ? g.listy(k) + i : g.listy(k);
                if (x < 1 || x > g.xzone || y < 1 || y > g.yzone ||
                    g.letter(x, y).compare(word.mid(i, 1), Qt::CaseInsensitive) != 0)
                    return false;
                covered[static_cast<size_t>(y * 26 + x)] = 1;
            }
        }
        for (int x = 1; x <= g.xzone; ++x)
            for (int y = 1; y <= g.yzone; ++y)
                if (!g.letter(x, y).isEmpty() && !covered[static_cast<size_t>(y * 26 + x)])
                    return false;
        return true;
    }
    // The word list is the placed words plus the unused words, plus the one waiting word;
    // the boxes show the tables.
    void expectListsAgree(const std::string& where) {
        SCOPED_TRACE(where);
        const Globals& g = globals();
        QStringList both = placedWords() + unusedWords();
        if (g.waitingword.armed && !waitingWordLaidOut(g))
            both << g.waitingword.word;
        EXPECT_EQ(upper(wordList()), upper(both));
        EXPECT_EQ(placedRows(), placedWords());
        EXPECT_EQ(upper(unusedRows()), upper(unusedWords()));
        EXPECT_TRUE(gridHoldsThePlacedWords());
    }

    // Clicks an empty cell: nothing may be placed by it once no word waits.
    void clickEmptyCell() {
        const Globals& g = globals();
        for (int x = 1; x <= g.xzone; ++x)
            for (int y = 1; y <= g.yzone; ++y)
                if (g.letter(x, y).isEmpty()) {
                    clickCell(x, y);
                    return;
                }
    }

    static Globals& g() { return globals(); }

    ScriptedFileDialogs dialogs;
    QTemporaryDir dir;
};

// Each way a waiting word can end, then a click on the grid, then the document saved and
// opened again: the word is unused with its clue all along, and nothing is placed twice.
TEST_F(PendingPlacement, EveryWayAWaitingWordEnds) {
    const QString path = dir.filePath(QStringLiteral("pending.qvxtext"));
    const struct {
        const char* name;
        std::function<void()> end;
        bool saves; // the ending itself writes `path`
    } endings[] = {
        {"the window opened again and Cancel",
         [this] {
             choose("EditManualMode");
             manualWnd()->CancelBtn()->click();
         },
         false},
        {"the window opened again and Escape",
         [this] {
             choose("EditManualMode");
             QTest::keyClick(manualWnd(), Qt::Key_Escape);
         },
         false},
        {"the window opened again and its close box",
         [this] {
             choose("EditManualMode");
             manualWnd()->close();
         },
         false},
        {"another drag, then Cancel",
         [this] {
             dragToGrid("LYNX");
             ASSERT_NE(manualWnd(), nullptr);
             manualWnd()->CancelBtn()->click();
         },
         false},
        {"Save",
         [this, &path] {
             dialogs.choose(path);
             choose("FileSave");
         },
         true},
        {"Save As",
         [this, &path] {
             dialogs.choose(path);
             choose("FileSaveAs");
         },
         true},
        {"New, saving the changes",
         [this, &path] {
             dialogs.choose(path);
             answerPrompt("Save");
             choose("FileNew");
         },
         true},
        {"Open, saving the changes",
         [this, &path] {
             dialogs.choose(path);
             dialogs.choose(path); // and opens what it saved
             answerPrompt("Save");
             choose("FileOpen");
         },
         true},
        {"quit, saving the changes",
         [this, &path] {
             dialogs.choose(path);
             answerPrompt("Save");
             EXPECT_TRUE(SaveCheck(globals(), *w, *w));
         },
         true},
    };
    for (const auto& e : endings) {
        SCOPED_TRACE(e.name);
        QFile::remove(path);
        globals().gsavecrossword = false; // nothing unsaved at the start of each: no prompt
        choose("FileNew");
        startPuzzle();
        readyDragged("QUIZ");
        expectListsAgree("waiting");
        EXPECT_FALSE(unusedWords().contains("QUIZ"));

        e.end();
        settle();
        EXPECT_EQ(globals().manualmode, 0);
        EXPECT_FALSE(globals().waitingword.armed);
        expectListsAgree("after the ending");
        const bool emptied = globals().wcnt == 0; // New leaves an empty document
        if (!emptied) {
            EXPECT_TRUE(unusedWords().contains("QUIZ"));
            EXPECT_EQ(clueOf("QUIZ"), "Test");
        }

        // A click on the grid places nothing now.
        const int placed = globals().totalwords;
        const int cells = letteredCells();
        clickEmptyCell();
        settle();
        EXPECT_EQ(globals().totalwords, placed);
        EXPECT_EQ(letteredCells(), cells);
        expectListsAgree("after a click");

        // The saved document holds the word as unused, with its clue.
        if (!e.saves) {
            dialogs.choose(path);
            choose("FileSaveAs");
            settle();
        }
        ASSERT_TRUE(QFile::exists(path));
        globals().gsavecrossword = false;
        Event_OpenDocument(globals(), *w, *w, path);
        settle();
        expectListsAgree("opened again");
        EXPECT_EQ(upper(unusedWords()), QStringList({"JAZZ", "LYNX", "QUIZ"}));
        EXPECT_EQ(clueOf("QUIZ"), "Test");
        EXPECT_EQ(upper(placedWords()), QStringList({"HORSE"}));
    }
}

// A dragged word waiting for its click outlives list changes: typed ESTIMATE, HOFFMANN and
// CHICKEN, an unused one dragged onto the grid and readied, Clear Unused, VECTOR typed, Save
// As and Open: the dragged word comes back unused with its clue, and no other word is lost.
TEST_F(PendingPlacement, ADraggedWordOutlivesClearUnusedAndANewWord) {
    const QString path = dir.filePath(QStringLiteral("seven.qvxtext"));
    g().xzone = 9; // a small grid, so that not every word finds a crossing
    g().yzone = 9;
    for (const char* word : {"ESTIMATE", "HOFFMANN", "CHICKEN"}) {
        QTest::keyClicks(w->EFHelp(), QString::fromLatin1(word));
        QTest::keyClick(w->EFHelp(), Qt::Key_Return);
    }
    for (int k = 1; k <= g().wcnt; ++k)
        g().clues(k) = QStringLiteral("Clue of ") + g().words(k);
    ASSERT_FALSE(unusedRows().isEmpty());
    const QString dragged = unusedRows().constFirst();
    readyDragged(dragged);

    QStringList kept = placedWords() << dragged << QStringLiteral("VECTOR");
    choose("OptionsClearUnusedlist");
    settle();
    expectListsAgree("after Clear Unused");
    QTest::keyClicks(w->EFHelp(), QStringLiteral("VECTOR"));
    QTest::keyClick(w->EFHelp(), Qt::Key_Return);
    settle();
    expectListsAgree("after VECTOR");
    dialogs.choose(path);
    choose("FileSaveAs");
    settle();
    EXPECT_TRUE(unusedWords().contains(dragged));
    expectListsAgree("after Save As");

    dialogs.choose(path);
    choose("FileOpen");
    settle();
    expectListsAgree("opened again");
    EXPECT_EQ(upper(wordList()), upper(kept));
    EXPECT_TRUE(unusedRows().contains(dragged));
    EXPECT_EQ(clueOf(dragged), "Clue of " + dragged);
}

// A word typed in the manual placement window and waiting for its click stays in the
// puzzle when Save or Save As ends the wait: unused, and in the saved file.
TEST_F(PendingPlacement, ATypedWordWaitingIsKeptBySaving) {
    for (const char* save : {"FileSave", "FileSaveAs"}) {
        SCOPED_TRACE(save);
        const QString path = dir.filePath(QStringLiteral("typed-%1.qvxtext").arg(QLatin1String(save)));
        globals().gsavecrossword = false;
        choose("FileNew");
        startPuzzle();
        choose("EditManualMode");
        ASSERT_NE(manualWnd(), nullptr);
        manualWnd()->ManualEF()->setText(QStringLiteral("zebra"));
        manualWnd()->OKBtn()->click();
        settle();
        ASSERT_TRUE(globals().waitingword.armed);
        expectListsAgree("waiting");

        dialogs.choose(path);
        choose(save);
        settle();
        ASSERT_TRUE(QFile::exists(path));
        EXPECT_EQ(globals().manualmode, 0);
        EXPECT_TRUE(unusedRows().contains("ZEBRA"));
        expectListsAgree("saved");

        globals().gsavecrossword = false;
        Event_OpenDocument(globals(), *w, *w, path);
        settle();
        expectListsAgree("opened again");
        EXPECT_EQ(upper(unusedWords()), QStringList({"JAZZ", "LYNX", "QUIZ", "ZEBRA"}));
        EXPECT_EQ(upper(placedWords()), QStringList({"HORSE"}));
    }
}

// Escape in the main window ends a waiting word as the manual placement window's Cancel
// does, wherever the focus is: a dragged word goes back to its unused row with its clue, a
// typed one to the end of the unused list, and a click places nothing afterwards.
TEST_F(PendingPlacement, EscapeInTheMainWindowEndsTheWait) {
    const struct {
        const char* name;
        std::function<QWidget*()> focus;
    } places[] = {
        {"the word entry field", [this] { return static_cast<QWidget*>(w->EFHelp()); }},
        {"the placed list", [this] { return static_cast<QWidget*>(w->PlacedList()); }},
        {"the unused list", [this] { return static_cast<QWidget*>(w->UnusedList()); }},
        {"the grid view", [this] { return static_cast<QWidget*>(w->PuzzleGrid()); }},
    };
    for (const auto& place : places) {
        for (bool dragged : {true, false}) {
            SCOPED_TRACE(std::string(place.name) + (dragged ? ", dragged word" : ", typed word"));
            globals().gsavecrossword = false;
            choose("FileNew");
            startPuzzle();
            if (dragged) {
                readyDragged("JAZZ");
            } else {
                choose("EditManualMode");
                ASSERT_NE(manualWnd(), nullptr);
                manualWnd()->ManualEF()->setText(QStringLiteral("ZEBRA"));
                manualWnd()->OKBtn()->click();
                settle();
            }
            ASSERT_EQ(globals().manualmode, 1);
            QWidget* target = place.focus();
            target->setFocus();
            QTest::keyClick(target, Qt::Key_Escape);
            settle();
            EXPECT_EQ(globals().manualmode, 0);
            EXPECT_FALSE(globals().waitingword.armed);
            expectListsAgree("after Escape");
            if (dragged) {
                EXPECT_EQ(unusedRows(), QStringList({"JAZZ", "LYNX", "QUIZ"}));
                EXPECT_EQ(clueOf("JAZZ"), "Music style");
            } else {
                EXPECT_EQ(unusedRows(), QStringList({"JAZZ", "LYNX", "QUIZ", "ZEBRA"}));
            }
            EXPECT_EQ(w->UnusedList()->count(), globals().ucnt);
            const int placed = globals().totalwords;
            clickEmptyCell();
            settle();
            EXPECT_EQ(globals().totalwords, placed);
        }
    }
}

// Before OK nothing waits: a drag whose window is closed by its close box, or a drag let go
// off the grid, leaves the lists as they were and a click places nothing.
TEST_F(PendingPlacement, ADragThatNeverReachedOkLeavesNothingToPlace) {
    for (bool letGoOffTheGrid : {false, true}) {
        SCOPED_TRACE(letGoOffTheGrid ? "let go off the grid" : "close box");
        globals().gsavecrossword = false;
        choose("FileNew");
        startPuzzle();
        const QStringList words = wordList();
        if (letGoOffTheGrid) {
            const int row = static_cast<int>(unusedRows().indexOf("JAZZ"));
            mainWindowWordLists()->unused()->UnusedList_DragRow(row); // no drop follows
        } else {
            dragToGrid("JAZZ");
            ASSERT_NE(manualWnd(), nullptr);
            manualWnd()->close();
            settle();
            EXPECT_EQ(globals().manualmode, 0);
        }
        const int placed = globals().totalwords;
        clickEmptyCell();
        settle();
        EXPECT_EQ(globals().totalwords, placed);
        EXPECT_EQ(wordList(), words);
        expectListsAgree("after the click");
    }
}

// A seeded run of random use through the main window: typed words, drags readied or
// cancelled, words typed in the manual placement window, clicks on the grid, Clear Unused,
// Backspace on an unused row, Remove Last Word, Escape, regenerations, Save As and Open.
// After every step the word list is the placed words plus the unused words (plus the one
// waiting word), and it holds exactly the words the steps put in and took out: nothing is
// lost, and the starting words keep their clues, through every save and reopening.
TEST_F(PendingPlacement, RandomUseKeepsTheListsTogether) {
    std::mt19937 pick(20261213);
    auto chance = [&pick](int n) { return static_cast<int>(pick() % static_cast<unsigned>(n)); };
    const QStringList vocabulary{"HORSE", "JAZZ", "LYNX", "QUIZ", "ORBIT", "TRAIN", "SNOW", "PLUM",
                                 "OCEAN", "MANGO", "ZEBRA", "KIWI", "VOLT", "BRICK", "NOTE", "ECHO"};
    // The starting words' clues, for as long as the word has not been taken out (a word
    // typed again later starts without a clue).
    QHash<QString, QString> startClues;
    const QString file = dir.filePath(QStringLiteral("run.qvxtext"));
    auto count = [](const QStringList& list, const QString& word) {
        return static_cast<int>(std::count_if(list.begin(), list.end(), [&word](const QString& s) {
            return s.compare(word, Qt::CaseInsensitive) == 0;
        }));
    };
    // The words the steps have put into the puzzle and not taken out.
    QStringList ledger;
    auto takeOut = [&ledger, &startClues](const QString& word, const std::string& why) {
        startClues.remove(word.toUpper());
        for (qsizetype i = 0; i < ledger.size(); ++i)
            if (ledger[i].compare(word, Qt::CaseInsensitive) == 0) {
                ledger.removeAt(i);
                return;
            }
        ADD_FAILURE() << why << ": " << word.toStdString() << " was never put in";
    };
    auto restart = [&] {
        // A word still waiting goes back first, marking the puzzle changed: then nothing asks.
        QTest::keyClick(w->EFHelp(), Qt::Key_Escape);
        globals().gsavecrossword = false;
        choose("FileNew");
        startPuzzle();
        ledger = QStringList({"HORSE", "JAZZ", "LYNX", "QUIZ"});
        startClues = {{"HORSE", "Steed"}, {"JAZZ", "Music style"}, {"LYNX", "Wild cat"}, {"QUIZ", "Test"}};
    };
    restart();
    constexpr int kSteps = 2000;
    for (int step = 0; step < kSteps; ++step) {
        const Globals& g = globals();
        const int op = chance(20);
        std::string what;
        if (op <= 2 && g.wcnt < 40) {
            what = "type";
            const QString word = vocabulary[chance(static_cast<int>(vocabulary.size()))] + QString::number(chance(3));
            const int before = count(wordList(), word);
            w->EFHelp()->setText(word);
            QTest::keyClick(w->EFHelp(), Qt::Key_Return);
            w->EFHelp()->clear(); // a refused word stays in the field
            if (count(wordList(), word) > before)
                ledger << word;
        } else if (op <= 5 && g.ucnt > 0) {
            what = "drag";
            const QString word = unusedRows().value(chance(static_cast<int>(unusedRows().size())));
            dragToGrid(word);
            if (ManualWnd* m = manualWnd()) {
                switch (chance(4)) {
                case 0:
                case 1:
                    m->DirectionPopup()->setCurrentIndex(chance(2));
                    m->OKBtn()->click();
                    break;
                case 2:
                    QTest::keyClick(m, Qt::Key_Escape);
                    break;
                default:
                    m->close();
                    break;
                }
            }
        } else if (op == 6 && g.wcnt < 40) {
            what = "manual window";
            choose("EditManualMode");
            if (ManualWnd* m = manualWnd()) {
                // A word dragged before and cancelled left nothing behind: OK adds the field's
                // word and takes no other out of the lists.
                const QString word = vocabulary[chance(static_cast<int>(vocabulary.size()))];
                const int before = count(wordList(), word);
                m->ManualEF()->setText(word);
                if (chance(2) == 0)
                    m->OKBtn()->click();
                else
                    m->close();
                if (count(wordList(), word) > before)
                    ledger << word;
            }
        } else if (op <= 9) {
            what = "click";
            // The fourth try gives the waiting word up: the alert says it is deleted.
            const QString waiting = g.waitingword.armed && !waitingWordLaidOut(g) ? g.waitingword.word : QString();
            const size_t shown = alerts.shown.size();
            clickCell(1 + chance(g.xzone), 1 + chance(g.yzone));
            for (size_t a = shown; a < alerts.shown.size(); ++a)
                if (alerts.shown[a].explanation.startsWith(App::kErrorAlert11().trimmed()) && !waiting.isEmpty())
                    takeOut(waiting, "given up");
        } else if (op == 10) {
            what = "clear unused";
            for (const QString& word : unusedWords())
                takeOut(word, "cleared");
            choose("OptionsClearUnusedlist");
        } else if (op == 11 && g.ucnt > 0) {
            what = "backspace on an unused row";
            const int row = chance(static_cast<int>(unusedRows().size()));
            const QString word = unusedRows().value(row);
            w->UnusedList()->setCurrentRow(row);
            QTest::keyClick(w->UnusedList(), Qt::Key_Backspace);
            takeOut(word, "backspace");
        } else if (op == 12 && g.totalwords > 1) {
            what = "remove last word";
            const QString word = g.list(g.totalwords);
            choose("EditRemoveWord");
            takeOut(word, "removed");
        } else if (op == 13) {
            what = "escape";
            QTest::keyClick(w->EFHelp(), Qt::Key_Escape);
        } else if (op == 14 && chance(2) == 0) {
            what = "regenerate";
            choose(chance(2) == 0 ? "WordLengthOrderBS" : "AlphabeticalOrderAZ");
        } else if (op == 15) {
            what = "save as";
            dialogs.choose(file);
            choose("FileSaveAs");
        } else if (op == 16 && chance(2) == 0) {
            what = "save as, then open";
            dialogs.choose(file);
            choose("FileSaveAs");
            settle();
            // Open asks about unsaved changes first; with nothing placed Save As wrote nothing.
            if (!globals().gsavecrossword) {
                dialogs.choose(file);
                choose("FileOpen");
            }
        } else if (op == 17 && chance(20) == 0) {
            what = "new";
            restart();
        } else {
            what = "nothing";
        }
        settle();
        if (ManualWnd* m = manualWnd())
            m->close(); // a window left open by a refused OK
        settle();
        dialogs.script.clear(); // an answer a step did not ask for
        const std::string where = "step " + std::to_string(step) + ": " + what;
        expectListsAgree(where);
        EXPECT_EQ(upper(wordList()), upper(ledger)) << where;
        for (auto it = startClues.begin(); it != startClues.end(); ++it) {
            if (count(wordList(), it.key()) == 1) {
                EXPECT_EQ(clueOf(it.key()), it.value()) << where << " " << it.key().toStdString();
            }
        }
        if (HasFailure())
            return;
    }
}

} // namespace
} // namespace qv::test
