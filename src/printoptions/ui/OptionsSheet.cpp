#include "printoptions/ui/OptionsSheet.h"

#include "model/DocumentState.h"
#include "model/ErrorReport.h"
#include "model/Globals.h"
#include "model/ResetHooks.h"
#include "printoptions/KindPrintSetUp.h"
#include "printoptions/PrintOptions.h"
#include "printoptions/ui/OptionControls.h"
#include "printoptions/ui/PrintStarter.h"
#include "kinds/Instruct.h"
#include "kinds/PuzzleReport.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <map>

namespace qv {

OptionsSheet::OptionsSheet(QWidget* parent, Globals& state) : QDialog(parent), state_(state) {
    setWindowFlags(Qt::Sheet | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

void OptionsSheet::saveSwitches() {
    const Globals& g = state_;
    oldx = g.printpuzzle;
    oldy = g.printborder;
    oldz = g.printclues;
    olds = g.printsolution;
}

void OptionsSheet::cancelAndClose() {
    Globals& g = state_;
    g.printpuzzle = oldx;
    g.printborder = oldy;
    g.printclues = oldz;
    g.printsolution = olds;
    g.worksheet = PuzzleKind::StandardCrossword;
    dispose();
}

void OptionsSheet::solutionSwitched(bool on) { chooseSolutionPage(state_, on); }

QWidget* OptionsSheet::closeForPrinting() {
    printed_ = true;
    QWidget* window = parentWidget();
    dispose();
    if (openedKind() != PuzzleKind::None)
        state_.worksheet = openedKind();
    return window;
}

void OptionsSheet::keepTypedTexts(const QLineEdit* title, const LimitedTextArea* instructions,
                                  const QString& hint) const {
    const PuzzleKind kind = editedKind();
    auto& typed = typedKindTexts();
    KindTypedTexts& own = typed[kind];
    if (title->isModified())
        own.title = title->text();
    QString text = instructionsFromArea(instructions->toPlainText());
    if (!hint.isEmpty() && text.endsWith(hint))
        text.chop(hint.size());
    if (instructions->typedByUser())
        own.instructions = text;
    else if (own.instructions && *own.instructions != text)
        own.instructions.reset();
    if (!own.title && !own.instructions)
        typed.erase(kind);
}

PuzzleKind OptionsSheet::editedKind() const {
    return openedKind() != PuzzleKind::None ? openedKind() : state_.worksheet;
}

PrintJob OptionsSheet::printJob() const { return printJobFor(state_, editedKind()); }

void OptionsSheet::closeAndPrint() {
    QWidget* window = closeForPrinting();
    try {
        startPrintReport(state_, window, printJob());
    } catch (...) {
        HandleMyError(std::current_exception());
    }
}

namespace {
// What of the puzzle itself an options window edits: its title and instructions, and the
// case its words are shown in. Everything else it holds is a print setting.
struct PuzzleTexts {
    QString title;
    QString instructions;
    int lettercase = 0;
    int flettercase = 0;
    // Of the shared state, or of a copy of the puzzle.
    template <typename Puzzle>
    static PuzzleTexts of(const Puzzle& p) {
        return {p.Puzzletitle, p.instructions, p.lettercase, p.flettercase};
    }
};
// The Border and Name: switches as each kind's window left them. The standard crossword's are
// the shared switches, which the preferences set; every other kind starts from those and then
// keeps its own, so that a window changes only what it shows for its own kind. Kept for the
// run, as the other print settings are.
struct KindSwitches {
    bool border = false;
    bool name = false;
};
std::map<PuzzleKind, KindSwitches>& kindSwitches() {
    static std::map<PuzzleKind, KindSwitches> switches;
    static const bool hooked = (addGlobalsResetHook([] { kindSwitches().clear(); }), true);
    (void)hooked;
    return switches;
}

// Lends a kind's own switches to the shared ones while its window is open and prints, and
// keeps what the window leaves as the kind's own once it has closed.
class LentSwitches {
public:
    LentSwitches(Globals& g, PuzzleKind kind)
        : g_(g), kind_(kind == PuzzleKind::StandardCrossword || kind == PuzzleKind::None ? PuzzleKind::None : kind) {
        if (kind_ == PuzzleKind::None)
            return;
        if (const auto own = kindSwitches().find(kind_); own != kindSwitches().end()) {
            g_.printborder = own->second.border;
            g_.PrintDate = own->second.name;
        }
    }
    ~LentSwitches() {
        if (kind_ == PuzzleKind::None)
            return;
        kindSwitches()[kind_] = {g_.printborder, g_.PrintDate};
        g_.printborder = shared_.border;
        g_.PrintDate = shared_.name;
    }
    LentSwitches(const LentSwitches&) = delete;
    LentSwitches& operator=(const LentSwitches&) = delete;

private:
    Globals& g_;
    PuzzleKind kind_; // None for the standard crossword, whose switches are the shared ones
    KindSwitches shared_{g_.printborder, g_.PrintDate};
};
} // namespace

void OptionsSheet::runModal(QWidget* parent, const DocumentState* takenFrom) {
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    openedKind_ = state_.worksheet;
    // Taken before the window opens: the kind's default title and instructions the opening
    // sets are as much a change of the puzzle as the user's own, once the window prints.
    const PuzzleTexts before = takenFrom ? PuzzleTexts::of(*takenFrom) : PuzzleTexts::of(state_);
    PuzzleTexts opened;
    {
        const LentSwitches switches(state_, openedKind_);
        Event_Open();
        opened = PuzzleTexts::of(state_);
        QPointer<OptionsSheet> self(this);
        exec();
        // A window closed by the system without one of its own buttons is gone all the same.
        if (self && !closing_)
            dispose();
    }
    Globals& g = state_;
    if (!printed_) {
        // Left without a print, the window changes nothing of the puzzle but a letter case the
        // user chose in it, which stays as the window's switches do: the case its opening
        // showed, and the kind's words and texts taken for it, go again.
        const int lettercase = g.lettercase == opened.lettercase ? before.lettercase : g.lettercase;
        const int flettercase = g.flettercase == opened.flettercase ? before.flettercase : g.flettercase;
        if (takenFrom)
            takenFrom->restoreInto(g);
        g.lettercase = lettercase;
        g.flettercase = flettercase;
    }
    // A changed title, instructions or letter case is one step of the puzzle's history, and so
    // are the words a kind took for its print.
    const PuzzleTexts after = PuzzleTexts::of(g);
    if (after.title != before.title || after.instructions != before.instructions || (takenFrom && printed_))
        g.observer().recordEdit("kStepTitle", EditStep::Change);
    else if (after.lettercase != before.lettercase || after.flettercase != before.flettercase)
        g.observer().recordEdit("kStepLetterCase", EditStep::Change);
}

void OptionsSheet::dispose() {
    closing_ = true;
    hide();
    deleteLater();
}

void OptionsSheet::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        cancelButton()->click();
        return;
    }
    QDialog::keyPressEvent(e);
}

void OptionsSheet::closeEvent(QCloseEvent* e) {
    // The close box closes the window as it is: no switch is restored and nothing prints.
    e->accept();
    if (!closing_)
        dispose();
}

void OptionsSheet::reject() {
    if (!closing_)
        dispose();
}

} // namespace qv
