#pragma once

#include <QString>

#include <functional>
#include <vector>

class QLineEdit;
class QWidget;

namespace qv {

class Window;
struct WindowControls;

// How the parts of the program attach to the main window. Each part's install function,
// called from installSubsystems() (InstallSubsystems.cpp), fills its group of entry points
// (what the window and the commands call of it) and adds the function that puts its
// commands into the window's command table; that function receives the window interface
// (host/Window.h), through which the part works on the window.
struct Subsystems {
    // The commands each part brings: every part that has menu items or tools of its own adds
    // one function here from its install function, and the window runs each once, when it
    // is built, to add that part's rows to its command table.
    std::vector<std::function<void(Window&)>> addCommands;

    // The word and clue lists.
    struct WordLists {
        // Creates the word entry field in place of a plain line edit (named "EFHelp").
        std::function<QLineEdit*(QWidget* parent)> createWordEntryField;
        // Attaches the list, entry-field and clue behaviours once every control exists.
        std::function<void(const WindowControls&)> attach;
        std::function<void()> ClipboardImport;
        std::function<void()> LoadWordClue;        // reads a word/clue list for the import preview
        std::function<void()> ExportWordClueList;  // separator from Globals::sseparator
        std::function<void()> ExportList;
        std::function<void()> ExportFormattedClues;
        std::function<void()> PrintClipboardClues;
        std::function<void()> showClueEntry;       // the clue entry window
        std::function<void(const QString& file)> Launchlist;
    } wordLists;

    // Puzzle documents.
    struct Documents {
        std::function<void()> newfw;
        std::function<void()> LoadFW;
        std::function<void(const QString& file)> OpenFW;
        // The savers answer whether a file was written.
        std::function<bool()> SaveFW;
        std::function<bool()> SaveFWAs;
        std::function<bool()> SavePQV2;
        std::function<void()> LoadQVOld;
    } documents;

    // The page report framework.
    struct Report {
        std::function<void()> Instruct;  // default title and instructions of the puzzle kind
    } report;

    // Crossword print options.
    struct PrintOptions {
        // Modal on the given window; they return when they close.
        std::function<void(QWidget* window)> showPrintWnd;
        std::function<void(QWidget* window)> showPrintClipWnd;
    } printOptions;

    // Find-a-word layout.
    struct FindAWord {
        std::function<void()> fillletters;
    } findAWord;

    // Puzzle creation dialogs.
    struct Creation {
        // Both hang on the given window and return at once.
        std::function<void(QWidget* window)> showAutoWnd;
        std::function<void(QWidget* window)> showCreateWnd;  // the word-list editor, listed
        std::function<void(QWidget* window)> showMenuWnd;  // the puzzle kind chooser, beside the window
    } creation;

    // Grid editing dialogs.
    struct GridEditing {
        // Each takes the main window the sheet or editor belongs to.
        std::function<void(QWidget* window)> showSetSizeWnd;
        std::function<void(QWidget* window)> showManualWnd;
        std::function<void(QWidget* window)> showShapeWnd;
        std::function<void(QWidget* window)> Clearshape;
        std::function<void(QWidget* window, const QString& file)> LaunchShape;
    } gridEditing;

    // Extra words and list import.
    struct ListImport {
        std::function<void(QWidget* window)> showDictExtraWordsWnd;
        // Shows the import preview over the window without waiting for it.
        std::function<void(QWidget* window)> showImportPreview;
    } listImport;

    // Preferences.
    struct Preferences {
        std::function<void(QWidget* window)> showPreferenceWnd;
    } preferences;

    // Web page export.
    struct WebExport {
        std::function<void(QWidget* window)> showPrintHTMLWnd;  // reads Globals::htmltype
    } webExport;
};

// The one set of entry points for the run, filled by installSubsystems() on first use.
Subsystems& subsystems();

// Fills the entry points of every part of the program.
void installSubsystems(Subsystems& s);

} // namespace qv
