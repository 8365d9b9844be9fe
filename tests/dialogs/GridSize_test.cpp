/*
 * Checks how column and row texts become a grid size, and what that change does to the shape, the
 * start position and the word lists. The tests share one global state, so they call resetGlobals
 * before filling it and again at the end. Because the checks are EXPECTs, a failed one still lets
 * that last reset run.
 */
#include "dialogs/GridSize.h"
#include "model/WordListEdits.h"

#include "model/Globals.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

struct SizeCase {
    const char* name;
    const char* columns;
    const char* rows;
    int longest;         // letters of the longest word; 0 = an empty word list
    int wantColumns;
    int wantRows;
    // True only where the longest word pushed a side up; cutting 99 down to 25 or raising 0 to 5
    // does not count.
    bool adjusted;
};

// Columns end up within 5 to 25 and rows within 5 to 20, and a side shorter than the longest word
// grows to it as far as its own limit allows. With 23 letters, 10 x 10 becomes 23 x 20.
TEST(GridSize, BoundsAndTheLongestWord) {
    const SizeCase cases[] = {
        {"10 x 5 with 8 letters", "10", "5", 8, 10, 8, true},
        {"5 x 10 with 7 letters", "5", "10", 7, 7, 10, true},
        {"the word as long as the smaller side", "12", "9", 9, 12, 9, false},
        {"empty fields", "", "", 0, 5, 5, false},
        {"zero", "0", "0", 0, 5, 5, false},
        {"99 and 99", "99", "99", 0, 25, 20, false},
        {"not a number", "ab", "7x", 0, 5, 7, false},
        {"a 23-letter word", "10", "10", 23, 23, 20, true},
        {"a 30-letter word", "10", "10", 30, 25, 20, true},
    };
    for (const SizeCase& c : cases) {
        resetGlobals();
        Globals& g = globals();
        g.xzone = 25;
        g.yzone = 20;
        g.startpos = 2;
        if (c.longest > 0) {
            g.wcnt = 2;
            g.words(1) = "CAT";
            g.words(2) = QString(c.longest, QChar(u'A'));
        }
        const GridSizeChange change = setGridSize(g, QString::fromLatin1(c.columns), QString::fromLatin1(c.rows));
        EXPECT_EQ(g.xzone, c.wantColumns) << c.name;
        EXPECT_EQ(g.yzone, c.wantRows) << c.name;
        EXPECT_EQ(change.adjusted, c.adjusted) << c.name;
        // The start position set above survives unless the word forced a larger grid.
        EXPECT_EQ(g.startpos, c.adjusted ? 0 : 2) << c.name;
        EXPECT_FALSE(change.shapeRemoved) << c.name;
        EXPECT_EQ(g.regen, 1) << c.name;
    }
    resetGlobals();
}

// A change in either side alone is enough to drop the shape: its cells leave the grid, while the
// mask and Puzzleshape stay.
TEST(GridSize, AnAppliedShapeGoesUnlessTheGridStays25By20) {
    for (const auto& [columns, rows, removed] : {std::tuple{"24", "20", true}, {"25", "20", false}, {"25", "19", true}}) {
        resetGlobals();
        Globals& g = globals();
        g.applyshape = 1;
        g.grid(3, 3) = 2;
        g.shapegrid(3, 3) = 2;
        g.Puzzleshape = 1;
        const GridSizeChange change = setGridSize(g, columns, rows);
        EXPECT_EQ(change.shapeRemoved, removed) << columns << "x" << rows;
        EXPECT_EQ(g.applyshape, removed ? 0 : 1);
        EXPECT_EQ(g.grid(3, 3), removed ? 0 : 2);
        EXPECT_EQ(g.shapegrid(3, 3), 2); // the mask itself stays
        EXPECT_EQ(g.Puzzleshape, 1);
    }
    resetGlobals();
}

TEST(GridSize, TheSizeText) {
    resetGlobals();
    globals().xzone = 15;
    globals().yzone = 12;
    EXPECT_EQ(gridSizeText(globals()), "15 x 12");
    resetGlobals();
}

TEST(GridSize, AWordTheLayoutPassesOverJoinsTheUnusedList) {
    resetGlobals();
    Globals& g = globals();
    g.applyStartValues();
    g.startpos = 2;
    const QString longWord = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVW"); // 23 letters
    g.wcnt = 3;
    g.words(1) = "HORSE";
    g.words(2) = longWord;
    g.words(3) = "HORSE";
    const GridSizeChange change = setGridSize(g, "10", "10");
    EXPECT_TRUE(change.adjusted);
    EXPECT_EQ(g.xzone, 23);
    EXPECT_EQ(g.yzone, 20);
    g.resetwordsWithinShape();
    keepUnplacedWords(g);
    QStringList both;
    for (int k = 1; k <= g.totalwords; ++k)
        both << g.list(k);
    for (int k = 1; k <= g.ucnt; ++k)
        both << g.ulist(k);
    // Sorting lets the check ignore which list a word landed on, yet still count HORSE twice.
    both.sort();
    EXPECT_EQ(both, QStringList({longWord, "HORSE", "HORSE"}));
    // Once every word is on a list, nothing more is added.
    const int unused = g.ucnt;
    keepUnplacedWords(g);
    EXPECT_EQ(g.ucnt, unused);
    resetGlobals();
}

} // namespace
} // namespace qv::test
