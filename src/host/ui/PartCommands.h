#pragma once

#include <functional>
#include <vector>

namespace qv {

class Window;

// The commands the parts of the program bring: every part that has menu items or tools of
// its own adds, from its install function, the function that puts its rows into a window's
// command table; the window runs each once, when it is built.
using PartCommands = std::vector<std::function<void(Window&)>>;

// The list for the run, filled by installParts() (shell/) on first use.
PartCommands& partCommands();

// Has every part of the program that brings commands add them to `commands`.
void installParts(PartCommands& commands);

} // namespace qv
