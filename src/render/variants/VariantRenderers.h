#pragma once

namespace qv {

struct Renderers;

// Fills the renderer slots of the crossword variants: the communicative crossword's sheets
// and the clue-less crossword's code cracker sheets.
void installVariantRenderers(Renderers& table);

} // namespace qv
