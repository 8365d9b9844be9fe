#include "model/RemoveRelocate.h"
#include "support/PuzzleFixture.h"
#include "text/App.h"

using namespace qv;

namespace {

class RemoveRelocate : public test::PuzzleFixture {
protected:
    // The Relocate command: take the last word out and search its next position.
    void relocate() {
        g.currword = g.list(g.totalwords);
        g.removeold(g.totalwords);
        g.relosearch2();
    }
    void placeHelloWorld() {
        g.startpos = 1;
        type(QStringLiteral("HELLO"));
        type(QStringLiteral("WORLD"), QStringLiteral("planet"));
        ASSERT_EQ(g.totalwords, 2);
    }
};

TEST_F(RemoveRelocate, FirstWordCanBeNeitherRemovedNorRelocated) {
    g.startpos = 1;
    type(QStringLiteral("HELLO"));
    observer->log.clear();
    g.srego = false;
    g.gsavecrossword = false;
    g.moveold(g.totalwords);
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].message, QStringLiteral("Deletion Error"));
    EXPECT_EQ(alerts.shown[0].explanation,
              QStringLiteral("You can't delete the first word. Select NEW Crossword to start again."));
    EXPECT_FALSE(alerts.shown[0].cancelVisible);
    g.removeold(g.totalwords); // no message of its own
    EXPECT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(g.totalwords, 1);
    EXPECT_EQ(g.wcnt, 1);
    EXPECT_EQ(letterCount(), 5);
    EXPECT_FALSE(g.gsavecrossword);
    EXPECT_FALSE(g.srego);
    EXPECT_TRUE(observer->log.isEmpty());
}

TEST_F(RemoveRelocate, RemoveKeepsCrossingCellsAndTakesTheWordOutOfTheList) {
    // AWE crosses the Down word DOWNWARD at its W; a twin of DOWNWARD is removed.
    put(QStringLiteral("TEN"), 1, 1, 2);
    put(QStringLiteral("DOWNWARD"), 10, 3, 1, QStringLiteral("d clue"));
    put(QStringLiteral("AWE"), 9, 5, 2);
    put(QStringLiteral("DOWNWARD"), 20, 3, 1); // removed last: its last placed twin
    addWords({QStringLiteral("TEN"), QStringLiteral("DOWNWARD"), QStringLiteral("AWE"), QStringLiteral("DOWNWARD")},
             {QStringLiteral("t"), QStringLiteral("first"), QStringLiteral("a"), QStringLiteral("second")});
    observer->placed = placedWords();
    g.moveold(g.totalwords);
    EXPECT_EQ(g.totalwords, 3);
    EXPECT_EQ(run(20, 3, 1, 8), QStringLiteral("        "));
    EXPECT_TRUE(g.list(4).isEmpty());
    EXPECT_EQ(g.listx(4), 0);
    // The first equal entry of the list goes, with its clue.
    EXPECT_EQ(wordList(), (QStringList{QStringLiteral("TEN"), QStringLiteral("AWE"), QStringLiteral("DOWNWARD")}));
    EXPECT_EQ(clueList(), (QStringList{QStringLiteral("t"), QStringLiteral("a"), QStringLiteral("second")}));
    EXPECT_EQ(g.ucnt, 0);
    EXPECT_EQ(observer->placed.size(), 3);
    EXPECT_EQ(observer->placedCaption, App::kWordList() + QStringLiteral(" (3)"));
    EXPECT_TRUE(g.gsavecrossword);
    EXPECT_TRUE(g.srego); // enabled like every other change

    g.moveold(g.totalwords); // AWE, crossing DOWNWARD at its W
    EXPECT_EQ(run(10, 3, 1, 8), QStringLiteral("DOWNWARD"));
    EXPECT_TRUE(g.letter(9, 5).isEmpty());
    EXPECT_TRUE(g.letter(11, 5).isEmpty());
}

