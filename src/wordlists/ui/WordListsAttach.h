#pragma once

#include "host/ui/WindowControls.h"

namespace qv {

class Window;
class PlacedListController;
class UnusedListController;
struct Subsystems;

// The word and clue lists' side of the main window: the behaviours attached to its entry
// field and word lists.
class MainWindowWordLists {
public:
    explicit MainWindowWordLists(const WindowControls& controls);

    PlacedListController* placed() const { return placed_; }
    UnusedListController* unused() const { return unused_; }

    Window& window() const { return controls_.window; }
    QWidget* widget() const { return controls_.widget; }

private:
    WindowControls controls_;
    PlacedListController* placed_ = nullptr;
    UnusedListController* unused_ = nullptr;
};

// The lists' part of the main window for the run; null before the window attached it.
MainWindowWordLists* mainWindowWordLists();

// Fills the word lists' entry points of the main window and adds their commands.
void installWordLists(Subsystems& s);

// The word lists' commands: the clipboard import, the word/clue exports, Copy Clues and the
// clue entry (menu item and tool), added to the window's command table.
void addWordListCommands(Window& window);

} // namespace qv
