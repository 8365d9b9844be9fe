#pragma once

#include <QString>

namespace qv {

// The document routines another part starts in the middle of its own work: the save the
// save-changes step runs, a new empty document before a list or the dictionary's words fill
// it, and the reader of each kind of file handed over or dropped. The main window runs them on
// its documents and hands itself over as them, beside the window, to each part it opens that
// needs them; nothing reaches them through the window interface.
class DocumentRoutines {
public:
    virtual ~DocumentRoutines() = default;

    // Saves the puzzle (asking for a file the first time); true only when a file was written.
    virtual bool SaveFW() = 0;
    // Makes the document a new, empty puzzle (no picture, nothing to export).
    virtual void newfw() = 0;
    // Reads a puzzle or player file; once it has been read and checked, a new document
    // takes its puzzle. A refused file changes nothing.
    virtual void OpenFW(const QString& file) = 0;
    // Reads a word list file into a new crossword.
    virtual void Launchlist(const QString& file) = 0;
    // Imports an ipuz or .puz file: its words and clues become a new crossword's word list.
    // A refused file changes nothing.
    virtual void ImportOpenFormat(const QString& file) = 0;
    // The shape editor, its clearing, and a shape file opened in it.
    virtual void showShapeEditor() = 0;
    virtual void Clearshape() = 0;
    virtual void LaunchShape(const QString& file) = 0;
};

} // namespace qv
