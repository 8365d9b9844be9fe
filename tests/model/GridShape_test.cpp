#include "model/GridShape.h"

#include "support/PuzzleFixture.h"

namespace qv::test {
namespace {

class GridShapeTest : public PuzzleFixture {};

// Clear in the shape editor empties the mask in every case; the crossword's cells are freed
// only when a shape was applied: a picture's blocked cells stay blocked otherwise.
TEST_F(GridShapeTest, ClearFreesTheCellsOnlyOfAnAppliedShape) {
    for (const bool applied : {true, false}) {
        SCOPED_TRACE(applied ? "applied" : "not applied");
        g.applyshape = applied ? 1 : 0;
        g.grid.setAll(0);
        g.grid(4, 5) = applied ? 2 : 1;
        markShapeCell(g, 5, 4, true);

        EXPECT_EQ(clearShape(g), applied);
        EXPECT_EQ(g.applyshape, 0);
        EXPECT_EQ(g.grid(4, 5), applied ? 0 : 1);
        EXPECT_EQ(shapeCellCount(g), 0);
        EXPECT_FALSE(g.GridSelected(5, 4));
    }
}

TEST_F(GridShapeTest, AMarkedCellIsSelectedAndInTheShapeTogether) {
    markShapeCell(g, 20, 25, true);
    EXPECT_TRUE(g.GridSelected(20, 25));
    EXPECT_EQ(g.shapegrid(20, 25), 2);
    EXPECT_EQ(shapeCellCount(g), 1);
    markShapeCell(g, 20, 25, false);
    EXPECT_FALSE(g.GridSelected(20, 25));
    EXPECT_EQ(g.shapegrid(20, 25), 1);
    EXPECT_EQ(shapeCellCount(g), 0);
}

// The second data set is laid out on 20 by 20 whatever the crossword's size, and the
// crossword keeps its size.
TEST_F(GridShapeTest, TheSecondSetIsLaidOutOn20By20AndTheCrosswordKeepsItsSize) {
    for (const bool clueless : {true, false}) {
        SCOPED_TRACE(clueless ? "clue-less crossword" : "clue find-a-word");
        g.xzone = 13;
        g.yzone = 9;
        g.fxzone = g.fyzone = 7;
        // Longer than the crossword's 13 columns and 9 rows: only the 20 by 20 grid holds it.
        g.fwcnt = 1;
        g.fwords(1) = QStringLiteral("HIPPOPOTAMUSES");
        g.fclues(1) = QStringLiteral("More than one river horse");
        layOutSecondSetOn20By20(g, clueless);
        EXPECT_EQ(g.xzone, 13);
        EXPECT_EQ(g.yzone, 9);
        EXPECT_EQ(g.oldxzone, 13);
        EXPECT_EQ(g.oldyzone, 9);
        EXPECT_EQ(g.fxzone, 20);
        EXPECT_EQ(g.fyzone, 20);
        ASSERT_EQ(g.ftotalwords, 1);
        EXPECT_EQ(g.flist(1).toUpper(), QStringLiteral("HIPPOPOTAMUSES"));
    }
}

} // namespace
} // namespace qv::test
