#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace qv {

// One command of the main window: the menu item that runs it, the toolbar tool that runs
// the same work (if any), the handler and when it can be chosen.
struct CommandRow {
    // The menu item's name; for a command the toolbar alone offers, its tool's name. A
    // handler registered under a name no menu item carries keeps that name too.
    QString name;
    // The toolbar item that runs the same command, or empty. Compared without regard to
    // letter case.
    QString tool;
    // The handler. Its result tells the platform whether the command was handled; a row
    // without one (a submenu title, an editing item the focused field answers) runs nothing.
    std::function<bool()> run;
    // When the menu item and the tool are enabled by the document's state; empty means
    // always.
    std::function<bool()> enabled;
    // Whether the part of the program the command needs is there; empty means always. A
    // command that is not ready stays disabled and does not run.
    std::function<bool()> ready;

    bool isReady() const { return !ready || ready(); }
    bool isEnabled() const { return isReady() && (!enabled || enabled()); }
};

// A command the toolbar alone offers: its tool's name is its name.
CommandRow toolCommand(const QString& tool, std::function<bool()> run, std::function<bool()> ready = {});

// The main window's commands, one row each. Every part of the program adds its own rows
// from its install function; the menu bar and the toolbar find their commands here.
class CommandTable {
public:
    // Adds a row. A name or tool already in the table is a programming error: it throws.
    void add(CommandRow row);
    // Adds a row unless one of that name is already there: the window's own rows give way
    // to the row a part of the program brings for the same command.
    void addDefault(CommandRow row);
    // The row of a menu item or handler name, or nullptr.
    const CommandRow* find(const QString& name) const;
    // The row a toolbar item runs (letter case ignored), or nullptr.
    const CommandRow* findTool(const QString& tool) const;
    const std::vector<CommandRow>& rows() const { return rows_; }

private:
    std::vector<CommandRow> rows_;
};

} // namespace qv
