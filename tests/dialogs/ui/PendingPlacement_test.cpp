// A word readied for manual placement waits for its click; whatever comes before that click
// ends the wait with the word back where it came from, so the word list is always the placed
// words plus the unused words (plus, while it waits, the one waiting word).

#include "host/OpenDocument.h"
#include "model/ManualPlacement.h"
#include "dialogs/ui/GridEditingFixture.h"
#include "support/ScriptedFileDialogs.h"

#include <QTemporaryDir>

#include <algorithm>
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
        manualWnd()->PushButton1()->click();
        settle();
        ASSERT_TRUE(globals().manualundo.armed);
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
        if (g.manualundo.armed && !waitingWordLaidOut(g))
            both << g.manualundo.word;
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
             manualWnd()->PushButton2()->click();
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
             manualWnd()->PushButton2()->click();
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
             EXPECT_TRUE(SaveCheck(*w));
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
        EXPECT_FALSE(globals().manualundo.armed);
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
        Event_OpenDocument(*w, path);
        settle();
        expectListsAgree("opened again");
        EXPECT_EQ(upper(unusedWords()), QStringList({"JAZZ", "LYNX", "QUIZ"}));
        EXPECT_EQ(clueOf("QUIZ"), "Test");
        EXPECT_EQ(upper(placedWords()), QStringList({"HORSE"}));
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
            mainWindowWordLists()->unused()->ListBox2_DragRow(row); // no drop follows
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

// A bounded run of random use through the main window, drags included: after every step
// the word list is the placed words plus the unused words (plus the one waiting word).
TEST_F(PendingPlacement, RandomUseKeepsTheListsTogether) {
    std::mt19937 pick(20261213);
    auto chance = [&pick](int n) { return static_cast<int>(pick() % static_cast<unsigned>(n)); };
    const QStringList vocabulary{"HORSE", "JAZZ", "LYNX", "QUIZ", "ORBIT", "TRAIN", "SNOW", "PLUM",
                                 "OCEAN", "MANGO", "ZEBRA", "KIWI", "VOLT", "BRICK", "NOTE", "ECHO"};
    startPuzzle();
    for (int step = 0; step < 300; ++step) {
        const Globals& g = globals();
        const int op = chance(9);
        std::string what;
        if (op == 0 && g.wcnt < 40) {
            what = "type";
            QTest::keyClicks(w->EFHelp(), vocabulary[chance(static_cast<int>(vocabulary.size()))] +
                                              QString::number(chance(3)));
            QTest::keyClick(w->EFHelp(), Qt::Key_Return);
        } else if (op <= 2 && g.ucnt > 0) {
            what = "drag";
            const QString word = unusedRows().value(chance(static_cast<int>(unusedRows().size())));
            dragToGrid(word);
            if (ManualWnd* m = manualWnd()) {
                switch (chance(4)) {
                case 0:
                    m->PopupMenu1()->setCurrentIndex(chance(2));
                    m->PushButton1()->click();
                    break;
                case 1:
                    m->PushButton2()->click();
                    break;
                case 2:
                    QTest::keyClick(m, Qt::Key_Escape);
                    break;
                default:
                    m->close();
                    break;
                }
            }
        } else if (op == 3) {
            what = "manual window";
            choose("EditManualMode");
            if (ManualWnd* m = manualWnd()) {
                m->ManualEF()->setText(vocabulary[chance(static_cast<int>(vocabulary.size()))]);
                if (chance(2) == 0)
                    m->PushButton1()->click();
                else
                    m->close();
            }
        } else if (op <= 5) {
            what = "click";
            clickCell(1 + chance(g.xzone), 1 + chance(g.yzone));
            // A refused click or a full try count answers with an alert; the run goes on.
        } else if (op == 6) {
            what = "regenerate";
            choose("WordLengthOrderBS");
        } else if (op == 7) {
            what = "regenerate A-Z";
            choose("AlphabeticalOrderAZ");
        } else {
            what = "save as";
            dialogs.choose(dir.filePath(QStringLiteral("run.qvxtext")));
            choose("FileSaveAs");
        }
        settle();
        if (ManualWnd* m = manualWnd())
            m->close(); // a window left open by a refused OK
        settle();
        expectListsAgree("step " + std::to_string(step) + ": " + what);
        if (HasFailure())
            return;
    }
}

} // namespace
} // namespace qv::test
