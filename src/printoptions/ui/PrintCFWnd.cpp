/*
 * Builds the options window of the clue find-a-word, loads it from the shared Globals and carries
 * out its OK. The constructor creates the controls and only then connects them, so later changes
 * to switches, pop-up and radio buttons, by the user or by Event_Open, run handlers that write
 * straight into Globals. The list style and direction handlers also refill the instructions area.
 * Title and instructions wait in their fields until OK stores them, asks about missing clues,
 * closes the window, sets the grid and starts layout and printing.
 */
#include "printoptions/ui/PrintCFWnd.h"

#include "text/App.h"
#include "text/Messages.h"
#include "controls/ui/SelectAllField.h"
#include "model/Globals.h"
#include "model/SheetChoices.h"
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

PrintCFWnd::PrintCFWnd(QWidget* parent, Globals& state) : SingleOptionsSheet(parent, state) {
    setWindowTitle(App::kClueFwordTitle());
    setFixedSize(563, 387);
    CreateControls();
}

void PrintCFWnd::CreateControls() {
    const QFont plain = optionFont(kArial, 12);
    const QFont bold = optionFont(kArial, 12, true);
    const ControlMaker make(this, plain, bold);

    OKBtn = make.button("PushButton1", App::kManualOK(), {474, 345, 69, 22});
    OKBtn->setDefault(true);
    CancelBtn = make.button("PushButton2", App::kCancel(), {375, 345, 90, 22});
    PuzzleGBox = make.group("GroupBox3", App::kPuzzle(), {20, 174, 154, 185});
    // Bounds are window coordinates even inside a group box: the box starts at 20, 174, so 42, 201
    // lands 22 right of and 27 below its corner. The caption holds the rows separated by newlines,
    // and a row's number is the letter case value.
    LetterCasePopup = make.popup(PuzzleGBox, "PopupMenu1", App::kUppercase().split(u'\n'), {42, 201, 116, 22});
    LetterCasePopup->setCurrentIndex(0);
    BorderCheck = make.check(PuzzleGBox, "CheckBox1", App::kBorder(), {44, 233, 110, 20});
    SolutionCheck = make.check(PuzzleGBox, "CheckBox5", App::kSolution(), {44, 265, 114, 20});
    ColourBtn = make.check(PuzzleGBox, "ColourBtn", App::kColour(), {44, 297, 65, 20});
    DateCB = make.check(PuzzleGBox, "DateCB", App::kName(), {44, 329, 109, 20});
    DateCB->setToolTip(App::kName1());
    TitlePrompt = make.label("StaticText2", App::kWordScrambleTitle2(), bold, {22, 54, 442, 18});
    InstructionsPrompt = make.label("StaticText3", App::kWordScrambleTitle3(), bold, {22, 101, 442, 18});
    TitleField = make.field("EditField1", 32, {20, 73, 523, 22});
    InstructionsArea = make.textArea("EditField2", 180, {20, 120, 523, 44});
    // A screen reader names the two fields by the prompts above them.
    TitlePrompt->setBuddy(TitleField);
    InstructionsPrompt->setBuddy(InstructionsArea);
    IntroText =
        make.label("StaticText1", App::kWordScrambleTitle1(), optionFont(kArial, 14, true), {27, 16, 510, 42});
    IntroText->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ClueGBox = make.group("GroupBox2", App::kClue(), {186, 174, 190, 122});
    AnagramListBtn = make.radio(ClueGBox, "RadioButton5", App::kClueAnagram(), {207, 232, 156, 20});
    MysteryListBtn = make.radio(ClueGBox, "RadioButton6", App::kClueMystery(), {207, 264, 156, 20});
    CrosswordClueBtn = make.radio(ClueGBox, "RadioButton7", App::kClueCrossword(), {207, 200, 156, 20});
    // Checked before the signals are connected below, so building the window does not run
    // chooseClueKind and overwrite the stored style.
    CrosswordClueBtn->setChecked(true);
    DirectionGBox = make.group("GroupBox1", App::kWordDirection(), {388, 176, 154, 121});
    TwoDirectionsBtn = make.radio(DirectionGBox, "RadioButton1", App::kWordDirection1(), {408, 201, 126, 20});
    FourDirectionsBtn = make.radio(DirectionGBox, "RadioButton2", App::kWordDirection2(), {408, 233, 126, 20});
    EightDirectionsBtn = make.radio(DirectionGBox, "RadioButton3", App::kWordDirection3(), {408, 265, 126, 20});

    connect(OKBtn, &QPushButton::clicked, this, &PrintCFWnd::OKBtn_Action);
    connect(CancelBtn, &QPushButton::clicked, this, &PrintCFWnd::CancelBtn_Action);
    connect(LetterCasePopup, &QComboBox::currentIndexChanged, this, &PrintCFWnd::LetterCasePopup_Change);
    onToggled(BorderCheck, this, &PrintCFWnd::BorderCheck_Action);
    onToggled(SolutionCheck, this, &PrintCFWnd::SolutionCheck_Action);
    onToggled(ColourBtn, this, &PrintCFWnd::ColourBtn_Action);
    onToggled(DateCB, this, &PrintCFWnd::DateCB_Action);
    // The numbers are the wordlisttype values that Event_Open matches to the same buttons.
    onSelected(CrosswordClueBtn, this, [this] { chooseClueKind(4); });
    onSelected(AnagramListBtn, this, [this] { chooseClueKind(2); });
    onSelected(MysteryListBtn, this, [this] { chooseClueKind(3); });
    onSelected(TwoDirectionsBtn, this, [this] { chooseDirection(0); });
    onSelected(FourDirectionsBtn, this, [this] { chooseDirection(1); });
    onSelected(EightDirectionsBtn, this, [this] { chooseDirection(2); });

    chainTabOrder({OKBtn, CancelBtn, LetterCasePopup, BorderCheck, SolutionCheck, ColourBtn, DateCB, TitleField,
                   InstructionsArea, CrosswordClueBtn, AnagramListBtn, MysteryListBtn, TwoDirectionsBtn, FourDirectionsBtn, EightDirectionsBtn});
}

