#pragma once

namespace qv {

class Globals;

// What a print of a kind changes in the puzzle itself, once per print job before the sheets
// (the kinds' `prepare` steps). The sheets only read the puzzle; these are the values the
// windows, the saved puzzle and later prints go on reading after a print.

// The standard and communicative crosswords: the grid's size kept for the clue-less layout,
// the clue numbers made afresh from the grid.
void prepareCrosswordPrint(Globals& gl);
// The no-peeky crossword: as the crossword, and the grid style left at 1.
void prepareNoPeekyPrint(Globals& gl);
// The clue find-a-word: the crossword's grid size kept for the clue-less layout.
void prepareClueFindAWordPrint(Globals& gl);
// The circle find-a-word: its 20 by 8 grid with new filler letters and its rings.
void prepareCircleFindAWordPrint(Globals& gl);
// The three jumbles: word-list style 5, the list and the secret word in the game's letter
// case, the entries picked for the secret word's letters.
void prepareJumblePrint(Globals& gl);
// The word match: the list in the game's letter case, word-list style 1 after an answer
// sheet, else 2.
void prepareWordMatchPrint(Globals& gl);
// The word definitions: the list in the game's letter case, word-list style 1.
void prepareDefinitionsPrint(Globals& gl);

} // namespace qv
