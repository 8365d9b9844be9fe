#include "wordlists/ui/WordListsAttach.h"

#include "mainwindow/SaveStep.h"
#include "mainwindow/ui/MainWindow1.h"
#include "gridview/ui/GridCanvas.h"
#include "mainwindow/ui/Subsystems.h"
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
        f(*attached);
}
} // namespace

MainWindowWordLists* mainWindowWordLists() { return attached.get(); }

MainWindowWordLists::MainWindowWordLists(MainWindow1& window) : window_(window) {
    if (auto* field = qobject_cast<EditFieldCentred*>(window.EFHelp()))
        field->setHost(this);
    placed_ = new PlacedListController(window.ListBox1(), window.TabPanel1(), window.ListBox1());
    if (subsystems().creation.showCreateWnd)
        placed_->openEditor = [] { subsystems().creation.showCreateWnd(); };
    unused_ = new UnusedListController(window.ListBox2(), window.TabPanel1(), window.ListBox2());
}

void MainWindowWordLists::newfw() { window_.newfw(); }

void MainWindowWordLists::setTitle(const QString& title) { window_.setWindowTitle(title); }

void MainWindowWordLists::setnohtmlselected(bool on) {
    window_.nohtmlselected = on;
    window_.scheduleMenuRefresh();
}

void MainWindowWordLists::setnoexportselected(bool on) {
    window_.noexportselected = on;
    window_.scheduleMenuRefresh();
}

void MainWindowWordLists::setoldwcnt(int count) { window_.oldwcnt = count; }

void MainWindowWordLists::redrawGrid() {
    window_.drawgrid4();
    window_.Canvas1()->repaintLater();
}

QStringList MainWindowWordLists::placedRows() const {
    QStringList rows;
    const QListWidget* list = window_.ListBox1();
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    return rows;
}

void MainWindowWordLists::bringToFront() {
    window_.show();
    window_.raise();
    window_.activateWindow();
}

bool MainWindowWordLists::saveChangesStep() { return goesOn(runSaveStep(window_, SaveGuard::ChangesOnly)); }

void MainWindowWordLists::showImportPreview() {
    if (subsystems().listImport.showImportPreview)
        subsystems().listImport.showImportPreview();
}

void MainWindowWordLists::SetFwords() { globals().SetFwords(); }

void MainWindowWordLists::SetCWords() {}

void installWordLists(Subsystems& s) {
    auto& w = s.wordLists;
    w.createWordEntryField = [](QWidget* parent) -> QLineEdit* { return new EditFieldCentred(parent); };
    w.attach = [](MainWindow1& window) { attach(window); };
    w.ClipboardImport = [] { withHost([](WordListHost& h) { wordlists::ClipboardImport(h); }); };
    w.LoadWordClue = [] { withHost([](WordListHost& h) { wordlists::LoadWordClue(h); }); };
    w.ExportWordClueList = [] { withHost([](WordListHost& h) { wordlists::ExportWordClueList(h); }); };
    w.ExportList = [] { withHost([](WordListHost& h) { wordlists::ExportList(h); }); };
    w.ExportFormattedClues = [] { withHost([](WordListHost& h) { wordlists::ExportFormattedClues(h); }); };
    w.PrintClipboardClues = [] { wordlists::PrintClipboardClues(); };
    w.showClueEntry = [] {
        if (attached)
            ClueEntryWnd::open(MainWindow1::existingInstance(), *attached);
    };
    w.Launchlist = [](const QString& file) { withHost([&](WordListHost& h) { wordlists::Launchlist(h, file); }); };
}

} // namespace qv
