/*
 * Holds one MainWindowWordLists for the program and routes the list commands through it. The
 * functions in wordListEntry check that it exists and call its methods, which add the stored
 * state, files and window to the arguments of the wordlists routines. Callers therefore need no
 * window of their own, but attachWordLists() has to run before their calls have an effect.
 */
#include "wordlists/ui/WordListsAttach.h"

#include "gridview/ui/GridCanvas.h"
#include "model/Globals.h"
#include "wordlists/WordLists.h"
#include "wordlists/ui/ClueEntryWnd.h"
#include "wordlists/ui/EditFieldCentred.h"
#include "wordlists/ui/WordListViews.h"

#include <QListWidget>
#include <QPointer>

#include <memory>

namespace qv {

namespace {
// Null until attachWordLists() runs; a further call replaces the object, and pointers got earlier
// from mainWindowWordLists() are then stale.
std::unique_ptr<MainWindowWordLists> attached;
} // namespace

MainWindowWordLists* mainWindowWordLists() { return attached.get(); }

MainWindowWordLists::MainWindowWordLists(Globals& state, Workspace& files, const WindowControls& controls)
    : state_(state), files_(files), controls_(controls) {
    // The cast gives null for a plain line edit, which is then left without a host.
    if (auto* field = qobject_cast<EditFieldCentred*>(controls.entry))
        field->setHost(&controls.window, &state);
    // Each controller is a child of its list widget and is deleted with it, so this class holds
    // plain pointers and frees nothing.
    placed_ = new PlacedListController(state, controls.placed, controls.tabs, controls.placed);
    unused_ = new UnusedListController(state, controls.unused, controls.tabs, controls.unused);
    Window& window = controls.window;
    // Capturing the reference binds to the Window itself, not to the local name, so the callback
    // stays valid after the constructor returns, as long as the window lives. The placed list
    // records a Layout step, the unused list a Change step.
    placed_->deleted = [&window](const char* caption) { window.recordEdit(caption, EditStep::Layout); };
    unused_->removed = [&window](const char* caption) { window.recordEdit(caption, EditStep::Change); };
}

QLineEdit* createWordEntryField(QWidget* parent) { return new EditFieldCentred(parent); }

void attachWordLists(Globals& state, Workspace& files, const WindowControls& controls) {
    attached = std::make_unique<MainWindowWordLists>(state, files, controls);
}

void MainWindowWordLists::ClipboardImport() { wordlists::ClipboardImport(state_, files_, window(), documents()); }

std::optional<int> MainWindowWordLists::LoadWordClue() { return wordlists::LoadWordClue(state_, files_, window()); }

void MainWindowWordLists::ExportWordClueList(int separator) {
    wordlists::ExportWordClueList(state_, files_, window(), separator);
}

void MainWindowWordLists::ExportList() { wordlists::ExportList(files_, window()); }

void MainWindowWordLists::ExportFormattedClues() { wordlists::ExportFormattedClues(state_, files_, window()); }

void MainWindowWordLists::PrintClipboardClues() { wordlists::PrintClipboardClues(state_); }

void MainWindowWordLists::showClueEntry() { ClueEntryWnd::open(widget(), state_, files_, window()); }

void MainWindowWordLists::Launchlist(const QString& file) {
    wordlists::Launchlist(state_, files_, window(), documents(), file);
}

namespace wordListEntry {

void ClipboardImport() {
    if (attached)
        attached->ClipboardImport();
}

// With nothing attached the result is empty, so the caller gets no separator.
std::optional<int> LoadWordClue() { return attached ? attached->LoadWordClue() : std::nullopt; }

void ExportWordClueList(int separator) {
    if (attached)
        attached->ExportWordClueList(separator);
}

void ExportList() {
    if (attached)
        attached->ExportList();
}

void ExportFormattedClues() {
    if (attached)
        attached->ExportFormattedClues();
}

void PrintClipboardClues() {
    if (attached)
        attached->PrintClipboardClues();
}

void showClueEntry() {
    if (attached)
        attached->showClueEntry();
}

void Launchlist(const QString& file) {
    if (attached)
        attached->Launchlist(file);
}

} // namespace wordListEntry

} // namespace qv
