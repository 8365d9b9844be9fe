/*
 * Checks the texts a screen reader is given for squares and for the current word. clueNumbers
 * works out a table of numbers from the puzzle, and the describing functions take that table as an
 * argument, so it has to be computed after the words are placed.
 */
#include "gridview/GridReading.h"

#include "support/EverydayLists.h"
#include "support/PuzzleFixture.h"

namespace qv::test {
namespace {

using GridReading = PuzzleFixture;

// A screen reader hears the numbers the printed sheet shows, whatever the layout.
class GridNumbers : public PuzzleFixture, public ::testing::WithParamInterface<int> {};

// The parameter, 1 to 6, seeds both the word list and the random source, so each layout can be
// repeated.
TEST_P(GridNumbers, AreTheSheetsClueNumbers) {
    setRandomSource(std::make_unique<SystemRandom>(GetParam()));
    for (const QString& word : everydayList(20, GetParam()))
        type(word);
    // Without enough placed words the two tables could agree simply by being nearly empty.
    ASSERT_GT(g.totalwords, 5);
    // Taken before cluenum() fills g.clnum, so it cannot merely copy that result.
    const CellArray<int> numbers = clueNumbers(g);
    g.cluenum();
    EXPECT_EQ(numbers, g.clnum);
}

INSTANTIATE_TEST_SUITE_P(Layouts, GridNumbers, ::testing::Range(1, 7));

TEST_F(GridReading, ASquareReadsAsItsLetterAndTheWordsThroughIt) {
    put("CIRCLE", 3, 2, 2, "Round shape");
    put("CAT", 3, 2, 1);
    // Starts on the E that ends CIRCLE (column 3 + 5 = 8), hence 2 Down.
    put("EMU", 8, 2, 1);
    const CellArray<int> numbers = clueNumbers(g);
    EXPECT_EQ(squareName(g, 3, 2), "C");
    EXPECT_EQ(squareName(g, 1, 1), "empty");
    EXPECT_EQ(squareDescription(g, numbers, 3, 2), "1 Across, letter 1 of 6, 1 Down, letter 1 of 3, row 2 column 3");
    EXPECT_EQ(squareDescription(g, numbers, 8, 3), "2 Down, letter 2 of 3, row 3 column 8");
    EXPECT_EQ(squareDescription(g, numbers, 1, 1), "row 1 column 1");

    // The current word: the selected one, or the one waiting to be placed by hand.
    EXPECT_EQ(currentWordText(g, numbers), "");
    g.pick = 3;
    EXPECT_EQ(currentWordText(g, numbers), "Selected word: EMU, 2 Down");
    g.manualmode = 1;
    g.waitingword.armed = true;
    g.waitingword.word = "CRAYFISH";
    g.waitingword.direction = 2;
    EXPECT_TRUE(wordWaits(g));
    // The waiting word wins although pick still selects EMU.
    EXPECT_EQ(currentWordText(g, numbers), "CRAYFISH waits to be placed going Across");
    EXPECT_EQ(squareDescription(g, numbers, 1, 1), "row 1 column 1, CRAYFISH would start here going Across");
}

} // namespace
} // namespace qv::test
