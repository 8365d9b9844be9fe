#pragma once

#include <QString>

namespace qv {

// The jumble windows' word test: runs the picking rule on the current list for the secret
// word `Jumbleword`, without clues, and says whether every letter found a word. A secret word
// longer than the sheets can print is refused without picking.
bool checkJumbleWord();

// The answer the test shows: "Word accepted for Jumble" or "Insufficient common letters to
// complete", in the interface language.
QString jumbleTestAnswer(bool accepted);

// The code words sheet numbers A to Z only: whether the secret word and the words just picked
// for it have a code for every letter. Read after checkJumbleWord() has accepted the word.
bool codeWordsPrintable();

} // namespace qv
