/*
 * Runs the options window of the find-a-word that prints clues. Most controls write their choice
 * straight into the globals when changed, while the title and instructions are read from their
 * fields on OK. Choosing a clue kind renews the instructions, and choosing a direction changes the
 * hint shown after them. OK stores the texts, asks about missing clues, closes the window, sets
 * the grid size and then starts the layout and print. Opening fills the controls from the globals,
 * so it has to follow the building of the controls.
 */
#include "printoptions/ui/ClueFindAWordOptionsWnd.h"

#include "text/App.h"
#include "text/Messages.h"
#include "controls/ui/SelectAllField.h"
#include "model/Globals.h"
#include "printoptions/FindAWordOptions.h"
#include "printoptions/MissingClues.h"
#include "printoptions/PrintOptions.h"
#include "printoptions/ui/FindAWordOptionsWnd.h"
#include "printoptions/ui/OptionControls.h"
#include "kinds/Instruct.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace qv {

namespace {

const QString kArial = QStringLiteral("Arial");

} // namespace

PrintCFWnd::PrintCFWnd(QWidget* parent) : SingleOptionsSheet(parent) {
    setWindowTitle(App::kClueFwordTitle());
    setFixedSize(563, 387);
    CreateControls();
}

void PrintCFWnd::CreateControls() {
    const QFont plain = optionFont(kArial, 12);
    const QFont bold = optionFont(kArial, 12, true);
    const ControlMaker make(this, plain, bold);

    PushButton1 = make.button("PushButton1", App::kManualOK(), {474, 345, 69, 22});
    PushButton1->setDefault(true);
    PushButton2 = make.button("PushButton2", App::kCancel(), {375, 345, 90, 22});
    GroupBox3 = make.group("GroupBox3", App::kPuzzle(), {20, 174, 154, 185});
    PopupMenu1 = make.popup(GroupBox3, "PopupMenu1", App::kUppercase().split(u'\n'), {42, 201, 116, 22});
    // This preset and the checked radio button below are made before the handlers are connected,
    // so building the window writes nothing to the globals.
    PopupMenu1->setCurrentIndex(0);
    CheckBox1 = make.check(GroupBox3, "CheckBox1", App::kBorder(), {44, 233, 110, 20});
    CheckBox5 = make.check(GroupBox3, "CheckBox5", App::kSolution(), {44, 265, 114, 20});
    ColourBtn = make.check(GroupBox3, "ColourBtn", App::kColour(), {44, 297, 65, 20});
    DateCB = make.check(GroupBox3, "DateCB", App::kName(), {44, 329, 109, 20});
    DateCB->setToolTip(App::kName1());
    StaticText2 = make.label("StaticText2", App::kWordScrambleTitle2(), bold, {22, 54, 442, 18});
    StaticText3 = make.label("StaticText3", App::kWordScrambleTitle3(), bold, {22, 101, 442, 18});
    // The limit of 32 holds until Event_Open sets the one for the title's font size.
    EditField1 = make.field("EditField1", 32, {20, 73, 523, 22});
    EditField2 = make.textArea("EditField2", 180, {20, 120, 523, 44});
    StaticText1 =
        make.label("StaticText1", App::kWordScrambleTitle1(), optionFont(kArial, 14, true), {27, 16, 510, 42});
    StaticText1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    GroupBox2 = make.group("GroupBox2", App::kClue(), {186, 174, 190, 122});
    RadioButton5 = make.radio(GroupBox2, "RadioButton5", App::kClueAnagram(), {207, 232, 156, 20});
    RadioButton6 = make.radio(GroupBox2, "RadioButton6", App::kClueMystery(), {207, 264, 156, 20});
    RadioButton7 = make.radio(GroupBox2, "RadioButton7", App::kClueCrossword(), {207, 200, 156, 20});
    RadioButton7->setChecked(true);
    GroupBox1 = make.group("GroupBox1", App::kWordDirection(), {388, 176, 154, 121});
    RadioButton1 = make.radio(GroupBox1, "RadioButton1", App::kWordDirection1(), {408, 201, 126, 20});
    RadioButton2 = make.radio(GroupBox1, "RadioButton2", App::kWordDirection2(), {408, 233, 126, 20});
    RadioButton3 = make.radio(GroupBox1, "RadioButton3", App::kWordDirection3(), {408, 265, 126, 20});

    connect(PushButton1, &QPushButton::clicked, this, &PrintCFWnd::PushButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &PrintCFWnd::PushButton2_Action);
    connect(PopupMenu1, &QComboBox::currentIndexChanged, this, &PrintCFWnd::PopupMenu1_Change);
    onToggled(CheckBox1, this, &PrintCFWnd::CheckBox1_Action);
    onToggled(CheckBox5, this, &PrintCFWnd::CheckBox5_Action);
    onToggled(ColourBtn, this, &PrintCFWnd::ColourBtn_Action);
    onToggled(DateCB, this, &PrintCFWnd::DateCB_Action);
    // The numbers are the list styles kept in wordlisttype: 4 for crossword clues, 2 for anagrams
    // and 3 for mystery clues. Event_Open uses the same numbers to pick the button, so both places
    // must agree.
    onSelected(RadioButton7, this, [this] { chooseClueKind(4); });
    onSelected(RadioButton5, this, [this] { chooseClueKind(2); });
    onSelected(RadioButton6, this, [this] { chooseClueKind(3); });
    // The globals keep the codes 0, 1 and 2, but Event_Open picks the button by the number of
    // directions: 2, 4 or 8.
    onSelected(RadioButton1, this, [this] { chooseDirection(0); });
    onSelected(RadioButton2, this, [this] { chooseDirection(1); });
    onSelected(RadioButton3, this, [this] { chooseDirection(2); });

    chainTabOrder({PushButton1, PushButton2, PopupMenu1, CheckBox1, CheckBox5, ColourBtn, DateCB, EditField1,
                   EditField2, RadioButton7, RadioButton5, RadioButton6, RadioButton1, RadioButton2, RadioButton3});
}

