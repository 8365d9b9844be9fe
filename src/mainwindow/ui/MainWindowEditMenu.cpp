// The Edit menu's handlers the window keeps (Copy Crossword, Copy Solution and Copy Clues are
// the print options' and the word lists'), and the word steps its tools share.
#include "mainwindow/ui/MainWindow.h"

#include "text/App.h"
#include "text/Catalogue.h"
#include "text/Messages.h"
#include "host/SaveStep.h"
#include "host/Parts.h"
#include "model/Globals.h"
#include "printoptions/ui/PrintCommands.h"
#include "model/RemoveRelocate.h"
#include "platform/Alerts.h"
#include "gridview/ui/GridCanvas.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>

namespace qv {

// For a focused line edit, focusedFieldTakes has already selected the text and still returned
// false, so all that is left here is to report the command as handled.
bool MainWindow::EditSelectAll() { return true; }

bool MainWindow::EditCopytoClipboard() {
    printCommands::copySheetPicture(state_, 0, [this] { PrintClipboard(); });
    return true;
}

bool MainWindow::EditSize() {
    parts_.showSetSizeWnd(this, *this);
    return true;
}

bool MainWindow::RegeneratePuzzleRandomOrder() {
    regenerate("RegeneratePuzzleRandomOrder", 0, [this] { state_.wordrandom(); });
    return true;
}

bool MainWindow::RegeneratePuzzleAlphabeticalOrder() { return AlphabeticalOrderAZ(); }

// Both alphabetical directions check the same menu item; only the first argument of wordalpha, 1
// or 2, tells them apart. The two length orders work the same way through wordlength.
bool MainWindow::AlphabeticalOrderAZ() {
    regenerate("RegeneratePuzzleAlphabeticalOrder", 2, [this] { state_.wordalpha(1, state_.PrintLanguage); });
    return true;
}

bool MainWindow::AlphabeticalOrderZA() {
    regenerate("RegeneratePuzzleAlphabeticalOrder", 2, [this] { state_.wordalpha(2, state_.PrintLanguage); });
    return true;
}

bool MainWindow::WordLengthOrderBS() {
    regenerate("RegeneratePuzzleWordLengthOrder", 1, [this] { state_.wordlength(1); });
    return true;
}

bool MainWindow::WordLengthOrderSB() {
    regenerate("RegeneratePuzzleWordLengthOrder", 1, [this] { state_.wordlength(2); });
    return true;
}

bool MainWindow::EditRemoveWord() {
    removeLastWord();
    return true;
}

// A refused move still counts as handled, because relocateLastWord has told the user by then.
bool MainWindow::EditRelocateWord() {
    relocateLastWord();
    return true;
}

bool MainWindow::EditManualMode() {
    manualMode();
    return true;
}

bool MainWindow::Preferences() {
    parts_.showPreferenceWnd(this, *this);
    return true;
}

// ---------------------------------------------------------------------------------------
// Steps shared with the toolbar

void MainWindow::setOrderCheck(const char* checked) {
    // All three items are set each time, so choosing the random order also clears the other two.
    // Choosing the checked item again makes Qt toggle it off, and this puts its check back. An
    // action must be checkable before it can show a check, hence the order of the calls.
    for (const char* name :
         {"RegeneratePuzzleAlphabeticalOrder", "RegeneratePuzzleRandomOrder", "RegeneratePuzzleWordLengthOrder"}) {
        if (QAction* a = menuItem(QLatin1String(name))) {
            a->setCheckable(true);
            a->setChecked(qstrcmp(name, checked) == 0);
        }
    }
}

// The placement value is stored before the order callback runs, so the callback works with the new
// one. The step is recorded last, once the callback has changed the puzzle.
void MainWindow::regenerate(const char* checked, int placement, const std::function<void()>& order) {
    setOrderCheck(checked);
    state_.wordplacement = placement;
    order();
    recordEdit("kStepRegenerate", EditStep::Layout);
}

// With an empty list the row is -1, which leaves no current row.
void MainWindow::selectLastRow() { placedList_->setCurrentRow(placedList_->count() - 1); }

void MainWindow::removeLastWord() {
    // The qv:: prefix reaches the model's function; without it the name would find this method,
    // which would call itself.
    currentClue_->setText(qv::removeLastWord(state_).currentClue);
    selectLastRow();
    puzzleGrid_->repaintNow();
    placedList_->repaint();
    efHelp_->setFocus();
    recordEdit("kStepRemoveWord", EditStep::Change);
}

void MainWindow::showRelocationAlert() {
    AlertSpec spec;
    spec.message = App::kRelocateError();
    spec.explanation = App::kRelocateError1();
    spec.actionCaption = App::kManualOK();
    alerts().showAlert(spec);
}

bool MainWindow::relocateLastWord() {
    // A refusal returns before the selection, the focus and the history are touched, so no undo
    // step is recorded for it.
    if (qv::relocateLastWord(state_) == Relocation::Refused) {
        showRelocationAlert();
        return false;
    }
    selectLastRow();
    efHelp_->setFocus();
    recordEdit("kStepRelocateWord", EditStep::Layout);
    return true;
}

void MainWindow::manualMode() {
    // With no words placed the suggestion comes first. Its answer is not read, and the manual
    // window opens after it in either case.
    if (state_.totalwords == 0)
        MessageOkCancel(App::kDesignSuggestion(), App::kDesignSuggestion1(), QString());
    parts_.showManualWnd(this, *this);
}

} // namespace qv
