/*
 * Draws a grid of cells over a document's shape mask and turns presses and drags into changes of
 * that mask. The mouse handlers pass a point to TrackClick, which finds the cell, asks the owner's
 * callback, marks the cell and queues a repaint. Cell sizes are measured while drawing and reused
 * for hit testing, so clicks do nothing until the first paint has given them a value.
 */
#include "dialogs/ui/GridLock.h"

#include "model/GridShape.h"
#include "model/PuzzleDocument.h"

#include <QMouseEvent>
#include <QPainter>

namespace qv {

namespace {
// A quotient rounded away from zero when the division leaves a remainder, as the drag
// compares the cells of two points.
int cellOf(int v, int size) { return v / size + (v % size != 0 ? 1 : 0); }
} // namespace

GridLock::GridLock(PuzzleDocument& doc, QWidget* parent) : QWidget(parent), doc_(doc) {
    // The window's layout gives black and no dragging; the opening replaces them.
    ColorOn = QColor(0, 0, 0);
    ColorOff = QColor(0, 0, 0);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setFocusPolicy(Qt::NoFocus);
}

void GridLock::setFixedColours() {
    ColorOn = QColor(150, 150, 150);
    ColorOff = QColor(209, 234, 255);
}

void GridLock::Event_Open() {
    setFixedColours();
    AllowDragging = true;
    DefineGrid(20, 25);
    if (Open)
        Open();
}

void GridLock::DefineGrid(int rows, int columns) {
    mRowCount = rows;
    mColumnCount = columns;
    CreateImage();
    update();
}

// The counts are copied first because defining a 0 by 0 grid overwrites them. The closing
// repaint() draws at once, after the mask has been emptied, instead of waiting for the queued
// update.
void GridLock::Clear() {
    const int rows = mRowCount;
    const int columns = mColumnCount;
    DefineGrid(0, 0);
    DefineGrid(rows, columns);
    emptyShapeMask(doc_);
    repaint();
}

void GridLock::Resize() {
    CreateImage();
    update();
}

// A size of at least 1 by 1 keeps the image valid, and so paintable, while the control has no
// area.
void GridLock::CreateImage() {
    mmGridImage = QImage(qMax(1, width()), qMax(1, height()), QImage::Format_ARGB32_Premultiplied);
    mmGridImage.fill(Qt::transparent);
}

int GridLock::GetColumnFromX(int x) const {
    if (x <= CellWidth)
        return 1;
    // With cells 20 wide, x = 40 gives 2 and x = 41 gives 3. The early return covers x = 0 and
    // negative values, which the quotient would turn into 0 or less.
    return cellOf(x, CellWidth);
}

int GridLock::GetRowFromY(int y) const {
    if (y <= CellHeight)
        return 1;
    return cellOf(y, CellHeight);
}

void GridLock::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton)
        return;
    const QPoint p = e->position().toPoint();
    LastClickX = p.x();
    LastClickY = p.y();
    pressed_ = true;
    TrackClick(p.x(), p.y(), false);
}

// The last click stays at the press point for the whole drag, so going back over the pressed cell
// does nothing more. The zero test also guards the divisions in cellOf.
void GridLock::mouseMoveEvent(QMouseEvent* e) {
    if (!pressed_ || CellWidth == 0 || CellHeight == 0)
        return;
    const QPoint p = e->position().toPoint();
    // Acted on whenever the point lies outside the pressed cell.
    if (cellOf(LastClickX, CellWidth) != cellOf(p.x(), CellWidth) ||
        cellOf(LastClickY, CellHeight) != cellOf(p.y(), CellHeight))
        TrackClick(p.x(), p.y(), true);
}

void GridLock::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton)
        pressed_ = false;
}

void GridLock::TrackClick(int x, int y, bool dragging) {
    // Without a cell size (nothing drawn yet, or more cells than pixels) there are no cells.
    if (CellWidth == 0 || CellHeight == 0)
        return;
    // The strip right of and below the last cells is no cell; there is no lower bound.
    if (!(x < mColumnCount * CellWidth && y < mRowCount * CellHeight))
        return;
    const int column = GetColumnFromX(x);
    const int row = GetRowFromY(y);
    PuzzleDocument& g = doc_;
    if (row > ShapeArray<bool>::upper1() || column > ShapeArray<bool>::upper2())
        return;
    // The callback comes before the dragging test, so it hears of drags even while AllowDragging
    // is false.
    if (CellClicked && CellClicked(row, column))
        return;
    if (dragging && !AllowDragging)
        return;
    // A press flips its cell and remembers the result; a drag repeats that result. Starting on an
    // unselected cell therefore selects cells along the way, and none flips back when crossed
    // twice.
    const bool newState = dragging ? LastClickedCellSetting : !g.GridSelected(row, column);
    const bool before = g.GridSelected(row, column);
    if (!dragging)
        LastClickedCellSetting = newState;
    markShapeCell(g, row, column, newState);
    if (before != newState && CellChanged)
        CellChanged(row, column);
    update();
}

void GridLock::paintEvent(QPaintEvent*) {
    QPainter p(this);
    DrawGrid(p);
}

void GridLock::DrawGrid(QPainter& out) {
    setFixedColours();
    if (mmGridImage.size() != size())
        CreateImage();
    mmGridImage.fill(Qt::transparent);
    // Whole-pixel division: 25 columns in a width of 510 give cells 20 wide and a drawn width of
    // 500. The last 10 pixels stay transparent, and TrackClick ignores them.
    CellWidth = mColumnCount > 0 ? width() / mColumnCount : 0;
    CellHeight = mRowCount > 0 ? height() / mRowCount : 0;
    // Nothing to draw without cells.
    if (CellWidth > 0 && CellHeight > 0) {
        const int right = mColumnCount * CellWidth;
        const int bottom = mRowCount * CellHeight;
        QPainter g(&mmGridImage);
        g.fillRect(0, 0, right, bottom, ColorOff);
        g.setPen(QPen(QColor(0, 0, 0), 1));
        g.drawLine(0, 0, right, 0);
        g.drawLine(0, 0, 0, bottom);
        for (int x = CellWidth; x <= right; x += CellWidth)
            g.drawLine(x, 0, x, bottom);
        for (int y = CellHeight; y <= bottom; y += CellHeight)
            g.drawLine(0, y, right, y);
        const PuzzleDocument& s = doc_;
        // The mask's own bounds stop the loops too, since the grid may be defined with more rows
        // or columns than the mask holds.
        for (int i = 1; i <= mRowCount && i <= ShapeArray<bool>::upper1(); ++i)
            for (int j = 1; j <= mColumnCount && j <= ShapeArray<bool>::upper2(); ++j)
                if (s.GridSelected(i, j))
                    g.fillRect((j - 1) * CellWidth + 1, (i - 1) * CellHeight + 1, CellWidth - 1, CellHeight - 1, ColorOn);
    }
    out.drawImage(0, 0, mmGridImage);
}

} // namespace qv