// A word placed twice with two clues: Remove takes out the entry of the twin it removes, so
// the twin that stays keeps its own clue in the word list, and a new layout still gives it
// that clue.
TEST_F(RemoveRelocate, RemoveLeavesTheStayingTwinItsOwnClue) {
    struct Case {
        const char* name;
        QStringList clues;     // of the list TEN, DOWNWARD, AWE, DOWNWARD
        QString stayingClue;   // of the DOWNWARD placed first
        QString removedClue;   // of the DOWNWARD placed last, the one removed
        QStringList wantWords;
        QStringList wantClues;
    };
    const Case cases[] = {
        {"twins in placement order", {"t", "first", "a", "second"}, "first", "second",
         {"TEN", "DOWNWARD", "AWE"}, {"t", "first", "a"}},
        {"the removed twin listed first", {"t", "second", "a", "first"}, "first", "second",
         {"TEN", "AWE", "DOWNWARD"}, {"t", "a", "first"}},
        {"twins with one clue", {"t", "same", "a", "same"}, "same", "same",
         {"TEN", "AWE", "DOWNWARD"}, {"t", "a", "same"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g.ClearWords();
        g.totalwords = 0;
        for (int k = 1; k <= g.wcnt; ++k) {
            g.words(k).clear();
            g.clues(k).clear();
        }
        g.wcnt = 0;
        put(QStringLiteral("TEN"), 1, 1, 2, QStringLiteral("t"));
        put(QStringLiteral("DOWNWARD"), 10, 3, 1, c.stayingClue);
        put(QStringLiteral("AWE"), 9, 5, 2, QStringLiteral("a"));
        put(QStringLiteral("DOWNWARD"), 20, 3, 1, c.removedClue);
        addWords({QStringLiteral("TEN"), QStringLiteral("DOWNWARD"), QStringLiteral("AWE"), QStringLiteral("DOWNWARD")},
                 c.clues);
        observer->placed = placedWords();
        g.moveold(g.totalwords);
        EXPECT_EQ(wordList(), c.wantWords);
        EXPECT_EQ(clueList(), c.wantClues);
        g.resetwordsWithinShape();
        int laidOut = 0;
        for (int k = 1; k <= g.totalwords; ++k) {
            if (g.list(k) == QLatin1String("DOWNWARD")) {
                EXPECT_EQ(g.clist(k), c.stayingClue);
                ++laidOut;
            }
        }
        EXPECT_EQ(laidOut, 1) << "the staying twin is in the new layout";
    }
}

TEST_F(RemoveRelocate, RemoveOfADownWordKeepsItsCrossedMiddle) {
    put(QStringLiteral("TEN"), 1, 1, 2);
    put(QStringLiteral("AWE"), 9, 5, 2);
    put(QStringLiteral("DOWNWARD"), 10, 3, 1);
    g.moveold(g.totalwords);
    EXPECT_EQ(run(10, 3, 1, 8), QStringLiteral("  W     "));
    EXPECT_EQ(run(9, 5, 2, 3), QStringLiteral("AWE"));
}

TEST_F(RemoveRelocate, EdgeColumnsLookAtOneNeighbourOnly) {
    g.xzone = 10;
    put(QStringLiteral("TEN"), 5, 1, 2);
    put(QStringLiteral("AB"), 1, 4, 1);   // column 1: only column 2 decides
    g.letter(2, 5) = QStringLiteral("X");
    g.moveold(g.totalwords);
    EXPECT_TRUE(g.letter(1, 4).isEmpty());
    EXPECT_EQ(g.letter(1, 5), QStringLiteral("B"));
    put(QStringLiteral("CD"), 10, 4, 1);  // column xzone: only column xzone - 1 decides
    g.letter(9, 4) = QStringLiteral("X");
    g.letter(11, 5) = QStringLiteral("Y"); // beyond the zone: not looked at
    g.moveold(g.totalwords);
    EXPECT_EQ(g.letter(10, 4), QStringLiteral("C"));
    EXPECT_TRUE(g.letter(10, 5).isEmpty());
}

TEST_F(RemoveRelocate, RemoveRetriesTheUnusedWords) {
    g.startpos = 1;
    type(QStringLiteral("HELLO"));
    type(QStringLiteral("WORLD"));
    type(QStringLiteral("OAK")); // its only crossing, the O of HELLO, is taken by WORLD
    ASSERT_EQ(unusedWords(), QStringList{QStringLiteral("OAK")});
    g.moveold(g.totalwords);     // WORLD goes; OAK now fits where WORLD stood
    EXPECT_EQ(placedWords(), (QStringList{QStringLiteral("HELLO"), QStringLiteral("OAK")}));
    EXPECT_EQ(run(13, 12, 2, 4), QStringLiteral("OAK "));
    EXPECT_EQ(g.ucnt, 0);
    EXPECT_EQ(wordList(), (QStringList{QStringLiteral("HELLO"), QStringLiteral("OAK")}));
}

TEST_F(RemoveRelocate, RemovalStepKeepsTheClueAndTheListEntry) {
    placeHelloWorld();
    g.srego = false;
    g.gsavecrossword = false;
    g.removeold(g.totalwords);
    EXPECT_EQ(g.totalwords, 1);
    EXPECT_TRUE(g.list(2).isEmpty());
    EXPECT_EQ(g.clist(2), QStringLiteral("planet"));
    EXPECT_EQ(g.wcnt, 2);
    EXPECT_TRUE(g.srego);
    EXPECT_TRUE(g.gsavecrossword);
    EXPECT_EQ(run(12, 12, 2, 5), QStringLiteral(" O   "));
}

TEST_F(RemoveRelocate, RelocateAfterACrossingSearchResumesAfterTheCrossingUsed) {
    placeHelloWorld(); // relnum 1, renlet 2, reolet 6
    relocate();
    // From letter 3 onward: R nowhere, the first L of WORLD (letter 4) on HELLO's first L.
    ASSERT_EQ(g.totalwords, 2);
    EXPECT_EQ(g.listx(2), 10);
    EXPECT_EQ(g.listy(2), 10);
    EXPECT_EQ(g.listd(2), 2);
    EXPECT_EQ(run(10, 10, 2, 5), QStringLiteral("WORLD"));
    EXPECT_EQ(run(12, 12, 2, 5), QStringLiteral(" O   "));
    EXPECT_EQ(g.relnum, 1);
    EXPECT_EQ(g.renlet, 4);
    EXPECT_EQ(g.reolet, 4);
    EXPECT_EQ(g.Oldir, 2);
    EXPECT_EQ(g.clist(2), QStringLiteral("planet"));
    EXPECT_EQ(observer->placed, (QStringList{QStringLiteral("HELLO"), QStringLiteral("WORLD")}));
    // Pressed again: the search starts at the letter after L, finds no D, wraps round and
    // comes back to the first crossing; a third press moves on again.
    relocate();
    EXPECT_EQ(g.listx(2), 12);
    EXPECT_EQ(g.listy(2), 12);
    EXPECT_EQ(g.renlet, 2);
    EXPECT_EQ(g.reolet, 6);
    relocate();
    EXPECT_EQ(g.listx(2), 10);
    EXPECT_EQ(g.listy(2), 10);
}

TEST_F(RemoveRelocate, RelocateAfterTheRetryResumesFromItsOwnRecord) {
    put(QStringLiteral("HELLO"), 13, 8, 1);
    addWords({QStringLiteral("HELLO"), QStringLiteral("WORLD")});
    ++g.ucnt;
    g.ulist(1) = QStringLiteral("WORLD");
    g.tryunusedwords(); // relnum 1, renlet 3, reolet 5
    relocate();
    // Letters 4 and 5 find nothing from position 5 on; the cycle wraps to word 1 and
    // comes back to the crossing the word had.
    EXPECT_EQ(g.listx(2), 12);
    EXPECT_EQ(g.listy(2), 12);
    EXPECT_EQ(g.relnum, 1);
    EXPECT_EQ(g.renlet, 2);
    EXPECT_EQ(g.reolet, 6);
}

TEST_F(RemoveRelocate, RelocateAfterARebuildStartsAtTheFirstWord) {
    g.startpos = 1;
    addWords({QStringLiteral("HELLO"), QStringLiteral("WORLD")});
    g.resetwordsWithinShape();
    g.relnum = g.totalwords; // as the regenerate commands leave it
    relocate();
    // Entry 2 is blank after the removal step: the cycle begins at HELLO with W, then O.
    EXPECT_EQ(g.listx(2), 12);
    EXPECT_EQ(g.listy(2), 12);
    EXPECT_EQ(g.renlet, 2);
}

TEST_F(RemoveRelocate, LoneWordWithNowhereToGoIsPutBack) {
    put(QStringLiteral("HELLO"), 13, 8, 1);
    put(QStringLiteral("QUIZ"), 2, 2, 2, QStringLiteral("quiz clue")); // crosses nothing
    addWords({QStringLiteral("HELLO"), QStringLiteral("QUIZ")});
    g.relnum = 1;
    g.renlet = 1;
    g.reolet = 1;
    relocate();
    EXPECT_EQ(g.totalwords, 2);
    EXPECT_EQ(g.listx(2), 2);
    EXPECT_EQ(g.listy(2), 2);
    EXPECT_EQ(g.listd(2), 2);
    EXPECT_EQ(run(2, 2, 2, 4), QStringLiteral("QUIZ"));
    EXPECT_EQ(g.clist(2), QStringLiteral("quiz clue"));
    EXPECT_EQ(g.relnum, 1);
    EXPECT_EQ(g.renlet, 1);
    EXPECT_EQ(g.reolet, 1);
    EXPECT_TRUE(alerts.shown.empty());
}

TEST_F(RemoveRelocate, RelocatedWordTakesTheLetterCase) {
    placeHelloWorld();
    g.lettercase = 0;
    relocate();
    EXPECT_EQ(g.list(2), QStringLiteral("world"));
    EXPECT_EQ(run(10, 10, 2, 5), QStringLiteral("WORLD"));
}

// The commands as the Edit menu and the toolbar run them, without a window.

// With no word placed, and with only the first word.
class RemoveRelocateRefusal : public RemoveRelocate, public ::testing::WithParamInterface<int> {};

TEST_P(RemoveRelocateRefusal, CommandsRefuseWithFewerThanTwoWordsAndChangeNothing) {
    const int placed = GetParam();
    if (placed == 1) {
        g.startpos = 1;
        type(QStringLiteral("HELLO"), QStringLiteral("greeting"));
    }
    g.gsavecrossword = false;
    g.srego = false;
    g.pick = 7;
    const int letters = letterCount();

    EXPECT_EQ(relocateLastWord(g), Relocation::Refused);
    EXPECT_TRUE(alerts.shown.empty()); // the window shows "Relocation Error"

    const LastWordRemoval removal = removeLastWord(g);
    EXPECT_FALSE(removal.removed);
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].message, QStringLiteral("Deletion Error"));
    // The refused removal still picks the last word and restarts the highlight.
    EXPECT_EQ(g.pick, placed);
    EXPECT_EQ(removal.currentClue, placed == 1 ? QStringLiteral("greeting") : QString());
    EXPECT_EQ(g.regen, 1);

    EXPECT_EQ(g.totalwords, placed);
    EXPECT_EQ(g.wcnt, placed);
    EXPECT_EQ(letterCount(), letters);
    EXPECT_FALSE(g.gsavecrossword);
    EXPECT_FALSE(g.srego);
}

