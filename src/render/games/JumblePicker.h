#pragma once

#include <QChar>
#include <QString>

#include <optional>

namespace qv {

// The longest secret word the jumble and code-word sheets print: their tables of printed
// entries hold 25.
constexpr int kMaxJumbleLetters = 25;

// Hides each letter of the secret word `Jumbleword` in another word of the game's list
// (`flist`(1..`ftotalwords`)): for letter j in turn it takes the first list word, from index
// k (the entries made so far) on, that is not the secret word, holds the letter (its first
// occurrence at position p) and is not already an entry with the same position. Entry k gets
// the word in `Jword`, the position in `jpos` and, when `withClues`, the word's clue (or "No
// clue available") in `jclues`. Letter case is ignored throughout. A letter no word carries
// gets no entry. Entries 1..n are emptied first. Returns the number of entries made; the pick
// is complete when it equals the secret word's length.
int pickJumbleEntries(bool withClues);

// The picker the sheets call before they draw: entries with their clues.
void Jumble();

// The first character of `word` the code words sheet cannot give a code number: any character
// that is not a letter (digits, blanks, punctuation, a separate accent mark); none when every
// character is a letter, of whatever alphabet.
std::optional<QChar> firstUncodableCharacter(const QString& word);

} // namespace qv
