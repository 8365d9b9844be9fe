#include "gridview/GridGeometry.h"

#include "model/ReadingWay.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace qv {

namespace {

// Division rounding down, also for the negative values a very small canvas gives.
int floorDiv(int a, int b) {
    int q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// A cell that counts as empty for the printed crop.
bool blankCell(const PuzzleDocument& g, int column, int row) {
    if (g.applyshape != 0)
        return g.grid(column, row) == 1;
    return g.letter(column, row).isEmpty();
}

// Blank lines before the first used line and after the last one, of `count` lines.
void countEdges(int count, const std::function<bool(int)>& used, int& before, int& after) {
    int first = 0;
    int last = 0;
    for (int i = 1; i <= count; ++i) {
        if (used(i)) {
            if (first == 0)
                first = i;
            last = i;
        }
    }
    if (first == 0) {
        before = count;
        after = 0;
    } else {
        before = first - 1;
        after = count - last;
    }
}

} // namespace

GridGeometry gridGeometry(int width, int height, int columns, int rows) {
    GridGeometry geo;
    geo.xbox = floorDiv(width, 25) - 1;
    geo.ybox = floorDiv(height, 20);
    geo.left = floorDiv(width - columns * geo.xbox, 2);
    geo.top = floorDiv(height - rows * geo.ybox, 2);
    return geo;
}

void resetgrid(GridScreen& screen, const PuzzleDocument& g, int canvasWidth, int canvasHeight) {
    const GridGeometry geo = gridGeometry(canvasWidth, canvasHeight, g.xzone, g.yzone);
    screen.xbox = geo.xbox;
    screen.ybox = geo.ybox;
    const int rows = std::min(g.yzone, 20);
    const int columns = std::min(g.xzone, 25);
    const ColumnOrder order = columnOrder(g);
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= columns; ++c) {
            screen.gridx(c, r) = geo.left + (order.shown(c) - 1) * geo.xbox;
            screen.gridy(c, r) = geo.top + (r - 1) * geo.ybox;
        }
    }
}

void CalculateRows(GridScreen& screen, const PuzzleDocument& g) {
    const BlankEdges edges = blankEdges(g);
    screen.xblankcntop = edges.rowsAbove;
    screen.xblankcntbottom = edges.rowsBelow;
    screen.yblankcntop = edges.columnsLeft;
    screen.yblankcntbottom = edges.columnsRight;
}

BlankEdges blankEdges(const PuzzleDocument& g) {
    BlankEdges edges;
    const int rows = std::min(g.yzone, 20);
    const int columns = std::min(g.xzone, 25);
    auto rowUsed = [&](int r) {
        for (int c = 1; c <= columns; ++c)
            if (!blankCell(g, c, r))
                return true;
        return false;
    };
    auto columnUsed = [&](int c) {
        for (int r = 1; r <= rows; ++r)
            if (!blankCell(g, c, r))
                return true;
        return false;
    };
    countEdges(rows, rowUsed, edges.rowsAbove, edges.rowsBelow);
    countEdges(columns, columnUsed, edges.columnsLeft, edges.columnsRight);
    return edges;
}

CellIndex cellAtPoint(const GridScreen& screen, const PuzzleDocument& g, int x, int y) {
    // The leftmost column on screen is the last one of a right-to-left crossword.
    const ColumnOrder order = columnOrder(g);
    const int ox = screen.gridx(std::clamp(order.shown(1), 1, 25), 1);
    const int oy = screen.gridy(1, 1);
    CellIndex cell;
    // Truncation toward zero, as a click left of or above the grid must land on the edge cell.
    cell.column = screen.xbox > 0 ? static_cast<int>(std::trunc(double(x - ox) / screen.xbox + 1)) : 1;
    cell.row = screen.ybox > 0 ? static_cast<int>(std::trunc(double(y - oy) / screen.ybox + 1)) : 1;
    cell.column = order.shown(std::max(1, std::min(cell.column, std::clamp(g.xzone, 1, 25))));
    cell.row = std::max(1, std::min(cell.row, std::clamp(g.yzone, 1, 20)));
    return cell;
}

} // namespace qv
