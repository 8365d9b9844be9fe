#include "wordlists/ui/WordListsAttach.h"

#include "mainwindow/ui/MainWindow1.h"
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

void attach(MainWindow1& window) {
    attached = std::make_unique<MainWindowWordLists>(window);
}

// Runs a list routine on the attached window.
template <typename F>
void withHost(F&& f) {
    if (attached)
        f(static_cast<Window&>(attached->window()));
}
} // namespace

MainWindowWordLists* mainWindowWordLists() { return attached.get(); }

MainWindowWordLists::MainWindowWordLists(MainWindow1& window) : window_(window) {
    if (auto* field = qobject_cast<EditFieldCentred*>(window.EFHelp()))
        field->setHost(&window);
    placed_ = new PlacedListController(window.ListBox1(), window.TabPanel1(), window.ListBox1());
    if (subsystems().creation.showCreateWnd)
        placed_->openEditor = [&window] { subsystems().creation.showCreateWnd(&window); };
    unused_ = new UnusedListController(window.ListBox2(), window.TabPanel1(), window.ListBox2());
}

void installWordLists(Subsystems& s) {
    auto& w = s.wordLists;
    w.createWordEntryField = [](QWidget* parent) -> QLineEdit* { return new EditFieldCentred(parent); };
    w.attach = [](MainWindow1& window) { attach(window); };
    w.ClipboardImport = [] { withHost([](Window& h) { wordlists::ClipboardImport(h); }); };
    w.LoadWordClue = [] { withHost([](Window& h) { wordlists::LoadWordClue(h); }); };
    w.ExportWordClueList = [] { withHost([](Window& h) { wordlists::ExportWordClueList(h); }); };
    w.ExportList = [] { withHost([](Window& h) { wordlists::ExportList(h); }); };
    w.ExportFormattedClues = [] { withHost([](Window& h) { wordlists::ExportFormattedClues(h); }); };
    w.PrintClipboardClues = [] { wordlists::PrintClipboardClues(); };
    w.showClueEntry = [] {
        if (attached)
            ClueEntryWnd::open(&attached->window(), attached->window());
    };
    w.Launchlist = [](const QString& file) { withHost([&](Window& h) { wordlists::Launchlist(h, file); }); };
    s.addCommands.push_back(addWordListCommands);
}

} // namespace qv
