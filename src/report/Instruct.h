#pragma once

namespace qv {

// Gives the current puzzle kind its default sheet title (fixed English) and instructions (in
// the print language) in the shared state; for the standard crossword also its own saved
// copies. A word-list style the kind has no instructions for leaves the instructions as they
// were.
void Instruct();

} // namespace qv
