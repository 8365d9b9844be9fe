#pragma once

namespace qv {

struct Subsystems;

// The print options' part of the program: the crossword options sheet and the copy window
// as entry points, and the commands that open them (File > Print and its tool, Edit > Copy
// Crossword and Copy Solution), added to the window's command table.
void installPrintOptions(Subsystems& s);

} // namespace qv
