#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

#include <optional>

namespace qv {

class Globals;
class Page;
class PrintSurface;
struct PrintHandoff;

// The code words sheets. The print preparation draws the job's letter-to-number code into the
// page's handoff (A..Z to a random order of 1..26, see drawCodeWordsCode) and picks a word of
// the list for every letter of the secret word. The puzzle sheet prints each picked word as
// numbered blanks, their clues, and the secret word as numbered boxes; its answer sheet, drawn
// after it in the same job, fills the letters in from the same code and words and adds the
// table of the whole code.
void DrawCodeWords(Page& page, PrintSurface& g, const Globals& gl);
void DrawCodeWordsSol(Page& page, PrintSurface& g, const Globals& gl);

// Draws a new code into `codes`: a random order of 1..26 + the number of `extraLetters` into
// `code`(1..26) and, for the letters beyond A..Z, `codeExtraNumbers`; entry 0 of `code` stays 0.
void drawCodeWordsCode(PrintHandoff& codes, const QString& extraLetters = QString());

// The secret word and the words picked to carry its letters.
QStringList pickedCodeWords(const Globals& gl);

// The letters of `words` beyond A..Z (accented letters, other alphabets' letters), upper case,
// each once, in order of first appearance. Digits, blanks and marks are not letters.
QString lettersBeyondAToZ(const QStringList& words);

// The code number of a letter in the code of `codes` (upper-cased: A..Z, the "@" before them,
// which reads entry 0, or a letter beyond A..Z the code was drawn for); nothing for any other
// character.
std::optional<int> codeNumberOf(const PrintHandoff& codes, QChar letter);

} // namespace qv
