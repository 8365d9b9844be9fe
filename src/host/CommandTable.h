#pragma once

#include <QKeySequence>
#include <QString>

#include <functional>
#include <vector>

namespace qv {

// What a row puts into the menu bar.
enum class MenuKind {
    None,        // no menu item: a tool alone, or a command run by name
    Menu,        // a menu title; its items name it as their menu
    Item,        // a plain item
    Separator,
    Quit,        // the item of the platform's quit role
    Preferences, // the item of the platform's preferences role
    About,       // the item of the platform's about role
};

// What a row puts on the toolbar.
enum class ToolKind { None, Button, Gap, FlexibleGap };

// A row's toolbar item: its place on the bar and how it looks.
struct ToolColumns {
    const char* name = nullptr;    // the item's object name
    int slot = 0;                  // its place on the bar, 1 at the left
    ToolKind kind = ToolKind::None;
    const char* caption = nullptr; // catalogue entry; nullptr shows "Untitled"
    const char* tip = nullptr;     // catalogue entry of its tip, or nullptr
    const char* icon = nullptr;    // picture name, or nullptr
    bool enabled = true;           // as built (the menu refresh enables the buttons later)
};

// One command of the main window: the menu item that runs it (its place, caption and
// shortcut), the toolbar item that runs the same work (if any), the handler and when it can
// be chosen. The menu bar and the toolbar are built from the rows and each item runs its
// row's handler.
struct CommandRow {
    // The menu item's object name; for a command the toolbar alone offers, its tool's name.
    QString name{};
    // The catalogue entry of the menu item's text, or nullptr.
    const char* caption = nullptr;
    // "Cmd+Shift+S", or "" for none.
    const char* shortcut = "";
    // The platform's standard keys for the command, in place of `shortcut` (Undo, Redo).
    QKeySequence::StandardKey standardKey = QKeySequence::UnknownKey;
    MenuKind kind = MenuKind::None;
    // The menus the item sits in, from the top-level menu down, joined by '/'; a menu title
    // with an empty path is a top-level menu.
    const char* menu = "";
    // The item's automatic-enabling switch.
    bool autoEnabled = false;
    bool visible = true;
    ToolColumns tool{};
    // The handler. Its result tells the platform whether the command was handled; a row
    // without one (a submenu title, an editing item the focused field answers) runs nothing.
    std::function<bool()> run{};
    // When the menu item and the tool are enabled by the document's state; empty means
    // always.
    std::function<bool()> enabled{};
    // Whether the part of the program the command needs is there; empty means always. A
    // command that is not ready stays disabled and does not run.
    std::function<bool()> ready{};
    // The menu item's text from the document's state ("Undo Regenerate"), set whenever the
    // items are enabled; empty keeps the caption.
    std::function<QString()> text{};

    bool isReady() const { return !ready || ready(); }
    bool isEnabled() const { return isReady() && (!enabled || enabled()); }
    bool inMenu() const { return kind != MenuKind::None; }
    bool onToolbar() const { return tool.kind != ToolKind::None; }
};

// The main window's commands, one row each, in menu order.
class CommandTable {
public:
    CommandTable() = default;
    // A name or tool given twice is a programming error: it throws.
    explicit CommandTable(std::vector<CommandRow> rows);

    // The row of a command name, or nullptr.
    const CommandRow* find(const QString& name) const;
    // The row a toolbar item runs (letter case ignored), or nullptr.
    const CommandRow* findTool(const QString& tool) const;
    const std::vector<CommandRow>& rows() const { return rows_; }

private:
    std::vector<CommandRow> rows_;
};

} // namespace qv
