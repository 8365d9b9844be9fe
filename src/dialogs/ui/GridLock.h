#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

#include <functional>

namespace qv {

class PuzzleDocument;

// A clickable grid of equal cells: a press toggles one cell, a drag paints the state of
// that press over every cell it passes. The selection is the shared shape mask
// (`GridSelected`, and `shapegrid` 2 or 1, both indexed row, column), so every grid shows
// the same cells and the shape routines work on the same arrays. The control draws itself
// completely, from a cached picture.
class GridLock : public QWidget {
    Q_OBJECT
public:
    // The selection is the shape mask of `doc`.
    explicit GridLock(PuzzleDocument& doc, QWidget* parent = nullptr);

    // Raised at the end of the control's own opening.
    std::function<void()> Open;
    // Raised for every press and every drag that reaches a cell (row, column from 1),
    // before anything changes; true cancels the click.
    std::function<bool(int row, int column)> CellClicked;
    // Raised after a cell's selected state has changed.
    std::function<void(int row, int column)> CellChanged;

    // Sets the counts, re-creates the cached picture and asks for a redraw. The selection
    // keeps its cells.
    void DefineGrid(int rows, int columns);
    // Defines the grid through zero counts and back and empties the selection.
    void Clear();
    // Re-creates the cached picture at the control's size.
    void Resize();

    int RowCount() const { return mRowCount; }
    int ColumnCount() const { return mColumnCount; }
    const QImage& GridImage() const { return mmGridImage; }

    // Cell size of the last drawing; 0 before the first one.
    int cellWidth() const { return CellWidth; }
    int cellHeight() const { return CellHeight; }

    QColor ColorOn;
    QColor ColorOff;
    bool AllowDragging = false;

    // The cell under a coordinate: 1 up to the first cell's far edge (a pixel on a grid
    // line belongs to the cell before it), then the quotient rounded up.
    int GetColumnFromX(int x) const;
    int GetRowFromY(int y) const;

    // Opens the control; its owner calls this once the window's controls exist.
    void Event_Open();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

    void TrackClick(int x, int y, bool dragging);

private:
    PuzzleDocument& doc_;
    void DrawGrid(QPainter& g);
    void CreateImage();
    void setFixedColours();

    int CellWidth = 0;
    int CellHeight = 0;
    int LastClickX = 0;
    int LastClickY = 0;
    bool LastClickedCellSetting = false;
    bool pressed_ = false;
    int mRowCount = 0;
    int mColumnCount = 0;
    QImage mmGridImage;
};

} // namespace qv
