#pragma once

namespace qv {

class Globals;
struct PrintHandoff;

// What a print of a kind changes in the puzzle itself, once per print job before the sheets
// (the kinds' `prepare` steps). The sheets only read the puzzle; these are the values the
// windows, the saved puzzle and later prints go on reading after a print. What a print job
// draws at random for its sheets alone (the letter codes) goes into the job's handoff.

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
// The code cracker, when its body starts with the puzzle sheet: the print scale left at 1,
// the crossword copied into the second data set when it is printed from the current
// crossword, the second set's clue numbers, and a new code into the handoff.
void prepareCluelessPrint(Globals& gl, PrintHandoff& handoff);
// The code words: word-list style 5, the list and the secret word in the game's letter case;
// when the body starts with the puzzle sheet, a new code into the handoff, the entries picked
// for the secret word's letters and their anagrams.
void prepareCodeWordsPrint(Globals& gl, PrintHandoff& handoff);

// The steps the preparations above are made of.

// Builds the ring strings `circlet`(1..8) from the grid with new filler letters, putting the
// placed letters of the grid into the sheet's letter case as it goes; the grid is the circle's
// 20 by 8.
void Setcircle(Globals& gl);

// Puts the game's list words `flist`(1..`ftotalwords`) and the secret word `Jumbleword` into
// the letter case `flettercase`.
void caseListAndSecretWord(Globals& gl);

// The shown forms of the word games' words, left in `anagram` entry for entry with the list
// they come from (see shownGameForms for the forms of each word-list style `wordlisttype`).
// Each style that has forms first empties `anagram`(1..`ftotalwords`); with no list word
// nothing changes. Any other style leaves `anagram` as it is. Every call draws new random
// orders.
void Scramble(Globals& gl);

// Hides each letter of the secret word `Jumbleword` in another word of the game's list
// (`flist`(1..`ftotalwords`)): for letter j in turn it takes the first list word, from index
// k (the entries made so far) on, going round to the start of the list when none from there on
// will do, that is not the secret word, holds the letter (its first occurrence at position p)
// and is not already an entry with the same position. Entry k gets
// the word in `Jword`, the position in `jpos` and, when `withClues`, the word's clue (or "No
// clue available") in `jclues`. Letter case is ignored throughout. A letter no word carries
// gets no entry. Entries 1..n are emptied first. Returns the number of entries made; the pick
// is complete when it equals the secret word's length. The jumble options window's word check
// picks too, without clues.
int pickJumbleEntries(Globals& gl, bool withClues);
// The pick a print makes: entries with their clues.
void Jumble(Globals& gl);

} // namespace qv
