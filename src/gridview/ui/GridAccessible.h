#pragma once

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

namespace qv {

class GridCanvas;

// What a screen reader sees of the grid view: a table of the grid's squares, one row for each
// row of the grid. Each square is a cell named by its letter ("empty" where there is none) and
// described by the words through it and its place; the table's description names the current
// word (the one waiting to be placed by hand, else the selected one) and the keys. The cell
// under the keyboard cursor has the focus.
class GridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit GridAccessible(GridCanvas* canvas);
    ~GridAccessible() override;

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    GridCanvas* canvas() const;

private:
    // Each square's interface, made when first asked for and kept while the grid view lives, so
    // a screen reader meets the same object again; keyed by (row, column) from 0.
    mutable QHash<int, QAccessible::Id> squares_;
};

// Lets the accessibility framework find GridAccessible for a grid view canvas (once for the
// program).
void installGridAccessibility();

// Tells a screen reader that the focus is on the square under the canvas's cursor, and what it
// now says (a word turned or placed there reads differently).
void announceGridSquare(GridCanvas* canvas);

} // namespace qv
