#pragma once

#include "kinds/PuzzleReport.h"

#include <QString>

namespace benchmark {
class State;
}

namespace qv::bench {

// Types the words and clues of the printing test list into the crossword, in file order, each
// placed by the engine as it is typed, until `most` words are placed or the list ends.
void placeListWords(int most);

// The crossword's print settings of the print benches: title, instructions, two clue columns,
// frame, footer and the small answer sheet.
void crosswordPrintSettings();

// Prints the current puzzle to `file` once through `table`, so fonts and caches load outside
// the timed loop, and checks that the sheets hold the puzzle's body: drawn through `table`
// they carry more than the same report with no renderers (title, frame and footer only).
// When they do not, the bench is marked failed and false comes back.
bool printOnceWithBody(benchmark::State& state, const QString& file, PuzzleKindTable table = puzzleKindDescriptors());

// Whether this is a smoke run (QV_BENCH_SMOKE set, as the CI's run sets it): the benches that
// take minutes on their full-size inputs run small ones, only to show they still run to the end.
bool smokeRun();

} // namespace qv::bench
