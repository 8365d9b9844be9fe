#pragma once

#include "host/ui/PartCommands.h"

namespace qv {

// Puts the web page exports into the program: the File > Export As HTML items, one per
// page kind.
void installWebExport(PartCommands& commands);

} // namespace qv
