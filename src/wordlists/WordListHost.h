#pragma once

#include <QString>
#include <QStringList>

namespace qv {

// What the word and clue list routines ask of the main window beyond the engine's observer:
// the new document, the title, the window's export flags, the grid view, the rows of the
// placed-word list, the save step and the windows of other subsystems they hand over to.
// The main window implements it.
class WordListHost {
public:
    virtual ~WordListHost() = default;

    // A new blank standard crossword (the document routines' newfw).
    virtual void newfw() = 0;
    virtual void setTitle(const QString& title) = 0;
    // The window's flags read by its menu enabling.
    virtual void setnohtmlselected(bool on) = 0;
    virtual void setnoexportselected(bool on) = 0;
    // The word count kept when a word/clue import starts; the import preview's Cancel puts
    // it back.
    virtual void setoldwcnt(int count) = 0;
    // Redraws the grid view, its background erased.
    virtual void redrawGrid() = 0;
    // The texts of the placed-word list's rows, top row first.
    virtual QStringList placedRows() const = 0;
    // Brings the main window to the front.
    virtual void bringToFront() = 0;
    // The save-changes step of a command that is about to replace the puzzle: sets
    // saveaction to 2, shows the prompt and saves after "Save". False when the command is to
    // stop (Cancel, or a save that did not happen).
    virtual bool saveChangesStep() = 0;
    // Shows the import preview, which takes the lines a word/clue reader left.
    virtual void showImportPreview() = 0;
    // The layouts of the second data set (find-a-word and clue-less crossword).
    virtual void SetFwords() = 0;
    virtual void SetCWords() = 0;
};

} // namespace qv
