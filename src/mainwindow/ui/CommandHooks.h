#pragma once

// What the main window's commands need of the parts of the program that are not built
// into the window: each rule says whether that part's entry point is there, so a command
// whose part has not landed stays disabled in the menus and on the toolbar.
#include "host/ui/Subsystems.h"
#include "model/PuzzleKind.h"

#include <QString>

class QWidget;

#include <functional>

namespace qv::commandhooks {

inline Subsystems& hooks() { return subsystems(); }

inline bool canCreateDocument() { return hooks().documents.newfw && hooks().documents.SaveFW; }
inline bool canImportWordClue() {
    return canCreateDocument() && hooks().wordLists.LoadWordClue && hooks().listImport.showImportPreview;
}
inline bool canExportWeb() { return bool(hooks().webExport.showPrintHTMLWnd); }
inline bool canSize() { return bool(hooks().gridEditing.showSetSizeWnd); }
inline bool canManual() { return bool(hooks().gridEditing.showManualWnd); }
inline bool canShape() { return bool(hooks().gridEditing.showShapeWnd); }
inline bool canPreferences() { return bool(hooks().preferences.showPreferenceWnd); }
inline bool canAuto() { return bool(hooks().creation.showAutoWnd); }
inline bool canEditList() { return bool(hooks().creation.showCreateWnd); }
inline bool canChoosePuzzle() { return bool(hooks().creation.showMenuWnd); }
inline bool canChooseKind(PuzzleKind kind) {
    return canChoosePuzzle() && (!hooks().creation.kindReady || hooks().creation.kindReady(kindCode(kind)));
}
inline bool canAddWords() { return bool(hooks().listImport.showDictExtraWordsWnd); }

inline void call(const std::function<void()>& f) {
    if (f)
        f();
}
// An entry point that opens a window beside `window`.
inline void call(const std::function<void(QWidget*)>& f, QWidget* window) {
    if (f)
        f(window);
}

// Enabling rules: always, never, or a rule joined with the readiness of a part.
inline std::function<bool()> always() { return {}; }
inline std::function<bool()> never() {
    return [] { return false; };
}
inline std::function<bool()> when(std::function<bool()> state, bool (*ready)() = nullptr) {
    return [state = std::move(state), ready] { return state() && (!ready || ready()); };
}
inline std::function<bool()> whenReady(bool (*ready)()) {
    return [ready] { return ready(); };
}

} // namespace qv::commandhooks
