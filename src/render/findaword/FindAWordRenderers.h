#pragma once

namespace qv {

struct Renderers;

// Fills the slots of the find-a-word, clue find-a-word and circle find-a-word sheets: their
// grids and answer grids, the rings of the circle, the word lists and the numbered clues.
void installFindAWordRenderers(Renderers& t);

} // namespace qv
