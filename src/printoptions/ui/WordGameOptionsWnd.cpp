#include "printoptions/ui/WordGameOptionsWnd.h"

#include "text/App.h"
#include "text/Messages.h"
#include "controls/ui/SelectAllField.h"
#include "model/ErrorReport.h"
#include "model/Globals.h"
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

WordGameOptionsWnd::WordGameOptionsWnd(QWidget* parent) : OptionsSheet(parent) {}

QLabel* WordGameOptionsWnd::label(const char* name, const QString& text, int l, int t, int w, int h, bool bold,
                                  int size) {
    return makerOn(this).label(name, text, optionFont(kArial, size, bold), {l, t, w, h});
}

QPushButton* WordGameOptionsWnd::button(const char* name, const QString& caption, int l, int t, int w, int h) {
    return makerOn(this).button(name, caption, {l, t, w, h});
}

void WordGameOptionsWnd::createTitleFields(int titleTop, int instructionsTop, int width, int instructionsHeight,
                                           int left) {
    const ControlMaker make = makerOn(this);
    EditField1 = make.field("EditField1", 32, {left, titleTop, width, 22});
    EditField2 = make.textArea("EditField2", 180, {left, instructionsTop, width, instructionsHeight});
}

void WordGameOptionsWnd::createPuzzleGroup(const PuzzleGroup& p) {
    const ControlMaker make = makerOn(this);
    GroupBox3 = make.group("GroupBox3", App::kPuzzle(), p.group);
    CheckBox1 = make.check(GroupBox3, "CheckBox1", p.borderCaption, p.border);
    CheckBox5 = make.check(GroupBox3, "CheckBox5", p.solutionCaption, p.solution);
    PopupMenu1 = make.popup(GroupBox3, "PopupMenu1", p.letterCaseRows, p.letterCase);
    CheckBox6 = make.check(GroupBox3, "CheckBox6", p.solutionClueCaption, p.solutionClue);
    ColourBtn = make.check(GroupBox3, "ColourBtn", App::kColour(), p.colour);
    DateCB = make.check(GroupBox3, "DateCB", App::kName(), p.name);
    DateCB->setToolTip(App::kName1());
}

void WordGameOptionsWnd::connectPuzzleGroup() {
    onToggled(CheckBox1, this, &WordGameOptionsWnd::CheckBox1_Action);
    onToggled(CheckBox5, this, &WordGameOptionsWnd::CheckBox5_Action);
    connect(PopupMenu1, &QComboBox::currentIndexChanged, this, &WordGameOptionsWnd::PopupMenu1_Change);
    onToggled(CheckBox6, this, &WordGameOptionsWnd::CheckBox6_Action);
    onToggled(ColourBtn, this, &WordGameOptionsWnd::ColourBtn_Action);
    onToggled(DateCB, this, &WordGameOptionsWnd::DateCB_Action);
}

void WordGameOptionsWnd::loadSwitches() {
    const Globals& g = globals();
    CheckBox1->setChecked(g.printborder);
    if (CheckBox1->isChecked())
        DateCB->setChecked(true);
    ColourBtn->setChecked(g.printpuzzcolour);
    CheckBox5->setChecked(g.printsolution);
    CheckBox6->setChecked(g.printjumblesolclue);
}

void WordGameOptionsWnd::CheckBox1_Action() { globals().printborder = CheckBox1->isChecked(); }

void WordGameOptionsWnd::CheckBox5_Action() { solutionSwitched(CheckBox5->isChecked()); }

void WordGameOptionsWnd::PopupMenu1_Change() {
    if (PopupMenu1->currentIndex() >= 0)
        globals().flettercase = PopupMenu1->currentIndex();
}

void WordGameOptionsWnd::CheckBox6_Action() { globals().printjumblesolclue = CheckBox6->isChecked(); }
void WordGameOptionsWnd::ColourBtn_Action() { globals().printpuzzcolour = ColourBtn->isChecked(); }
void WordGameOptionsWnd::DateCB_Action() { globals().PrintDate = DateCB->isChecked(); }

} // namespace qv
