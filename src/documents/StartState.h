#pragma once

#include "host/PuzzleDefaults.h"

namespace qv {

class Globals;

// The start state's steps as the kinds' own routines take them, on `state`.
class PlainPuzzleDefaults : public PuzzleDefaults {
public:
    explicit PlainPuzzleDefaults(Globals& state) : state_(state) {}
    void Instruct() override;
    void fillletters() override;

private:
    Globals& state_;
};

// The puzzle state every start of the program begins from, before the preferences are read:
// an empty 25 by 20 standard crossword with its default title and instructions, the word
// directions, the filler letters of the find-a-word sheets and the first-start switches. The
// main window sets it when it opens, with its parts' steps; printing from the command line
// sets it without one, with the plain steps.
void applyStartState(Globals& g, PuzzleDefaults& defaults);
void applyStartState(Globals& g);

} // namespace qv
