#pragma once

namespace qv {

// Gives the current puzzle kind its default sheet title (fixed English) and instructions (in
// the print language) in the shared state; for the standard crossword also its own saved
// copies. A word-list style the kind has no instructions for leaves the instructions as they
// were when they are the kind's own, and gives the kind's first style's text when they were
// another kind's.
void Instruct();

} // namespace qv
