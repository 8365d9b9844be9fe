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
#include "host/Window.h"
#include "preferences/ui/PreferenceWnd.h"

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
        if (auto* main = dynamic_cast<Window*>(window))
            ImportPreviewWnd::showPreview(window, *main);
    });
}

void showPreferenceWnd(QWidget* window) {
    callPart("showPreferenceWnd", [window] {
        if (auto* main = dynamic_cast<Window*>(window))
            PreferenceWnd::showModal(window, *main);
    });
}

} // namespace qv::commandhooks
