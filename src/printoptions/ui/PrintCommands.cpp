#include "printoptions/ui/PrintCommands.h"

#include "host/Parts.h"
#include "kinds/PuzzleReport.h"
#include "kinds/ui/PrintPreview.h"
#include "model/Globals.h"
#include "printoptions/PrintOptions.h"

namespace qv::printCommands {

bool printPuzzle(PuzzleDocument& doc, QWidget* window, Parts& parts) {
    // The options sheet hangs on the window and returns once it has closed.
    if (startCrosswordPrint(doc, parts))
        parts.showPrintWnd(window);
    return true;
}

bool copyPicture(PrintJob& options, QWidget* window, Parts& parts, int solution) {
    copySheetPicture(options, solution, [&] { parts.showPrintClipWnd(window); });
    return true;
}

void copySheetPicture(PrintJob& options, int solution, const std::function<void()>& copy) {
    // The picture's clue numbers are drawn at 10; the user's size comes back however the
    // copy ends.
    struct KeepNumberSize {
        PrintJob& options;
        int kept = options.numbersize;
        ~KeepNumberSize() { options.numbersize = kept; }
    } keep{options};
    options.numbersize = 10;
    options.solution = solution;
    if (solution == 1)
        options.exporttype = 1;
    copy();
}

bool printPreview(Globals& g, QWidget* window, Parts& parts) {
    const bool crossword = g.worksheet == PuzzleKind::StandardCrossword || g.worksheet == PuzzleKind::None;
    if (crossword && !startCrosswordPrint(g, parts))
        return true;
    // The sheets as an options window's OK prints them: the puzzle first, drawn for print.
    g.solution = 0;
    g.preview = 0;
    showPrintPreview(g, window, currentPrintJob(g));
    return true;
}

bool canPrint(const PuzzleDocument& doc) { return doc.prego; }

} // namespace qv::printCommands
