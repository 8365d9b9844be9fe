#include "support/PuzzleFixture.h"

#include <vector>

using namespace qv;

namespace {

struct Mark {
    int x, y;
    const char* s;
};

struct FitCase {
    const char* name;
    std::vector<Mark> marks;   // letters already in the grid
    const char* word;
    int dir;                   // 1 Down, 2 Across
    int x, y;
    int check;
    int section;
};

// A 10 x 8 grid; row 0, column 0 and the cells beyond the zone are never read, so marks
// there must not change the answer.
const std::vector<FitCase> kCases = {
    {"EmptyGridFits", {}, "CAT", 2, 1, 1, 1, 0},
    {"DownEndsOnLastRow", {{4, 9, "X"}}, "ABCDE", 1, 4, 4, 1, 0},
    {"DownOneRowTooLong", {}, "ABCDE", 1, 4, 5, 0, 1},
    {"AcrossEndsOnLastColumn", {{11, 3, "X"}}, "ABCDE", 2, 6, 3, 1, 0},
    {"AcrossOneColumnTooLong", {}, "ABCDE", 2, 7, 3, 0, 2},
    {"DownLetterAboveStart", {{3, 2, "X"}}, "CAT", 1, 3, 3, 0, 3},
    {"DownLetterLeftOfFirst", {{2, 3, "X"}}, "CAT", 1, 3, 3, 0, 4},
    {"DownLetterRightOfFirst", {{4, 3, "X"}}, "CAT", 1, 3, 3, 0, 5},
    {"AcrossLetterLeftOfStart", {{2, 3, "X"}}, "CAT", 2, 3, 3, 0, 6},
    {"AcrossLetterAboveFirst", {{3, 2, "X"}}, "CAT", 2, 3, 3, 0, 7},
    {"AcrossLetterBelowFirst", {{3, 4, "X"}}, "CAT", 2, 3, 3, 0, 8},
    {"AcrossLetterAboveLater", {{4, 2, "X"}}, "CAT", 2, 3, 3, 0, 9},
    {"AcrossLetterBelowLater", {{5, 4, "X"}}, "CAT", 2, 3, 3, 0, 10},
    {"DownLetterLeftOfLater", {{2, 4, "X"}}, "CAT", 1, 3, 3, 0, 11},
    {"DownLetterRightOfLater", {{4, 5, "X"}}, "CAT", 1, 3, 3, 0, 12},
    // Down AO crosses CAT at its A and then the O of DOG just below: refused at the first
    // crossing although the second letter matches too.
    {"DownTwoAdjacentCrossings",
     {{1, 3, "C"}, {2, 3, "A"}, {3, 3, "T"}, {1, 4, "D"}, {2, 4, "O"}, {3, 4, "G"}},
     "AO", 1, 2, 3, 0, 13},
    {"AcrossTwoAdjacentCrossings",
     {{3, 1, "C"}, {3, 2, "A"}, {3, 3, "T"}, {4, 1, "D"}, {4, 2, "O"}, {4, 3, "G"}},
     "AO", 2, 3, 2, 0, 14},
    {"CellHoldsOtherLetter", {{5, 2, "Q"}}, "BOX", 2, 4, 2, 0, 15},
    {"DownLetterAfterEnd", {{3, 6, "X"}}, "CAT", 1, 3, 3, 0, 16},
    {"AcrossLetterAfterEnd", {{4, 1, "X"}}, "CAT", 2, 1, 1, 0, 16},
    // A crossing on the last letter with a letter after it: the crossing rule comes first.
    {"CrossingOnLastLetterThenLetter", {{3, 1, "T"}, {4, 1, "X"}}, "CAT", 2, 1, 1, 0, 14},
    // Several rules broken: the first in order names the refusal.
    {"FirstBrokenRuleWins", {{3, 2, "X"}, {3, 6, "X"}, {3, 4, "Q"}}, "CAT", 1, 3, 3, 0, 3},
    // Grid edges: the cells beyond the edge are skipped, not refused.
    {"AcrossOnRowOne", {{1, 0, "X"}, {2, 0, "X"}, {0, 1, "X"}}, "CAT", 2, 1, 1, 1, 0},
    {"DownInColumnOne", {{0, 1, "X"}, {0, 2, "X"}, {1, 0, "X"}}, "CAT", 1, 1, 1, 1, 0},
    {"AcrossOnLastRow", {{1, 9, "X"}, {2, 9, "X"}}, "CAT", 2, 1, 8, 1, 0},
    {"DownInLastColumn", {{11, 1, "X"}, {11, 2, "X"}}, "CAT", 1, 10, 1, 1, 0},
    // A proper crossing: WORLD down through the O of HELLO.
    {"CrossingFits",
     {{3, 5, "H"}, {4, 5, "E"}, {5, 5, "L"}, {6, 5, "L"}, {7, 5, "O"}},
     "WORLD", 1, 7, 4, 1, 0},
    {"CrossingIgnoresCase",
     {{3, 5, "h"}, {4, 5, "e"}, {5, 5, "l"}, {6, 5, "l"}, {7, 5, "o"}},
     "WORLD", 1, 7, 4, 1, 0},
    // The first letter on a crossing: its side neighbours are the crossed word's letters.
    {"FirstLetterOnCrossing", {{4, 3, "C"}, {5, 3, "A"}, {6, 3, "T"}}, "AXE", 1, 5, 3, 1, 0},
    {"FirstLetterOnCrossingWithLetterBefore",
     {{4, 3, "C"}, {5, 3, "A"}, {6, 3, "T"}, {5, 2, "Z"}},
     "AXE", 1, 5, 3, 0, 3},
    // Running along a placed word of the same direction.
    {"OverlapSameDirection", {{1, 2, "C"}, {2, 2, "A"}, {3, 2, "T"}}, "CAT", 2, 2, 2, 0, 6},
    // Two answers of several words never cross at their blanks: the blank is no letter.
    {"BlankOnBlankIsNoCrossing", {{5, 5, " "}}, "HOT DOG", 2, 2, 5, 0, 15},
    {"BlankOnBlankIsNoCrossingDown", {{4, 6, " "}}, "OX EN", 1, 4, 4, 0, 15},
};

class CheckfitTable : public test::PuzzleFixture, public ::testing::WithParamInterface<FitCase> {};

TEST_P(CheckfitTable, RefusesWithTheFirstBrokenRule) {
    const FitCase& c = GetParam();
    g.xzone = 10;
    g.yzone = 8;
    for (const Mark& m : c.marks)
        g.letter(m.x, m.y) = QString::fromLatin1(m.s);
    g.currword = QString::fromLatin1(c.word);
    g.pdir = c.dir;
    g.check = 7;
    g.section = 9;
    g.checkfit(c.x, c.y);
    EXPECT_EQ(g.check, c.check);
    EXPECT_EQ(g.section, c.section);
}

INSTANTIATE_TEST_SUITE_P(Rules, CheckfitTable, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

class CheckfitShape : public test::PuzzleFixture {
protected:
    void SetUp() override {
        g.xzone = 10;
        g.yzone = 8;
        // The shape: row 3, columns 2 to 6.
        for (int x = 2; x <= 6; ++x)
            g.grid(x, 3) = 2;
        g.currword = QStringLiteral("CAT");
        g.pdir = 2;
    }
};

TEST_F(CheckfitShape, EveryCellOfTheWordMustBeAShapeCell) {
    g.applyshape = 1;
    g.checkfit(2, 3);
    EXPECT_EQ(g.check, 1);
    // The cells before the start and after the end may lie outside the shape.
    g.checkfit(3, 3);
    EXPECT_EQ(g.check, 1);
    // A cell beyond the shape refuses, leaving the code at 0.
    g.section = 5;
    g.checkfit(5, 3);
    EXPECT_EQ(g.check, 0);
    EXPECT_EQ(g.section, 0);
}

TEST_F(CheckfitShape, CrossingCellsOutsideTheShapeRefuseToo) {
    g.applyshape = 1;
    g.grid(4, 3) = 1;
    g.letter(4, 3) = QStringLiteral("T");
    g.checkfit(2, 3); // C A T: T lands on (4, 3), a matching letter outside the shape
    EXPECT_EQ(g.check, 0);
    EXPECT_EQ(g.section, 0);
}

TEST_F(CheckfitShape, WithoutAShapeTheCellStatesAreNotRead) {
    g.applyshape = 0;
    g.checkfit(7, 5); // no cell here is a shape cell
    EXPECT_EQ(g.check, 1);
}

TEST_F(CheckfitShape, ChangesNothingButItsResults) {
    g.letter(3, 2) = QStringLiteral("X");
    g.checkfit(3, 3);
    EXPECT_EQ(g.section, 7);
    EXPECT_EQ(letterCount(), 1);
    EXPECT_EQ(g.totalwords, 0);
    EXPECT_TRUE(alerts.shown.empty());
}

} // namespace
