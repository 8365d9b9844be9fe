#pragma once

#include "kinds/PuzzleKinds.h"

class QWidget;

namespace qv {

// The print command: prints the current puzzle through the system print dialog, starting
// from the printer's default page setup. A cancelled dialog prints nothing.
void printPuzzleWithDialog(QWidget* window, PuzzleKindTable kinds = puzzleKindDescriptors());

} // namespace qv
