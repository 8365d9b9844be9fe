/*
 * Runs the print options window of the communicative crossword between the shared Globals and its
 * controls. Two small mappings translate between the pop-up's two rows and the grid style codes,
 * and a third turns the two answer boxes into one number. Event_Open settles the grid style before
 * it loads the pop-up and remembers the style it found, which CancelBtn_Action needs later.
 * OKBtn_Action stores the texts first, then checks the answer boxes and the title length, and
 * prints only when both checks pass.
 */
#include "printoptions/ui/PrintCommWnd.h"

#include "controls/ui/SelectAllField.h"
#include "model/ErrorReport.h"
#include "model/Globals.h"
#include "model/SheetChoices.h"
#include "printoptions/KindPrintSetUp.h"
#include "printoptions/PrintOptions.h"
#include "printoptions/ui/OptionControls.h"
#include "kinds/Instruct.h"
#include "printoptions/ui/PrintStarter.h"
#include "text/App.h"
#include "text/Messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace qv {

namespace {

const QString kArial = QStringLiteral("Arial");

} // namespace

// Row 1 is style 3 and every other row is style 0, so a row number must not be stored as a style
// directly.
int PrintCommWnd::styleOfRow(int row) { return row == 1 ? 3 : 0; }

// The way back is not exact for other codes: 3 gives row 1 and returns as 3, but 2 gives row 0 and
// would return as 0.
int PrintCommWnd::rowOfStyle(int blackouts) { return blackouts == 3 ? 1 : 0; }

// Across counts 1 and down counts 2, so both together make 3 and across alone makes 1.
int PrintCommWnd::answerSets(bool across, bool down) {
    if (across && down)
        return 3;
    if (across)
        return 1;
    return down ? 2 : 0;
}

PrintCommWnd::PrintCommWnd(QWidget* parent, Globals& state) : SingleOptionsSheet(parent, state) {
    setWindowTitle(App::kPrintTitle());
    setFixedSize(564, 368);
    CreateControls();
}

void PrintCommWnd::CreateControls() {
    const QFont plain = optionFont(kArial, 12);
    const QFont bold = optionFont(kArial, 12, true);
    const ControlMaker make(this, plain, bold);

    CancelBtn = make.button("CancelBtn", App::kCancel(), {373, 326, 90, 22});
    IntroText =
        make.label("StaticText1", App::kWordScrambleTitle1(), optionFont(kArial, 14, true), {27, 16, 510, 45});
    IntroText->setWordWrap(true);
    IntroText->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    OKBtn = make.button("OKBtn", App::kManualOK(), {475, 326, 69, 22});
    OKBtn->setDefault(true);
    TitlePrompt = make.label("StaticText2", App::kWordScrambleTitle2(), bold, {22, 59, 442, 18});
    InstructionsPrompt = make.label("StaticText3", App::kWordScrambleTitle3(), bold, {22, 106, 442, 18});
    TitleField = make.field("EditField1", 32, {20, 78, 523, 22});
    InstructionsArea = make.textArea("EditField2", 180, {20, 125, 523, 44});
    // A screen reader names the two fields by the prompts above them.
    TitlePrompt->setBuddy(TitleField);
    InstructionsPrompt->setBuddy(InstructionsArea);

    PuzzleGBox = make.group("GroupBox3", App::kPuzzle(), {20, 181, 519, 133});
    GridStylePopup = make.popup(PuzzleGBox, "PopupMenu1", App::kDropShadow1().split(u'\n'), {31, 212, 127, 22});
    GridStylePopup->setCurrentIndex(0);
    BorderCheck = make.check(PuzzleGBox, "CheckBox1", App::kBorder(), {190, 212, 112, 20});
    SolutionCheck = make.check(PuzzleGBox, "CheckBox5", App::kSolution(), {190, 241, 112, 20});
    ColourBtn = make.check(PuzzleGBox, "ColourBtn", App::kColour(), {190, 270, 112, 20});
    FooterCheck = make.check(PuzzleGBox, "CheckBox6", App::kFooter(), {40, 270, 112, 20});
    // The answer boxes keep the system's font size.
    AcrossAnswersCheck = make.check(PuzzleGBox, "CheckBox8", App::kAcrossAnswers(), optionFont(kArial, 0), {377, 212, 146, 20});
    // Both answer boxes start ticked and have no change handler. Event_Open does not load them
    // either; they count only when OKBtn_Action reads them.
    AcrossAnswersCheck->setChecked(true);
    DownAnswersCheck = make.check(PuzzleGBox, "CheckBox7", App::kDownAnswers1(), optionFont(kArial, 0), {377, 243, 146, 20});
    DownAnswersCheck->setChecked(true);
    Separator1 = make.separator(PuzzleGBox, "Separator1", QFrame::VLine, {343, 212, 14, 87});
    DateCB = make.check(PuzzleGBox, "DateCB", App::kName(), {40, 243, 127, 20});
    DateCB->setToolTip(App::kName1());

    // Each handler runs when its control's value changes, whoever changed it.
    connect(CancelBtn, &QPushButton::clicked, this, &PrintCommWnd::CancelBtn_Action);
    connect(OKBtn, &QPushButton::clicked, this, &PrintCommWnd::OKBtn_Action);
    connect(GridStylePopup, &QComboBox::currentIndexChanged, this, &PrintCommWnd::GridStylePopup_Change);
    onToggled(BorderCheck, this, &PrintCommWnd::BorderCheck_Action);
    onToggled(SolutionCheck, this, &PrintCommWnd::SolutionCheck_Action);
    onToggled(ColourBtn, this, &PrintCommWnd::ColourBtn_Action);
    onToggled(FooterCheck, this, &PrintCommWnd::FooterCheck_Action);
    onToggled(DateCB, this, &PrintCommWnd::DateCB_Action);

    chainTabOrder({CancelBtn, OKBtn, TitleField, InstructionsArea, GridStylePopup, BorderCheck, SolutionCheck, ColourBtn, FooterCheck,
                   AcrossAnswersCheck, DownAnswersCheck, DateCB});
}

