#pragma once

#include <QHash>
#include <QMenuBar>

class QAction;
class QMenu;

namespace qv {

class CommandTable;
struct CommandRow;

// The program's menu bar: File, Edit, Options, Extra Puzzles and Help, built once from the
// main window's command table, in the table's order. Every item is a QAction whose object
// name is its command's name (for a menu title, the QMenu's menuAction()); names are unique
// across the whole bar, separators and menu titles included. Each item carries its
// automatic-enabling switch as the property "AutoEnabled".
class Menu : public QMenuBar {
    Q_OBJECT
public:
    explicit Menu(const CommandTable& commands, QWidget* parent = nullptr);

    // The item built for a row of the table, or nullptr (a row without a menu item).
    QAction* itemOf(const CommandRow& row) const { return items_.value(&row); }
    // The item of that name anywhere in the bar, or nullptr.
    QAction* findItem(const QString& name) const;
    // Every item in menu order, top-level menu titles first within their menu.
    QList<QAction*> allItems() const;
    // The direct child of `parent` (nullptr = the bar) with that name, or nullptr.
    QAction* Child(const QMenu* parent, const QString& name) const;

    static bool autoEnabled(const QAction* item);

    // "Cmd+Shift+S" as the key sequence the platform uses (Ctrl stands for Cmd).
    static QKeySequence shortcutFromText(const QString& text);

private:
    QHash<const CommandRow*, QAction*> items_;
};

} // namespace qv
