#pragma once

#include <QChar>
#include <QString>

#include <optional>

namespace qv {

class Globals;

// The jumble windows' word test: runs the picking rule on the puzzle's list for the secret
// word `Jumbleword`, without clues, and says whether every letter found a word. A secret word
// longer than the sheets can print is refused without picking.
bool checkJumbleWord(Globals& g);

// The first list word (1 to `ftotalwords`) that passes the word test as the secret word and,
// for the code words, leaves no character without a code; none when no list word does. Tries
// each word in turn as `Jumbleword`, so the caller sets the secret word it chooses.
std::optional<int> firstWorkingSecretWord(Globals& g, bool codeWords);

// The answer the test shows: "Word accepted for Jumble" or "Insufficient common letters to
// complete", in the interface language.
QString jumbleTestAnswer(bool accepted);

// A character of the secret word or of a word picked for it that the code words sheet cannot
// give a code number, and the word that holds it.
struct UncodableCharacter {
    QString word;
    QChar character;
};
// The first such character (secret word first, then the picked words); none when every
// character is a letter. Read after checkJumbleWord has picked the words.
std::optional<UncodableCharacter> codeWordsUncodable(const Globals& g);
// The alert text that names the word and the character.
QString uncodableExplanation(const UncodableCharacter& u);

} // namespace qv
