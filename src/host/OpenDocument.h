#pragma once

#include <QString>

namespace qv {

class DocumentRoutines;
class PuzzleDocument;
class Window;

// The kinds of document recognised by the ending of their name.
enum class DocumentKind { Puzzle, Player, Shape, WordList, OpenFormat, Unknown };

// Tests the upper-cased name against the known endings in their fixed order.
DocumentKind documentKindOf(const QString& fileName);

// Offers to save unsaved changes before a document replaces the puzzle. False when the user
// cancelled, or answered "Save" and nothing was saved.
bool offerToSaveChanges(PuzzleDocument& doc, Window& window, DocumentRoutines& documents);

// Passes a file to the reader of its kind; false when its name has no known ending.
bool openDocumentByKind(DocumentRoutines& documents, const QString& file);

// Handles a document handed over by the system or dropped on a window: offers to save
// unsaved changes, then passes the file to its reader.
void Event_OpenDocument(PuzzleDocument& doc, Window& window, DocumentRoutines& documents, const QString& file);

// The quit-time check: true when closing may go on, false when the user cancelled.
bool SaveCheck(PuzzleDocument& doc, Window& window, DocumentRoutines& documents);

} // namespace qv
