#pragma once

#include "documents/Documents.h"

#include <QObject>

namespace qv {

class DocumentRoutines;
class Parts;
class RecoveryKeeper;
class Window;

// The main window's document side: the document routines working on the window through
// its window interface, the save the save-changes step runs, and the save notice.
class DocumentCommands : public QObject {
    Q_OBJECT
public:
    // Lives as long as `owner`, normally the window itself; the document lives in the files
    // of `files`.
    DocumentCommands(Globals& state, Workspace& files, Window& window, QObject* owner);
    ~DocumentCommands() override;

    Documents& documents() { return documents_; }
    Window& window() { return window_; }
    // The state the commands work on.
    Globals& state() { return state_; }
    // The recovery copy of the window's unsaved puzzle.
    RecoveryKeeper* recovery() const { return recovery_; }

    // The save the save-changes prompt and the quit check run: true when a file was written.
    bool SaveFW();
    // Ends the save notice early.
    void showsaved();

    // The text the grid size field shows.
    QString sizeText() const;

private:
    Globals& state_;
    Window& window_;
    Documents documents_;
    RecoveryKeeper* recovery_ = nullptr;
};

// The handlers of the File menu's document commands (New, Open..., Open V3-V4 Crosswords,
// Save, Save As..., Save As Player File..., the open-format exports and the New, Open and
// Save tools), rows of the window's command table; the save and the new document are the
// window's document routines. Each reports the command handled.
namespace documentCommands {
bool fileNew(Globals& g, Workspace& files, Window& window, DocumentRoutines& documents);
bool fileOpen(PuzzleDocument& doc, Window& window, DocumentRoutines& documents, Parts& parts);
bool fileOpenOld(PuzzleDocument& doc, Window& window, DocumentRoutines& documents, Parts& parts);
bool fileSave(const PuzzleDocument& doc, Window& window, DocumentRoutines& documents);
bool saveTool(const PuzzleDocument& doc, Window& window, DocumentRoutines& documents);
bool fileSaveAs(Globals& g, Workspace& files, Parts& parts);
bool fileSaveAsPlayerFile(Globals& g, Workspace& files, Window& window, Parts& parts);
bool exportIpuzCrossword(PuzzleDocument& doc);
bool exportAcrossLite(PuzzleDocument& doc);
bool exportIpuzWordSearch(PuzzleDocument& doc);
// When Save, and Save As... and Save As Player File..., can be chosen.
bool canSave(const PuzzleDocument& doc);
bool canSaveAs(const PuzzleDocument& doc);
} // namespace documentCommands

// The document routines of the open window, as the program's parts (host/Parts.h) run them;
// with no window open they do nothing (the savers answer false).
namespace documentEntry {
void newfw();
void LoadFW();
void OpenFW(const QString& file);
void ImportOpenFormat(const QString& file);
// The savers answer whether a file was written.
bool SaveFW();
bool SaveFWAs();
bool SavePQV2();
void LoadQVOld();
} // namespace documentEntry

// Makes the document a new, empty, untitled puzzle: the window's new document, the
// untitled name and the title.
void newUntitledDocument(Workspace& files, Window& window, DocumentRoutines& documents);

} // namespace qv
