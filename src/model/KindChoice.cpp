/*
 * Carries a puzzle kind from pick to use: `Pworksheet` holds the pick, `worksheet` the kind in
 * force, and the found-word functions set only the start values a later layout reads.
 */
#include "model/KindChoice.h"

#include "model/Globals.h"
#include "model/WordListEdits.h"

#include <algorithm>

namespace qv {

void pickKind(PuzzleDocument& doc, PuzzleKind kind, ShapeOnPick shape) {
    doc.Pworksheet = kind;
    if (shape == ShapeOnPick::Dropped)
        doc.Puzzleshape = 0;
}

void confirmPickedKind(PuzzleDocument& doc) {
    doc.worksheet = doc.Pworksheet;
    // Cleared even when the pick was made with ShapeOnPick::Kept.
    doc.Puzzleshape = 0;
}

void cancelKindChoice(PuzzleDocument& doc) {
    forgetSecondSetWords(doc);
    doc.worksheet = PuzzleKind::StandardCrossword;
}

void makeKind(PuzzleDocument& doc, PuzzleKind kind) { doc.worksheet = kind; }

void backToStandardCrossword(Globals& g, StandardCrosswordReturn how) {
    if (how == StandardCrosswordReturn::Picked)
        pickKind(g, PuzzleKind::StandardCrossword, ShapeOnPick::Dropped);
    else
        makeKind(g, PuzzleKind::StandardCrossword);
    // Takes effect at once in both cases, even while a picked kind still waits for
    // confirmPickedKind.
    g.wordlisttype = 1;
}

void startFoundWordsPuzzle(PuzzleDocument& doc, std::optional<PuzzleKind> kind) {
    // Without a kind, `worksheet` stays as it was.
    if (kind)
        doc.worksheet = *kind;
    doc.lettercase = 1;
    doc.gposition = 0;
}

void layOutFoundWords(PuzzleDocument& doc, bool resetOrder) {
    if (resetOrder)
        doc.wordplacement = 0;
    doc.startpos = 1;
}

} // namespace qv
