/*
 * Gives the word game options windows their common parts: helpers for labels and buttons, the
 * title and instructions fields, and the Puzzle group with its switches. A window calls
 * createPuzzleGroup() first and connectPuzzleGroup() after it, since the second connects the
 * controls that the first makes. From then on a toggled switch is passed on at once, without
 * waiting for OK. loadSwitches() goes the other way and puts the stored values into the boxes.
 */
#include "printoptions/ui/WordGameOptionsWnd.h"

#include "text/App.h"
#include "text/Messages.h"
#include "controls/ui/SelectAllField.h"
#include "model/ErrorReport.h"
#include "model/Globals.h"
#include "model/SheetChoices.h"
#include "printoptions/ui/OptionControls.h"
#include "printoptions/ui/PrintStarter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace qv {

namespace {
const QString kArial = QStringLiteral("Arial");

ControlMaker makerOn(QWidget* window) { return {window, optionFont(kArial, 12), optionFont(kArial, 12, true)}; }
} // namespace

WordGameOptionsWnd::WordGameOptionsWnd(QWidget* parent, Globals& state) : OptionsSheet(parent, state) {}

QLabel* WordGameOptionsWnd::label(const char* name, const QString& text, int l, int t, int w, int h, bool bold,
                                  int size) {
    return makerOn(this).label(name, text, optionFont(kArial, size, bold), {l, t, w, h});
}

QPushButton* WordGameOptionsWnd::button(const char* name, const QString& caption, int l, int t, int w, int h) {
    return makerOn(this).button(name, caption, {l, t, w, h});
}

// The left edge comes last: createTitleFields(96, 146, 523, 44, 31) puts the title at 31 across
// and 96 down, and the instructions at 146 down, 44 high. The title's height is fixed at 22.
void WordGameOptionsWnd::createTitleFields(int titleTop, int instructionsTop, int width, int instructionsHeight,
                                           int left) {
    const ControlMaker make = makerOn(this);
    TitleField = make.field("EditField1", 32, {left, titleTop, width, 22});
    InstructionsArea = make.textArea("EditField2", 180, {left, instructionsTop, width, instructionsHeight});
}

void WordGameOptionsWnd::createPuzzleGroup(const PuzzleGroup& p) {
    const ControlMaker make = makerOn(this);
    // Made first, because it is handed to the other controls as the group they belong to.
    PuzzleGBox = make.group("GroupBox3", App::kPuzzle(), p.group);
    BorderCheck = make.check(PuzzleGBox, "CheckBox1", p.borderCaption, p.border);
    SolutionCheck = make.check(PuzzleGBox, "CheckBox5", p.solutionCaption, p.solution);
    LetterCasePopup = make.popup(PuzzleGBox, "PopupMenu1", p.letterCaseRows, p.letterCase);
    SolutionClueCheck = make.check(PuzzleGBox, "CheckBox6", p.solutionClueCaption, p.solutionClue);
    ColourBtn = make.check(PuzzleGBox, "ColourBtn", App::kColour(), p.colour);
    DateCB = make.check(PuzzleGBox, "DateCB", App::kName(), p.name);
    DateCB->setToolTip(App::kName1());
}

// Rows and ticks set before this call run no handler, so a constructor can choose its starting
// rows without changing Globals.
void WordGameOptionsWnd::connectPuzzleGroup() {
    onToggled(BorderCheck, this, &WordGameOptionsWnd::BorderCheck_Action);
    onToggled(SolutionCheck, this, &WordGameOptionsWnd::SolutionCheck_Action);
    connect(LetterCasePopup, &QComboBox::currentIndexChanged, this, &WordGameOptionsWnd::LetterCasePopup_Change);
    onToggled(SolutionClueCheck, this, &WordGameOptionsWnd::SolutionClueCheck_Action);
    onToggled(ColourBtn, this, &WordGameOptionsWnd::ColourBtn_Action);
    onToggled(DateCB, this, &WordGameOptionsWnd::DateCB_Action);
}

void WordGameOptionsWnd::loadSwitches() {
    const Globals& g = state_;
    BorderCheck->setChecked(g.printborder);
    // A stored border ticks the name box too, and once the group is connected that also sets
    // PrintDate. With no border, neither is touched.
    if (BorderCheck->isChecked())
        DateCB->setChecked(true);
    ColourBtn->setChecked(g.printpuzzcolour);
    SolutionCheck->setChecked(g.printsolution);
    SolutionClueCheck->setChecked(g.printjumblesolclue);
}

void WordGameOptionsWnd::BorderCheck_Action() { state_.printborder = BorderCheck->isChecked(); }

// Goes through solutionSwitched() rather than setting a field here, unlike the other boxes.
void WordGameOptionsWnd::SolutionCheck_Action() { solutionSwitched(SolutionCheck->isChecked()); }

// The row number itself is passed on as the letter case. A pop-up without a chosen row reports -1,
// which is ignored.
void WordGameOptionsWnd::LetterCasePopup_Change() {
    if (LetterCasePopup->currentIndex() >= 0)
        showWordsInCase(state_, LetterCasePopup->currentIndex(), CaseOf::Sheet);
}

void WordGameOptionsWnd::SolutionClueCheck_Action() { state_.printjumblesolclue = SolutionClueCheck->isChecked(); }
void WordGameOptionsWnd::ColourBtn_Action() { state_.printpuzzcolour = ColourBtn->isChecked(); }
// The box captioned with App::kName() is the one stored as PrintDate.
void WordGameOptionsWnd::DateCB_Action() { state_.PrintDate = DateCB->isChecked(); }

} // namespace qv
