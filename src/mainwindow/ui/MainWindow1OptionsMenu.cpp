// The Options menu's rows the window keeps (Enter Clues comes with the word lists) and their
// handlers.
#include "mainwindow/ui/MainWindow1.h"

#include "text/App.h"
#include "text/Catalogue.h"
#include "text/Messages.h"
#include "host/SaveStep.h"
#include "mainwindow/ui/CommandHooks.h"
#include "model/Globals.h"
#include "platform/Alerts.h"
#include "gridview/ui/GridCanvas.h"
#include "platform/WaitCursor.h"

#include <QLineEdit>

namespace qv {

using namespace commandhooks;

// Registers the Options commands and carries them out, mostly by opening a window or calling one
// step elsewhere. Removing a shape is the exception: it clears the grid and mask here and has the
// words laid out again. Except for OptionsAddGraphics, the handlers return false whether or not
// they did anything.
void MainWindow1::addOptionsCommands() {
    CommandTable& t = commandTable_;
    t.addDefault({"OptionsAutoCreate", {}, [this] { return OptionsAutoCreate(); }, always(), {}});
    t.addDefault({"OptionsCreateWordlist", {}, [this] { return OptionsCreateWordlist(); }, always(), {}});
    t.addDefault({"OptionsEditWordlist", {}, [this] { return OptionsEditWordlist(); }, always(), {}});
    t.addDefault({"OptionsClearUnusedlist", {}, [this] { return OptionsClearUnusedlist(); }, always(), {}});
    t.addDefault({"OptionsAddGraphics", "graphictool", [this] { return OptionsAddGraphics(); }, always(), {}});
    // Read at each query, so the row follows nographicselected_ as it changes.
    t.addDefault({"OptionsRemoveGraphic", {}, [this] { return OptionsRemoveGraphic(); }, [this] { return nographicselected_; },
           {}});
    t.addDefault({"OptionsAddShape", {}, [this] { return OptionsAddShape(); }, always(), {}});
    t.addDefault({"OptionsRemoveShape", {}, [this] { return OptionsRemoveShape(); }, always(), {}});
}

bool MainWindow1::OptionsAutoCreate() {
    commandhooks::showAutoWnd(this);
    return false;
}

bool MainWindow1::OptionsCreateWordlist() {
    // Creating a list goes through the save step first; OptionsEditWordlist opens the same window
    // without it.
    if (goesOn(runSaveStep(*this, SaveGuard::ChangesOnly)))
        commandhooks::showCreateWnd(this);
    return false;
}

bool MainWindow1::OptionsEditWordlist() {
    commandhooks::showCreateWnd(this);
    return false;
}

bool MainWindow1::OptionsClearUnusedlist() {
    globals().deleteunused();
    efHelp_->setFocus();
    return false;
}

bool MainWindow1::OptionsAddGraphics() {
    Loadgraphic();
    return true;
}

bool MainWindow1::OptionsRemoveGraphic() {
    removegraphic();
    return false;
}

bool MainWindow1::OptionsAddShape() {
    MessageOkCancel(App::kAddShapeMsg(), App::kAddShapeMsg1(), QString());
    commandhooks::showShapeWnd(this);
    return false;
}

bool MainWindow1::OptionsRemoveShape() {
    Globals& g = globals();
    // Without words or an applied shape nothing is touched, not even the grid.
    if (!(g.wcnt > 0 && g.applyshape == 1))
        return false;
    g.applyshape = 0;
    // Both bounds are inclusive: 21 rows by 26 columns, 546 cells, whatever size the puzzle has.
    for (int row = 0; row <= 20; ++row)
        for (int column = 0; column <= 25; ++column)
            g.grid(column, row) = 0;
    g.clearShapeMask();
    WaitCursor wait;
    // Set before resetwords2, which runs with the shape flag, grid and mask already cleared.
    g.regen = 1;
    g.resetwords2();
    // Taken after resetwords2, so both follow the count it leaves: with 12 words, relnum and pick
    // become 12.
    g.relnum = g.totalwords;
    g.pick = g.totalwords;
    puzzleGrid_->repaintNow();
    return false;
}

} // namespace qv
