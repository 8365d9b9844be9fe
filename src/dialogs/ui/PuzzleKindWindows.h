#pragma once

#include "model/PuzzleKind.h"

#include <functional>

class QWidget;

namespace qv {

// Which puzzle kinds can be made today: each kind's print options window, opened on the main
// window. A kind without one cannot be chosen yet: its chooser button and its Puzzles menu
// item stay disabled. Each kind adds its row here once its options window exists.
using KindOptionsOpener = std::function<void(QWidget* mainWindow)>;

// The opener of `kind`'s print options window; empty when the kind has none yet.
KindOptionsOpener kindOptionsWindow(PuzzleKind kind);
// Whether `kind` has its print options window.
bool kindAvailable(PuzzleKind kind);
// Opens `kind`'s print options window on `mainWindow`; nothing for a kind without one.
void openKindOptions(PuzzleKind kind, QWidget* mainWindow);

// The dictionary search window, shown modally on the main window by the word source window's
// Dictionary button.
void openDictionarySearch(QWidget* mainWindow);

} // namespace qv
