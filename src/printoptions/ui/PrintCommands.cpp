#include "printoptions/ui/PrintCommands.h"

#include "text/App.h"
#include "text/Messages.h"
#include "host/CommandTable.h"
#include "host/Window.h"
#include "host/ui/Subsystems.h"
#include "model/Globals.h"
#include "printoptions/ui/CrosswordOptionsWnd.h"
#include "printoptions/ui/PrintClipWnd.h"

#include <QWidget>

namespace qv {

namespace {

// The window the sheets hang on: the window interface's own widget.
QWidget* sheetParent(Window& window) { return dynamic_cast<QWidget*>(&window); }

// The commands run the entry points, so whatever fills them is what they open.

void printCrossword(Window& window) {
    Globals& g = globals();
    if (g.totalwords <= 0) {
        MessageOkCancel(App::kPrintErrorMsg(), App::kPrintErrorMsg1(), QString());
        return;
    }
    g.worksheet = PuzzleKind::StandardCrossword;
    if (g.loadpuzzle == 0) {
        if (subsystems().report.Instruct)
            subsystems().report.Instruct();
    } else if (g.instructionsKind != PuzzleKind::StandardCrossword) {
        // A puzzle read from a file prints its own title and instructions, not those another
        // kind printed from it since.
        g.Puzzletitle = g.savepuzzletitle;
        g.instructions = g.saveinstructions;
        g.instructionsKind = PuzzleKind::StandardCrossword;
    }
    subsystems().printOptions.showPrintWnd(sheetParent(window));
}

void copyPicture(Window& window, int solution) {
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
    subsystems().printOptions.showPrintClipWnd(sheetParent(window));
}

void addPrintCommands(Window& window) {
    CommandTable& t = window.commands();
    t.add({"FilePrint", "printtool",
           [&window] {
               printCrossword(window);
               return true;
           },
           [] { return globals().prego; }, {}});
    t.add({"EditCopyCrossword", {},
           [&window] {
               copyPicture(window, 0);
               return true;
           },
           {}, {}});
    t.add({"EditCopySolution", {},
           [&window] {
               copyPicture(window, 1);
               return true;
           },
           {}, {}});
}

} // namespace

void installPrintOptions(Subsystems& s) {
    // The option sheets hang on the window and return once they have closed.
    s.printOptions.showPrintWnd = [](QWidget* window) { PrintWnd::showModal(window); };
    s.printOptions.showPrintClipWnd = [](QWidget* window) { PrintClipWnd::showModal(window); };
    s.addCommands.push_back(addPrintCommands);
}

} // namespace qv
