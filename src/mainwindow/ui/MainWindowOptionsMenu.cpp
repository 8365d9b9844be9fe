// The Options menu's handlers the window keeps (Enter Clues is the word lists').
#include "mainwindow/ui/MainWindow.h"

#include "text/App.h"
#include "text/Catalogue.h"
#include "text/Messages.h"
#include "host/SaveStep.h"
#include "host/Parts.h"
#include "model/Globals.h"
#include "model/GridShape.h"
#include "model/Selection.h"
#include "platform/Alerts.h"
#include "gridview/ui/GridCanvas.h"
#include "platform/WaitCursor.h"

#include <QLineEdit>

namespace qv {

bool MainWindow::OptionsAutoCreate() {
    parts_.showAutoWnd(this, *this, *this);
    return false;
}

bool MainWindow::OptionsCreateWordlist() {
    if (goesOn(runSaveStep(state_, *this, *this, SaveGuard::ChangesOnly)))
        parts_.showCreateWnd(this, *this, WordListEditorMode::Create);
    return false;
}

// The menu's Edit Wordlist opens the editor as Create Wordlist does, only without the save
// step: its Add and Change wait for OK, unlike the Edit tool's.
bool MainWindow::OptionsEditWordlist() {
    parts_.showCreateWnd(this, *this, WordListEditorMode::Create);
    return false;
}

bool MainWindow::OptionsClearUnusedlist() {
    state_.deleteunused();
    efHelp_->setFocus();
    recordEdit("kStepClearUnused", EditStep::Change);
    return false;
}

bool MainWindow::OptionsAddGraphics() {
    Loadgraphic();
    return true;
}

bool MainWindow::OptionsRemoveGraphic() {
    removegraphic();
    return false;
}

bool MainWindow::OptionsAddShape() {
    MessageOkCancel(App::kAddShapeMsg(), App::kAddShapeMsg1(), QString());
    parts_.showShapeWnd(this, *this, *this);
    return false;
}

bool MainWindow::OptionsRemoveShape() {
    Globals& g = state_;
    if (!(g.wcnt > 0 && g.applyshape == 1))
        return false;
    takeShapeOff(g);
    g.clearShapeMask();
    WaitCursor wait;
    relayOutWords(g);
    puzzleGrid_->repaintNow();
    recordEdit("kStepRemoveShape", EditStep::Layout);
    return false;
}

} // namespace qv
