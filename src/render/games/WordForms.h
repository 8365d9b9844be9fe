#pragma once

#include "model/Globals.h"
#include "model/PrintEffects.h"

#include <QString>

namespace qv {

// The shown forms of the word games' words, entry for entry with the list they come from,
// for the word-list style `style`: 2 the anagram of `flist`(k) (anagramOf) and 3 its mystery
// form, for k = 1..`ftotalwords`; 5 the anagrams of the jumble entries `Jword`(1..n), n being
// the secret word's length. Each style first empties `forms`(1..`ftotalwords`); with no list
// word nothing changes. Any other style leaves `forms` as it is. Every call draws new random
// orders.
void shownGameForms(const Globals& g, int style, WordTable<QString>& forms);
// The same forms as a copy of `anagram` so filled, for a sheet that prints them without
// keeping them in the puzzle.
WordTable<QString> shownGameForms(const Globals& g, int style);

} // namespace qv
