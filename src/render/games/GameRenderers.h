#pragma once

namespace qv {

struct Renderers;

// Fills the slots of the word games: word, clue and cartoon jumble, word match, code words and
// word definitions, each puzzle sheet with its answer sheet.
void installGameRenderers(Renderers& t);

} // namespace qv
