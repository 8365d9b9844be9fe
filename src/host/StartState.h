#pragma once

namespace qv {

class Globals;

// The two steps of the start state that other parts of the program fill in: the default title
// and instructions of the current kind, and the filler letters of the find-a-word sheets. The
// plain steps run the parts' routines.
class PuzzleDefaults {
public:
    virtual ~PuzzleDefaults() = default;
    virtual void Instruct();
    virtual void fillletters();
};

// The puzzle state every start of the program begins from, before the preferences are read:
// an empty 25 by 20 standard crossword with its default title and instructions, the word
// directions, the filler letters of the find-a-word sheets and the first-start switches. The
// main window sets it when it opens, with its parts' steps; printing from the command line
// sets it without one, with the plain steps.
void applyStartState(Globals& g, PuzzleDefaults& defaults);
void applyStartState(Globals& g);

} // namespace qv
