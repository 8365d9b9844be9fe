#pragma once

#include <QString>

namespace qv {

// What the application shell needs of the rest of the program when a document is handed
// over or the program quits. The main window implements it.
class DocumentHost {
public:
    virtual ~DocumentHost() = default;

    // Shows the save-changes prompt modally; it leaves "Save", "DontSave" or "Cancel" in
    // globals().ButtonPressed.
    virtual void showSaveChanges() = 0;
    // Closes the prompt window if it is still there ("Don't Save" only hides it).
    virtual void closeSaveChanges() = 0;
    // Saves the puzzle (asking for a file the first time); true only when a file was written.
    virtual bool SaveFW() = 0;

    // Makes the document a new, empty puzzle.
    virtual void newfw() = 0;
    // Reads a puzzle or player file; once it has been read and checked, a new document
    // takes its puzzle. A refused file changes nothing.
    virtual void OpenFW(const QString& file) = 0;
    virtual void showShapeEditor() = 0;
    virtual void Clearshape() = 0;
    virtual void LaunchShape(const QString& file) = 0;
    virtual void Launchlist(const QString& file) = 0;
};

// The kinds of document recognised by the ending of their name.
enum class DocumentKind { Puzzle, Player, Shape, WordList, Unknown };

// Tests the upper-cased name against the known endings in their fixed order.
DocumentKind documentKindOf(const QString& fileName);

// Offers to save unsaved changes before a document replaces the puzzle. False when the user
// cancelled, or answered "Save" and nothing was saved.
bool offerToSaveChanges(DocumentHost& host);

// Passes a file to the reader of its kind; false when its name has no known ending.
bool openDocumentByKind(DocumentHost& host, const QString& file);

// Handles a document handed over by the system or dropped on a window: offers to save
// unsaved changes, then passes the file to its reader.
void Event_OpenDocument(DocumentHost& host, const QString& file);

// The quit-time check: true when closing may go on, false when the user cancelled.
bool SaveCheck(DocumentHost& host);

} // namespace qv
