#include "render/PrintPreparation.h"

#include "model/Globals.h"
#include "render/crossword/SheetStyle.h"
#include "render/findaword/CircleFindAWord.h"
#include "render/games/CodeWords.h"
#include "render/games/WordForms.h"
#include "render/variants/CodeCracker.h"
#include "report/PrintHandoff.h"

namespace qv {

void prepareCircleFindAWordPrint(Globals& gl) {
    // Every circle print draws new filler letters into the puzzle's grid, which the window,
    // Save and the exports go on showing, and puts the placed letters into the sheet's case.
    Setcircle(gl);
}

void prepareCluelessPrint(Globals& gl, const PrintJob& job, PrintHandoff& handoff) {
    if (!prepareCodeCrackerGrid(gl, sheetstyle::kMarker, startingSheet(job)))
        return;
    // Every print draws a new code; only this job's sheets read it.
    drawCrackerCode(gl, handoff);
}

void prepareCodeWordsPrint(Globals& gl, const PrintJob& job, PrintHandoff& handoff) {
    // Every print draws a new code before it picks the words; only this job's sheets read it.
    const PrintedSheet first = startingSheet(job);
    if (first == PrintedSheet::Puzzle)
        drawCodeWordsCode(handoff);
    if (!pickCodeWordsForPrint(gl, first))
        return; // the answer sheet alone picks nothing
    // Letters beyond A..Z in the words just picked get codes of their own: the code is drawn
    // again over the larger set.
    const QString extras = lettersBeyondAToZ(pickedCodeWords(gl));
    if (!extras.isEmpty())
        drawCodeWordsCode(handoff, extras);
    // The anagrams of the picked words stay in the puzzle's table of shown forms, which the
    // sheets of later prints start from.
    Scramble(gl);
}

void Setcircle(Globals& gl) { buildCircleRings(gl, kCirclePositions, kCircleRings); }

void Scramble(Globals& g) { shownGameForms(g, g.wordlisttype, g.anagram); }

} // namespace qv
