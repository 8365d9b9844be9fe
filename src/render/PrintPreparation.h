#pragma once

// What a print changes in the puzzle and its options is the owner's (model/PrintEffects.h);
// the steps here add what the print path itself draws for a job.
#include "model/PrintEffects.h"

namespace qv {

class Globals;
struct PrintHandoff;
struct PrintJob;

// The kinds' `prepare` steps, once per print job before the sheets. The sheets only read the
// puzzle; what a print job draws at random for its sheets alone (the letter codes) goes into
// the job's handoff.

// The circle find-a-word: its 20 by 8 grid with new filler letters and its rings.
void prepareCircleFindAWordPrint(Globals& gl);
// The code cracker, when the body of `job` starts with the puzzle sheet: its grid made ready
// for the print (prepareCodeCrackerGrid) and a new code into the handoff.
void prepareCluelessPrint(Globals& gl, const PrintJob& job, PrintHandoff& handoff);
// The code words: word-list style 5, the list and the secret word in the game's letter case;
// when the body of `job` starts with the puzzle sheet, a new code into the handoff, the
// entries picked for the secret word's letters and their anagrams.
void prepareCodeWordsPrint(Globals& gl, const PrintJob& job, PrintHandoff& handoff);

// Builds the ring strings `circlet`(1..8) from the grid with new filler letters, putting the
// placed letters of the grid into the sheet's letter case as it goes; the grid is the circle's
// 20 by 8.
void Setcircle(Globals& gl);

// The shown forms of the word games' words, left in `anagram` entry for entry with the list
// they come from (see shownGameForms for the forms of each word-list style `wordlisttype`).
// Each style that has forms first empties `anagram`(1..`ftotalwords`); with no list word
// nothing changes. Any other style leaves `anagram` as it is. Every call draws new random
// orders.
void Scramble(Globals& gl);

} // namespace qv
