#pragma once

#include "host/ui/PartCommands.h"

namespace qv {

// The print options' part of the program: the commands that open the crossword options sheet
// and the copy window (File > Print and its tool, Edit > Copy Crossword and Copy Solution),
// added to the window's command table.
void installPrintOptions(PartCommands& commands);

} // namespace qv
