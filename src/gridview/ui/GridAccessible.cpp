/*
 * Presents the puzzle grid to screen readers as a table whose squares are cells. A factory
 * registered with Qt wraps the canvas widget in the table interface, which makes a cell object the
 * first time a square is asked for and finds it again through its id in `squares_`. Cells hold no
 * text of their own: they read the canvas and its shared state on every query. Rows and columns
 * count from 0 here but from 1 in the canvas, so each crossing adds or subtracts one. When the
 * cursor moves, announceGridSquare tells the reader which child now has the focus.
 */
#include "gridview/ui/GridAccessible.h"

#include "gridview/GridReading.h"
#include "gridview/ui/GridCanvas.h"
#include "model/Globals.h"

#include <QStringList>

#include <algorithm>

namespace qv {

namespace {

// One square of the grid, for a screen reader: row and column from 0, as a table counts them.
class SquareAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    SquareAccessible(GridCanvas* canvas, int row, int column) : canvas_(canvas), row_(row), column_(column) {}

    // A cell can outlive the grid size it was made for. After the grid shrinks, a cell outside it
    // reports itself invalid, and it becomes valid again if the grid grows back. The QPointer
    // covers the canvas being destroyed.
    bool isValid() const override { return canvas_ && row_ < canvas_->rowsShown() && column_ < canvas_->columnsShown(); }
    // A square is only a painted area with no QObject behind it, so Qt can't find or delete this
    // interface through an object; it is reached by its registered id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return canvas_ ? canvas_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(canvas_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override {
        if (!isValid())
            return QString();
        const Globals& g = canvas_->state();
        if (t == QAccessible::Name)
            return squareName(g, column_ + 1, row_ + 1);
        if (t == QAccessible::Description)
            return squareDescription(g, clueNumbers(g), column_ + 1, row_ + 1);
        return QString();
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid())
            return QRect();
        const QRect r = canvas_->squareRect(column_ + 1, row_ + 1);
        return QRect(canvas_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.focusable = true;
        s.readOnly = true;
        s.focused = canvas_->hasFocus() && canvas_->cursorRow() == row_ + 1 && canvas_->cursorColumn() == column_ + 1;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        // Qt's tableCellInterface() goes through this cast, and indexOfChild depends on it to read
        // the row and column back.
        return t == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    QPointer<GridCanvas> canvas_;
    int row_;
    int column_;
};

// Packs a position into one key for `squares_`: row 2, column 5 gives 69. Keys are distinct only
// while columns stay below 32; row 0, column 32 would collide with row 1, column 0.
int squareKey(int row, int column) { return row * 32 + column; }

QAccessibleInterface* gridFactory(const QString& className, QObject* object) {
    // Returning null for other classes lets Qt go on to its other factories. The name check comes
    // before the cast, which relies on it.
    if (className == QLatin1String("qv::GridCanvas") && object && object->isWidgetType())
        return new GridAccessible(static_cast<GridCanvas*>(object));
    return nullptr;
}

} // namespace

GridAccessible::GridAccessible(GridCanvas* canvas) : QAccessibleWidget(canvas, QAccessible::Table) {}

GridAccessible::~GridAccessible() {
    // The cells were registered without an object, so Qt won't drop them along with the canvas;
    // they have to be deleted by id here.
    for (const QAccessible::Id id : std::as_const(squares_))
        QAccessible::deleteAccessibleInterface(id);
}

GridCanvas* GridAccessible::canvas() const { return static_cast<GridCanvas*>(widget()); }

QString GridAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Description) {
        // The word the grid is about comes before the keys.
        const Globals& g = canvas()->state();
        QStringList parts{currentWordText(g, clueNumbers(g)), QAccessibleWidget::text(t)};
        // Without this, an empty word text or an empty widget description would leave a stray ". "
        // at one end.
        parts.removeAll(QString());
        return parts.join(QStringLiteral(". "));
    }
    return QAccessibleWidget::text(t);
}

int GridAccessible::columnCount() const { return canvas()->columnsShown(); }
int GridAccessible::rowCount() const { return canvas()->rowsShown(); }

int GridAccessible::childCount() const { return rowCount() * columnCount(); }

QAccessibleInterface* GridAccessible::cellAt(int row, int column) const {
    if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
        return nullptr;
    const int key = squareKey(row, column);
    if (const auto found = squares_.constFind(key); found != squares_.constEnd())
        return QAccessible::accessibleInterface(*found);
    auto* square = new SquareAccessible(canvas(), row, column);
    // Registering hands the cell to Qt's cache, which owns it from then on; only the id is kept
    // here.
    squares_.insert(key, QAccessible::registerAccessibleInterface(square));
    return square;
}

QAccessibleInterface* GridAccessible::child(int index) const {
    const int columns = columnCount();
    // Children are numbered row by row: with 15 columns, index 32 is row 2, column 2. An index
    // past the last square gives a row that cellAt turns down with null.
    return index < 0 ? nullptr : cellAt(index / columns, index % columns);
}

int GridAccessible::indexOfChild(const QAccessibleInterface* child) const {
    // Comparing the parent keeps out cells that belong to another grid.
    if (!child || child->role() != QAccessible::Cell || child->parent() != this)
        return -1;
    auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
    return cell && child->isValid() ? cell->rowIndex() * columnCount() + cell->columnIndex() : -1;
}

QAccessibleInterface* GridAccessible::childAt(int x, int y) const {
    // Screen readers ask in screen coordinates, while squareRect answers in the canvas's own.
    const QPoint at = canvas()->mapFromGlobal(QPoint(x, y));
    for (int row = 1; row <= rowCount(); ++row)
        for (int column = 1; column <= columnCount(); ++column)
            if (canvas()->squareRect(column, row).contains(at))
                return cellAt(row - 1, column - 1);
    return nullptr;
}

QAccessibleInterface* GridAccessible::focusChild() const {
    if (!canvas()->hasFocus())
        return nullptr;
    return cellAt(canvas()->cursorRow() - 1, canvas()->cursorColumn() - 1);
}

QString GridAccessible::columnDescription(int column) const { return QString::number(column + 1); }
QString GridAccessible::rowDescription(int row) const { return QString::number(row + 1); }

void* GridAccessible::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

void installGridAccessibility() {
    // The static initialiser runs once, so repeated calls don't install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(gridFactory);
        return true;
    }();
    (void)installed;
}

void announceGridSquare(GridCanvas* canvas) {
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(canvas);
    QAccessibleTableInterface* table = grid ? grid->tableInterface() : nullptr;
    if (!table)
        return;
    // The same row-by-row numbering as child(): the cursor at row 3, column 2 of a 15-column grid
    // gives 2 * 15 + 2 - 1 = 31.
    const int index = (canvas->cursorRow() - 1) * table->columnCount() + canvas->cursorColumn() - 1;
    QAccessibleEvent described(canvas, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
    QAccessibleEvent focus(canvas, QAccessible::Focus);
    focus.setChild(index);
    QAccessible::updateAccessibility(&focus);
}

} // namespace qv
