#pragma once

// Folder documents/: Puzzle documents and files: reading and writing puzzle, player and list
// files, the file types, and (ui/) the File menu's document commands. Folders are layered; it
// may use platform, text, model, report, controls, host, gridview, render
// (tests/Layering_test.cpp keeps the order).

#include "host/Window.h"
#include "documents/PuzzleFile.h"
#include "documents/Workspace.h"
#include "platform/FileDialogs.h"

#include <QByteArray>
#include <QString>

#include <optional>

class QIODevice;

namespace qv {

class Globals;

enum class SaveResult { Saved, Cancelled, Failed };

// The puzzle document routines: a new document, saving as a puzzle or player file, and
// reading puzzle files of every layout. They work on the state they are given, ask for files
// through fileDialogs(), report through the alert helpers and update the main window
// through the view and the state's PuzzleObserver.
//
// A file is read whole and checked before anything changes: a file that is refused
// leaves the document as it was, attached to its own file.
class Documents {
public:
    Documents(Globals& state, Workspace& files, Window& view);

    // Makes the document a new, empty 25 by 20 standard crossword. A shown picture is
    // dropped unless the caller has set `regen` to 1 to keep it.
    void newfw();

    // Save: asks for a file only when the document has none (or has a player file);
    // Save As: always asks. Neither shows the save notice. Save asks first when the file
    // holds something else than this document last read or wrote there (another window or
    // program saved it meanwhile): Save As, Replace or Cancel.
    SaveResult SaveFW();
    SaveResult SaveFWAs();
    // Writes a player file. The document keeps its own file, name and unsaved state.
    SaveResult SavePQV2();

    // File > Open: asks for a puzzle file and reads it into the document. True when a
    // file was read.
    bool LoadFW();
    // Reads a puzzle or player file handed over by the system or dropped: once it has been
    // read, a new document takes the file's puzzle.
    bool OpenFW(const QString& file);
    // Opens a recovery copy as the unsaved puzzle it was: under the file it came from (Save
    // writes there; none for a puzzle never saved, which Save asks a file for), with the
    // unsaved-changes mark set. The copy is read whole first; a copy that cannot be read
    // changes nothing and answers false, showing nothing, for the caller to explain.
    bool OpenRecovered(const QString& copy, const QString& originalFile);
    // Reads a legacy-layout body (from its second line; the width is `xzone`) from a
    // stream supplied by the caller, and closes the stream.
    bool LoadFW4(QIODevice* stream);
    // Imports a version 3/4 puzzle file as a new document with no file of its own.
    bool LoadQVOld();
    // Reads an ipuz or .puz file: its words and clues become the word list of a new, untitled
    // document, laid out by the engine, with the file's title and instructions. A refused file
    // is told as "File Format Error" with its reason and leaves the document as it was.
    bool ImportOpenFormat(const QString& file);

    // File > Export: the crossword as an ipuz or .puz file, the find-a-word as an ipuz word
    // search. True when a file was written; the document itself does not change.
    bool ExportIpuzCrossword();
    bool ExportPuz();
    bool ExportIpuzWordSearch();

    // The name the save dialogs suggest: the part of `name` before its first "." and the
    // ending; "Untitled" (localised) and the ending when `name` is empty.
    static QString suggestedName(const QString& name, const QString& ending);
    static QString windowTitle(const QString& currentfile);
    // Whether a file name is a player file's ("QVY" or ".QVYTEXT" at its end, any case).
    static bool isPlayerFileName(const QString& name);

private:
    SaveResult save(bool always);
    void loadingError();
    // Tells the user why a file was refused: an unknown kind has its own messages (a version 5
    // file's own one where the caller shows it), anything else is a loading error.
    void reportReadFailure(const PuzzleReadResult& read, bool version5HasOwnMessage);
    // Makes the document a new puzzle; a shown picture goes with the puzzle before when
    // `dropPicture`.
    void startNew(bool dropPicture);
    // Asks where an export goes and writes it through the safe writer.
    bool writeExport(const FileDialogRequest& request, const QByteArray& bytes);
    // Notes what the document's file holds, as read or written here.
    void knowFile(const QString& path, const QByteArray& bytes);
    // Whether `path` is the file noted and now holds something else. A file that cannot be
    // read any more (removed) has nothing of anyone's to lose.
    bool changedSinceKnown(const QString& path) const;

    Globals& state_;
    Workspace& files_;
    Window& view_;
    // The file this document last read or wrote, and a digest of what it held then.
    struct KnownFile {
        QString path;
        QByteArray digest;
    };
    std::optional<KnownFile> knownFile_;
};

} // namespace qv
