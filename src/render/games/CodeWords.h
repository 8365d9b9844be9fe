#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

#include <optional>

namespace qv {

class Page;
class PrintSurface;

// The code words sheets. The puzzle sheet draws a new letter-to-number code into `solet`
// (A..Z to a random order of 1..26), picks a word of the list for every letter of the secret
// word and prints each picked word as numbered blanks, their clues, and the secret word as
// numbered boxes; its answer sheet, drawn after it in the same job, fills the letters in from
// the same code and words and adds the table of the whole code.
void DrawCodeWords(Page& page, PrintSurface& g);
void DrawCodeWordsSol(Page& page, PrintSurface& g);

// Draws a new code: a random order of 1..26 + the number of `extraLetters` into `solet`(1..26)
// and, for the letters beyond A..Z, `codeExtraNumbers`; entry 0 of `solet` stays 0.
void drawCodeWordsCode(const QString& extraLetters = QString());

// The letters of `words` beyond A..Z (accented letters, other alphabets' letters), upper case,
// each once, in order of first appearance. Digits, blanks and marks are not letters.
QString lettersBeyondAToZ(const QStringList& words);

// The code number of a letter (upper-cased: A..Z, the "@" before them, which reads entry 0,
// or a letter beyond A..Z the last code was drawn for); nothing for any other character.
std::optional<int> codeNumberOf(QChar letter);

} // namespace qv
