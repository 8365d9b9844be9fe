#pragma once

#include "gridview/GridView.h"

#include <QWidget>

class QMimeData;

namespace qv {

class Window;

// The grid view's canvas (`Canvas1`): every paint rebuilds the grid picture and shows it;
// a click places the word waiting for manual placement; files, pictures and words can be
// dropped on it.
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

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    GridView& view_;
    DropTargets drops_;
    bool painting_ = false;
};

} // namespace qv
