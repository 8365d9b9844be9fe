#pragma once

#include <QMenuBar>

class QAction;
class QMenu;

namespace qv {

// The program's menu bar: File, Edit, Options, Extra Puzzles and Help, built once from named
// items. Every item is a QAction whose object name is the item's name (for a submenu title,
// the QMenu's menuAction()); names are unique across the whole bar, separators and menu
// titles included. Each item carries its automatic-enabling switch as the property
// "AutoEnabled".
class Menu : public QMenuBar {
    Q_OBJECT
public:
    explicit Menu(QWidget* parent = nullptr);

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
    void Untitled0(); // File
    void Untitled1(); // Edit
    void Untitled2(); // Options
    void Untitled3(); // Extra Puzzles
    void Untitled4(); // Help

    enum class Kind { Item, Separator, Submenu, Quit, Preferences, ApplicationMenu };
    struct Row {
        const char* name;
        const char* catalogue; // catalogue entry for the text, or nullptr
        const char* literal;   // literal text when there is no catalogue entry
        const char* shortcut;  // "" = none
        bool autoEnabled;
        const char* parentPath; // names from the top-level menu down, joined by '/'
        Kind kind = Kind::Item;
        bool visible = true;
    };
    void topLevel(const char* name, const char* catalogue);
    void build(const Row& row);
    QMenu* parentMenu(const QString& path) const;
};

} // namespace qv
