#pragma once

namespace qv {

class Globals;

// The puzzle state every start of the program begins from, before the preferences are read:
// an empty 25 by 20 standard crossword with its default title and instructions, the word
// directions, the filler letters of the find-a-word sheets and the first-start switches. The
// main window sets it when it opens; printing from the command line sets it without one.
void applyStartState(Globals& g);

} // namespace qv
