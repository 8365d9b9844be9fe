#include "documents/ui/DocumentCommands.h"

#include "documents/ui/RecoveryKeeper.h"

#include "text/App.h"
#include "text/Messages.h"
#include "host/ui/SaveprogressWnd.h"
#include "model/ManualPlacement.h"
#include "model/DocumentLife.h"
#include "model/SaveMarks.h"
#include "documents/FileTypes.h"
#include "documents/OpenPuzzle.h"
#include "documents/Workspace.h"
#include "host/DocumentRoutines.h"
#include "host/Parts.h"
#include "host/SaveStep.h"
#include "model/Globals.h"
#include "platform/Alerts.h"
#include "text/App.h"

#include <QDir>
#include <QLineEdit>

namespace qv {

namespace {
// The document side of the window that is open, while it is.
DocumentCommands* open = nullptr;

Documents* openDocuments() { return open ? &open->documents() : nullptr; }

QString titleFor(const QString& file) { return QStringLiteral("Quorvane V6 - ") + file; }

// Save, then the notice; a cancelled save dialog shows no notice (the flag lives until
// this step reads it). A flag left by a dialog cancelled under an earlier save-changes question
// speaks for that save, not this one.
void saveWithNotice(Window& window, DocumentRoutines& documents) {
    window.setSavecancel(false);
    const bool saved = documents.SaveFW();
    const bool cancelled = window.savecancel();
    window.setSavecancel(false);
    if (saved && !cancelled)
        window.showSaveNotice();
}

// File > Export's open crossword formats; each writes from the document as it stands.
bool exportOpenFormat(PuzzleDocument& doc, bool (Documents::*write)()) {
    cancelManualPlacementAsStep(doc, doc.observer());
    if (Documents* docs = openDocuments())
        (docs->*write)();
    return true;
}
} // namespace

namespace documentCommands {

bool fileNew(Globals& g, Workspace& files, Window& window, DocumentRoutines& documents) {
    if (goesOn(runSaveStep(g, window, documents, SaveGuard::ChangesAndWords))) {
        newUntitledDocument(files, window, documents);
        window.startEditHistory();
    }
    return true;
}

bool fileOpen(PuzzleDocument& doc, Window& window, DocumentRoutines& documents, Parts& parts) {
    if (goesOn(runSaveStep(doc, window, documents, SaveGuard::ChangesAndWords, SaveMoment::BeforeOpening)))
        parts.LoadFW();
    return true;
}

bool fileOpenOld(PuzzleDocument& doc, Window& window, DocumentRoutines& documents, Parts& parts) {
    // The import replaces the puzzle, so unsaved changes are offered to be saved first.
    if (goesOn(runSaveStep(doc, window, documents, SaveGuard::ChangesAndWords, SaveMoment::BeforeOpening)))
        parts.LoadQVOld();
    return true;
}

bool fileSave(const PuzzleDocument& g, Window& window, DocumentRoutines& documents) {
    if (g.totalwords > 0 && g.gsavecrossword)
        saveWithNotice(window, documents);
    return true;
}

bool saveTool(const PuzzleDocument& g, Window& window, DocumentRoutines& documents) {
    if (g.totalwords > 0 && g.gsavecrossword)
        saveWithNotice(window, documents);
    else if (g.totalwords == 0)
        MessageOkCancel(App::kSaveMsg(), App::kSaveMsg1(), QString());
    return true;
}

bool fileSaveAs(Globals& g, Workspace& files, Parts& parts) {
    // A typed word that waits joins the unused list as a step of its own, as with Save.
    cancelManualPlacementAsStep(g, g.observer());
    if (g.totalwords <= 0)
        return true;
    files.savevolfileold = files.savevolfile;
    parts.SaveFWAs();
    return true;
}

bool fileSaveAsPlayerFile(Globals& g, Workspace& files, Window& window, Parts& parts) {
    cancelManualPlacementAsStep(g, g.observer());
    if (g.xzone > 18 && g.totalwords > 0) {
        const int answer =
            MessageSelect(App::kPlayerFileMessage(),
                          App::kPlayerFileMobileHint(),
                          QString(), App::kApply(), QString(), App::kCancel());
        if (answer != 1)
            return true;
    }
    if (g.totalwords < 1)
        return true;
    // A player file is an export: the puzzle keeps its own file, name, title and unsaved
    // changes whatever the player file writer leaves behind.
    const QString savevolfile = files.savevolfile;
    const QString savevolfileold = files.savevolfileold;
    const QString currentfile = files.currentfile;
    const SaveMarks marks = saveMarksOf(g);
    const QString title = window.title();
    files.savevolfile.clear(); // so that the writer always asks where the player file goes
    parts.SavePQV2();
    files.savevolfile = savevolfile;
    files.savevolfileold = savevolfileold;
    files.currentfile = currentfile;
    restoreSaveMarks(g, marks);
    window.setTitle(title);
    return true;
}

bool exportIpuzCrossword(PuzzleDocument& doc) { return exportOpenFormat(doc, &Documents::ExportIpuzCrossword); }

bool exportAcrossLite(PuzzleDocument& doc) { return exportOpenFormat(doc, &Documents::ExportPuz); }

bool exportIpuzWordSearch(PuzzleDocument& doc) { return exportOpenFormat(doc, &Documents::ExportIpuzWordSearch); }

bool canSave(const PuzzleDocument& doc) { return doc.srego; }

bool canSaveAs(const PuzzleDocument& doc) { return doc.sarego; }

} // namespace documentCommands

DocumentCommands::DocumentCommands(Globals& state, Workspace& files, Window& window, QObject* owner)
    : QObject(owner), state_(state), window_(window), documents_(state, files, window),
      recovery_(new RecoveryKeeper(state, files, this)) {
    FileTypes::_Initialize();
    setObjectName(QStringLiteral("DocumentCommands"));
    open = this;
    // The user's own file is untouched by this; what is lost is the safety net, and only saving
    // puts one back, so the user hears of it rather than finding out after a crash.
    connect(recovery_, &RecoveryKeeper::writeFailed, this, [](const QString& folder) {
        MessageOk(App::kRecoveryUnwritable(), App::kRecoveryUnwritable1().arg(QDir::toNativeSeparators(folder)));
    });
}

DocumentCommands::~DocumentCommands() {
    if (open == this)
        open = nullptr;
}

bool DocumentCommands::SaveFW() {
    const SaveResult result = documents_.SaveFW();
    if (result == SaveResult::Cancelled)
        window_.setSavecancel(true);
    return result == SaveResult::Saved;
}

void DocumentCommands::showsaved() {
    if (SaveprogressWnd::isOpen())
        SaveprogressWnd::instance()->close();
    window_.activate();
}

QString DocumentCommands::sizeText() const { return window_.sizeField(); }

void newUntitledDocument(Workspace& files, Window& window, DocumentRoutines& documents) {
    documents.newfw();
    files.startUntitled();
    window.setTitle(titleFor(files.currentfile));
}

namespace documentEntry {

void newfw() {
    if (Documents* docs = openDocuments())
        docs->newfw();
}

void LoadFW() {
    if (Documents* docs = openDocuments())
        docs->LoadFW();
}

void OpenFW(const QString& file) {
    if (Documents* docs = openDocuments())
        docs->OpenFW(file);
}

void ImportOpenFormat(const QString& file) {
    if (Documents* docs = openDocuments())
        docs->ImportOpenFormat(file);
}

bool SaveFW() { return open && open->SaveFW(); }

bool SaveFWAs() {
    Documents* docs = openDocuments();
    return docs && docs->SaveFWAs() == SaveResult::Saved;
}

bool SavePQV2() {
    Documents* docs = openDocuments();
    return docs && docs->SavePQV2() == SaveResult::Saved;
}

void LoadQVOld() {
    if (Documents* docs = openDocuments())
        docs->LoadQVOld();
}

} // namespace documentEntry

} // namespace qv
