#pragma once

#include "model/PuzzleKind.h"

#include <QString>

namespace qv {

// What the print options windows of the find-a-word kinds share beneath their controls.

// The number of word directions of a direction setting as the windows show it: "2", "4" or
// "8" for 0, 1 and 2; empty for any other setting (only a damaged file gives one).
QString directionString(int direction);
// The number of directions of a setting, 0 for a setting outside the table.
int directionCount(int direction);
// "(Hint: n directions)" for the current direction setting, appended straight after the
// instructions in the instructions area.
QString directionHint(int direction);

// Counts the list words fwords(1..fwcnt) that have no clue into `misscnt` and returns it.
int countMissingClues();
// The explanation of the question asked before printing a clue find-a-word with words that
// lack a clue: the count followed by the singular or plural sentence.
QString missingClueExplanation(int count);

// The word-list style a find-a-word kind's options window opens with, and the kind's
// instructions for it: the find-a-word and the circle print a plain, anagram or mystery list
// (any other style opens as the plain list); the clue find-a-word keeps a stored anagram or
// mystery list and otherwise prints the clues.
void openWithListStyle(PuzzleKind kind);

// Lays the word-puzzle list out afresh for the current kind and grid size; true when at
// least one word found a place, so there is something to print.
bool layOutFindAWord();

} // namespace qv
