/*
 * Checks the arithmetic that places the grid on its canvas and finds its blank margins.
 * CalculateRows counts empty rows and columns inward from each edge, going by letters or, with a
 * shape applied, by cell states, and leaves the counts in the screen object. gridGeometry gives
 * cell size and origin for a canvas, and cellAtPoint turns a pointer position into a cell after
 * resetgrid has prepared the same screen.
 */
#include "gridview/GridGeometry.h"
#include "support/PuzzleFixture.h"

using namespace qv;
using qv::test::PuzzleFixture;

namespace {

class GridGeometryTest : public PuzzleFixture {
protected:
    struct Counts {
        int top, bottom, left, right;
    };
    // The x counters hold blank rows and the y counters blank columns, so they are renamed here by
    // edge.
    Counts calculate() {
        CalculateRows(screen, globals());
        return {screen.xblankcntop, screen.xblankcntbottom, screen.yblankcntop, screen.yblankcntbottom};
    }
    GridScreen screen;
};

} // namespace

TEST_F(GridGeometryTest, CalculateRowsOnLetters) {
    // Empty grid: every row and column is blank.
    EXPECT_EQ(calculate().top, 20);
    // A blank grid is counted wholly at the top and left; the opposite edges get 0 rather than the
    // same blanks again.
    EXPECT_EQ(screen.xblankcntbottom, 0);
    EXPECT_EQ(screen.yblankcntop, 25);
    EXPECT_EQ(screen.yblankcntbottom, 0);

    // Letters in rows 3..17 and columns 4..22 (only the corners and a line between them).
    g.letter(4, 3) = "A";
    g.letter(22, 17) = "B";
    const auto c = calculate();
    // Row 3 leaves 2 rows above, row 17 leaves 20 - 17 = 3 below; columns 4 and 22 leave 3 on each
    // side.
    EXPECT_EQ(c.top, 2);
    EXPECT_EQ(c.bottom, 3);
    EXPECT_EQ(c.left, 3);
    EXPECT_EQ(c.right, 3);

    // Letters reaching every edge.
    g.letter(1, 1) = "C";
    g.letter(25, 20) = "D";
    const auto e = calculate();
    EXPECT_EQ(e.top + e.bottom + e.left + e.right, 0);

    // Letters outside the grid size in use are not looked at: (22, 17) lies beyond 15 x 12.
    g.letter(1, 1).clear();
    g.letter(25, 20).clear();
    g.xzone = 15;
    g.yzone = 12;
    const auto s = calculate();
    EXPECT_EQ(s.top, 2);
    // Only the letter at (4, 3) counts now: 12 - 3 = 9 rows below it and 15 - 4 = 11 columns to
    // its right.
    EXPECT_EQ(s.bottom, 9);
    EXPECT_EQ(s.left, 3);
    EXPECT_EQ(s.right, 11);
}

TEST_F(GridGeometryTest, CalculateRowsFollowsTheShapeNotTheLetters) {
    g.applyshape = 1;
    for (int c = 0; c <= 25; ++c)
        for (int r = 0; r <= 20; ++r)
            g.grid(c, r) = 1;
    // Two parts of a shape, rows 2..5 and 9..14, columns 6..10, with blank rows between.
    for (int c = 6; c <= 10; ++c) {
        for (int r = 2; r <= 5; ++r)
            g.grid(c, r) = 2;
        for (int r = 9; r <= 14; ++r)
            g.grid(c, r) = 2;
    }
    g.letter(20, 19) = "Z"; // outside the shape: plays no part
    const auto c = calculate();
    // State 2 marks the shape. Its outer rows 2 and 14 give 1 and 20 - 14 = 6; the blank rows 6 to
    // 8 between the parts are not counted.
    EXPECT_EQ(c.top, 1);
    EXPECT_EQ(c.bottom, 6);
    EXPECT_EQ(c.left, 5);
    EXPECT_EQ(c.right, 15);
}

// Points outside the grid go to the nearest cell, each axis on its own: (15, 300) is left of the
// grid, so column 1, while (300 - 2) / 23 = 12 whole cells gives row 13. A cell starts on its
// boundary pixel: x = 34 is still column 1, x = 35 is column 2.
TEST_F(GridGeometryTest, ClickMapsToTheCellUnderThePointer) {
    struct Case {
        int columns, rows;
        int x, y;
        int column, row;
    };
    // Design-size geometry: cells 19 x 23; 25 x 20 from (16, 2), 10 x 10 from (159, 117).
    const Case cases[] = {
        {25, 20, 16, 2, 1, 1},     {25, 20, 34, 24, 1, 1},      {25, 20, 35, 25, 2, 2},
        {25, 20, 16 + 19 * 10 + 5, 2 + 23 * 5 + 5, 11, 6},      {25, 20, 0, 0, 1, 1},
        {25, 20, 507, 463, 25, 20}, {25, 20, 15, 300, 1, 13},   {10, 10, 159 + 19 * 3 + 1, 117 + 23 * 4 + 1, 4, 5},
        {10, 10, 100, 50, 1, 1},    {10, 10, 450, 400, 10, 10}, {10, 10, 140, 200, 1, 4},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.columns << "x" << k.rows << " at " << k.x << "," << k.y);
        g.xzone = k.columns;
        g.yzone = k.rows;
        // Must follow the change of xzone and yzone, as the origin depends on them: 10 columns of
        // 19 leave (508 - 190) / 2 = 159.
        resetgrid(screen, globals(), 508, 464);
        const CellIndex cell = cellAtPoint(screen, globals(), k.x, k.y);
        EXPECT_EQ(cell.column, k.column);
        EXPECT_EQ(cell.row, k.row);
    }
}

// The origin is half the leftover space, rounded down: (1016 - 25 x 39) / 2 = 20 and (911 - 20 x
// 45) / 2 = 5. The smallest canvas still gets cells of one pixel.
TEST_F(GridGeometryTest, GeometryForOtherCanvasSizes) {
    struct Case {
        int w, h, columns, rows;
        GridGeometry expect;
    };
    const Case cases[] = {
        {508, 464, 25, 20, {19, 23, 16, 2}},
        {1016, 911, 25, 20, {39, 45, 20, 5}},
        {50, 20, 25, 20, {1, 1, 12, 0}},
    };
    for (const Case& k : cases) {
        const GridGeometry geo = gridGeometry(k.w, k.h, k.columns, k.rows);
        EXPECT_EQ(geo.xbox, k.expect.xbox);
        EXPECT_EQ(geo.ybox, k.expect.ybox);
        EXPECT_EQ(geo.left, k.expect.left);
        EXPECT_EQ(geo.top, k.expect.top);
    }
}
