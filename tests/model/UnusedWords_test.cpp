/*
 * Places unused words again and clears the unused list, on a grid whose outcome can be worked out
 * by hand. A test puts HELLO or CAT in the grid, queues words with setAside, calls tryunusedwords
 * or deleteunused on g, then reads the lists, the grid and the observer. The unused list closes up
 * when a word leaves it, so slot numbers shift during a pass. The tests pin what that shift does
 * to the words behind.
 */
#include "support/PuzzleFixture.h"
#include "text/App.h"

using namespace qv;

namespace {

class UnusedWords : public test::PuzzleFixture {
protected:
    // Slots count from 1, so the count goes up before the write. The observer is not told.
    void setAside(const QString& w) {
        ++g.ucnt;
        g.ulist(g.ucnt) = w;
    }
};

TEST_F(UnusedWords, EmptyListChangesNothing) {
    g.currword = QStringLiteral("KEEP");
    g.tryunusedwords();
    EXPECT_EQ(g.currword, QStringLiteral("KEEP"));
    EXPECT_TRUE(observer->log.isEmpty());
}

TEST_F(UnusedWords, RetryPlacesAndRecordsTheOccurrenceAndTheNextLetter) {
    // Direction 1 steps the second coordinate, so HELLO covers (13,8) to (13,12) and its O is at
    // (13,12). WORLD then starts at (12,12) in direction 2, which steps the first, and its second
    // letter lands on that O.
    put(QStringLiteral("HELLO"), 13, 8, 1);
    addWords({QStringLiteral("HELLO"), QStringLiteral("WORLD")}, {QString(), QStringLiteral("planet")});
    setAside(QStringLiteral("WORLD"));
    g.tryunusedwords();
    ASSERT_EQ(g.totalwords, 2);
    EXPECT_EQ(run(12, 12, 2, 5), QStringLiteral("WORLD"));
    EXPECT_EQ(g.clist(2), QStringLiteral("planet"));
    // The other searches would leave renlet 2 and reolet 6 here.
    EXPECT_EQ(g.relnum, 1);
    // One past the crossing letter of WORLD (O is letter 2), while reolet is the O's own position
    // in HELLO.
    EXPECT_EQ(g.renlet, 3);
    EXPECT_EQ(g.reolet, 5);
    EXPECT_EQ(g.ucnt, 0);
    EXPECT_EQ(observer->placed, QStringList{QStringLiteral("WORLD")});
    EXPECT_EQ(observer->placedCaption, App::kWordList() + QStringLiteral(" (2)"));
    EXPECT_EQ(observer->unusedCaption, App::kUnused() + QStringLiteral(" (0)"));
}

TEST_F(UnusedWords, WordWithoutAListEntryGetsNoClue) {
    put(QStringLiteral("HELLO"), 13, 8, 1);
    addWords({QStringLiteral("HELLO"), QStringLiteral("ZIP")}, {QString(), QStringLiteral("zip clue")});
    setAside(QStringLiteral("ZIP"));   // fits nowhere; leaves its clue in currentclue
    setAside(QStringLiteral("WORLD")); // in no list entry
    g.tryunusedwords();
    ASSERT_EQ(g.totalwords, 2);
    EXPECT_EQ(g.list(2), QStringLiteral("WORLD"));
    // ZIP was tried just before, so its clue must not carry over to WORLD.
    EXPECT_EQ(g.clist(2), QString());
    EXPECT_EQ(unusedWords(), QStringList{QStringLiteral("ZIP")});
}

TEST_F(UnusedWords, WordMovingIntoAFreedSlotWaitsForTheNextRetry) {
    put(QStringLiteral("HELLO"), 13, 8, 1);
    setAside(QStringLiteral("WORLD"));
    setAside(QStringLiteral("HOLE")); // would fit now, but moves into slot 1
    g.tryunusedwords();
    EXPECT_EQ(placedWords(), (QStringList{QStringLiteral("HELLO"), QStringLiteral("WORLD")}));
    EXPECT_EQ(unusedWords(), QStringList{QStringLiteral("HOLE")});
    EXPECT_EQ(observer->unused, QStringList{QStringLiteral("HOLE")});
    // HOLE is in slot 1 from the start of this pass, so it gets its turn.
    g.tryunusedwords();
    EXPECT_EQ(g.ucnt, 0);
    // Words placed in this pass are crossed first: HOLE hangs on WORLD, the newest.
    EXPECT_EQ(g.relnum, 2);
}

TEST_F(UnusedWords, TwinEntryLeavesTheUnusedListOnce) {
    put(QStringLiteral("HELLO"), 13, 8, 1);
    setAside(QStringLiteral("WORLD"));
    setAside(QStringLiteral("world"));
    // The placement takes out one entry, though both match when case is ignored; the twin drops to
    // slot 1 and waits.
    g.tryunusedwords();
    EXPECT_EQ(g.totalwords, 2);
    EXPECT_EQ(unusedWords(), QStringList{QStringLiteral("world")});
}

TEST_F(UnusedWords, GridKeepsTheUnusedEntrysCase) {
    g.lettercase = 1;
    put(QStringLiteral("HELLO"), 13, 8, 1);
    setAside(QStringLiteral("world"));
    g.tryunusedwords();
    EXPECT_EQ(run(12, 12, 2, 5), QStringLiteral("world"));
    EXPECT_EQ(g.list(2), QStringLiteral("WORLD"));
}

// --- Clearing -------------------------------------------------------------------------------

TEST_F(UnusedWords, ClearingAnEmptyListOnlyMovesTheFocus) {
    // Even with nothing to clear the focus goes back to the entry field, and no caption or list is
    // sent.
    g.deleteunused();
    EXPECT_EQ(observer->log, QStringList{QStringLiteral("focusEntry")});
}

TEST_F(UnusedWords, ClearingRemovesOneListEntryPerUnusedWord) {
    put(QStringLiteral("CAT"), 3, 3, 2, QStringLiteral("placed cat"));
    addWords({QStringLiteral("CAT"), QStringLiteral("DOG"), QStringLiteral("CAT"), QStringLiteral("EMU"),
              QStringLiteral("DOG")},
             {QStringLiteral("unused cat"), QStringLiteral("dog 1"), QStringLiteral("placed cat"),
              QStringLiteral("emu"), QStringLiteral("dog 2")});
    setAside(QStringLiteral("DOG"));
    setAside(QStringLiteral("CAT"));
    g.upick = 2;
    // Filled by hand, since otherwise the observer's list would be empty before the clearing as
    // well.
    observer->unused = unusedWords();
    g.deleteunused();
    // The placed CAT keeps its own entry and clue; one DOG goes, the other stays.
    EXPECT_EQ(wordList(), (QStringList{QStringLiteral("CAT"), QStringLiteral("EMU"), QStringLiteral("DOG")}));
    EXPECT_EQ(clueList(),
              (QStringList{QStringLiteral("placed cat"), QStringLiteral("emu"), QStringLiteral("dog 2")}));
    // Five entries less two leave three, and the vacated places 4 and 5 must be blank.
    EXPECT_TRUE(g.words(4).isEmpty());
    EXPECT_TRUE(g.clues(5).isEmpty());
    EXPECT_EQ(g.ucnt, 0);
    EXPECT_EQ(g.upick, 0);
    EXPECT_TRUE(g.ulist(1).isEmpty());
    EXPECT_TRUE(observer->unused.isEmpty());
    EXPECT_EQ(observer->unusedCaption, App::kUnused() + QStringLiteral(" (0)"));
    EXPECT_EQ(g.totalwords, 1);
    EXPECT_FALSE(g.gsavecrossword);
}

} // namespace
