#include "printoptions/ui/PrintCommands.h"

#include "host/Parts.h"
#include "kinds/PuzzleReport.h"
#include "kinds/ui/PrintPreview.h"
#include "model/Globals.h"
#include "printoptions/PrintOptions.h"

namespace qv::printCommands {

bool printPuzzle(QWidget* window, Parts& parts) {
    // The options sheet hangs on the window and returns once it has closed.
    if (startCrosswordPrint(parts))
        parts.showPrintWnd(window);
    return true;
}

bool copyPicture(QWidget* window, Parts& parts, int solution) {
    Globals& g = globals();
    // The picture's clue numbers are drawn at 10; the user's size comes back however the
    // copy window ends.
    struct KeepNumberSize {
        int kept = globals().numbersize;
        ~KeepNumberSize() { globals().numbersize = kept; }
    } keep;
    g.numbersize = 10;
    g.solution = solution;
    if (solution == 1)
        g.exporttype = 1;
    parts.showPrintClipWnd(window);
    return true;
}

bool printPreview(QWidget* window, Parts& parts) {
    Globals& g = globals();
    const bool crossword = g.worksheet == PuzzleKind::StandardCrossword || g.worksheet == PuzzleKind::None;
    if (crossword && !startCrosswordPrint(parts))
        return true;
    // The sheets as an options window's OK prints them: the puzzle first, drawn for print.
    g.solution = 0;
    g.preview = 0;
    showPrintPreview(window, currentPrintJob());
    return true;
}

bool canPrint() { return globals().prego; }

} // namespace qv::printCommands
