#pragma once

#include "model/PuzzleKind.h"
#include "report/PuzzleKinds.h"

class QWidget;

namespace qv {

// Sets every kind's print options window (setKindOptionsWindow); the program's start-up runs
// it once. A kind with its own window adds its line here.
void installKindOptionsWindows();

// Which puzzle kinds can be made: each kind's print options window, opened on the main
// window. A kind without one, or one whose sheet nothing draws, cannot be chosen: its chooser
// button and its Puzzles menu item stay disabled.
//
// The opener of `kind`'s print options window; empty when the kind cannot be chosen.
KindOptionsOpener kindOptionsWindow(PuzzleKind kind);
// Whether `kind` can be chosen.
bool kindAvailable(PuzzleKind kind);
// Opens `kind`'s print options window on `mainWindow`; nothing for a kind without one.
void openKindOptions(PuzzleKind kind, QWidget* mainWindow);

} // namespace qv
