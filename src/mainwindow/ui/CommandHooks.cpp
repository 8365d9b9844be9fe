/*
 * Passes each window command on to the part that carries it out, by way of callPart. Each function
 * wraps its call in a lambda and hands it over under the function's own name, so that string has
 * to follow a rename. The lambdas dereference the window as well as passing its pointer, so it
 * must not be null. No result comes back to the caller.
 */
#include "mainwindow/ui/CommandHooks.h"

#include "dialogs/ui/AutoWnd.h"
#include "dialogs/ui/CreateWnd.h"
#include "dialogs/ui/ManualWnd.h"
#include "dialogs/ui/MenuWnd.h"
#include "dialogs/ui/SetSizeWnd.h"
#include "dialogs/ui/ShapeWnd.h"
#include "dictionary/ui/DictExtraWordsWnd.h"
#include "dictionary/ui/ImportPreviewWnd.h"
#include "host/PartCalls.h"
#include "mainwindow/ui/MainWindow1.h"
#include "preferences/ui/PreferenceWnd.h"

namespace qv::commandhooks {

void showAutoWnd(MainWindow1* window) {
    callPart("showAutoWnd", [window] { AutoWnd::showSheet(window, *window); });
}

void showCreateWnd(MainWindow1* window) {
    callPart("showCreateWnd", [window] { CreateWnd::open(window, *window); });
}

void showMenuWnd(MainWindow1* window) {
    callPart("showMenuWnd", [window] { MenuWnd::showChooser(window, *window); });
}

void showSetSizeWnd(MainWindow1* window) {
    callPart("showSetSizeWnd", [window] { SetSizeWnd::showSheet(window, *window); });
}

void showManualWnd(MainWindow1* window) {
    callPart("showManualWnd", [window] { ManualWnd::showSheet(window, *window); });
}

void showShapeWnd(MainWindow1* window) {
    callPart("showShapeWnd", [window] { ShapeWnd::showEditor(window, *window); });
}

void Clearshape(MainWindow1* window) {
    // The pointer from instance is used unchecked, so this form, given a window, must yield an
    // editor.
    callPart("Clearshape", [window] { ShapeWnd::instance(window, *window)->Clearshape(); });
}

void LaunchShape(MainWindow1* window, const QString& file) {
    // The file name is captured by reference, so the lambda must run while the caller's string
    // still exists.
    callPart("LaunchShape", [window, &file] { ShapeWnd::instance(window, *window)->LaunchShape(file); });
}

void showDictExtraWordsWnd(MainWindow1* window) {
    callPart("showDictExtraWordsWnd", [window] { DictExtraWordsWnd::showModal(window, *window); });
}

void showImportPreview(MainWindow1* window) {
    // No separator is passed on here, unlike in MainWindow::showImportPreview, which takes one.
    callPart("showImportPreview", [window] { ImportPreviewWnd::showPreview(window, *window); });
}

void showPreferenceWnd(MainWindow1* window) {
    callPart("showPreferenceWnd", [window] { PreferenceWnd::showModal(window, *window); });
}

} // namespace qv::commandhooks
