#pragma once

namespace qv {

struct Renderers;

// Fills the slots of the standard and no-peeky crossword sheets: the two grids, the three
// answer-sheet styles, the clue lists in one or two columns and the word list block.
void installCrosswordRenderers(Renderers& t);

} // namespace qv
