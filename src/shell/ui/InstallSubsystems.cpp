#include "host/ui/Subsystems.h"

#include "dialogs/ui/AutoWnd.h"
#include "dialogs/ui/CreateWnd.h"
#include "dialogs/ui/ManualWnd.h"
#include "dialogs/ui/MenuWnd.h"
#include "dialogs/ui/PuzzleKindWindows.h"
#include "dialogs/ui/SetSizeWnd.h"
#include "dialogs/ui/ShapeWnd.h"
#include "dialogs/ui/DictionaryHostForWindow.h"
#include "dictionary/ui/ImportPreviewWnd.h"
#include "documents/ui/DocumentCommands.h"
#include "model/FindAWordLayout.h"
#include "printoptions/ui/PrintCommands.h"
#include "mainwindow/ui/MainWindow1.h"
#include "preferences/ui/PreferenceWnd.h"
#include "report/Instruct.h"
#include "webexport/ui/WebExportInstall.h"
#include "wordlists/ui/WordListsAttach.h"

#include <QApplication>
#include <QPointer>

namespace qv {

Subsystems& subsystems() {
    // Filled once, on first use, with the entry points of every part of the program.
    static Subsystems s = [] {
        Subsystems filled;
        installSubsystems(filled);
        return filled;
    }();
    return s;
}

void installSubsystems(Subsystems& s) {
    // Every part of the program fills its entry points here; parts with commands of their own
    // also add their rows to the command table (s.addCommands).
    s.addCommands.clear();
    installKindOptionsWindows();
    installWordLists(s);
    installDocuments(s);
    s.report.Instruct = [] { Instruct(); };
    installPrintOptions(s);
    installWebExport(s);
    // The filler letters of the find-a-word sheets are drawn when the window starts up.
    s.findAWord.fillletters = [] { fillletters(); };
    // The puzzle kind chooser stands beside the main window without blocking it.
    s.creation.showMenuWnd = [](QWidget* window) { MenuWnd::showChooser(window); };
    // The word-list editor and the auto-create window hang on the main window.
    s.creation.showCreateWnd = [](QWidget* window) { CreateWnd::open(window); };
    s.creation.showAutoWnd = [](QWidget* window) { AutoWnd::showSheet(window); };
    s.preferences.showPreferenceWnd = [](QWidget* window) {
        auto* main = qobject_cast<MainWindow1*>(window);
        PreferencesHost host;
        host.placeMainWindow = [main] {
            if (main)
                main->initwindow();
        };
        host.redrawMainWindow = [main] {
            if (main) {
                main->update();
                main->repaintCanvasNow();
            }
        };
        // The ordinary quit: the main window's close handling asks about unsaved work first.
        host.quit = [] { QApplication::closeAllWindows(); };
        PreferenceWnd::showModal(window, host);
    };
    // The dictionary windows open modally on the main window.
    s.listImport.showDictExtraWordsWnd = [](QWidget* window) { showExtraWords(window); };
    // The word/clue list import preview hangs on the main window and returns at once.
    s.listImport.showImportPreview = [](QWidget* window) {
        QPointer<MainWindow1> main = qobject_cast<MainWindow1*>(window);
        ImportPreviewHost host;
        host.oldwcnt = [main] { return main ? main->oldwcnt() : 0; };
        host.enableExports = [main] {
            if (main) {
                main->setNohtmlselected(true);
                main->setNoexportselected(true);
            }
        };
        host.redraw = [main] {
            if (main)
                main->repaintCanvasNow();
        };
        ImportPreviewWnd::showPreview(window, std::move(host));
    };
    // Grid editing: the shape editor stands beside the main window; the size and manual
    // placement sheets hang on it and return at once.
    s.gridEditing.showSetSizeWnd = [](QWidget* window) { SetSizeWnd::showSheet(window); };
    s.gridEditing.showManualWnd = [](QWidget* window) { ManualWnd::showSheet(window); };
    s.gridEditing.showShapeWnd = [](QWidget* window) { ShapeWnd::showEditor(window); };
    s.gridEditing.Clearshape = [](QWidget* window) { ShapeWnd::instance(window)->Clearshape(); };
    s.gridEditing.LaunchShape = [](QWidget* window, const QString& file) {
        ShapeWnd::instance(window)->LaunchShape(file);
    };
}

} // namespace qv
