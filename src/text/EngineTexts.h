#pragma once

#include "text/FixedText.h"

#include <QString>

namespace qv::engine {

// The alert texts of the placement engine: fixed texts, not catalogue entries.
inline QString puzzleErrorTitle() { return fixedText("Puzzle Error"); }
// The explanation of a placement failure, ending in the code that names the routine
// ("(5)", "(QV Code 3)" ...), written straight after the full stop.
inline QString puzzleErrorText(const char* code) {
    return fixedText("There has been a problem trying to place the words in the puzzle. "
                     "Try clicking the REGENERATE button.") +
           QLatin1String(code);
}

} // namespace qv::engine
