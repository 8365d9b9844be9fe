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

// Runs a list routine on the attached window's state and the window.
template <typename F>
void withHost(F&& f) {
    if (attached)
        f(attached->state(), attached->window());
}

// Runs a list routine on the attached window's state, the window and its document routines.
template <typename F>
void withDocuments(F&& f) {
    if (attached)
        f(attached->state(), attached->window(), attached->documents());
}
} // namespace

MainWindowWordLists* mainWindowWordLists() { return attached.get(); }

MainWindowWordLists::MainWindowWordLists(Globals& state, const WindowControls& controls)
    : state_(state), controls_(controls) {
    if (auto* field = qobject_cast<EditFieldCentred*>(controls.entry))
        field->setHost(&controls.window, &state);
    placed_ = new PlacedListController(state, controls.placed, controls.tabs, controls.placed);
    unused_ = new UnusedListController(state, controls.unused, controls.tabs, controls.unused);
    Window& window = controls.window;
    placed_->deleted = [&window](const char* caption) { window.recordEdit(caption, EditStep::Layout); };
    unused_->removed = [&window](const char* caption) { window.recordEdit(caption, EditStep::Change); };
}

QLineEdit* createWordEntryField(QWidget* parent) { return new EditFieldCentred(parent); }

void attachWordLists(Globals& state, const WindowControls& controls) {
    attached = std::make_unique<MainWindowWordLists>(state, controls);
}

namespace wordListEntry {

void ClipboardImport() {
    withDocuments([](Globals& g, Window& h, DocumentRoutines& d) { wordlists::ClipboardImport(g, h, d); });
}

bool LoadWordClue() { return attached && wordlists::LoadWordClue(attached->state(), attached->window()); }

void ExportWordClueList() {
    withHost([](Globals& g, Window& h) { wordlists::ExportWordClueList(g, h); });
}

void ExportList() {
    withHost([](Globals& g, Window& h) { wordlists::ExportList(g, h); });
}

void ExportFormattedClues() {
    withHost([](Globals& g, Window& h) { wordlists::ExportFormattedClues(g, h); });
}

void PrintClipboardClues() {
    if (attached)
        wordlists::PrintClipboardClues(attached->state());
}

void showClueEntry() {
    if (attached)
        ClueEntryWnd::open(attached->widget(), attached->state(), attached->window());
}

void Launchlist(const QString& file) {
    withDocuments([&](Globals& g, Window& h, DocumentRoutines& d) { wordlists::Launchlist(g, h, d, file); });
}

} // namespace wordListEntry

} // namespace qv
