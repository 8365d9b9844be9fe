#pragma once

#include <QChar>
#include <QString>

#include <optional>

namespace qv {

// The longest secret word the jumble and code-word sheets print: their tables of printed
// entries hold 25.
constexpr int kMaxJumbleLetters = 25;

// The first character of `word` the code words sheet cannot give a code number: any character
// that is not a letter (digits, blanks, punctuation, a separate accent mark); none when every
// character is a letter, of whatever alphabet.
std::optional<QChar> firstUncodableCharacter(const QString& word);

} // namespace qv
