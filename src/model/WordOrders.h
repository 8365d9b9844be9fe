#pragma once

#include <QString>

namespace qv {

class PuzzleDocument;

// The orders the regenerate commands put the word list in before they rebuild the crossword.
// Each reorders the word list (every word keeps its clue) and does nothing else: the grid,
// the placed words, the cursor and the flags stay as they are, so an order can be taken
// without a rebuild. The rebuilding routines (Globals::wordlength, wordalpha, wordrandom)
// call them and then rebuild. An empty list is left alone.

// 1 longest first, 2 shortest first (empty entries removed); any other code keeps the order.
void sortWordsByLength(PuzzleDocument& g, int code);
// 1 A-Z (empty entries removed), 2 Z-A, without regard to letter case; any other code keeps
// the order.
void sortWordsAlphabetically(PuzzleDocument& g, int code, const QString& printLanguage);
// A random order drawn from the program's random source (`ranlist` keeps the draw); the
// second data set's tables are cleared on the way.
void shuffleWords(PuzzleDocument& g);
// The found words' random order: a draw as shuffleWords makes it (`ranlist` keeps it), then
// each entry j, from the first, exchanged with the entry the draw gives it, its clue along;
// the second data set stays as it is.
void exchangeWordsAtRandom(PuzzleDocument& g);

} // namespace qv
