#pragma once

#include "model/PrintSheets.h"

#include <QString>

namespace qv {

class Globals;
class PuzzleDocument;

// What printing a kind leaves in the puzzle and its print options, once per print job before
// the sheets: the values the windows, the saved puzzle and later prints go on reading after a
// print. The print path asks for these; the sheets themselves only read.

// `word` in the word games' letter case: 1 upper case, 0 lower case, any other value as it is.
QString inGameLetterCase(const QString& word, int flettercase);

// The standard and communicative crosswords: the grid's size kept for the clue-less layout,
// the clue numbers made afresh from the grid.
void prepareCrosswordPrint(Globals& gl);
// The no-peeky crossword: as the crossword, and the grid style left at 1.
void prepareNoPeekyPrint(Globals& gl);
// The clue find-a-word: the crossword's grid size kept for the clue-less layout.
void prepareClueFindAWordPrint(Globals& gl);
// The three jumbles: word-list style 5, the list and the secret word in the game's letter
// case, the entries picked for the secret word's letters.
void prepareJumblePrint(Globals& gl);
// The word match: the list in the game's letter case, word-list style 1 when the job prints
// its answer sheet (`withAnswers`), else 2.
void prepareWordMatchPrint(Globals& gl, bool withAnswers);
// The word definitions: the list in the game's letter case, word-list style 1.
void prepareDefinitionsPrint(Globals& gl);

// The code cracker's grid, when the job's body starts with the puzzle sheet (`first`): the
// print scale left at 1, the crossword copied into the second data set when it is printed
// from the current crossword (a cell holding `blockMarker` copied empty), and the second
// set's clue numbers. False when the body starts with the answer sheet, which changes nothing.
bool prepareCodeCrackerGrid(Globals& gl, const QString& blockMarker, PrintedSheet first);
// The code words: word-list style 5, the list and the secret word in the game's letter case;
// when the job's body starts with the puzzle sheet (`first`), also the entries picked for the
// secret word's letters, and then true.
bool pickCodeWordsForPrint(Globals& gl, PrintedSheet first);

// Builds the ring strings `circlet`(1..`rings`) of the circle find-a-word from its grid of
// `positions` by `rings` with new filler letters, putting the placed letters of the grid into
// the sheet's letter case as it goes.
void buildCircleRings(PuzzleDocument& doc, int positions, int rings);

// Puts the game's list words `flist`(1..`ftotalwords`) and the secret word `Jumbleword` into
// the letter case `flettercase`.
void caseListAndSecretWord(PuzzleDocument& doc);

// Hides each letter of the secret word `Jumbleword` in another word of the game's list
// (`flist`(1..`ftotalwords`)): for letter j in turn it takes the first list word, from index
// k (the entries made so far) on, going round to the start of the list when none from there on
// will do, that is not the secret word, holds the letter (its first occurrence at position p)
// and is not already an entry with the same position. Entry k gets
// the word in `Jword`, the position in `jpos` and, when `withClues`, the word's clue (or "No
// clue available" in the print language) in `jclues`. Letter case is ignored throughout. A
// letter no word carries gets no entry. Entries 1..n are emptied first. Returns the number of
// entries made; the pick is complete when it equals the secret word's length. The jumble
// options window's word check picks too, without clues.
int pickJumbleEntries(Globals& g, bool withClues);
// The pick a print makes: entries with their clues.
void Jumble(Globals& g);

} // namespace qv
