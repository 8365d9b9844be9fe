// The Extra Puzzles menu's handlers.
#include "mainwindow/ui/MainWindow.h"

#include "text/App.h"
#include "text/Catalogue.h"
#include "text/Messages.h"
#include "dialogs/ui/PuzzleKindWindows.h"
#include "host/SaveStep.h"
#include "mainwindow/ui/BestLayoutRun.h"
#include "host/Parts.h"
#include "model/Globals.h"
#include "model/KindChoice.h"
#include "platform/Alerts.h"
#include "kinds/PuzzleKinds.h"

namespace qv {

// The parameter type is written qv::PuzzleKind because this method's own name hides the enum
// inside the class. The kind goes into the state, with any shape dropped, before the chooser
// opens.
bool MainWindow::PuzzleKind(qv::PuzzleKind kind) {
    pickKind(state_, kind, ShapeOnPick::Dropped);
    parts_.showMenuWnd(this, *this, *this);
    return true;
}

// Returns through its own routine instead of pickKind, and brings the menus up to date before the
// chooser opens.
bool MainWindow::PuzzlesStandardCrossword() {
    backToStandardCrossword(state_, StandardCrosswordReturn::Picked);
    SetMenus();
    parts_.showMenuWnd(this, *this, *this);
    return true;
}

bool MainWindow::Puzzleswordscramble() { return PuzzleKind(qv::PuzzleKind::ClueWordScramble); }

bool MainWindow::PuzzlesBestLayout(bool longer) {
    // The menu refresh is scheduled only when start reports true; the command itself returns true
    // either way.
    if (bestLayoutRun_->start(longer))
        scheduleMenuRefresh();
    return true;
}

} // namespace qv
