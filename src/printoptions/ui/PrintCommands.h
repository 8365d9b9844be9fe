#pragma once

class QWidget;

namespace qv {

class Parts;

// The handlers of the print options' commands, rows of the window's command table: File >
// Print and its tool open the crossword options sheet on `window`, Edit > Copy Crossword and
// Copy Solution the copy window (solution 0 the puzzle, 1 its solution).
namespace printCommands {
bool printPuzzle(QWidget* window, Parts& parts);
bool copyPicture(QWidget* window, Parts& parts, int solution);
// File > Print Preview: the sheets the current kind prints, in the print preview window. The
// crossword is made ready as File > Print makes it; another kind previews as last set up.
bool printPreview(QWidget* window, Parts& parts);
// When File > Print can be chosen.
bool canPrint();
} // namespace printCommands

} // namespace qv
