#pragma once

#include "gridview/GridView.h"

#include <QWidget>

class QMimeData;

namespace qv {

class Globals;
class Window;

// The grid view's canvas (`Canvas1`): every paint rebuilds the grid picture and shows it;
// a click places the word waiting for manual placement; files, pictures and words can be
// dropped on it. The Tab key reaches it: the arrow keys then move a square cursor, and a word
// waiting to be placed by hand is turned with Space and placed at the cursor with Return,
// as a click there places it. A screen reader reads it as a table of squares
// (gridview/ui/GridAccessible.h).
class GridCanvas : public QWidget {
    Q_OBJECT
public:
    GridCanvas(GridView& view, const DropTargets& drops, QWidget* parent = nullptr);

    // Repaint at the next drawing, or at once. A request made while the canvas is being
    // painted is dropped: the paint in progress already shows what it asks for.
    void repaintLater();
    void repaintNow();
    bool isPainting() const { return painting_; }

    // What the drop handling looks at of a drag: the first file, when it carries one.
    static DroppedItem droppedItem(const QMimeData* data);
    // Whether a drag may be dropped: pictures, text, and files of the accepted types.
    static bool acceptsDrag(const QMimeData* data);

    // The square the keyboard cursor is on (column, row), kept inside the grid as it stands.
    int cursorColumn() const;
    int cursorRow() const;
    void moveCursorTo(int column, int row);
    // Where a square is drawn on the canvas, by the geometry of the last drawing.
    QRect squareRect(int column, int row) const;
    // The columns and rows the grid shows (1 to 25 across, 1 to 20 down).
    int columnsShown() const;
    int rowsShown() const;
    // The state the grid shows, that of its view.
    Globals& state() const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    // The cursor's frame while the canvas has the focus; with a word waiting, the squares it
    // would take from there.
    void drawCursor(QPainter& p) const;
    // Tells a screen reader the cursor's square, or what it says, changed.
    void announceCursor() const;
    // Tells a screen reader the grid's description (the current word) changed, when it did.
    void announceChange();
    // Places the waiting word at the cursor, as a click on that square does.
    void placeAtCursor();

    GridView& view_;
    DropTargets drops_;
    bool painting_ = false;
    QString spokenLast_; // the description a screen reader was last told of
    int cursorColumn_ = 1;
    int cursorRow_ = 1;
};

} // namespace qv
