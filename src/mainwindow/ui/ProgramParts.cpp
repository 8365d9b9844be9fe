/*
 * Turns the calls the main window makes through the Parts interface into calls on the routines and
 * windows that do the work, with next to no logic in between. The object adds what those routines
 * share: the state it was built with, its workspace and its web page choices, so callers never
 * pass them. The parent widget, the Window and the DocumentRoutines come in with each call and are
 * not stored here. The document and word list entry points are the exception, as they are handed
 * nothing but the caller's own arguments.
 */
#include "mainwindow/ui/ProgramParts.h"

#include "dialogs/ui/AutoWnd.h"
#include "dialogs/ui/CreateWnd.h"
#include "dialogs/ui/ManualWnd.h"
#include "dialogs/ui/MenuWnd.h"
#include "dialogs/ui/SetSizeWnd.h"
#include "dialogs/ui/ShapeWnd.h"
#include "dictionary/ui/DictExtraWordsWnd.h"
#include "dictionary/ui/ImportPreviewWnd.h"
#include "documents/ui/DocumentCommands.h"
#include "kinds/Instruct.h"
#include "model/FindAWordLayout.h"
#include "preferences/Settings.h"
#include "preferences/ui/PreferenceWnd.h"
#include "printoptions/ui/PrintWnd.h"
#include "printoptions/ui/PrintClipWnd.h"
#include "webexport/ui/WebExportCommands.h"
#include "wordlists/ui/WordListsAttach.h"

namespace qv {

// The qv:: prefix is needed: inside the class the plain name finds this method, which takes no
// argument, and hides the free function. fillletters needs it for the same reason.
void ProgramParts::Instruct() { qv::Instruct(state_); }

void ProgramParts::fillletters() { qv::fillletters(state_); }

void ProgramParts::newfw() { documentEntry::newfw(); }

void ProgramParts::LoadFW() { documentEntry::LoadFW(); }

void ProgramParts::OpenFW(const QString& file) { documentEntry::OpenFW(file); }

void ProgramParts::ImportOpenFormat(const QString& file) { documentEntry::ImportOpenFormat(file); }

// The result goes back to the caller unchanged, as it does for the other two save routines, so a
// caller must look at it to learn how the save went.
bool ProgramParts::SaveFW() { return documentEntry::SaveFW(); }

bool ProgramParts::SaveFWAs() { return documentEntry::SaveFWAs(); }

bool ProgramParts::SavePQV2() { return documentEntry::SavePQV2(); }

void ProgramParts::LoadQVOld() { documentEntry::LoadQVOld(); }

void ProgramParts::ClipboardImport() { wordListEntry::ClipboardImport(); }

// The optional is passed on as it came, so a caller has to allow for an empty one before reading
// the number.
std::optional<int> ProgramParts::LoadWordClue() { return wordListEntry::LoadWordClue(); }

void ProgramParts::ExportWordClueList(int separator) { wordListEntry::ExportWordClueList(separator); }

void ProgramParts::ExportList() { wordListEntry::ExportList(); }

void ProgramParts::ExportFormattedClues() { wordListEntry::ExportFormattedClues(); }

void ProgramParts::PrintClipboardClues() { wordListEntry::PrintClipboardClues(); }

void ProgramParts::showClueEntry() { wordListEntry::showClueEntry(); }

void ProgramParts::Launchlist(const QString& file) { wordListEntry::Launchlist(file); }

void ProgramParts::showPrintWnd(QWidget* window) { PrintWnd::showModal(window, state_); }

void ProgramParts::showPrintClipWnd(QWidget* window) { PrintClipWnd::showModal(window, state_); }

// The only entry that uses webPages; the choices live in this object, so they last from one export
// to the next.
void ProgramParts::showPrintHTMLWnd(int htmltype, QWidget* window) {
    exportWebPage(state_, webPages, workspace, htmltype, window);
}

void ProgramParts::showAutoWnd(QWidget* parent, Window& window, DocumentRoutines& documents) {
    AutoWnd::showSheet(parent, state_, workspace, window, documents);
}

void ProgramParts::showCreateWnd(QWidget* parent, Window& window, WordListEditorMode mode) {
    CreateWnd::open(parent, state_, workspace, window, mode);
}

void ProgramParts::showMenuWnd(QWidget* parent, Window& window, DocumentRoutines& documents) {
    MenuWnd::showChooser(parent, state_, workspace, window, documents);
}

void ProgramParts::showSetSizeWnd(QWidget* parent, Window& window) { SetSizeWnd::showSheet(parent, state_, window); }

void ProgramParts::showManualWnd(QWidget* parent, Window& window) { ManualWnd::showSheet(parent, state_, window); }

void ProgramParts::showShapeWnd(QWidget* parent, Window& window, DocumentRoutines& documents) {
    ShapeWnd::showEditor(parent, state_, workspace, window, documents);
}

// Works on the shape window's instance instead of calling showEditor, and hands it the same
// context the editor would get. LaunchShape goes the same way with a file.
void ProgramParts::Clearshape(QWidget* parent, Window& window, DocumentRoutines& documents) {
    ShapeWnd::instance(parent, state_, workspace, window, documents)->Clearshape();
}

void ProgramParts::LaunchShape(QWidget* parent, Window& window, DocumentRoutines& documents, const QString& file) {
    ShapeWnd::instance(parent, state_, workspace, window, documents)->LaunchShape(file);
}

void ProgramParts::showDictExtraWordsWnd(QWidget* parent, Window& window) {
    DictExtraWordsWnd::showModal(parent, state_, workspace, window);
}

void ProgramParts::showImportPreview(QWidget* parent, Window& window, DocumentRoutines& documents, int separator) {
    ImportPreviewWnd::showPreview(parent, state_, workspace, window, documents, separator);
}

void ProgramParts::showPreferenceWnd(QWidget* parent, Window& window) {
    // The preferences of the shared state as it is now (a batch run or a fresh start makes it anew).
    Settings settings(state_);
    // The settings object is a local of this call, so nothing may hold on to it after showModal
    // returns.
    PreferenceWnd::showModal(parent, window, settings);
}

} // namespace qv
