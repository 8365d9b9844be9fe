#pragma once

#include "shell/CommandLine.h"

#include <cstdio>

namespace qv {

class Globals;

// Prints or exports what a batch command line asks for, with no window: the files are read
// as the window reads them, laid out by the same engine, set up as the kind's options window
// sets them up on OK and printed by the same report into PDF files. Every alert the window
// would show is written to `errors`; a file that would not print in the window writes nothing
// and makes the status non-zero. With `progress`, a line on it tells which file is printing.
// Needs the application object (a QGuiApplication) and no display.
int runBatch(const CommandLine& line, std::FILE* errors, std::FILE* progress = nullptr);

// What the options window of the line's kind does between opening on the crossword's words
// (Use Current) and starting the report on OK, with the settings the window opens with and the
// word directions and find-a-word grid the line chose. False, after the alert, when there is
// nothing to print.
bool setUpPrintedKind(Globals& g, const CommandLine& line);

} // namespace qv
