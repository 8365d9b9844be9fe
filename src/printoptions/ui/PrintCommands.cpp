#include "printoptions/ui/PrintCommands.h"

#include "text/App.h"
#include "text/Messages.h"
#include "host/CommandTable.h"
#include "host/Window.h"
#include "host/PartCalls.h"
#include "model/Globals.h"
#include "printoptions/PrintOptions.h"
#include "printoptions/ui/CrosswordOptionsWnd.h"
#include "printoptions/ui/PrintClipWnd.h"
#include "kinds/Instruct.h"

#include <QWidget>

namespace qv {

namespace {

// The window the sheets hang on: the window interface's own widget.
QWidget* sheetParent(Window& window) { return dynamic_cast<QWidget*>(&window); }

void printCrossword(Window& window) {
    if (!startCrosswordPrint())
        return;
    // The options sheet hangs on the window and returns once it has closed.
    callPart("showPrintWnd", [&window] { PrintWnd::showModal(sheetParent(window)); });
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
    callPart("showPrintClipWnd", [&window] { PrintClipWnd::showModal(sheetParent(window)); });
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

void installPrintOptions(PartCommands& commands) { commands.push_back(addPrintCommands); }

} // namespace qv
