/*
 * Sends mouse events to the shape editor's grid and checks what they leave in the shared globals
 * GridSelected and shapegrid, in the CellChanged reports and in the drawn picture. A press goes to
 * the cell under it, asks CellClicked first, and toggles the cell; the moves that follow paint the
 * resulting state. GridSelected and shapegrid are read together, because a selected cell holds 2
 * and an unselected one 1. Rows and columns count from 1, while mouse positions are widget pixels.
 */
#include "dialogs/ui/GridEditingFixture.h"

namespace qv::test {
namespace {

class GridLockTest : public GridEditingTest {
protected:
    GridLockTest() {
        choose("OptionsAddShape");
        // Null when no editor is open. A constructor cannot hold a fatal assertion, so the tests
        // that use grid check it first.
        grid = shownGrid();
    }

    // Writes 0 rather than the 1 that unselecting leaves, so a 1 found later was written by a
    // press.
    static void clearMask() {
        globals().GridSelected.setAll(false);
        globals().shapegrid.setAll(0);
    }

    int selectedCount() const {
        int n = 0;
        for (int r = 1; r <= 20; ++r)
            for (int c = 1; c <= 25; ++c)
                n += globals().GridSelected(r, c) ? 1 : 0;
        return n;
    }

    GridLock* grid = nullptr;
};

TEST_F(GridLockTest, TheEditorsGridHas20By24PixelCells) {
    ASSERT_NE(grid, nullptr);
    // 25 columns of 20 pixels take 500 and 20 rows of 24 take 480, which leaves room for the
    // closing lines at x = 500 and y = 480.
    EXPECT_EQ(grid->size(), QSize(502, 481));
    EXPECT_EQ(grid->RowCount(), 20);
    EXPECT_EQ(grid->ColumnCount(), 25);
    EXPECT_EQ(grid->cellWidth(), 20);
    EXPECT_EQ(grid->cellHeight(), 24);
    EXPECT_TRUE(grid->AllowDragging);
    // The lines fall at 0, 20, ... 500 and 0, 24, ... 480; the strip past them stays clear.
    const QImage& img = grid->GridImage();
    EXPECT_EQ(img.pixelColor(20, 5), QColor(0, 0, 0));
    EXPECT_EQ(img.pixelColor(500, 5), QColor(0, 0, 0));
    EXPECT_EQ(img.pixelColor(5, 480), QColor(0, 0, 0));
    EXPECT_EQ(img.pixelColor(10, 12), QColor(209, 234, 255));
    EXPECT_EQ(img.pixelColor(501, 5).alpha(), 0);
    // Colours set from outside do not hold.
    grid->ColorOn = Qt::red;
    press(grid, cellCentre(1, 1));
    grid->grab();
    EXPECT_EQ(grid->GridImage().pixelColor(10, 12), QColor(150, 150, 150));
    // The fill reaches the cell's last pixel, (19, 23); x = 20 is already the line.
    EXPECT_EQ(grid->GridImage().pixelColor(19, 23), QColor(150, 150, 150));
    EXPECT_EQ(grid->GridImage().pixelColor(20, 23), QColor(0, 0, 0));
}

TEST_F(GridLockTest, APressActsOnTheCellUnderIt) {
    ASSERT_NE(grid, nullptr);
    struct Case {
        int x;
        int column; // 0 = no cell
    };
    // A line's pixel belongs to the cell on its left: 20 is still column 1, 21 is column 2. The
    // closing line at 500 hits no cell, but a negative x counts as column 1.
    const Case cases[] = {{0, 1}, {20, 1}, {21, 2}, {499, 25}, {500, 0}, {-7, 1}};
    for (const Case& c : cases) {
        clearMask();
        QList<QPair<int, int>> changed;
        grid->CellChanged = [&](int r, int col) { changed << qMakePair(r, col); };
        // y = 30 lies in row 2, between the lines at 24 and 48.
        press(grid, QPoint(c.x, 30));
        if (c.column == 0) {
            EXPECT_EQ(selectedCount(), 0) << c.x;
            EXPECT_TRUE(changed.isEmpty()) << c.x;
            continue;
        }
        EXPECT_TRUE(globals().GridSelected(2, c.column)) << c.x;
        EXPECT_EQ(globals().shapegrid(2, c.column), 2) << c.x;
        EXPECT_EQ(selectedCount(), 1) << c.x;
        EXPECT_EQ(changed, (QList<QPair<int, int>>{{2, c.column}})) << c.x;
        // A second press unselects it.
        press(grid, QPoint(c.x, 30));
        EXPECT_FALSE(globals().GridSelected(2, c.column)) << c.x;
        EXPECT_EQ(globals().shapegrid(2, c.column), 1) << c.x;
        EXPECT_EQ(changed.size(), 2) << c.x;
    }
    // Below the last row: nothing.
    clearMask();
    press(grid, QPoint(10, 480));
    EXPECT_EQ(selectedCount(), 0);
}

TEST_F(GridLockTest, ADragPaintsThePressStateOverFiveCells) {
    ASSERT_NE(grid, nullptr);
    Globals& g = globals();
    g.GridSelected(3, 4) = true; // already in the painted state
    g.shapegrid(3, 4) = 2;
    QList<int> changedColumns;
    grid->CellChanged = [&](int, int column) { changedColumns << column; };
    // Press column 2, drag through 3..7, back into the pressed cell, and on to 8.
    drag(grid, cellCentre(3, 2),
         {cellCentre(3, 3), cellCentre(3, 4), cellCentre(3, 5), cellCentre(3, 6), cellCentre(3, 7), cellCentre(3, 2)});
    for (int c = 2; c <= 7; ++c) {
        EXPECT_TRUE(g.GridSelected(3, c)) << c;
        EXPECT_EQ(g.shapegrid(3, c), 2) << c;
    }
    // Only real changes are reported: column 4 was selected beforehand, and the return to column 2
    // finds it painted.
    EXPECT_EQ(changedColumns, (QList<int>{2, 3, 5, 6, 7}));
    EXPECT_FALSE(g.GridSelected(3, 8));

    // A press that unselects makes the drag unselect, whatever the cells held.
    changedColumns.clear();
    g.GridSelected(3, 9) = false;
    // Only the points received are painted, not the cells between them: the jump from column 9 to
    // the left edge leaves column 2 selected.
    drag(grid, cellCentre(3, 3), {cellCentre(3, 4), cellCentre(3, 9), QPoint(-30, cellCentre(3, 1).y())});
    EXPECT_FALSE(g.GridSelected(3, 3));
    EXPECT_FALSE(g.GridSelected(3, 4));
    EXPECT_EQ(g.shapegrid(3, 9), 1);
    EXPECT_FALSE(g.GridSelected(3, 1)); // left of the grid counts as column 1
    EXPECT_TRUE(g.GridSelected(3, 2));
    EXPECT_EQ(changedColumns, (QList<int>{3, 4}));
}

TEST_F(GridLockTest, AVetoedPressChangesNothingAndTheDragKeepsTheLastAcceptedState) {
    ASSERT_NE(grid, nullptr);
    Globals& g = globals();
    press(grid, cellCentre(1, 1)); // accepted: selects
    int changes = 0;
    grid->CellChanged = [&](int, int) { ++changes; };
    bool veto = true;
    // Returning true refuses the press, here on (5, 5) only.
    grid->CellClicked = [&](int row, int column) { return veto && row == 5 && column == 5; };
    g.GridSelected(5, 5) = false;
    drag(grid, cellCentre(5, 5), {cellCentre(5, 6)});
    EXPECT_FALSE(g.GridSelected(5, 5));
    EXPECT_EQ(g.shapegrid(5, 5), 1); // unchanged: outside the shape, as it started
    EXPECT_TRUE(g.GridSelected(5, 6)); // the state of the press on (1, 1)
    // The one change is (5, 6); the press on (1, 1) came before the counter was attached.
    EXPECT_EQ(changes, 1);
}

TEST_F(GridLockTest, WithACellSizeOf0NothingIsDrawnOrChanged) {
    GridLock small(globals());
    // In whole pixels, 10 / 25 and 10 / 20 both give a cell size of 0.
    small.resize(10, 10); // fewer pixels than cells
    small.Event_Open();
    EXPECT_EQ(small.cellWidth(), 0); // before the first drawing
    press(&small, QPoint(-1, -1));
    EXPECT_EQ(selectedCount(), 0);
    small.grab();
    EXPECT_EQ(small.cellWidth(), 0);
    EXPECT_EQ(small.cellHeight(), 0);
    // Repeated after a drawing, since the size is now a computed 0 and not just the starting
    // value.
    press(&small, QPoint(-1, -1));
    press(&small, QPoint(0, 0));
    EXPECT_EQ(selectedCount(), 0);
    small.DefineGrid(0, 0);
    small.grab();
    EXPECT_EQ(small.GridImage().pixelColor(1, 1).alpha(), 0);
}

} // namespace
} // namespace qv::test
