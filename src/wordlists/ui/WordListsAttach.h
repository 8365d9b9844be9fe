#pragma once

namespace qv {

class MainWindow1;
class Window;
class PlacedListController;
class UnusedListController;
struct Subsystems;

// The word and clue lists' side of the main window: the behaviours attached to its entry
// field and word lists.
class MainWindowWordLists {
public:
    explicit MainWindowWordLists(MainWindow1& window);

    PlacedListController* placed() const { return placed_; }
    UnusedListController* unused() const { return unused_; }

    MainWindow1& window() const { return window_; }

private:
    MainWindow1& window_;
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