INSTANTIATE_TEST_SUITE_P(NoneOrOnePlaced, RemoveRelocateRefusal, ::testing::Values(0, 1));

TEST_F(RemoveRelocate, RemoveCommandPicksTheNewLastWordAndHandsItsClue) {
    put(QStringLiteral("TEN"), 1, 1, 2, QStringLiteral("t clue"));
    put(QStringLiteral("AWE"), 9, 5, 2, QStringLiteral("a clue"));
    put(QStringLiteral("DOWNWARD"), 10, 3, 1, QStringLiteral("d clue"));
    addWords({QStringLiteral("TEN"), QStringLiteral("AWE"), QStringLiteral("DOWNWARD")});
    observer->placed = placedWords();
    g.regen = 0;
    const LastWordRemoval removal = removeLastWord(g);
    EXPECT_TRUE(removal.removed);
    EXPECT_EQ(g.totalwords, 2);
    EXPECT_EQ(g.pick, 2);
    EXPECT_EQ(removal.currentClue, QStringLiteral("a clue"));
    EXPECT_EQ(g.regen, 1);
    EXPECT_EQ(wordList(), (QStringList{QStringLiteral("TEN"), QStringLiteral("AWE")}));
}

TEST_F(RemoveRelocate, RelocateCommandTellsWhetherTheWordMoved) {
    placeHelloWorld(); // WORLD across HELLO's O at (12, 12)
    g.regen = 0;
    // First press: the next crossing, on HELLO's first L.
    EXPECT_EQ(relocateLastWord(g), Relocation::Moved);
    EXPECT_EQ(g.listx(2), 10);
    EXPECT_EQ(g.listy(2), 10);
    EXPECT_EQ(g.clist(2), QStringLiteral("planet"));
    EXPECT_EQ(g.search, 0);
    EXPECT_EQ(g.regen, 0); // Relocate leaves the highlight as it is
    // Second press: the cycle comes back round to the first crossing.
    EXPECT_EQ(relocateLastWord(g), Relocation::Moved);
    EXPECT_EQ(g.listx(2), 12);
    EXPECT_EQ(g.listy(2), 12);
    EXPECT_TRUE(alerts.shown.empty());
}

