#pragma once

#include "report/Renderers.h"

namespace qv {

// Sets the sheet and answer pairs of the crossword variants: the communicative crossword's
// sheets (its answers are the crossword's) and the clue-less crossword's code cracker sheets.
void installVariantRenderers(Renderers& table);

// The communicative crossword's puzzle sheets drawn with `grid` (the program's is
// DrawCrosswordCom), by `Communicative`: each grid part followed by its writing lines, and for
// both halves the down-answer half on a second sheet with its own title and instructions.
using CommunicativeGrid = std::function<void(Page&, PrintSurface&, int x, int part)>;
KindRenderers::Body communicativeSheets(CommunicativeGrid grid);

} // namespace qv
