// The Extra Puzzles menu: its command rows and handlers.
#include "mainwindow/ui/MainWindow1.h"

#include "text/App.h"
#include "text/Catalogue.h"
#include "text/Messages.h"
#include "dialogs/ui/PuzzleKindWindows.h"
#include "host/SaveStep.h"
#include "mainwindow/ui/BestLayoutRun.h"
#include "mainwindow/ui/CommandHooks.h"
#include "model/Globals.h"
#include "platform/Alerts.h"
#include "kinds/PuzzleKinds.h"

namespace qv {

using namespace commandhooks;

// Adds the kind rows from the descriptors first, then the fixed rows. Each row gives a name, a
// handler, an enabling rule and a readiness rule. The handlers and rules are closures over this
// window, so they see its state when they are called, not when the table is filled.
void MainWindow1::addPuzzlesCommands() {
    CommandTable& t = commandTable_;
    // Each item picks its kind for the chooser.
    for (const PuzzleKindDescriptor& d : puzzleKindDescriptors()) {
        // A descriptor with no menu item name gets no row from this loop.
        if (!d.menuItem)
            continue;
        // The closures run long after the loop has ended, so each keeps its own copy of the kind.
        // The enum needs its qv:: prefix because inside the class PuzzleKind names the handler
        // below.
        const qv::PuzzleKind kind = d.kind;
        t.addDefault({QLatin1String(d.menuItem), {}, [this, kind] { return PuzzleKind(kind); }, always(),
                      [kind] { return kindAvailable(kind); }});
    }
    // These rows leave the readiness rule empty, where the kind rows above ask kindAvailable.
    t.addDefault({"PuzzlesStandardCrossword", {}, [this] { return PuzzlesStandardCrossword(); }, always(), {}});
    t.addDefault({"Puzzleswordscramble", {}, [this] { return Puzzleswordscramble(); }, always(), {}});
    // One search at a time; like the regenerate orders, an empty list leaves it nothing to do.
    auto canSearch = [this] { return !bestLayoutRun_->running(); };
    t.addDefault({"PuzzlesBestLayout", {}, [this] { return PuzzlesBestLayout(false); }, canSearch, {}});
    t.addDefault({"PuzzlesBestLayoutLonger", {}, [this] { return PuzzlesBestLayout(true); }, canSearch, {}});
}

// The kind is stored and the shape put back to 0 before the window opens, so a shape left from an
// earlier choice is not carried into the new one.
bool MainWindow1::PuzzleKind(qv::PuzzleKind kind) {
    Globals& g = globals();
    g.Pworksheet = kind;
    g.Puzzleshape = 0;
    commandhooks::showMenuWnd(this);
    return true;
}

// Takes the same steps as PuzzleKind, but also sets wordlisttype to 1 and calls SetMenus once all
// three globals are in place and before the window opens.
bool MainWindow1::PuzzlesStandardCrossword() {
    Globals& g = globals();
    g.Pworksheet = qv::PuzzleKind::StandardCrossword;
    g.wordlisttype = 1;
    g.Puzzleshape = 0;
    SetMenus();
    commandhooks::showMenuWnd(this);
    return true;
}

bool MainWindow1::Puzzleswordscramble() { return PuzzleKind(qv::PuzzleKind::ClueWordScramble); }

// The search items are enabled by whether a run is going on, so a run that starts calls for a menu
// refresh. When start returns false nothing has changed and the menus are left alone; the command
// returns true either way.
bool MainWindow1::PuzzlesBestLayout(bool longer) {
    if (bestLayoutRun_->start(longer))
        scheduleMenuRefresh();
    return true;
}

void MainWindow1::showPrintOptions(qv::PuzzleKind worksheet) { openKindOptions(worksheet, this); }

} // namespace qv
