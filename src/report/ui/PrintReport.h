#pragma once

#include "report/Renderers.h"

class QWidget;

namespace qv {

// The print command: prints the current puzzle through the system print dialog, starting
// from the printer's default page setup. A cancelled dialog prints nothing.
void printPuzzleWithDialog(QWidget* window, const Renderers& table = renderers());

} // namespace qv
