#include "wordlists/ui/WordListsAttach.h"

#include "gridview/ui/GridCanvas.h"
#include "host/ui/Subsystems.h"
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

void attach(const WindowControls& controls) {
    attached = std::make_unique<MainWindowWordLists>(controls);
}

// Runs a list routine on the attached window.
template <typename F>
void withHost(F&& f) {
    if (attached)
        f(attached->window());
}
} // namespace

MainWindowWordLists* mainWindowWordLists() { return attached.get(); }

MainWindowWordLists::MainWindowWordLists(const WindowControls& controls) : controls_(controls) {
    if (auto* field = qobject_cast<EditFieldCentred*>(controls.entry))
        field->setHost(&controls.window);
    placed_ = new PlacedListController(controls.placed, controls.tabs, controls.placed);
    if (subsystems().creation.showCreateWnd)
        placed_->openEditor = [widget = controls.widget] { subsystems().creation.showCreateWnd(widget); };
    unused_ = new UnusedListController(controls.unused, controls.tabs, controls.unused);
}

void installWordLists(Subsystems& s) {
    auto& w = s.wordLists;
    w.createWordEntryField = [](QWidget* parent) -> QLineEdit* { return new EditFieldCentred(parent); };
    w.attach = [](const WindowControls& controls) { attach(controls); };
    w.ClipboardImport = [] { withHost([](Window& h) { wordlists::ClipboardImport(h); }); };
    w.LoadWordClue = [] { withHost([](Window& h) { wordlists::LoadWordClue(h); }); };
    w.ExportWordClueList = [] { withHost([](Window& h) { wordlists::ExportWordClueList(h); }); };
    w.ExportList = [] { withHost([](Window& h) { wordlists::ExportList(h); }); };
    w.ExportFormattedClues = [] { withHost([](Window& h) { wordlists::ExportFormattedClues(h); }); };
    w.PrintClipboardClues = [] { wordlists::PrintClipboardClues(); };
    w.showClueEntry = [] {
        if (attached)
            ClueEntryWnd::open(attached->widget(), attached->window());
    };
    w.Launchlist = [](const QString& file) { withHost([&](Window& h) { wordlists::Launchlist(h, file); }); };
    s.addCommands.push_back(addWordListCommands);
}

} // namespace qv
