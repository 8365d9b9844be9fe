#pragma once

#include <QChar>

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

// Draws a new code into `solet`(1..26), a random order of 1..26; entry 0 stays 0.
void drawCodeWordsCode();

// The code number of a letter (upper-cased, A..Z, or the "@" before them, which reads entry 0);
// nothing for a character outside them.
std::optional<int> codeNumberOf(QChar letter);

} // namespace qv
