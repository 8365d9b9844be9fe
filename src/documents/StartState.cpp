#include "documents/StartState.h"

#include "model/FindAWordLayout.h"
#include "model/Globals.h"
#include "kinds/Instruct.h"

namespace qv {

void PlainPuzzleDefaults::Instruct() { qv::Instruct(state_); }

void PlainPuzzleDefaults::fillletters() { qv::fillletters(state_); }

void applyStartState(Globals& g) {
    PlainPuzzleDefaults plain(g);
    applyStartState(g, plain);
}

void applyStartState(Globals& g, PuzzleDefaults& defaults) {
    g.applyStartValues();
    defaults.Instruct();
    // The filler letters of the find-a-word sheets are drawn once, at the start.
    defaults.fillletters();
}

} // namespace qv
