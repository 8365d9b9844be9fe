#pragma once

#include "host/ui/WindowControls.h"
#include "model/Globals.h"

#include <QString>

#include <optional>

class QLineEdit;
class QWidget;

namespace qv {

class Parts;
class Window;
class Workspace;
class PlacedListController;
class UnusedListController;

// The word and clue lists' side of the main window: the behaviours attached to its entry
// field and word lists, working on the window's state.
class MainWindowWordLists {
public:
    MainWindowWordLists(Globals& state, Workspace& files, const WindowControls& controls);

    PlacedListController* placed() const { return placed_; }
    UnusedListController* unused() const { return unused_; }

    Window& window() const { return controls_.window; }
    DocumentRoutines& documents() const { return controls_.documents; }
    QWidget* widget() const { return controls_.widget; }

    // The list routines on this window and its state (see wordListEntry below).
    void ClipboardImport();
    std::optional<int> LoadWordClue();
    void ExportWordClueList(int separator);
    void ExportList();
    void ExportFormattedClues();
    void PrintClipboardClues();
    void showClueEntry();
    void Launchlist(const QString& file);

private:
    Globals& state_;
    Workspace& files_;
    WindowControls controls_;
    PlacedListController* placed_ = nullptr;
    UnusedListController* unused_ = nullptr;
};

// The lists' part of the main window for the run; null before the window attached it.
MainWindowWordLists* mainWindowWordLists();

// The word entry field, built in place of a plain line edit (named "EFHelp").
QLineEdit* createWordEntryField(QWidget* parent);
// Attaches the list, entry-field and clue behaviours once every control of the window exists;
// they work on `state`, the window's, and read and write files where the session's `files`
// say.
void attachWordLists(Globals& state, Workspace& files, const WindowControls& controls);

// The list routines on the attached window, as the program's parts (host/Parts.h) run them;
// with no window attached they do nothing.
namespace wordListEntry {
void ClipboardImport();
// Reads a word/clue list for the import preview; when the preview is to open on it, the
// separator its lines are read by.
std::optional<int> LoadWordClue();
void ExportWordClueList(int separator); // kTabSeparator or kColonSeparator lines
void ExportList();
void ExportFormattedClues();
void PrintClipboardClues();
void showClueEntry();       // the clue entry window
void Launchlist(const QString& file);
} // namespace wordListEntry

// The handlers of the word lists' commands, rows of the window's command table: the
// clipboard import, the word/clue exports (separator 0 TAB, 1 colon), Copy Clues and the clue
// entry (menu item and tool). Each reports whether the command was handled.
namespace wordListCommands {
bool clipboardImport(Parts& parts);
bool exportWordClue(const PuzzleDocument& doc, Parts& parts, int separator);
bool exportList(Parts& parts);
bool exportFormattedClues(const PuzzleDocument& doc, Parts& parts);
bool copyClues(Parts& parts);
bool enterClues(const PuzzleDocument& doc, Parts& parts);
} // namespace wordListCommands

} // namespace qv
