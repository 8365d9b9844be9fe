#pragma once

#include "model/BestLayout.h"

namespace qv {

class PuzzleDocument;

// The puzzle's grid, its shape and its word list as a layout search needs them.
LayoutProblem layoutProblemOf(const PuzzleDocument& g);

// Puts a layout in place of the puzzle's in one step: the words placed in the plan's order,
// each with its own clue, the rest on the unused list, the lists brought up to date and the
// puzzle marked changed. The word list keeps its order. Every placement is judged by the fit
// rules again: a plan they refuse is not taken, the list is laid out in its own order
// instead and the answer is false. A plan that does not account for every word of the list
// exactly once changes nothing and is refused too.
bool applyLayout(PuzzleDocument& g, const LayoutPlan& plan);

} // namespace qv