void PrintCFWnd::Event_Open() {
    Globals& g = globals();
    EditField1->setMaxLength(titleFieldLimit(g.titlesize));
    // A stored anagram or mystery list stays chosen, so the selected button, the instructions
    // and what prints under the grid agree; any other style prints the crossword clues.
    openWithListStyle(PuzzleKind::ClueFindAWord);
    // Done before the controls below are filled, because their handlers write into the same
    // globals.
    saveSwitches();
    selectRow(PopupMenu1, g.lettercase);
    checkButtonFor(g.wordlisttype, {{2, RadioButton5}, {3, RadioButton6}, {4, RadioButton7}});
    checkButtonFor(directionCount(g.direction), {{2, RadioButton1}, {4, RadioButton2}, {8, RadioButton3}});
    CheckBox1->setChecked(g.printborder);
    if (CheckBox1->isChecked())
        DateCB->setChecked(true);
    ColourBtn->setChecked(g.printpuzzcolour);
    CheckBox5->setChecked(g.printsolution);
    EditField1->setText(g.Puzzletitle);
    // The stored instructions are shown as they are; a hint is added only when a clue kind or
    // direction is chosen.
    EditField2->setTextFromProgram(g.instructions);
}

void PrintCFWnd::showInstructionsWithHint() {
    const Globals& g = globals();
    // The hint goes into the field alone, not into the stored instructions. Going from one
    // direction to another therefore swaps the hint instead of adding a second one.
    EditField2->setTextFromProgram(g.instructions + directionHint(g.direction));
}

void PrintCFWnd::chooseClueKind(int kind) {
    // The kind is stored before Instruct runs so that the new texts can suit it, and the field is
    // refilled afterwards from the renewed instructions. Replace lets them take the place of typed
    // ones.
    globals().wordlisttype = kind;
    Instruct(TypedTexts::Replace);
    showInstructionsWithHint();
}

void PrintCFWnd::chooseDirection(int direction) {
    // The direction changes only the hint, so Instruct is not called here.
    globals().direction = direction;
    showInstructionsWithHint();
}

void PrintCFWnd::PopupMenu1_Change() {
    // Qt reports -1 when no row is selected; the letter case then keeps its value.
    if (PopupMenu1->currentIndex() >= 0)
        globals().lettercase = PopupMenu1->currentIndex();
}

void PrintCFWnd::CheckBox1_Action() { globals().printborder = CheckBox1->isChecked(); }

void PrintCFWnd::CheckBox5_Action() { solutionSwitched(CheckBox5->isChecked()); }

void PrintCFWnd::ColourBtn_Action() { globals().printpuzzcolour = ColourBtn->isChecked(); }
void PrintCFWnd::DateCB_Action() { globals().PrintDate = DateCB->isChecked(); }

void PrintCFWnd::PushButton1_Action() {
    Globals& g = globals();
    g.Puzzletitle = EditField1->text();
    // Here the field's whole text is stored, with the hint if it is still there. The hint is also
    // passed to keepTypedTexts, since the text may end with it.
    g.instructions = instructionsFromArea(EditField2->toPlainText());
    keepTypedTexts(EditField1, EditField2, directionHint(g.direction));
    // Going back disposes of the window without a layout. The texts stored above remain, but the
    // grid size is not yet touched.
    if (!printDespiteMissingClues(countMissingClues())) {
        dispose();
        return;
    }
    // The kind the window was opened for decides the layout's cap of thirty words.
    QWidget* window = closeForPrinting();
    // Both sides are set to 18 before the layout starts, whatever size was used earlier.
    g.fxzone = 18;
    g.fyzone = 18;
    layOutAndPrintFindAWord(window);
}

void PrintCFWnd::PushButton2_Action() {
    // Set before closing, so code that runs once the window is gone can tell that it was
    // cancelled.
    globals().ButtonPressed = QStringLiteral("Cancel");
    cancelAndClose();
}

} // namespace qv
