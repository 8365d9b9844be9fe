#include "mainwindow/ui/Subsystems.h"

#include "dialogs/ui/ManualWnd.h"
#include "dialogs/ui/MenuWnd.h"
#include "dialogs/ui/PuzzleKindWindows.h"
#include "dialogs/ui/SetSizeWnd.h"
#include "dialogs/ui/ShapeWnd.h"
#include "documents/ui/DocumentCommands.h"
#include "mainwindow/ui/MainWindow1.h"
#include "printoptions/ui/CrosswordOptionsWnd.h"
#include "printoptions/ui/PrintClipWnd.h"
#include "report/Instruct.h"
#include "wordlists/ui/WordListsAttach.h"

namespace qv {

namespace {
// The document routines of the main window.
Documents* windowDocuments() {
    MainWindow1* w = MainWindow1::existingInstance();
    return w && w->documents() ? &w->documents()->documents() : nullptr;
}

void installDocuments(Subsystems& s) {
    auto& d = s.documents;
    d.newfw = [] {
        if (Documents* docs = windowDocuments())
            docs->newfw();
    };
    d.LoadFW = [] {
        if (Documents* docs = windowDocuments())
            docs->LoadFW();
    };
    d.OpenFW = [](const QString& file) {
        if (Documents* docs = windowDocuments())
            docs->OpenFW(file);
    };
    d.SaveFW = [] {
        MainWindow1* w = MainWindow1::existingInstance();
        return w && w->documents() && w->documents()->SaveFW();
    };
    d.SaveFWAs = [] {
        Documents* docs = windowDocuments();
        return docs && docs->SaveFWAs() == SaveResult::Saved;
    };
    d.SavePQV2 = [] {
        Documents* docs = windowDocuments();
        return docs && docs->SavePQV2() == SaveResult::Saved;
    };
    d.LoadQVOld = [] {
        if (Documents* docs = windowDocuments())
            docs->LoadQVOld();
    };
}
} // namespace

Subsystems& subsystems() {
    // Filled once, on first use, with the entry points of every part that has landed.
    static Subsystems s = [] {
        Subsystems filled;
        installSubsystems(filled);
        return filled;
    }();
    return s;
}

void installSubsystems(Subsystems& s) {
    // Each part of the program sets its entry points here as it lands, for example
    //     s.documents.SaveFW = [] { return saveCurrentPuzzle(); };
    installWordLists(s);
    installDocuments(s);
    s.report.Instruct = [] { Instruct(); };
    // The option sheets hang on the main window and return once they have closed.
    s.printOptions.showPrintWnd = [] { PrintWnd::showModal(MainWindow1::existingInstance()); };
    s.printOptions.showPrintClipWnd = [] { PrintClipWnd::showModal(MainWindow1::existingInstance()); };
    // The puzzle kind chooser stands beside the main window without blocking it.
    s.creation.showMenuWnd = [] { MenuWnd::showChooser(MainWindow1::existingInstance()); };
    s.creation.kindReady = [](int kind) { return kindAvailable(kind); };
    // Grid editing: the shape editor stands beside the main window; the size and manual
    // placement sheets hang on it and return at once.
    s.gridEditing.showSetSizeWnd = [] { SetSizeWnd::showSheet(MainWindow1::existingInstance()); };
    s.gridEditing.showManualWnd = [] { ManualWnd::showSheet(MainWindow1::existingInstance()); };
    s.gridEditing.showShapeWnd = [] { ShapeWnd::showEditor(MainWindow1::existingInstance()); };
    s.gridEditing.Clearshape = [] { ShapeWnd::instance(MainWindow1::existingInstance())->Clearshape(); };
    s.gridEditing.LaunchShape = [](const QString& file) {
        ShapeWnd::instance(MainWindow1::existingInstance())->LaunchShape(file);
    };
}

} // namespace qv
