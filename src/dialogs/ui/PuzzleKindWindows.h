#pragma once

#include "kinds/PuzzleKinds.h"
#include "model/PuzzleKind.h"

class QWidget;

namespace qv {

class Globals;
struct DocumentState;

// Opens a print options window, modally on the main window; `takenFrom`, when given, is the
// puzzle before the kind took the words the window shows, which the window puts back unless it
// prints. Empty for a kind without a window.
class KindOptionsWindow {
public:
    using Show = void (*)(QWidget* mainWindow, Globals& state, const DocumentState* takenFrom);
    KindOptionsWindow(Show show = nullptr) : show_(show) {}
    void operator()(QWidget* mainWindow, Globals& state, const DocumentState* takenFrom = nullptr) const {
        show_(mainWindow, state, takenFrom);
    }
    explicit operator bool() const { return show_ != nullptr; }

private:
    Show show_;
};

// Each kind's print options window, from the registration list beside it: a kind with a window
// adds its row there. None for `PuzzleKind::None`.
KindOptionsWindow kindOptionsWindow(PuzzleKind kind);

// Which puzzle kinds can be made: a kind without an options window, or one whose record has no
// sheet (`kinds` holds the records; the program's unless another table is handed in), cannot be
// chosen: its chooser button and its Puzzles menu item stay disabled.
bool kindAvailable(PuzzleKind kind, PuzzleKindTable kinds = puzzleKindDescriptors());
// Opens `kind`'s print options window on `mainWindow`; nothing for a kind that cannot be chosen.
void openKindOptions(PuzzleKind kind, QWidget* mainWindow, Globals& state, const DocumentState* takenFrom = nullptr);

} // namespace qv
