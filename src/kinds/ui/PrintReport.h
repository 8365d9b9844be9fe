#pragma once

#include "kinds/PuzzleKinds.h"
#include "model/PrintJob.h"

class QPrinter;
class QWidget;

namespace qv {

// The print command: prints the job's sheets of the puzzle of `state` through the system
// print dialog, starting from the printer's default page setup. A cancelled dialog prints
// nothing.
void printPuzzleWithDialog(Globals& state, QWidget* window, const PrintJob& job,
                           PuzzleKindTable kinds = puzzleKindDescriptors());

// The same report on a printer set up beforehand (a print preview's, or the printer a preview
// prints to), laid out for its page and printing the range, copies and order it holds, with
// no dialog. What went wrong is said to the user as the print command says it.
void printPuzzleOn(Globals& state, QPrinter& printer, const PrintJob& job,
                   PuzzleKindTable kinds = puzzleKindDescriptors());

} // namespace qv
