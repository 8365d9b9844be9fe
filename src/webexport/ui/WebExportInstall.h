#pragma once

namespace qv {

struct Subsystems;

// Puts the web page exports into the program: the File > Export As HTML items, one per
// page kind, and the entry point the window's own export commands call.
void installWebExport(Subsystems& s);

} // namespace qv
