// The main window's side of the puzzle's edit history: the edits recorded as steps, Edit >
// Undo and Edit > Redo, and the windows shown afresh from the state they reach.
#include "mainwindow/ui/MainWindow.h"

#include "dialogs/ui/GridLock.h"
#include "dialogs/ui/ShapeWnd.h"
#include "documents/ui/DocumentCommands.h"
#include "documents/ui/RecoveryKeeper.h"
#include "mainwindow/ui/BestLayoutRun.h"
#include "model/BackgroundPicture.h"
#include "model/Globals.h"
#include "model/Selection.h"

#include <QLineEdit>
#include <QListWidget>

#include <cstring>

namespace qv {

void MainWindow::recordEdit(const char* caption, EditStep step) {
    // Any other step leaves behind the layout the Best Layout strip speaks of.
    if (edits_.record(caption, step) && bestLayoutRun_ && std::strcmp(caption, "kPuzzlesBestLayout") != 0)
        bestLayoutRun_->forgetStatus();
    showUnsavedMark();
    scheduleMenuRefresh();
}

void MainWindow::startEditHistory(bool saved) {
    // A new or freshly opened puzzle stands where its file does: undoing back to it leaves
    // nothing to save. A recovered copy holds changes its file lacks, so undoing back to it
    // must still leave them to save.
    edits_.start(saved);
    if (bestLayoutRun_)
        bestLayoutRun_->forgetStatus();
    showUnsavedMark();
    scheduleMenuRefresh();
}

void MainWindow::markDocumentSaved() {
    edits_.markSaved();
    // The file holds the changes now: their recovery copy goes at once, not at the keeper's
    // next look, so a program killed right after a save leaves nothing to offer.
    if (RecoveryKeeper* keeper = documents_ ? documents_->recovery() : nullptr)
        keeper->edited(false);
    showUnsavedMark();
    scheduleMenuRefresh();
}

bool MainWindow::EditUndo() {
    stepThroughHistory(false);
    return true;
}

bool MainWindow::EditRedo() {
    stepThroughHistory(true);
    return true;
}

void MainWindow::stepThroughHistory(bool forward) {
    // A running Best Layout search takes its layout when it ends: the puzzle stays put till then.
    if (bestLayoutRun_->running())
        return;
    // A word waiting for its click ends its wait first, as Save and Open end it: the step
    // taken back is the last one the puzzle made.
    if (state_.waitingword.armed || state_.manualmode == 1)
        endWaitingPlacement();
    if (forward ? edits_.redo() : edits_.undo()) {
        bestLayoutRun_->forgetStatus();
        showDocumentState();
    }
    scheduleMenuRefresh();
}

void MainWindow::showDocumentState() {
    Globals& g = state_;
    clearPlacedRows();
    for (int k = 1; k <= g.totalwords; ++k)
        appendPlacedRow(g.list(k));
    clearUnusedRows();
    for (int k = 1; k <= g.ucnt; ++k)
        appendUnusedRow(g.ulist(k));
    setTabCaptions();
    sizeEF_->setText(QString::number(g.xzone) + QStringLiteral(" x ") + QString::number(g.yzone));
    resetgrid();
    if (g.newbmp == 1) {
        setPictureInGrid(true);
        SetGraphicLocation();
    } else {
        setPictureInGrid(false);
    }
    settleGridFrames(g);
    setPuzzleToExport(g.totalwords > 0);
    setWordsToExport(g.wcnt > 0);
    noteSelection(g, SelectionEvent::NewestPlacedShown);
    if (g.totalwords > 0) {
        selectLastPlacedRow();
    } else {
        placedList_->clearSelection();
        showCurrentClue(QString());
    }
    showUnsavedMark();
    redrawGrid();
    repaintWindow();
    // The shape editor stands beside the window and draws the mask the step has put back.
    if (ShapeWnd* shapeEditor = ShapeWnd::instance())
        shapeEditor->ShapeGrid()->update();
}

} // namespace qv
