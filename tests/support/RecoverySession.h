#pragma once

namespace qv::test {

// The widget test program, started with this option, a folder, a puzzle file and a seed,
// opens the real main window on the file and edits the puzzle step after step (words typed,
// clues edited, Regenerate in every order, words removed), keeping its recovery copies in the
// folder. After each step, once the copy holds it, it prints the step's number and the word
// list with its clues, until it is killed.
inline constexpr char kRecoverySessionOption[] = "--recovery-session";

int recoverySessionMain(const char* folder, const char* puzzleFile, const char* seed);

} // namespace qv::test
