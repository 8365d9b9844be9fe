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
std::unique_ptr<MainWindowWordLists> attached;

// Runs a list routine on the attached window.
template <typename F>
void withHost(F&& f) {
    if (attached)
        f(attached->window());
}

// Runs a list routine on the attached window and its document routines.
template <typename F>
void withDocuments(F&& f) {
    if (attached)
        f(attached->window(), attached->documents());
}
} // namespace

MainWindowWordLists* mainWindowWordLists() { return attached.get(); }

MainWindowWordLists::MainWindowWordLists(const WindowControls& controls) : controls_(controls) {
    if (auto* field = qobject_cast<EditFieldCentred*>(controls.entry))
        field->setHost(&controls.window);
    placed_ = new PlacedListController(controls.placed, controls.tabs, controls.placed);
    unused_ = new UnusedListController(controls.unused, controls.tabs, controls.unused);
    Window& window = controls.window;
    placed_->deleted = [&window](const char* caption) { window.recordEdit(caption, EditStep::Layout); };
    unused_->removed = [&window](const char* caption) { window.recordEdit(caption, EditStep::Change); };
}

QLineEdit* createWordEntryField(QWidget* parent) { return new EditFieldCentred(parent); }

void attachWordLists(const WindowControls& controls) {
    attached = std::make_unique<MainWindowWordLists>(controls);
}

namespace wordListEntry {

void ClipboardImport() {
    withDocuments([](Window& h, DocumentRoutines& d) { wordlists::ClipboardImport(h, d); });
}

bool LoadWordClue() { return attached && wordlists::LoadWordClue(attached->window()); }

void ExportWordClueList() {
    withHost([](Window& h) { wordlists::ExportWordClueList(h); });
}

void ExportList() {
    withHost([](Window& h) { wordlists::ExportList(h); });
}

void ExportFormattedClues() {
    withHost([](Window& h) { wordlists::ExportFormattedClues(h); });
}

void PrintClipboardClues() { wordlists::PrintClipboardClues(); }

void showClueEntry() {
    if (attached)
        ClueEntryWnd::open(attached->widget(), attached->window());
}

void Launchlist(const QString& file) {
    withDocuments([&](Window& h, DocumentRoutines& d) { wordlists::Launchlist(h, d, file); });
}

} // namespace wordListEntry

} // namespace qv
