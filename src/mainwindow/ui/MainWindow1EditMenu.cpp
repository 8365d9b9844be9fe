// The Edit menu's handlers the window keeps (Copy Crossword, Copy Solution and Copy Clues are
// the print options' and the word lists'), and the word steps its tools share.
#include "mainwindow/ui/MainWindow1.h"

#include "text/App.h"
#include "text/Catalogue.h"
#include "text/Messages.h"
#include "host/SaveStep.h"
#include "host/Parts.h"
#include "model/Globals.h"
#include "model/RemoveRelocate.h"
#include "platform/Alerts.h"
#include "gridview/ui/GridCanvas.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>

namespace qv {

// Runs the Edit menu commands against state_ and the window's own widgets. The ordering commands
// funnel into regenerate, which marks the menu, stores the placement and then reorders. Removing
// and relocating change the model first, then bring the word list and focus in line, and record
// the edit last. The menu handlers return true even when their step refused or changed nothing.
bool MainWindow1::EditSelectAll() { return true; }

bool MainWindow1::EditCopytoClipboard() {
    Globals& g = state_;
    // PrintClipboard runs with numbersize 10, and the kept value returns afterwards: a setting of
    // 14 reads 10 during the copy and 14 again after it. solution is not put back and stays 0.
    const int kept = g.numbersize;
    g.solution = 0;
    g.numbersize = 10;
    PrintClipboard();
    g.numbersize = kept;
    return true;
}

bool MainWindow1::EditSize() {
    parts_.showSetSizeWnd(this, *this);
    return true;
}

bool MainWindow1::RegeneratePuzzleRandomOrder() {
    regenerate("RegeneratePuzzleRandomOrder", 0, [this] { state_.wordrandom(); });
    return true;
}

bool MainWindow1::RegeneratePuzzleAlphabeticalOrder() { return AlphabeticalOrderAZ(); }

bool MainWindow1::AlphabeticalOrderAZ() {
    // Both alphabetical directions share one menu mark and placement 2; only wordalpha's first
    // argument, 1 here and 2 in AlphabeticalOrderZA, tells them apart.
    regenerate("RegeneratePuzzleAlphabeticalOrder", 2, [this] { state_.wordalpha(1, state_.PrintLanguage); });
    return true;
}

bool MainWindow1::AlphabeticalOrderZA() {
    regenerate("RegeneratePuzzleAlphabeticalOrder", 2, [this] { state_.wordalpha(2, state_.PrintLanguage); });
    return true;
}

bool MainWindow1::WordLengthOrderBS() {
    regenerate("RegeneratePuzzleWordLengthOrder", 1, [this] { state_.wordlength(1); });
    return true;
}

bool MainWindow1::WordLengthOrderSB() {
    regenerate("RegeneratePuzzleWordLengthOrder", 1, [this] { state_.wordlength(2); });
    return true;
}

bool MainWindow1::EditRemoveWord() {
    removeLastWord();
    return true;
}

bool MainWindow1::EditRelocateWord() {
    relocateLastWord();
    return true;
}

bool MainWindow1::EditManualMode() {
    manualMode();
    return true;
}

bool MainWindow1::Preferences() {
    parts_.showPreferenceWnd(this, *this);
    return true;
}

// ---------------------------------------------------------------------------------------
// Steps shared with the toolbar

void MainWindow1::setOrderCheck(const char* checked) {
    for (const char* name :
         {"RegeneratePuzzleAlphabeticalOrder", "RegeneratePuzzleRandomOrder", "RegeneratePuzzleWordLengthOrder"}) {
        if (QAction* a = menuItem(QLatin1String(name))) {
            // The action must be checkable before setChecked can show a mark. Names are compared
            // by content, so exactly the row equal to checked gets the mark and the other two lose
            // theirs.
            a->setCheckable(true);
            a->setChecked(qstrcmp(name, checked) == 0);
        }
    }
}

void MainWindow1::regenerate(const char* checked, int placement, const std::function<void()>& order) {
    setOrderCheck(checked);
    // The placement is stored before order() runs, so the reordering already finds it in state_.
    // The edit is recorded last, once the new layout exists.
    state_.wordplacement = placement;
    order();
    recordEdit("kStepRegenerate", EditStep::Layout);
}

// An empty list gives row -1, which Qt takes as no current row.
void MainWindow1::selectLastRow() { placedList_->setCurrentRow(placedList_->count() - 1); }

void MainWindow1::removeLastWord() {
    // The qv:: prefix is needed because the member of the same name hides the model's function.
    currentClue_->setText(qv::removeLastWord(state_).currentClue);
    selectLastRow();
    puzzleGrid_->repaintNow();
    placedList_->repaint();
    efHelp_->setFocus();
    recordEdit("kStepRemoveWord", EditStep::Change);
}

void MainWindow1::showRelocationAlert() {
    AlertSpec spec;
    spec.message = App::kRelocateError();
    spec.explanation = App::kRelocateError1();
    spec.actionCaption = App::kManualOK();
    alerts().showAlert(spec);
}

bool MainWindow1::relocateLastWord() {
    // A refusal shows the alert and returns before selection, focus or edit record is touched.
    if (qv::relocateLastWord(state_) == Relocation::Refused) {
        showRelocationAlert();
        return false;
    }
    selectLastRow();
    efHelp_->setFocus();
    recordEdit("kStepRelocateWord", EditStep::Layout);
    return true;
}

void MainWindow1::manualMode() {
    // With no words a suggestion comes first, but its answer is not tested: the manual window
    // opens either way.
    if (state_.totalwords == 0)
        MessageOkCancel(App::kDesignSuggestion(), App::kDesignSuggestion1(), QString());
    parts_.showManualWnd(this, *this);
}

} // namespace qv
