/*
 * Builds a list of named callbacks that each open one window from the main window, so a caller can
 * loop over them and run each by name; building the list opens nothing.
 */
#pragma once

#include "mainwindow/ui/MainWindow1.h"
#include "dialogs/ui/PuzzleKindWindows.h"
#include "dictionary/ui/DictWnd.h"
#include "kinds/PuzzleKinds.h"
#include "model/Globals.h"
#include "support/ScriptedAlerts.h"

#include <QString>

#include <functional>
#include <vector>

namespace qv::test {

// A window the user opens from the main window `w`, and how: a menu item (`choose`), a button,
// or the options window of each puzzle kind.
struct WindowOpener {
    QString name;
    std::function<void()> open;
};

// The callbacks keep `w` as a pointer and `alerts` by reference, so both must outlive the returned
// list, while `choose` is copied into each callback that uses it.
inline std::vector<WindowOpener> everyWindowOpener(MainWindow1* w, ScriptedAlerts& alerts,
                                                   const std::function<void(const char*)>& choose) {
    std::vector<WindowOpener> openers = {
        {"Manual Placement", [=] { choose("EditManualMode"); }},
        {"Preferences", [=] { choose("Preferences"); }},
        {"Print", [=] { choose("FilePrint"); }},
        {"Copy Crossword", [=] { choose("EditCopyCrossword"); }},
        {"Web Page", [=] { choose("ExportAsHTMLStaticWebPage"); }},
        {"Grid Size", [=] { choose("EditSize"); }},
        {"Auto Create", [=] { choose("OptionsAutoCreate"); }},
        {"About", [=] { choose("AppleAbout"); }},
        {"Dictionary Search", [w] { DictWnd::showModal(w, *w, *w); }},
        {"Add Words",
         [w, &alerts] {
             // Set before the button's action, which runs to its end before another answer could
             // be given.
             alerts.answer(AlertButton::Action); // Continue
             w->ExtraWordsBtn_Action();
         }},
    };
    // A kind for which `kindOptionsWindow` gives a null result gets no entry.
    for (const PuzzleKindDescriptor& kind : puzzleKindDescriptors())
        if (const KindOptionsWindow open = kindOptionsWindow(kind.kind))
            openers.push_back({QString::fromLatin1(kind.name), [w, open, kind = kind.kind] {
                                   // The worksheet changes only when the callback runs, and it is
                                   // not put back afterwards.
                                   globals().worksheet = kind;
                                   open(w);
                               }});
    return openers;
}

} // namespace qv::test
