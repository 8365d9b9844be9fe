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
    g.worksheet = PuzzleKind::StandardCrossword;
    g.yzone = 20;
    g.xzone = 25;
    g.wordir(0) = 2;
    g.wordir(1) = 4;
    g.wordir(2) = 8;
    g.wordplacement = 0;
    g.lettercase = 1;
    g.totalwords = 0;
    g.Pworksheet = PuzzleKind::CommunicativeCrossword;
    g.wordlisttype = 1;
    defaults.Instruct();
    g.loadpuzzle = 0;
    g.Lines = 2;
    g.level = 1;
    g.wcnt = 0;
    // The filler letters of the find-a-word sheets are drawn once, at the start.
    defaults.fillletters();
    g.answerlength = true;
    g.newbmp = 2;
    g.puzzlefont = QStringLiteral("Arial");
    g.srego = false;
    g.sarego = false;
}

} // namespace qv
