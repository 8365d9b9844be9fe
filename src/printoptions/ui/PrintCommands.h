#pragma once

class QWidget;

namespace qv {

class Parts;

// The handlers of the print options' commands, rows of the window's command table: File >
// Print and its tool open the crossword options sheet on `window`, Edit > Copy Crossword and
// Copy Solution the copy window (solution 0 the puzzle, 1 its solution).
namespace printCommands {
bool printCrossword(QWidget* window, Parts& parts);
bool copyPicture(QWidget* window, Parts& parts, int solution);
// When File > Print can be chosen.
bool canPrint();
} // namespace printCommands

} // namespace qv