// The word placed last and the crossing record a relocation starts from.
struct UnmovedCase {
    const char* name;
    const char* word;
    int x, y;
    int relnum, renlet, reolet;
};

class RemoveRelocateUnmoved : public RemoveRelocate, public ::testing::WithParamInterface<UnmovedCase> {};

TEST_P(RemoveRelocateUnmoved, RelocateCommandReportsAWordWithNowhereElseToGoAsUnmoved) {
    const UnmovedCase& c = GetParam();
    put(QStringLiteral("HELLO"), 13, 8, 1);
    put(QString::fromLatin1(c.word), c.x, c.y, 2, QStringLiteral("its clue"));
    addWords({QStringLiteral("HELLO"), QString::fromLatin1(c.word)});
    g.relnum = c.relnum;
    g.renlet = c.renlet;
    g.reolet = c.reolet;
    EXPECT_EQ(relocateLastWord(g), Relocation::Unmoved);
    EXPECT_EQ(g.totalwords, 2);
    EXPECT_EQ(g.listx(2), c.x);
    EXPECT_EQ(g.listy(2), c.y);
    EXPECT_EQ(g.listd(2), 2);
    EXPECT_EQ(run(c.x, c.y, 2, 4), QString::fromLatin1(c.word).left(4));
    EXPECT_EQ(g.clist(2), QStringLiteral("its clue"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RemoveRelocateUnmoved,
    ::testing::Values(
        // QUIZ crosses nothing: no crossing fits and it is put back.
        UnmovedCase{"PutBack", "QUIZ", 2, 2, 1, 1, 1},
        // WORLD's only other crossing is behind the record: the cycle finds its own again.
        UnmovedCase{"SameCrossing", "WORLD", 12, 12, 1, 4, 1}),
    [](const ::testing::TestParamInfo<UnmovedCase>& info) { return std::string(info.param.name); });

} // namespace
