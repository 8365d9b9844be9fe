#pragma once

namespace qv {

struct Renderers;

// Sets the sheet and answer pairs of the find-a-word, clue find-a-word and circle find-a-word,
// and the lists the report body draws under the first two: the word list and the numbered clues.
void installFindAWordRenderers(Renderers& t);

} // namespace qv
