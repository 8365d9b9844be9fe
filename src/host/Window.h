#pragma once

// Folder host/: What the parts of the program meet through: the window interface, the command
// table, the list of the parts' commands, the calls into other parts (and the stand-in tests put
// there), the save-changes step, the shared picture and open-document helpers, and (ui/) the
// menu bar, the save notice and the controls handed to the word lists. Folders are layered; it
// may use platform, text, model, report, controls (tests/Layering_test.cpp keeps the order).

#include "host/SaveStep.h"
#include "model/PuzzleObserver.h"

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

namespace qv {

struct DocumentState;

// The answer to the save-changes prompt.
enum class SaveAnswer { Save, DontSave, Cancel };

// The main window as every other part of the program sees it, without its widgets: what
// the document routines, the word lists, the grid view and the option windows ask of it,
// one operation to one name. It extends what the puzzle engine asks of the window (the
// lists, the entry field, the grid's highlight and repaints), so those operations have
// their one name there. Each part receives it from whoever opens it; nothing reaches the
// window through a global instance or a cast. The main window implements it. Reaching another
// part is not among its operations: a routine that must start one in the middle of its work
// is handed the narrow interface it needs (host/DocumentRoutines.h, the grid view's
// ManualPlacementWindow), and a window that leads to another returns what comes next to the
// command that opened it.
class Window : public PuzzleObserver {
public:
    virtual ~Window() = default;

    // ---- Title and fields ---------------------------------------------------------------
    // The window's title ("Quorvane V6 - " and the document's name).
    virtual QString title() const = 0;
    virtual void setTitle(const QString& title) = 0;
    // The grid size field ("25 x 20").
    virtual QString sizeField() const = 0;
    virtual void setSizeField(const QString& text) = 0;

    // ---- Menu-enabling flags (setting one refreshes the menus) --------------------------
    // Remove Graphic: a background picture is in the grid.
    virtual void setPictureInGrid(bool on) = 0;
    // The web page exports: a puzzle exists to export.
    virtual void setPuzzleToExport(bool on) = 0;
    // The four word/clue list exports: words exist.
    virtual void setWordsToExport(bool on) = 0;
    // The word count kept when a word/clue import starts; the import preview's Cancel puts
    // it back.
    virtual int oldwcnt() const = 0;
    virtual void setoldwcnt(int count) = 0;
    // Enables every menu item and tool from the document's state once control returns to
    // the event loop.
    virtual void scheduleMenuRefresh() = 0;

    // ---- The grid view ------------------------------------------------------------------
    // Width and height of the grid canvas in whole pixels.
    virtual QSize canvasSize() const = 0;
    // Device pixels to one pixel of the grid canvas: 2 on a screen scaled to 200 %.
    virtual qreal canvasPixelRatio() const { return 1.0; }
    // Width of the window's content; the highlight's pen is thicker in a wide window.
    virtual int windowWidth() const = 0;
    // Clears the canvas's tip text.
    virtual void clearCanvasTip() = 0;
    // Rebuilds the grid view's picture from the shared state and repaints it.
    virtual void redrawGrid() = 0;
    // Lays the grid view out afresh after the grid's size or shape changed.
    virtual void resetgrid() = 0;
    // Lays the grid cells out and reserves the picture's block of cells.
    virtual void SetGraphicLocation() = 0;
    // Appearance: dark when the palette's window colour is dark; the system colour of
    // selected text's background; the system's dark bevel colour.
    virtual bool darkMode() const = 0;
    virtual QColor highlightColour() const = 0;
    virtual QColor darkBevelColour() const = 0;

    // ---- The word lists -----------------------------------------------------------------
    // The selected page of the word-list tabs (0 the placed words, 1 the unused words) and
    // a deferred repaint of the list on page `tab`.
    virtual int selectedTab() const = 0;
    virtual void repaintListLater(int tab) = 0;
    // The texts of the placed-word list's rows, top row first.
    virtual QStringList placedRows() const = 0;
    // Makes the placed-word list visible.
    virtual void showPlacedList() = 0;
    // Leaves no row of the placed-word list selected.
    virtual void clearPlacedSelection() = 0;
    // A deferred repaint of the list tabs themselves.
    virtual void repaintTabsLater() = 0;

    // ---- The window itself --------------------------------------------------------------
    // Repaints the whole window at once.
    virtual void repaintWindow() = 0;
    // Brings the window to the front.
    virtual void bringToFront() = 0;
    // Makes the window the active one, as it stands.
    virtual void activate() = 0;
    // Places the window afresh: as the window position file says, or at its default place
    // and size when there is no such file or the saved place does not fit the screen.
    virtual void initwindow() = 0;
    // Quits the program the ordinary way: the window closes as it does for any quit, and
    // asks about unsaved work first.
    virtual void quitProgram() = 0;
    // Shows the notice that confirms a save.
    virtual void showSaveNotice() = 0;

    // ---- Dialogs ------------------------------------------------------------------------
    // The open dialog of the add-graphic command, modal within the window and filtered to
    // JPEG and PNG files. Returns the chosen path, or empty when cancelled.
    virtual QString choosePictureFile(const QString& startIn, const QString& title, const QString& prompt) = 0;
    // The picture export: the user picks name, folder and format. True when it was saved.
    virtual bool exportPicture(const QImage& picture) = 0;

    // ---- Documents ----------------------------------------------------------------------
    // Shows the save-changes prompt modally, asking in the terms of what is about to happen,
    // and returns its answer. After "Don't Save" the prompt is only hidden.
    virtual SaveAnswer showSaveChanges(SaveMoment moment) = 0;
    // Closes the prompt if it is still there.
    virtual void closeSaveChanges() = 0;
    // Set by the puzzle writer when its save dialog was cancelled; the save step that
    // shows the save notice reads and clears it.
    virtual bool savecancel() const = 0;
    virtual void setSavecancel(bool on) = 0;

    // ---- The edit history (each edit is recorded through recordEdit) ---------------------
    // The document is another one now (New, Open): nothing to undo or redo. `saved` when the
    // document stands where its file does; a recovered copy does not.
    virtual void startEditHistory(bool saved = true) = 0;
    // The document's file holds it as it stands (a save).
    virtual void markDocumentSaved() = 0;
    // The puzzle as the last step of its history left it (nullptr before any): what a window
    // that edits the puzzle in place before its OK puts back when it is cancelled.
    virtual const DocumentState* recordedPuzzle() const = 0;
};

} // namespace qv
