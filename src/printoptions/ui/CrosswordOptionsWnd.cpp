/*
 * Runs one print options window that serves more than one crossword kind: kind_ selects the few
 * differences in behaviour and a Layout gives the positions that differ. It works on the Globals
 * object handed to the constructor, through state_, and handlers write to it as soon as a control
 * changes. Event_Open saves the page switches, then fills the controls, which can run those
 * handlers. Choosing a clue style also rewrites the instructions. OK takes the final texts and
 * clue style from the controls, checks the title length, and then closes the window and prints.
 */
#include "printoptions/ui/CrosswordOptionsWnd.h"

#include "controls/ui/SelectAllField.h"
#include "model/ErrorReport.h"
#include "model/Globals.h"
#include "model/SheetChoices.h"
#include "printoptions/KindPrintSetUp.h"
#include "printoptions/PrintOptions.h"
#include "printoptions/ui/OptionControls.h"
#include "printoptions/ui/PrintStarter.h"
#include "kinds/Instruct.h"
#include "text/App.h"
#include "text/Messages.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <algorithm>

namespace qv {

namespace {

const QString kArial = QStringLiteral("Arial");

// Selects a pop-up row; a row the pop-up does not have leaves it as it is.
} // namespace

// The state goes to the base class, and the code here reads it back as state_. The handlers use it
// too, so the window must not outlive the Globals object it was given.
CrosswordOptionsWnd::CrosswordOptionsWnd(Kind kind, const Layout& layout, QWidget* parent, Globals& state)
    : OptionsSheet(parent, state), kind_(kind) {
    // Layout
    setWindowTitle(App::kPrintTitle());
    // The width is the same for each layout; the height and some positions vary.
    setFixedSize(565, layout.height);
    CreateControls(layout);
}

void CrosswordOptionsWnd::CreateControls(const Layout& L) {
    const QFont plain = optionFont(kArial, 12);
    const QFont bold = optionFont(kArial, 12, true);
    const ControlMaker make(this, plain, bold);
    // Moves the lower part of the window up as one block. With an up of 40, OK would stand at 420
    // and not 460, and the hint group at 276 and not 316. The title and instructions rows take
    // their tops straight from the layout.
    const int up = L.up;

    // The quoted names differ from the member names: this group is made as GroupBox4, and
    // PlainCluesBtn below as RadioButton4.
    ClueStyleGBox =
        make.group("GroupBox4", App::kClue1(), optionFont(L.clueStyleCaptionFont, 0, true), {196, 316 - up, 164, 132});
    Separator1 = make.separator(ClueStyleGBox, "Separator1", QFrame::HLine, {202, 411 - up, 149, 4});
    PlainCluesBtn = make.radio(ClueStyleGBox, "RadioButton4", App::kPlain(), {220, 342 - up, 118, 20});
    // This default and the others in this method are set before the handlers are connected, so
    // building the window changes nothing in the state.
    PlainCluesBtn->setChecked(true);
    AnagramCluesBtn = make.radio(ClueStyleGBox, "RadioButton5", App::kAnagram(), {220, 365 - up, 118, 20});
    MysteryCluesBtn = make.radio(ClueStyleGBox, "RadioButton6", App::kMystery(), {220, 389 - up, 118, 20});
    AnswerLenBox = make.check(ClueStyleGBox, "AnswerLenBox", App::kAppend(), {203, 418 - up, 152, 20});
    AnswerLenBox->setChecked(true);
    CancelBtn = make.button("CancelBtn", App::kCancel(), {L.cancelLeft, 460 - up, 90, 22});
    IntroText =
        make.label("StaticText1", App::kPrintTitle1(), optionFont(kArial, 14, true), {27, 16, 510, L.headingHeight});
    IntroText->setWordWrap(true);
    IntroText->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    OKBtn = make.button("OKBtn", App::kManualOK(), {474, 460 - up, 69, 22});
    OKBtn->setDefault(true);
    TitlePrompt = make.label("StaticText2", App::kWordScrambleTitle2(), bold, {22, L.titleLabelTop, 442, 18});
    InstructionsPrompt = make.label("StaticText3", App::kWordScrambleTitle3(), bold, {22, L.instructionsLabelTop, 442, 18});
    // Every key reaches the title field; its character limit is its only input limit.
    TitleField = make.field("EditField1", 32, {20, L.titleFieldTop, 523, 22});
    InstructionsArea = make.textArea("EditField2", 180, {20, L.instructionsAreaTop, 523, 44});
    // A screen reader names the two fields by the prompts above them.
    TitlePrompt->setBuddy(TitleField);
    InstructionsPrompt->setBuddy(InstructionsArea);

    HintsGBox = make.group("GroupBox1", App::kHintsShow(), bold, {376, 316 - up, 168, 132});
    FirstLetterBtn = make.radio(HintsGBox, "RadioButton1", App::kFirstLetter(), {396, 338 - up, 128, 21});
    VowelsBtn = make.radio(HintsGBox, "RadioButton2", App::kVowels(), {396, 361 - up, 122, 20});
    ConsonantsBtn = make.radio(HintsGBox, "RadioButton3", App::kConsonants(), {396, 385 - up, 128, 20});
    NoHintBtn = make.radio(HintsGBox, "RadioButton14", App::kNoHint(), {396, 409 - up, 122, 20});

    PuzzleGBox = make.group("GroupBox3", App::kPuzzle(), bold, {21, 212 - up, 524, 101});
    // One row for each line of the text. GridStylePopup_Change stores the row number as the style,
    // so the order of the lines matters.
    GridStylePopup = make.popup(PuzzleGBox, "PopupMenu1", App::kDropShadow().split(u'\n'), {32, 243 - up, 127, 22});
    GridStylePopup->setCurrentIndex(0);
    WordListCheck = make.check(PuzzleGBox, "CheckBox2", App::kWordList(), {301, 244 - up, 102, 20});
    CluesCheck = make.check(PuzzleGBox, "CheckBox3", App::kClue1(), {192, 244 - up, 97, 20});
    BorderCheck = make.check(PuzzleGBox, "CheckBox1", App::kBorder(), {192, 273 - up, 97, 20});
    SolutionCheck = make.check(PuzzleGBox, "CheckBox5", App::kSolution(), {301, 273 - up, 102, 20});
    DateCB = make.check(PuzzleGBox, "DateCB", App::kName(), {32, 273 - up, 127, 20});
    DateCB->setToolTip(App::kName1());
    ColourBtn = make.check(PuzzleGBox, "ColourBtn", App::kColour(), {415, 244 - up, 110, 20});
    FooterCheck = make.check(PuzzleGBox, "CheckBox6", App::kFooter(), {415, 273 - up, 110, 20});

    ClueColumnsGBox = make.group("GroupBox2", App::kClue1(), bold, {20, 316 - up, 164, 75});
    ColumnsBtn1 = make.radio(ClueColumnsGBox, "ColumnsBtn1", App::kColumnClue(), {45, 338 - up, 103, 20});
    ColumnsBtn2 = make.radio(ClueColumnsGBox, "ColumnsBtn2", App::kColumnClue1(), {45, 361 - up, 103, 20});
    ColumnsBtn2->setChecked(true);

    // Each handler runs when its control's value changes, whoever changed it; a radio button
    // runs its own when it becomes the selected one.
    onSelected(PlainCluesBtn, this, &CrosswordOptionsWnd::PlainCluesBtn_Action);
    onSelected(AnagramCluesBtn, this, &CrosswordOptionsWnd::AnagramCluesBtn_Action);
    onSelected(MysteryCluesBtn, this, &CrosswordOptionsWnd::MysteryCluesBtn_Action);
    onToggled(AnswerLenBox, this, &CrosswordOptionsWnd::AnswerLenBox_Action);
    connect(CancelBtn, &QPushButton::clicked, this, &CrosswordOptionsWnd::CancelBtn_Action);
    connect(OKBtn, &QPushButton::clicked, this, &CrosswordOptionsWnd::OKBtn_Action);
    // The state is passed along so that the chosen hint lands in this window's own Globals. The
    // button order must match the list in Event_Open, with no hint first.
    onHintChosen(state_, this, {NoHintBtn, FirstLetterBtn, VowelsBtn, ConsonantsBtn});
    connect(GridStylePopup, &QComboBox::currentIndexChanged, this, &CrosswordOptionsWnd::GridStylePopup_Change);
    onToggled(WordListCheck, this, &CrosswordOptionsWnd::WordListCheck_Action);
    onToggled(CluesCheck, this, &CrosswordOptionsWnd::CluesCheck_Action);
    onToggled(BorderCheck, this, &CrosswordOptionsWnd::BorderCheck_Action);
    onToggled(SolutionCheck, this, &CrosswordOptionsWnd::SolutionCheck_Action);
    onToggled(DateCB, this, &CrosswordOptionsWnd::DateCB_Action);
    onToggled(ColourBtn, this, &CrosswordOptionsWnd::ColourBtn_Action);
    onToggled(FooterCheck, this, &CrosswordOptionsWnd::FooterCheck_Action);
    onSelected(ColumnsBtn1, this, &CrosswordOptionsWnd::ColumnsBtn1_Action);
    onSelected(ColumnsBtn2, this, &CrosswordOptionsWnd::ColumnsBtn2_Action);

    // Keyboard focus order.
    chainTabOrder({ColumnsBtn1,  ColumnsBtn2,  CancelBtn,    OKBtn,         TitleField, InstructionsArea,
                   FirstLetterBtn, VowelsBtn, ConsonantsBtn, NoHintBtn, GridStylePopup, CluesCheck,
                   WordListCheck,    BorderCheck,    SolutionCheck,    DateCB,        ColourBtn,  FooterCheck,
                   PlainCluesBtn, AnagramCluesBtn, MysteryCluesBtn, AnswerLenBox});
}

// Loads the controls from the state. Setting a control to a new value runs its handler, which
// mostly writes the same value back; the exceptions are handled one by one below.
void CrosswordOptionsWnd::Event_Open() {
    Globals& g = state_;
    TitleField->setMaxLength(titleFieldLimit(g.titlesize));
    // Each opening starts with plain clues, whatever style was chosen last time, so the lookup of
    // the clue style button below finds the plain one.
    g.wordlisttype = 1;
    // Has to run before the controls are filled, since ticking the name box further down can
    // change PrintDate.
    saveSwitches();
    if (g.newbmp == 1) {
        // The background picture is drawn under the drop-shadow style.
        if (kind_ == Kind::Standard)
            openOnBackgroundPicture(g);
        GridStylePopup->setCurrentIndex(0);
    } else {
        // A style number with no matching row leaves the pop-up on the row it shows.
        selectRow(GridStylePopup, g.blackouts);
    }
    checkButtonFor(g.wordlisttype, {{1, PlainCluesBtn}, {2, AnagramCluesBtn}, {3, MysteryCluesBtn}});
    checkHintButton(g.hints, {NoHintBtn, FirstLetterBtn, VowelsBtn, ConsonantsBtn});
    // Any value other than 1 or 2 leaves the buttons as they are, which in a new window means two
    // columns.
    if (g.cluecolumns == 1)
        ColumnsBtn1->setChecked(true);
    else if (g.cluecolumns == 2)
        ColumnsBtn2->setChecked(true);
    ColourBtn->setChecked(g.printpuzzcolour);
    FooterCheck->setChecked(g.printfooter);
    // A no-peeky sheet does not tell how long its answers are. The box only shows that here:
    // the switch is the other crossword kinds', and stays as the user left it for them.
    if (kind_ == Kind::NoPeeky || g.worksheet == PuzzleKind::NoPeekyCrossword) {
        // Without the blocker, unticking the box would run AnswerLenBox_Action and write false to
        // answerlength. It lasts to the end of this block, so later changes are signalled again.
        const QSignalBlocker keepSwitch(AnswerLenBox);
        AnswerLenBox->setChecked(false);
        AnswerLenBox->setEnabled(false);
    } else {
        // The test above also looks at the current worksheet, which can differ from one opening to
        // the next, so a box disabled earlier has to be enabled again.
        AnswerLenBox->setEnabled(true);
        AnswerLenBox->setChecked(g.answerlength);
    }
    CluesCheck->setChecked(g.printclues);
    BorderCheck->setChecked(g.printborder);
    // A border brings the name line with it: ticking the box runs DateCB_Action and turns
    // PrintDate on. Ticking the border by hand later does not do this.
    if (BorderCheck->isChecked())
        DateCB->setChecked(true);
    SolutionCheck->setChecked(g.printsolution);
    WordListCheck->setChecked(g.printwordlist);
    TitleField->setText(g.Puzzletitle);
    InstructionsArea->setTextFromProgram(g.instructions);
}

// Called when another clue style button becomes selected. The style is stored before Instruct is
// called, so that the new instructions can follow it, and the result then replaces the area's
// text, including anything the user typed.
void CrosswordOptionsWnd::chooseClueStyle(int style) {
    Globals& g = state_;
    g.wordlisttype = style;
    Instruct(state_, TypedTexts::Replace);
    // The title field keeps what it shows; OK takes the title from it.
    InstructionsArea->setTextFromProgram(g.instructions);
}

// The numbers 1, 2 and 3 for plain, anagram and mystery are also used in Event_Open and
// OKBtn_Action; change them in all three places together.
void CrosswordOptionsWnd::PlainCluesBtn_Action() { chooseClueStyle(1); }
void CrosswordOptionsWnd::AnagramCluesBtn_Action() { chooseClueStyle(2); }
void CrosswordOptionsWnd::MysteryCluesBtn_Action() { chooseClueStyle(3); }
// Event_Open blocks this handler when it unticks the box for a no-peeky sheet, so answerlength
// changes here only for the kinds that may show answer lengths.
void CrosswordOptionsWnd::AnswerLenBox_Action() { state_.answerlength = AnswerLenBox->isChecked(); }

// An empty selection is row -1 in Qt and must not be stored as a style.
void CrosswordOptionsWnd::GridStylePopup_Change() {
    if (GridStylePopup->currentIndex() >= 0)
        state_.blackouts = GridStylePopup->currentIndex();
}

void CrosswordOptionsWnd::WordListCheck_Action() { state_.printwordlist = WordListCheck->isChecked(); }
void CrosswordOptionsWnd::CluesCheck_Action() { state_.printclues = CluesCheck->isChecked(); }
void CrosswordOptionsWnd::BorderCheck_Action() { state_.printborder = BorderCheck->isChecked(); }

// Left to solutionSwitched rather than written here, as in the other option windows.
void CrosswordOptionsWnd::SolutionCheck_Action() { solutionSwitched(SolutionCheck->isChecked()); }

void CrosswordOptionsWnd::DateCB_Action() { state_.PrintDate = DateCB->isChecked(); }
void CrosswordOptionsWnd::ColourBtn_Action() { state_.printpuzzcolour = ColourBtn->isChecked(); }
void CrosswordOptionsWnd::FooterCheck_Action() { state_.printfooter = FooterCheck->isChecked(); }
// Runs when the button becomes selected, not when it loses the selection, so the two column
// handlers do not overwrite each other.
void CrosswordOptionsWnd::ColumnsBtn1_Action() { state_.cluecolumns = 1; }
void CrosswordOptionsWnd::ColumnsBtn2_Action() { state_.cluecolumns = 2; }

void CrosswordOptionsWnd::OKBtn_Action() {
    Globals& g = state_;
    // Reads the style from the buttons once more without calling Instruct, so instructions the
    // user typed after choosing a style are kept. If no button is checked, the stored style stays.
    if (PlainCluesBtn->isChecked())
        g.wordlisttype = 1;
    else if (AnagramCluesBtn->isChecked())
        g.wordlisttype = 2;
    else if (MysteryCluesBtn->isChecked())
        g.wordlisttype = 3;
    // Both texts must be in the state before the copies and the length check below, which read
    // g.Puzzletitle and g.instructions and not the fields.
    retitle(g, TitleField->text(), instructionsFromArea(InstructionsArea->toPlainText()));
    keepTypedTexts(TitleField, InstructionsArea);
    // The saved copies change only when both the window and the current worksheet are the standard
    // crossword; a title typed for another kind does not overwrite them.
    if (kind_ == Kind::Standard && g.worksheet == PuzzleKind::StandardCrossword) {
        g.savepuzzletitle = g.Puzzletitle;
        g.saveinstructions = g.instructions;
    }
    // The name line follows the box as the user sees it, in both windows.
    g.PrintDate = DateCB->isChecked();
    // A title of exactly the limit passes. A longer one is refused after it was stored, so the
    // state already holds the long title while the window stays open for the user to shorten it.
    if (g.Puzzletitle.size() > titleOkLimit(g.titlesize)) {
        MessageOkCancel(App::kHeadingSize(), App::kHeadingSize1(), QString());
        return;
    }
    // Must be the last step: it closes the window, and the controls have been read by then.
    closeAndPrint();
}

// Leaves all undoing to cancelAndClose. The clue style, the columns and the grid style were stored
// by their handlers, and nothing here sets them back.
void CrosswordOptionsWnd::CancelBtn_Action() { cancelAndClose(); }

} // namespace qv