void PrintCFWnd::Event_Open() {
    Globals& g = state_;
    // Set before the text goes in, since QLineEdit cuts a text longer than its limit. This
    // replaces the 32 given at creation.
    TitleField->setMaxLength(titleFieldLimit(g.titlesize));
    // A stored anagram or mystery list stays chosen, so the selected button, the instructions
    // and what prints under the grid agree; any other style prints the crossword clues.
    openWithListStyle(state_, PuzzleKind::ClueFindAWord);
    // Must come before the check boxes are loaded: ticking SolutionCheck runs solutionSwitched,
    // and Cancel has to restore the switches as they stood before that.
    saveSwitches();
    selectRow(LetterCasePopup, g.lettercase);
    checkButtonFor(g.wordlisttype, {{2, AnagramListBtn}, {3, MysteryListBtn}, {4, CrosswordClueBtn}});
    // Buttons are matched by the number of directions, not by their position: a count of 4 checks
    // FourDirectionsBtn, whose handler then calls chooseDirection(1).
    checkButtonFor(directionCount(g, g.direction), {{2, TwoDirectionsBtn}, {4, FourDirectionsBtn}, {8, EightDirectionsBtn}});
    BorderCheck->setChecked(g.printborder);
    if (BorderCheck->isChecked())
        DateCB->setChecked(true);
    ColourBtn->setChecked(g.printpuzzcolour);
    SolutionCheck->setChecked(g.printsolution);
    // setText also clears the field's modified flag, so keepTypedTexts counts the title as typed
    // only after the user edits it.
    TitleField->setText(g.Puzzletitle);
    // Comes last because checking a style or direction button above may already have filled the
    // area with instructions and hint. This text becomes the one typedByUser compares with.
    InstructionsArea->setTextFromProgram(g.instructions);
}

// Appends the hint for display and leaves g.instructions as it is. Text put in by the program is
// not cut at the area's 180 characters and does not count as typed. Whatever the user typed there
// since the last OK is replaced.
void PrintCFWnd::showInstructionsWithHint() {
    const Globals& g = state_;
    InstructionsArea->setTextFromProgram(g.instructions + directionHint(state_, g.direction));
}

void PrintCFWnd::chooseClueKind(int kind) {
    // Stored before the call, because Instruct is handed only the shared state and can learn the
    // new style from nowhere else.
    state_.wordlisttype = kind;
    Instruct(state_, TypedTexts::Replace);
    showInstructionsWithHint();
}

void PrintCFWnd::chooseDirection(int direction) {
    // The hint is worked out from the shared state, so the choice has to be stored before the area
    // is refilled.
    chooseDirections(state_, direction);
    showInstructionsWithHint();
}

void PrintCFWnd::LetterCasePopup_Change() {
    // A pop-up without a selected row reports -1, which is no letter case.
    if (LetterCasePopup->currentIndex() >= 0)
        showWordsInCase(state_, LetterCasePopup->currentIndex(), CaseOf::Crossword);
}

void PrintCFWnd::BorderCheck_Action() { state_.printborder = BorderCheck->isChecked(); }

void PrintCFWnd::SolutionCheck_Action() { solutionSwitched(SolutionCheck->isChecked()); }

void PrintCFWnd::ColourBtn_Action() { state_.printpuzzcolour = ColourBtn->isChecked(); }
void PrintCFWnd::DateCB_Action() { state_.PrintDate = DateCB->isChecked(); }

void PrintCFWnd::OKBtn_Action() {
    Globals& g = state_;
    retitle(g, TitleField->text(), instructionsFromArea(InstructionsArea->toPlainText()));
    // The area may end with the direction hint, so the same hint is passed along to be cut off
    // before the instructions are kept for this kind.
    keepTypedTexts(TitleField, InstructionsArea, directionHint(state_, g.direction));
    // A refusal closes the window with printed_ still false, so runModal treats it as left without
    // a print.
    if (!printDespiteMissingClues(countMissingClues(state_))) {
        dispose();
        return;
    }
    // The kind the window was opened for decides the layout's cap of thirty words.
    QWidget* window = closeForPrinting();
    // Closing only scheduled the deletion with deleteLater, so state_ and editedKind can still be
    // used here.
    const QSize grid = findAWordOpeningGrid(PuzzleKind::ClueFindAWord);
    chooseFindAWordGrid(state_, grid.width(), grid.height());
    layOutAndPrintFindAWord(state_, window, editedKind());
}

// Colour, name, list style and directions are not among the four saved switches, so cancelAndClose
// leaves them as the handlers wrote them. Typed title and instructions are dropped, since only OK
// reads the fields.
void PrintCFWnd::CancelBtn_Action() {
    cancelAndClose();
}

} // namespace qv
