#include "gridview/ui/GridCanvas.h"

#include "model/ErrorReport.h"
#include "model/Globals.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace qv {

GridCanvas::GridCanvas(GridView& view, const DropTargets& drops, QWidget* parent)
    : QWidget(parent), view_(view), drops_(drops) {
    setObjectName(QStringLiteral("Canvas1"));
    setAcceptDrops(true);
}

void GridCanvas::repaintLater() {
    if (!painting_)
        update();
}

void GridCanvas::repaintNow() {
    if (!painting_)
        repaint();
}

void GridCanvas::paintEvent(QPaintEvent*) {
    Globals& g = globals();
    if (view_.paintsEmptyGrid()) {
        // Painted straight, from nothing: there is no picture to rebuild or to wait on.
        QPainter p(this);
        view_.paintEmptyGrid(p);
        return;
    }
    // Before the main window's first rebuild there is nothing to show.
    if (g.Buffpicture.isNull())
        return;
    // A paint met again while this one waits (on the report of a failure) shows the
    // picture as it stands.
    if (painting_) {
        QPainter p(this);
        p.drawImage(QPoint(0, 0), g.Buffpicture);
        return;
    }
    struct PaintingFlag {
        bool& flag;
        explicit PaintingFlag(bool& f) : flag(f) { flag = true; }
        ~PaintingFlag() { flag = false; }
    } guard(painting_);
    view_.drawgrid4();
    QPainter p(this);
    p.drawImage(QPoint(0, 0), g.Buffpicture);
}

void GridCanvas::mousePressEvent(QMouseEvent* e) {
    const QPoint at = e->position().toPoint();
    bool unused = true;
    // A failure must not leave through the event loop; it is reported instead.
    try {
        unused = view_.PuzzleGrid_MouseDown(at.x(), at.y());
    } catch (...) {
        HandleMyError(std::current_exception());
        unused = false;
    }
    if (unused)
        e->ignore();
    else
        e->accept();
}

void GridCanvas::enterEvent(QEnterEvent* e) {
    if (window()->isActiveWindow() && globals().manualmode == 1)
        setToolTip(GridView::manualPlacementTip());
    QWidget::enterEvent(e);
}

DroppedItem GridCanvas::droppedItem(const QMimeData* data) {
    DroppedItem item;
    if (data && data->hasUrls()) {
        const QList<QUrl> urls = data->urls();
        if (!urls.isEmpty() && urls.first().isLocalFile()) {
            item.hasFile = true;
            item.file = urls.first().toLocalFile();
        }
    }
    return item;
}

bool GridCanvas::acceptsDrag(const QMimeData* data) {
    if (!data)
        return false;
    const DroppedItem item = droppedItem(data);
    if (item.hasFile)
        return acceptedDropFile(QFileInfo(item.file).fileName());
    return data->hasImage() || data->hasText();
}

void GridCanvas::dragEnterEvent(QDragEnterEvent* e) {
    if (acceptsDrag(e->mimeData()))
        e->acceptProposedAction();
}

void GridCanvas::dragMoveEvent(QDragMoveEvent* e) {
    if (acceptsDrag(e->mimeData()))
        e->acceptProposedAction();
}

void GridCanvas::dropEvent(QDropEvent* e) {
    const DroppedItem item = droppedItem(e->mimeData());
    e->acceptProposedAction();
    // Handled once the drag has ended, so the questions it may ask do not hold the drag
    // source waiting.
    QTimer::singleShot(0, this, [this, item] {
        try {
            view_.DropObject(drops_, item, DropSite::Canvas);
        } catch (...) {
            HandleMyError(std::current_exception());
        }
    });
}

} // namespace qv
