#pragma once

#include <QString>

namespace qv {

class Globals;
class Page;
class PrintSurface;

// The clue word scramble sheets. Both put the list into the letter case and scramble every
// word afresh. The puzzle sheet numbers the scrambled words, each with a row of blanks (hint
// letters pre-printed by `hints`), then the clues when any word has one; the answer sheet
// writes every answer letter into its blank. No command prints them.
void DrawWordScramble(Page& page, PrintSurface& g, const Globals& gl, int x);
void DrawWordScrambleSol(Page& page, PrintSurface& g, const Globals& gl);

// The hint letter of blank k (from 1) of `answer` by the hint mode: 1 the first letter only,
// 2 the vowels A, E, I, O, U, 3 every other character; empty for none.
QString scrambleHintLetter(const QString& answer, int k, int hints);

} // namespace qv
