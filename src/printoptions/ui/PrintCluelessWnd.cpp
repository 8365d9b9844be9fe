/*
 * Builds the clue-less print options window control by control, keeps it in step with the shared
 * Globals and hands the puzzle over to the print report. The constructor creates the controls and
 * only then connects them; Event_Open copies the shared settings into them, and after that small
 * handlers write single settings back. Level choices go through levelNote, which rebuilds the
 * shared instructions and returns the text for the area. OKBtn_Action gathers the texts, closes
 * the window and then works from the shared state, so the texts have to be stored before the
 * close.
 */
#include "printoptions/ui/PrintCluelessWnd.h"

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
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace qv {

namespace {

const QString kArial = QStringLiteral("Arial");

} // namespace

// The level is added to the returned text alone, so going from level 2 to level 3 gives one note
// ending in 3 and not two notes in a row.
QString PrintCluelessWnd::levelNote(int level) {
    Globals& g = state_;
    // Has to run before the return, which reads g.instructions; the title is passed back in
    // unchanged.
    retitle(g, g.Puzzletitle, g.message ? App::kInstruct4(g.PrintLanguage) : App::kInstruct5(g.PrintLanguage));
    return g.instructions + QLatin1Char(' ') + App::kLevel(g.PrintLanguage) + QLatin1Char(' ') + QString::number(level);
}

PrintCluelessWnd::PrintCluelessWnd(QWidget* parent, Globals& state) : SingleOptionsSheet(parent, state) {
    setWindowTitle(App::kCluelessTitle());
    setFixedSize(563, 471);
    CreateControls();
}

void PrintCluelessWnd::CreateControls() {
    const QFont plain = optionFont(kArial, 12);
    const QFont bold = optionFont(kArial, 12, true);
    const ControlMaker make(this, plain, bold);

    CancelBtn = make.button("CancelBtn", App::kCancel(), {374, 431, 90, 22});
    IntroText =
        make.label("StaticText1", App::kWordScrambleTitle1(), optionFont(kArial, 14, true), {27, 16, 510, 49});
    IntroText->setWordWrap(true);
    IntroText->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    OKBtn = make.button("OKBtn", App::kManualOK(), {474, 431, 69, 22});
    OKBtn->setDefault(true);
    TitlePrompt = make.label("StaticText2", App::kWordScrambleTitle2(), bold, {22, 69, 442, 18});
    InstructionsPrompt = make.label("StaticText3", App::kWordScrambleTitle3(), bold, {22, 116, 442, 18});
    TitleField = make.field("EditField1", 32, {20, 88, 523, 22});
    // Sends the title field's key presses through eventFilter, which otherwise would not see them.
    TitleField->installEventFilter(this);
    InstructionsArea = make.textArea("EditField2", 180, {20, 135, 523, 44});
    // A screen reader names the two fields by the prompts above them.
    TitlePrompt->setBuddy(TitleField);
    InstructionsPrompt->setBuddy(InstructionsArea);

    // Positions are window coordinates even for controls that belong to a group: FirstLetterBtn at
    // x 394 sits 20 inside a box that starts at 374.
    HintsGBox = make.group("GroupBox1", App::kHintsShow(), {374, 259, 168, 121});
    FirstLetterBtn = make.radio(HintsGBox, "RadioButton1", App::kFirstLetter(), {394, 281, 128, 21});
    VowelsBtn = make.radio(HintsGBox, "RadioButton2", App::kVowels(), {394, 304, 128, 20});
    ConsonantsBtn = make.radio(HintsGBox, "RadioButton3", App::kConsonants(), {394, 328, 128, 20});
    NoHintBtn = make.radio(HintsGBox, "RadioButton14", App::kNoHint(), {394, 352, 128, 20});

    LevelGBox = make.group("GroupBox2", App::kLevel(), {193, 259, 164, 121});
    EasyBtn = make.radio(LevelGBox, "RadioButton4", App::kLevel1(), {207, 281, 130, 20});
    EasyBtn->setChecked(true);
    MediumBtn = make.radio(LevelGBox, "RadioButton5", App::kLevel2(), {207, 304, 119, 19});
    HardBtn = make.radio(LevelGBox, "RadioButton6", App::kLevel3(), {207, 326, 119, 20});
    GeniusBtn = make.radio(LevelGBox, "RadioButton7", App::kLevel4(), {207, 349, 119, 20});

    PuzzleGBox = make.group("GroupBox3", App::kPuzzle(), {21, 259, 154, 185});
    // One text holds the pop-up's rows, split at its newlines. Their order matters, because the
    // row number itself is stored as the grid style.
    GridStylePopup = make.popup(PuzzleGBox, "PopupMenu1", App::kDropShadow().split(u'\n'), {43, 281, 116, 22});
    GridStylePopup->setCurrentIndex(0);
    MessageCheck = make.check(PuzzleGBox, "CheckBox3", App::kMessage(), {43, 313, 116, 20});
    BorderCheck = make.check(PuzzleGBox, "CheckBox1", App::kBorder(), {43, 337, 116, 20});
    SolutionCheck = make.check(PuzzleGBox, "CheckBox5", App::kSolution(), {43, 362, 116, 20});
    ColourBtn = make.check(PuzzleGBox, "ColourBtn", App::kColour(), {43, 387, 116, 20});
    DateCB = make.check(PuzzleGBox, "DateCB", App::kName(), {43, 412, 107, 20});
    DateCB->setToolTip(App::kName1());
    MessageArea = make.textArea("EditField3", 78, {20, 209, 523, 44});
    MessagePrompt = make.label("StaticText4", App::kCluelessTitle1(), bold, {22, 189, 442, 18});
    // A screen reader names the message field by the prompt above it.
    MessagePrompt->setBuddy(MessageArea);

    // Connected after the defaults above are set, so ticking EasyBtn or choosing row 0 while
    // building does not overwrite the shared level or grid style.
    connect(CancelBtn, &QPushButton::clicked, this, &PrintCluelessWnd::CancelBtn_Action);
    connect(OKBtn, &QPushButton::clicked, this, &PrintCluelessWnd::OKBtn_Action);
    onHintChosen(state_, this, {NoHintBtn, FirstLetterBtn, VowelsBtn, ConsonantsBtn});
    onSelected(EasyBtn, this, [this] { chooseLevel(1); });
    onSelected(MediumBtn, this, [this] { chooseLevel(2); });
    onSelected(HardBtn, this, [this] { chooseLevel(3); });
    onSelected(GeniusBtn, this, [this] { chooseLevel(4); });
    connect(GridStylePopup, &QComboBox::currentIndexChanged, this, &PrintCluelessWnd::GridStylePopup_Change);
    onToggled(MessageCheck, this, &PrintCluelessWnd::MessageCheck_Action);
    onToggled(BorderCheck, this, &PrintCluelessWnd::BorderCheck_Action);
    onToggled(SolutionCheck, this, &PrintCluelessWnd::SolutionCheck_Action);
    onToggled(ColourBtn, this, &PrintCluelessWnd::ColourBtn_Action);
    onToggled(DateCB, this, &PrintCluelessWnd::DateCB_Action);

    chainTabOrder({CancelBtn, OKBtn, TitleField, InstructionsArea, FirstLetterBtn, VowelsBtn, ConsonantsBtn, NoHintBtn,
                   EasyBtn, MediumBtn, HardBtn, GeniusBtn, GridStylePopup, MessageCheck, BorderCheck, SolutionCheck,
                   ColourBtn, DateCB, MessageArea});
}

bool PrintCluelessWnd::eventFilter(QObject* watched, QEvent* event) {
    // Return and Enter in the title field neither type anything nor press OK.
    if (watched == TitleField && event->type() == QEvent::KeyPress) {
        // The cast relies on the KeyPress test before it. Qt gives the main Return key and the
        // keypad's Enter different codes, so both are compared; returning true ends the event
        // here.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return OptionsSheet::eventFilter(watched, event);
}

void PrintCluelessWnd::Event_Open() {
    Globals& g = state_;
    TitleField->setMaxLength(titleFieldLimit(g.titlesize));
    // Comes before the fields are loaded, since the instructions area is filled from
    // g.instructions further down.
    Instruct(state_);
    // The values Cancel goes back to are taken before the controls are loaded, because loading can
    // run handlers that write the shared switches.
    saveSwitches();
    selectRow(GridStylePopup, g.blackouts);
    // Level 0, no level chosen yet, has no pair in this list; OKBtn_Action turns it into 1.
    checkButtonFor(g.level, {{1, EasyBtn}, {2, MediumBtn}, {3, HardBtn}, {4, GeniusBtn}});
    // The buttons stand in the same order as in the onHintChosen call, no hint first, so that
    // loading and choosing agree on which button means which hint.
    checkHintButton(g.hints, {NoHintBtn, FirstLetterBtn, VowelsBtn, ConsonantsBtn});
    // The box is the secret message's own: the instructions above were chosen by it.
    MessageCheck->setChecked(g.message);
    BorderCheck->setChecked(g.printborder);
    // The name box is not loaded from PrintDate: a border ticks it, and without a border it keeps
    // the state it has.
    if (BorderCheck->isChecked())
        DateCB->setChecked(true);
    ColourBtn->setChecked(g.printpuzzcolour);
    SolutionCheck->setChecked(g.printsolution);
    TitleField->setText(g.Puzzletitle);
    // Set after the level buttons, so the shared instructions replace a level note that
    // chooseLevel may have put in the area during loading.
    InstructionsArea->setTextFromProgram(g.instructions);
    MessageArea->setTextFromProgram(g.cmess);
}

// The area is refilled as a whole, so instructions typed before a change of level are replaced by
// the note for the new one.
void PrintCluelessWnd::chooseLevel(int level) {
    state_.level = level;
    InstructionsArea->setTextFromProgram(levelNote(level));
}

void PrintCluelessWnd::GridStylePopup_Change() {
    // The index is -1 while no row is selected, and that must not be stored as a style.
    if (GridStylePopup->currentIndex() >= 0)
        state_.blackouts = GridStylePopup->currentIndex();
}

// The secret message only: the clue lists of the other kinds keep their own switch.
void PrintCluelessWnd::MessageCheck_Action() { state_.message = MessageCheck->isChecked(); }

void PrintCluelessWnd::BorderCheck_Action() { state_.printborder = BorderCheck->isChecked(); }

void PrintCluelessWnd::SolutionCheck_Action() { solutionSwitched(SolutionCheck->isChecked()); }

void PrintCluelessWnd::ColourBtn_Action() { state_.printpuzzcolour = ColourBtn->isChecked(); }
void PrintCluelessWnd::DateCB_Action() { state_.PrintDate = DateCB->isChecked(); }

void PrintCluelessWnd::OKBtn_Action() {
    Globals& g = state_;
    // Takes the text as the area shows it, the user's edits included, in place of the plain
    // instructions levelNote left in the shared state.
    retitle(g, TitleField->text(), instructionsFromArea(InstructionsArea->toPlainText()));
    g.Wordlistlines = false;
    keepTypedTexts(TitleField, InstructionsArea);
    // Read from the box once more, like the border below, so that the print matches what the
    // window shows at this moment.
    g.message = MessageCheck->isChecked();
    g.cmess = MessageArea->toPlainText();
    // Easy is the level for a user who never chose one, matching the button ticked when the window
    // is built.
    if (g.level == 0)
        g.level = 1;
    g.printborder = BorderCheck->isChecked();
    // The name line follows the box as the user sees it.
    g.PrintDate = DateCB->isChecked();
    // From here on the work uses the shared state and no longer the controls; the returned window
    // is passed on to the print report.
    QWidget* window = closeForPrinting();
    // A failure of the layout or the print job is reported here: nothing may leave a
    // handler for the event loop. The crossword's grid size comes back either way.
    try {
        // A false result means no report is started, and preview keeps its earlier value.
        if (layOutCluelessForPrint(state_)) {
            g.preview = 0;
            startPrintReport(state_, window, printJob());
        }
    } catch (...) {
        // The grid size is put back before the error is handled, so the shared state is already
        // restored by then. The exception can be fetched with std::current_exception because this
        // is still inside the catch block.
        restoreCrosswordGridSize(g);
        HandleMyError(std::current_exception());
    }
}

void PrintCluelessWnd::CancelBtn_Action() {
    cancelAndClose();
}

} // namespace qv
