#pragma once

#include "kinds/PuzzleKinds.h"
#include "model/PrintJob.h"

#include <vector>

class QPrinter;
class QWidget;

namespace qv {

// The job's sheets of the puzzle of `state` as a print preview shows them: each drawing is a run of
// the print report itself on the preview's printer, laid out for its page. What a print
// draws at random (a code, the order of a jumble's letters) is drawn once and given again to
// every later drawing, so that a change of paper, and the print made from the preview, show
// the sheets the preview showed first.
class SheetPreview {
public:
    SheetPreview(Globals& state, const PrintJob& job, PuzzleKindTable kinds = puzzleKindDescriptors());
    // Draws every sheet on `printer`, or prints them when it is a real printer.
    void paint(QPrinter& printer);

private:
    Globals& state_;
    PrintJob job_;
    PuzzleKindTable kinds_;
    std::vector<double> drawn_;
};

// File > Print Preview: the job's sheets of the puzzle of `state`, puzzle and answer sheet, in Qt's print
// preview window over `window`, from the printer's default page setup. The window pages
// through them, zooms, changes paper and orientation and prints. Runs through the print
// platform's dialog runner.
void showPrintPreview(Globals& state, QWidget* window, const PrintJob& job,
                      PuzzleKindTable kinds = puzzleKindDescriptors());

} // namespace qv
