/*
 * Checks how clue numbers are given to the cells where words start and how the down and across
 * clue lists are built from them. Each test fills the shared puzzle state, runs one numbering
 * call, then reads back the cell numbers and both lists. In a list, one array holds the printed
 * number and its partner holds the word's index in the order the words were added.
 */
#include "support/PuzzleFixture.h"

using namespace qv;

namespace {

class ClueNumbers : public test::PuzzleFixture {};

TEST_F(ClueNumbers, EmptyPuzzleClearsEveryCell) {
    // Stale numbers and counts go in first, so the zeros below can only come from the numbering
    // call itself.
    g.clnum(25, 20) = 4;
    g.clnum(1, 1) = 3;
    g.ac = g.dc = 9;
    g.cluenum();
    EXPECT_EQ(g.ac, 0);
    EXPECT_EQ(g.dc, 0);
    EXPECT_EQ(g.clnum(25, 20), 0);
    EXPECT_EQ(g.clnum(1, 1), 0);
}

TEST_F(ClueNumbers, SharedStartCellGetsOneNumberDownFirst) {
    g.xzone = 10;
    g.yzone = 8;
    put(QStringLiteral("CAT"), 1, 1, 2);  // 1 across
    put(QStringLiteral("COW"), 1, 1, 1);  // 1 down, same cell
    put(QStringLiteral("TOP"), 3, 1, 1);  // 2 down
    put(QStringLiteral("PEN"), 5, 3, 2);  // 5 across
    put(QStringLiteral("EGG"), 8, 1, 2);  // 3 across: row 1 before row 2
    put(QStringLiteral("WE"), 1, 3, 2);   // 4 across: row 3, after every start of row 1
    put(QStringLiteral("ON"), 10, 7, 1);  // 6 down: in the zone's last column
    put(QStringLiteral("AT"), 2, 8, 2);   // 7 across: in the zone's last row
    // A leftover from a larger grid: clearing must reach past the 10 by 8 zone, or this 5 would
    // survive.
    g.clnum(20, 15) = 5;                  // inside 25 x 20 but beyond the zone
    g.cluenum();
    EXPECT_EQ(g.clnum(1, 1), 1);
    EXPECT_EQ(g.clnum(3, 1), 2);
    EXPECT_EQ(g.clnum(8, 1), 3);
    EXPECT_EQ(g.clnum(1, 3), 4);
    EXPECT_EQ(g.clnum(5, 3), 5);
    EXPECT_EQ(g.clnum(10, 7), 6);
    EXPECT_EQ(g.clnum(2, 8), 7);
    EXPECT_EQ(g.clnum(2, 1), 0); // a letter where no word starts
    EXPECT_EQ(g.clnum(20, 15), 0);
    ASSERT_EQ(g.dc, 3);
    EXPECT_EQ(g.dq(1), 1);
    // COW was added second, so clue 1 down points at word 2.
    EXPECT_EQ(g.dcl(1), 2);
    EXPECT_EQ(g.dq(2), 2);
    EXPECT_EQ(g.dcl(2), 3);
    EXPECT_EQ(g.dq(3), 6);
    EXPECT_EQ(g.dcl(3), 7);
    ASSERT_EQ(g.ac, 5);
    EXPECT_EQ(g.aq(1), 1);
    EXPECT_EQ(g.acl(1), 1);
    EXPECT_EQ(g.aq(2), 3);
    // Lists follow clue numbers, not the order of adding: EGG, added fifth, precedes PEN, added
    // fourth.
    EXPECT_EQ(g.acl(2), 5);
    EXPECT_EQ(g.aq(3), 4);
    EXPECT_EQ(g.acl(3), 6);
    EXPECT_EQ(g.aq(4), 5);
    EXPECT_EQ(g.acl(4), 4);
    EXPECT_EQ(g.aq(5), 7);
    EXPECT_EQ(g.acl(5), 8);
}

TEST_F(ClueNumbers, SingleAcrossWordInTheCorner) {
    put(QStringLiteral("HELLO"), 1, 1, 2);
    g.cluenum();
    EXPECT_EQ(g.clnum(1, 1), 1);
    EXPECT_EQ(g.ac, 1);
    EXPECT_EQ(g.aq(1), 1);
    EXPECT_EQ(g.acl(1), 1);
    EXPECT_EQ(g.dc, 0);
}

TEST_F(ClueNumbers, ClueLessGridNumbersTheSecondDataSet) {
    g.fxzone = 15;
    g.fyzone = 15;
    auto fput = [this](const QString& w, int x, int y, int d) {
        for (int i = 0; i < w.size(); ++i)
            g.fletter(d == 1 ? x : x + i, d == 1 ? y + i : y) = w.mid(i, 1);
        // Raised before the writes because the word tables count from 1.
        ++g.ftotalwords;
        g.flist(g.ftotalwords) = w;
        g.flistx(g.ftotalwords) = x;
        g.flisty(g.ftotalwords) = y;
        g.flistd(g.ftotalwords) = d;
    };
    fput(QStringLiteral("SUN"), 2, 2, 1);
    fput(QStringLiteral("SKY"), 2, 2, 2);
    put(QStringLiteral("OTHER"), 1, 1, 2); // the crossword is not looked at
    g.cluefnum();
    EXPECT_EQ(g.clnum(2, 2), 1);
    EXPECT_EQ(g.clnum(1, 1), 0);
    ASSERT_EQ(g.dc, 1);
    ASSERT_EQ(g.ac, 1);
    EXPECT_EQ(g.dcl(1), 1);
    EXPECT_EQ(g.acl(1), 2);
}

} // namespace
