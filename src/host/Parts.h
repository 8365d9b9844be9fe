#pragma once

#include "host/PuzzleDefaults.h"
#include "host/WordListEditorMode.h"
#include "model/Globals.h"

#include <QString>

#include <optional>

class QWidget;

namespace qv {

class DocumentRoutines;
class Window;

// The entry points of the other parts of the program that the main window and its commands
// call: the document and list routines, and the windows and file dialogs the commands open.
// The window is given them when it is built; the program's own (mainwindow/ui/ProgramParts.h)
// call the parts directly, and a window made to be checked may be given ones that note the
// calls instead of opening modal windows.
class Parts : public PuzzleDefaults {
public:
    // ---- Documents: the routines of the open window's documents.
    virtual void newfw() = 0;
    virtual void LoadFW() = 0;
    virtual void OpenFW(const QString& file) = 0;
    virtual void ImportOpenFormat(const QString& file) = 0;
    // The savers answer whether a file was written.
    virtual bool SaveFW() = 0;
    virtual bool SaveFWAs() = 0;
    virtual bool SavePQV2() = 0;
    virtual void LoadQVOld() = 0;

    // ---- Word lists: the list routines of the attached window.
    virtual void ClipboardImport() = 0;
    // Reads a word/clue list for the import preview; when the preview is to open on it, the
    // separator its lines are read by (the command opens it with that separator).
    virtual std::optional<int> LoadWordClue() = 0;
    // Writes the placed words and their clues, WORD<TAB>clue or, for separator 1, WORD:clue.
    virtual void ExportWordClueList(int separator) = 0;
    virtual void ExportList() = 0;
    virtual void ExportFormattedClues() = 0;
    virtual void PrintClipboardClues() = 0;
    virtual void showClueEntry() = 0;
    virtual void Launchlist(const QString& file) = 0;

    // ---- Printing and export, on `window`: the crossword options sheet and the copy window
    // return once closed; the web page options window of a page kind.
    virtual void showPrintWnd(QWidget* window) = 0;
    virtual void showPrintClipWnd(QWidget* window) = 0;
    virtual void showPrintHTMLWnd(int htmltype, QWidget* window) = 0;

    // ---- Creation: both hang on the window and return at once; the chooser stands beside it.
    // Those that may make a new crossword are handed the window's document routines too.
    virtual void showAutoWnd(QWidget* parent, Window& window, DocumentRoutines& documents) = 0;
    // The word-list editor, listing the word list, opened to create a new list or edit this one.
    virtual void showCreateWnd(QWidget* parent, Window& window, WordListEditorMode mode) = 0;
    virtual void showMenuWnd(QWidget* parent, Window& window, DocumentRoutines& documents) = 0; // the kind chooser

    // ---- Grid editing: the shape editor stands beside the window; the size and manual
    // placement sheets hang on it and return at once.
    virtual void showSetSizeWnd(QWidget* parent, Window& window) = 0;
    virtual void showManualWnd(QWidget* parent, Window& window) = 0;
    virtual void showShapeWnd(QWidget* parent, Window& window, DocumentRoutines& documents) = 0;
    virtual void Clearshape(QWidget* parent, Window& window, DocumentRoutines& documents) = 0;
    virtual void LaunchShape(QWidget* parent, Window& window, DocumentRoutines& documents, const QString& file) = 0;

    // ---- The dictionary's extra words window, modal on the window; the word/clue list
    // import preview, which hangs on it and returns at once.
    virtual void showDictExtraWordsWnd(QWidget* parent, Window& window) = 0;
    // The preview reads the lines the word/clue reader left by the separator it found.
    virtual void showImportPreview(QWidget* parent, Window& window, DocumentRoutines& documents, int separator) = 0;

    // ---- The preferences, modal on the window.
    virtual void showPreferenceWnd(QWidget* parent, Window& window) = 0;
};

} // namespace qv
