#include "gridview/ui/GridCanvas.h"

#include "gridview/GridReading.h"
#include "gridview/ui/GridAccessible.h"
#include "model/Globals.h"
#include "model/ManualPlacement.h"
#include "model/ReadingWay.h"
#include "text/App.h"

#include <QAccessible>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>

namespace qv {

GridCanvas::GridCanvas(GridView& view, const DropTargets& drops, QWidget* parent)
    : QWidget(parent), view_(view), drops_(drops) {
    // Before anything that asks for the canvas's interface, which is made once and kept.
    installGridAccessibility();
    setObjectName(QStringLiteral("Canvas1"));
    setAcceptDrops(true);
    // Reached with the Tab key only: a click places a word and leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(App::kGridName());
    setAccessibleDescription(App::kGridKeys());
}

Globals& GridCanvas::state() const { return view_.state(); }

int GridCanvas::columnsShown() const { return std::clamp(state().xzone, 1, 25); }

int GridCanvas::rowsShown() const { return std::clamp(state().yzone, 1, 20); }

int GridCanvas::cursorColumn() const { return std::clamp(cursorColumn_, 1, columnsShown()); }

int GridCanvas::cursorRow() const { return std::clamp(cursorRow_, 1, rowsShown()); }

void GridCanvas::moveCursorTo(int column, int row) {
    cursorColumn_ = column;
    cursorRow_ = row;
    cursorColumn_ = cursorColumn();
    cursorRow_ = cursorRow();
    update();
    announceCursor();
}

QRect GridCanvas::squareRect(int column, int row) const {
    const GridScreen& screen = view_.screen();
    return QRect(screen.gridx(column, row), screen.gridy(column, row), screen.xbox, screen.ybox);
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
    const GridScreen& screen = view_.screen();
    if (view_.paintsEmptyGrid()) {
        // Painted straight, from nothing: there is no picture to rebuild or to wait on.
        QPainter p(this);
        view_.paintEmptyGrid(p);
        drawCursor(p);
        announceChange();
        return;
    }
    // Before the main window's first rebuild there is nothing to show.
    if (screen.Buffpicture.isNull())
        return;
    // A paint met again while this one waits (on the report of a failure) shows the
    // picture as it stands.
    if (painting_) {
        QPainter p(this);
        p.drawImage(QPoint(0, 0), screen.Buffpicture);
        return;
    }
    struct PaintingFlag {
        bool& flag;
        explicit PaintingFlag(bool& f) : flag(f) { flag = true; }
        ~PaintingFlag() { flag = false; }
    } guard(painting_);
    view_.rebuildGridPicture();
    QPainter p(this);
    p.drawImage(QPoint(0, 0), screen.Buffpicture);
    drawCursor(p);
    // The grid is painted after every change to it: a screen reader hears what changed in it.
    announceChange();
}

void GridCanvas::announceChange() {
    if (!QAccessible::isActive())
        return;
    const QString now = QAccessible::queryAccessibleInterface(this)->text(QAccessible::Description);
    if (now == spokenLast_)
        return;
    spokenLast_ = now;
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

void GridCanvas::drawCursor(QPainter& p) const {
    if (!hasFocus())
        return;
    const Globals& g = state();
    const int column = cursorColumn();
    const int row = cursorRow();
    // Drawn over the picture, never into it: the picture is what prints and copies.
    p.save();
    p.setBrush(Qt::NoBrush);
    const QColor mark = palette().color(QPalette::Highlight);
    if (wordWaits(g)) {
        const bool down = g.waitingword.direction == 1;
        const int length = static_cast<int>(g.waitingword.word.size());
        const int lastColumn = std::min(down ? column : column + length - 1, std::clamp(g.xzone, 1, 25));
        const int lastRow = std::min(down ? row + length - 1 : row, std::clamp(g.yzone, 1, 20));
        p.setPen(QPen(mark, 2, Qt::DashLine));
        p.drawRect(squareRect(column, row).united(squareRect(lastColumn, lastRow)).adjusted(1, 1, -1, -1));
    }
    p.setPen(QPen(mark, 3));
    p.drawRect(squareRect(column, row).adjusted(1, 1, -1, -1));
    p.restore();
}

void GridCanvas::keyPressEvent(QKeyEvent* e) {
    Globals& g = state();
    const bool plain = !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    int column = cursorColumn();
    int row = cursorRow();
    // Left and Right go the way the reader sees; Home and End to the start and end of the row
    // as it reads, on the right and the left of a right-to-left crossword.
    const int rightwards = columnOrder(g).mirrored ? -1 : 1;
    switch (plain ? e->key() : Qt::Key_unknown) {
    case Qt::Key_Left:
        column -= rightwards;
        break;
    case Qt::Key_Right:
        column += rightwards;
        break;
    case Qt::Key_Up:
        --row;
        break;
    case Qt::Key_Down:
        ++row;
        break;
    case Qt::Key_Home:
        column = 1;
        break;
    case Qt::Key_End:
        column = g.xzone;
        break;
    case Qt::Key_Space:
        if (!wordWaits(g))
            return QWidget::keyPressEvent(e);
        // Turns the waiting word between down and across.
        chooseManualDirection(g, g.waitingword.direction == 1 ? 2 : 1);
        update();
        announceCursor();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!wordWaits(g))
            return QWidget::keyPressEvent(e);
        placeAtCursor();
        return;
    default:
        return QWidget::keyPressEvent(e);
    }
    moveCursorTo(column, row);
}

void GridCanvas::placeAtCursor() {
    const QPoint centre = squareRect(cursorColumn(), cursorRow()).center();
    // A failure must not leave through the event loop; it is reported instead.
    try {
        view_.PuzzleGrid_MouseDown(centre.x(), centre.y());
    } catch (...) {
        view_.reportFailure(std::current_exception());
    }
    update();
    announceCursor();
}

void GridCanvas::announceCursor() const {
    if (!QAccessible::isActive() || !hasFocus())
        return;
    announceGridSquare(const_cast<GridCanvas*>(this));
}

void GridCanvas::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    update();
    announceCursor();
}

void GridCanvas::focusOutEvent(QFocusEvent* e) {
    QWidget::focusOutEvent(e);
    update();
}

void GridCanvas::mousePressEvent(QMouseEvent* e) {
    const QPoint at = e->position().toPoint();
    bool unused = true;
    // A failure must not leave through the event loop; it is reported instead.
    try {
        unused = view_.PuzzleGrid_MouseDown(at.x(), at.y());
    } catch (...) {
        view_.reportFailure(std::current_exception());
        unused = false;
    }
    if (unused)
        e->ignore();
    else
        e->accept();
}

void GridCanvas::enterEvent(QEnterEvent* e) {
    if (window()->isActiveWindow() && state().manualmode == 1)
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
            view_.reportFailure(std::current_exception());
        }
    });
}

} // namespace qv
