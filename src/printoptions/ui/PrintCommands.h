#pragma once

#include <functional>

class QWidget;

namespace qv {

class Globals;
class Parts;
class PuzzleDocument;
struct PrintJob;

// The handlers of the print options' commands, rows of the window's command table: File >
// Print and its tool open the crossword options sheet on `window`, Edit > Copy Crossword and
// Copy Solution the copy window (solution 0 the puzzle, 1 its solution), with the print
// options `options`.
namespace printCommands {
bool printPuzzle(PuzzleDocument& doc, QWidget* window, Parts& parts);
bool copyPicture(PrintJob& options, QWidget* window, Parts& parts, int solution);
// A picture of one sheet drawn for another program by `copy`: while it runs, `options` draw
// sheet `solution` (0 the puzzle; 1 its solution, copied as the copy window exports it) with
// the clue numbers at 10. The user's size comes back however it ends; the options stay on
// the sheet drawn.
void copySheetPicture(PrintJob& options, int solution, const std::function<void()>& copy);
// File > Print Preview: the sheets the current kind prints, in the print preview window. The
// crossword is made ready as File > Print makes it; another kind previews as last set up.
bool printPreview(Globals& g, QWidget* window, Parts& parts);
// When File > Print can be chosen.
bool canPrint(const PuzzleDocument& doc);
} // namespace printCommands

} // namespace qv
