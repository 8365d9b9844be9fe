#include "mainwindow/ui/CommandHooks.h"

#include "dialogs/ui/AutoWnd.h"
#include "dialogs/ui/CreateWnd.h"
#include "dialogs/ui/DictionaryHostForWindow.h"
#include "dialogs/ui/ManualWnd.h"
#include "dialogs/ui/MenuWnd.h"
#include "dialogs/ui/SetSizeWnd.h"
#include "dialogs/ui/ShapeWnd.h"
#include "dictionary/ui/ImportPreviewWnd.h"
#include "host/PartCalls.h"
#include "mainwindow/ui/MainWindow1.h"
#include "preferences/ui/PreferenceWnd.h"

#include <QApplication>
#include <QPointer>

namespace qv::commandhooks {

void showAutoWnd(QWidget* window) {
    callPart("showAutoWnd", [window] { AutoWnd::showSheet(window); });
}

void showCreateWnd(QWidget* window) {
    callPart("showCreateWnd", [window] { CreateWnd::open(window); });
}

void showMenuWnd(QWidget* window) {
    callPart("showMenuWnd", [window] { MenuWnd::showChooser(window); });
}

void showSetSizeWnd(QWidget* window) {
    callPart("showSetSizeWnd", [window] { SetSizeWnd::showSheet(window); });
}

void showManualWnd(QWidget* window) {
    callPart("showManualWnd", [window] { ManualWnd::showSheet(window); });
}

void showShapeWnd(QWidget* window) {
    callPart("showShapeWnd", [window] { ShapeWnd::showEditor(window); });
}

void Clearshape(QWidget* window) {
    callPart("Clearshape", [window] { ShapeWnd::instance(window)->Clearshape(); });
}

void LaunchShape(QWidget* window, const QString& file) {
    callPart("LaunchShape", [window, &file] { ShapeWnd::instance(window)->LaunchShape(file); });
}

void showDictExtraWordsWnd(QWidget* window) {
    callPart("showDictExtraWordsWnd", [window] { showExtraWords(window); });
}

void showImportPreview(QWidget* window) {
    callPart("showImportPreview", [window] {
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
    });
}

void showPreferenceWnd(QWidget* window) {
    callPart("showPreferenceWnd", [window] {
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
    });
}

} // namespace qv::commandhooks