void PrintCommWnd::Event_Open() {
    Globals& g = state_;
    TitleField->setMaxLength(titleFieldLimit(g.titlesize));
    g.wordlisttype = 1;
    // The partner instructions are printed, so they come in the print language; what the
    // user typed for this kind comes back instead.
    Instruct(state_);
    // Has to come before the boxes are loaded, since setting a box from code also runs its handler
    // and writes the shared state.
    saveSwitches();
    // "Blackouts + Grid" and "Blackouts" (a no-peeky print leaves the first) have no row
    // here: the sheet prints the drop shadow the first row shows, and Cancel gives the other
    // crossword windows their style back.
    openingBlackouts_ = openCommunicativeGridStyle(g);
    // Moving from row 0 to row 1 for style 3 runs GridStylePopup_Change, which writes 3 back, so
    // loading leaves the style as it was.
    GridStylePopup->setCurrentIndex(rowOfStyle(g.blackouts));
    ColourBtn->setChecked(g.printpuzzcolour);
    FooterCheck->setChecked(g.printfooter);
    BorderCheck->setChecked(g.printborder);
    // Ticking the name box here also sets PrintDate through DateCB_Action. Without a border the
    // box is left alone.
    if (BorderCheck->isChecked())
        DateCB->setChecked(true);
    SolutionCheck->setChecked(g.printsolution);
    TitleField->setText(g.Puzzletitle);
    InstructionsArea->setTextFromProgram(g.instructions);
}

void PrintCommWnd::GridStylePopup_Change() {
    // Without this test an index of -1 would pass through styleOfRow as 0 and silently replace the
    // stored style.
    if (GridStylePopup->currentIndex() >= 0)
        state_.blackouts = styleOfRow(GridStylePopup->currentIndex());
}

void PrintCommWnd::BorderCheck_Action() { state_.printborder = BorderCheck->isChecked(); }

void PrintCommWnd::SolutionCheck_Action() { solutionSwitched(SolutionCheck->isChecked()); }

void PrintCommWnd::ColourBtn_Action() { state_.printpuzzcolour = ColourBtn->isChecked(); }
void PrintCommWnd::FooterCheck_Action() { state_.printfooter = FooterCheck->isChecked(); }
void PrintCommWnd::DateCB_Action() { state_.PrintDate = DateCB->isChecked(); }

void PrintCommWnd::OKBtn_Action() {
    Globals& g = state_;
    // Stored ahead of the checks, so the typed texts are already kept when a message sends the
    // user back to the open window. The length check below also reads the title from the shared
    // state.
    retitle(g, TitleField->text(), instructionsFromArea(InstructionsArea->toPlainText()));
    keepTypedTexts(TitleField, InstructionsArea);
    // The name line follows the box as the user sees it.
    g.PrintDate = DateCB->isChecked();
    // A sheet with neither answer set would have no grid at all.
    const int sets = answerSets(AcrossAnswersCheck->isChecked(), DownAnswersCheck->isChecked());
    // With 0 the handler stops before Communicative is written, so the earlier choice of answer
    // sets stays.
    if (sets == 0) {
        MessageOkCancel(App::kPrintErrorMsg(), App::kTickAcrossOrDown(), QString());
        return;
    }
    g.Communicative = sets;
    // A title exactly as long as the limit passes; one character more shows the message and leaves
    // the window open. The answer sets are already stored by then.
    if (g.Puzzletitle.size() > titleOkLimit(g.titlesize)) {
        MessageOkCancel(App::kHeadingSize(), App::kHeadingSize1(), QString());
        return;
    }
    closeAndPrint();
}

void PrintCommWnd::CancelBtn_Action() {
    Globals& g = state_;
    // Puts back a style that has no row here, and only while the first row's style is still in
    // force. Opened with 2 and left at 0, the style becomes 2 again; if the user picked row 1, the
    // 3 stays. A window opened with 0 or 3 keeps the latest choice.
    if (openingBlackouts_ != 0 && openingBlackouts_ != 3 && g.blackouts == 0)
        g.blackouts = openingBlackouts_;
    cancelAndClose();
}

} // namespace qv
