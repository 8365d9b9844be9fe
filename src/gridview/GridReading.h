#pragma once

#include "model/Globals.h"

#include <QString>

namespace qv {


// What the grid view tells a teacher who does not see it, read from the puzzle without
// changing it: each square's letter, its clue number and the words through it, the selected
// word and the word waiting to be placed by hand. The texts are in the interface language.

// The clue number the printed sheet gives each square, 0 where none: numbers run in reading
// order over the squares where a word starts, as Globals::cluenum numbers them.
CellArray<int> clueNumbers(const Globals& g);

// A square read out: its letter, or "empty".
QString squareName(const Globals& g, int column, int row);
// Where the square is and the words through it ("1 Across, letter 3 of 6, row 4 column 7"),
// and the waiting word when it would start there. `numbers` comes from clueNumbers.
QString squareDescription(const Globals& g, const CellArray<int>& numbers, int column, int row);
// The word the grid is about: the word waiting to be placed by hand and its direction, else
// the selected placed word with its clue number and direction; empty when there is neither.
QString currentWordText(const Globals& g, const CellArray<int>& numbers);

// Whether a word waits for its square, placed from the keyboard or with a click.
bool wordWaits(const Globals& g);

} // namespace qv
