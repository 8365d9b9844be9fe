#pragma once

#include "model/Globals.h"

#include <QString>

namespace qv {

// The shown forms of the word games' words, left in `anagram` entry for entry with the list
// they come from. By the word-list style `wordlisttype`: 2 the anagram of `flist`(k)
// (anagramOf) and 3 its mystery form, for k = 1..`ftotalwords`; 5 the anagrams of the
// jumble entries `Jword`(1..n), n being the secret word's length. Each
// style first empties `anagram`(1..`ftotalwords`); with no list word nothing changes. Any
// other style leaves `anagram` as it is. Every call draws new random orders.
void Scramble();
// The same forms for `style`, written into `forms` instead; and as a copy of `anagram` so
// filled, for a sheet that prints them without keeping them in the puzzle.
void shownGameForms(const Globals& g, int style, WordTable<QString>& forms);
WordTable<QString> shownGameForms(const Globals& g, int style);

// `word` in the word games' letter case: 1 upper case, 0 lower case, any other value as it is.
QString inGameLetterCase(const QString& word, int flettercase);

// Puts the game's list words `flist`(1..`ftotalwords`) and the secret word `Jumbleword` into
// the letter case `flettercase`; a print of a jumble or the code words does this before its
// sheets pick.
void caseListAndSecretWord();

} // namespace qv
