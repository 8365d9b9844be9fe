#include "wordlists/ClueEntry.h"

#include "documents/PuzzleFile.h"
#include "support/PuzzleFixture.h"

namespace qv {
namespace {

class ClueEntryTest : public test::PuzzleFixture {
protected:
    ClueEntryTest() {
        addWords({"CAT", "DOG", "EMU", "OWL"}, {"", "", "", "unused clue"});
        put(QStringLiteral("cat"), 1, 1, 2);
        put(QStringLiteral("dog"), 1, 3, 2);
        put(QStringLiteral("emu"), 1, 5, 2);
        entry.open();
    }
    ClueEntry entry{globals()};
};

TEST_F(ClueEntryTest, NextAndPreviousWrapAround) {
    EXPECT_EQ(entry.position(), QStringLiteral("1 of 3"));
    entry.previous(QString());
    EXPECT_EQ(entry.cluecnt, 3);
    EXPECT_EQ(entry.answer(), QStringLiteral("emu"));
    entry.next(QString());
    EXPECT_EQ(entry.cluecnt, 1);
    entry.next(QString());
    EXPECT_EQ(entry.position(), QStringLiteral("2 of 3"));
}

TEST_F(ClueEntryTest, OneWordStaysPut) {
    g.totalwords = 1;
    entry.next(QStringLiteral("x"));
    EXPECT_EQ(entry.position(), QStringLiteral("1 of 1"));
    entry.previous(QStringLiteral("y"));
    EXPECT_EQ(entry.cluecnt, 1);
    EXPECT_EQ(g.clist(1), QStringLiteral("y"));
}

TEST_F(ClueEntryTest, StoringKeepsAClueOnOneLine) {
    entry.next(QStringLiteral("Purrs\r\non laps\rand\nsleeps"));
    EXPECT_EQ(g.clist(1), QStringLiteral("Purrs on laps and sleeps"));
    // Lower-case placed words reach the upper-case word list.
    EXPECT_EQ(g.clues(1), QStringLiteral("Purrs on laps and sleeps"));
    EXPECT_FALSE(g.gsavecrossword); // stepping alone marks nothing
}

// A clue pasted from a page or a document may hold a page break or another control character;
// the puzzle file refuses a clue holding one, so the clue is stored without it.
TEST_F(ClueEntryTest, StoredCluesHoldNoControlCharacterAndTheirPuzzleOpensAgain) {
    const struct {
        const char* name;
        QString typed;
        QString stored;
    } cases[] = {
        {"page break", QStringLiteral("Purrs\fon laps"), QStringLiteral("Purrs on laps")},
        {"line-tab break", QStringLiteral("Purrs\von laps"), QStringLiteral("Purrs on laps")},
        {"end-of-file mark", QStringLiteral("Purrs\x1a"), QStringLiteral("Purrs")},
        {"stray byte", QStringLiteral("Pu\x01rrs"), QStringLiteral("Purrs")},
        {"a TAB stays", QStringLiteral("Purrs\ton laps"), QStringLiteral("Purrs\ton laps")},
    };
    for (const auto& c : cases) {
        entry.cluecnt = 1;
        entry.next(c.typed);
        EXPECT_EQ(g.clist(1), c.stored) << c.name;
        EXPECT_EQ(g.clues(1), c.stored) << c.name;
        const PuzzleReadResult back = readPuzzleFile(writePuzzleFile(g));
        ASSERT_TRUE(back.ok()) << c.name << ": " << back.problem.toStdString();
        EXPECT_EQ(back.content->clist(1), c.stored) << c.name;
    }
}

// OK copies each placed word's clue into its own entry of the word list; CAT entered a second
// time and not placed keeps its entry's own clue.
TEST_F(ClueEntryTest, OkCopiesEveryPlacedClueAndMarksTheChange) {
    addWords({"CAT"});
    g.clist(3) = QStringLiteral("Big bird");
    g.pick = 3;
    entry.ok(QStringLiteral("Feline"));
    EXPECT_EQ(clueList(), QStringList({"Feline", "", "Big bird", "unused clue", ""}));
    EXPECT_TRUE(g.gsavecrossword && g.srego);
    EXPECT_EQ(g.saveaction, 2);
    EXPECT_EQ(observer->currentClue, QStringLiteral("Big bird"));
}

TEST_F(ClueEntryTest, AWordPlacedTwiceKeepsItsLaterClue) {
    put(QStringLiteral("cat"), 10, 1, 1, QStringLiteral("later"));
    entry.ok(QStringLiteral("earlier"));
    EXPECT_EQ(g.clues(1), QStringLiteral("later"));
}

// The word list may hold a word twice with two clues, and the crossword places both: each
// placed copy's clue stays with its own entry, edited or not, whichever order they stand in.
TEST_F(ClueEntryTest, AWordListedTwiceWithTwoCluesKeepsBoth) {
    addWords({"BAT", "BAT"}, {"It flies at night", "Hits the ball"});
    put(QStringLiteral("BAT"), 1, 7, 2, QStringLiteral("Hits the ball"));
    put(QStringLiteral("BAT"), 1, 9, 2, QStringLiteral("It flies at night"));
    entry.next(QString());
    entry.next(QString());
    entry.next(QString()); // at the first BAT
    ASSERT_EQ(entry.answer(), QStringLiteral("BAT"));
    entry.next(QStringLiteral("Swings at the ball"));
    EXPECT_EQ(g.clues(5), QStringLiteral("It flies at night"));
    EXPECT_EQ(g.clues(6), QStringLiteral("Swings at the ball"));
    entry.ok(QStringLiteral("A flying mammal"));
    EXPECT_EQ(g.clist(4), QStringLiteral("Swings at the ball"));
    EXPECT_EQ(g.clist(5), QStringLiteral("A flying mammal"));
    EXPECT_EQ(g.clues(5), QStringLiteral("A flying mammal"));
    EXPECT_EQ(g.clues(6), QStringLiteral("Swings at the ball"));
}

// A word listed two or three times may be placed once only (the other copies left unused, or
// not yet placed by hand): editing the placed copy's clue leaves the other entries' own clues,
// stepping on and with OK alike, even an entry that held the same clue (the word entered
// twice), which keeps it for its own copy.
TEST_F(ClueEntryTest, AWordListedTwiceAndPlacedOnceKeepsTheOtherClue) {
    const struct {
        const char* name;
        bool withOk;
    } ways[] = {{"stepping on", false}, {"OK", true}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        g.wcnt = 4;
        g.totalwords = 3;
        addWords({"BAT", "BAT", "BAT"}, {"It flies at night", "Hits the ball", "Hits the ball"});
        put(QStringLiteral("BAT"), 1, 7, 2, QStringLiteral("Hits the ball"));
        entry.open();
        entry.cluecnt = 4;
        ASSERT_EQ(entry.answer(), QStringLiteral("BAT"));
        if (way.withOk)
            entry.ok(QStringLiteral("Swings at the ball"));
        else
            entry.next(QStringLiteral("Swings at the ball"));
        EXPECT_EQ(g.clist(4), QStringLiteral("Swings at the ball"));
        EXPECT_EQ(clueList(), QStringList({"", "", "", "unused clue", "It flies at night", "Swings at the ball",
                                           "Hits the ball"}));
    }
}

TEST_F(ClueEntryTest, ClearAllEmptiesOnlyThePlacedWordsClues) {
    // The word list's order differs from the placement order, with an unused word first.
    for (int k = 1; k <= 4; ++k)
        g.clues(k) = QStringLiteral("c%1").arg(k);
    std::swap(g.words(1), g.words(4));
    std::swap(g.clues(1), g.clues(4));
    for (int k = 1; k <= 3; ++k)
        g.clist(k) = QStringLiteral("p%1").arg(k);
    entry.result = QStringLiteral("3 clues not found!");
    entry.clearAll();
    EXPECT_EQ(wordList(), QStringList({"OWL", "DOG", "EMU", "CAT"}));
    EXPECT_EQ(clueList(), QStringList({"c4", "", "", ""}));
    for (int k = 1; k <= 3; ++k)
        EXPECT_TRUE(g.clist(k).isEmpty());
    EXPECT_TRUE(entry.result.isEmpty());
    EXPECT_EQ(entry.cluecnt, 1);
}

TEST_F(ClueEntryTest, TypingMarksThePuzzleChanged) {
    entry.typed();
    EXPECT_TRUE(g.gsavecrossword && g.srego);
}

} // namespace
} // namespace qv
