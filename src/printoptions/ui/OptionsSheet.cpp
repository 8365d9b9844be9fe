#include "printoptions/ui/OptionsSheet.h"

#include "model/ErrorReport.h"
#include "model/Globals.h"
#include "printoptions/PrintOptions.h"
#include "printoptions/ui/OptionControls.h"
#include "printoptions/ui/PrintStarter.h"
#include "kinds/Instruct.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace qv {

OptionsSheet::OptionsSheet(QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::Sheet | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

void OptionsSheet::saveSwitches() {
    const Globals& g = globals();
    oldx = g.printpuzzle;
    oldy = g.printborder;
    oldz = g.printclues;
    olds = g.printsolution;
}

void OptionsSheet::cancelAndClose() {
    Globals& g = globals();
    g.printpuzzle = oldx;
    g.printborder = oldy;
    g.printclues = oldz;
    g.printsolution = olds;
    g.worksheet = PuzzleKind::StandardCrossword;
    dispose();
}

void OptionsSheet::solutionSwitched(bool on) {
    Globals& g = globals();
    if (on) {
        g.printsolution = true;
        g.printpuzzle = true;
    } else {
        g.printsolution = false;
    }
    g.solution = 0;
}

QWidget* OptionsSheet::closeForPrinting() {
    QWidget* window = parentWidget();
    dispose();
    if (openedKind() != PuzzleKind::None)
        globals().worksheet = openedKind();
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
    return openedKind() != PuzzleKind::None ? openedKind() : globals().worksheet;
}

void OptionsSheet::closeAndPrint() {
    QWidget* window = closeForPrinting();
    try {
        startPrintReport(window);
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
    static PuzzleTexts of(const Globals& g) { return {g.Puzzletitle, g.instructions, g.lettercase, g.flettercase}; }
};
} // namespace

void OptionsSheet::runModal(QWidget* parent) {
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    openedKind_ = globals().worksheet;
    // Taken before the window opens: the kind's default title and instructions the opening
    // sets are as much a change of the puzzle as the user's own.
    const PuzzleTexts before = PuzzleTexts::of(globals());
    Event_Open();
    QPointer<OptionsSheet> self(this);
    exec();
    // A window closed by the system without one of its own buttons is gone all the same.
    if (self && !closing_)
        dispose();
    // A changed title, instructions or letter case is one step of the puzzle's history.
    const Globals& g = globals();
    const PuzzleTexts after = PuzzleTexts::of(g);
    if (after.title != before.title || after.instructions != before.instructions)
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
