#pragma once

namespace qv {

struct Renderers;

// Sets the sheet and answer pairs of the word games: word, clue and cartoon jumble, word match,
// code words and word definitions.
void installGameRenderers(Renderers& t);

} // namespace qv
