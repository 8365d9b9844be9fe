#pragma once

#include <QString>

namespace qv {

class Menu;

// A control that answers some menu commands itself while it has the keyboard focus (the
// word entry field's paste check, the select-all fields of the option windows). The main
// window asks the focused control first, both when it enables the menu items and when it
// runs a command. A plain line edit without this interface gets the standard Cut, Copy,
// Paste and Select All.
class MenuCommandTarget {
public:
    virtual ~MenuCommandTarget() = default;
    // Enables the items the control answers (after the window's own rule has run).
    virtual void enableMenuItems(Menu& menu) = 0;
    // Runs the command; true when it is fully handled and the window's handler must not run.
    virtual bool menuCommand(const QString& name) = 0;
};

} // namespace qv
