/*
 * Runs the options window for a crossword sheet that can hold the across answers, the down answers
 * or both. Its pop-up has fewer styles than the shared blackouts value can hold, so small helpers
 * translate between row and style, and openingBlackouts_ remembers a style that has no row.
 * Event_Open loads the controls from Globals, and the connected handlers write changes back at
 * once. The two answer boxes have no handler and are read on OK, which checks them and the title
 * length before it closes the window and prints.
 */
#include "printoptions/ui/CommunicativeOptionsWnd.h"

#include "controls/ui/SelectAllField.h"
#include "model/ErrorReport.h"
#include "model/Globals.h"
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

// Row 1 stands for style 3; row 0 and any other row give style 0.
int PrintCommWnd::styleOfRow(int row) { return row == 1 ? 3 : 0; }

// Undoes styleOfRow for styles 0 and 3. A style such as 2 also gives row 0, so Event_Open first
// sets such a style to 0 to make the stored value match the row shown.
int PrintCommWnd::rowOfStyle(int blackouts) { return blackouts == 3 ? 1 : 0; }

// Across counts 1 and down counts 2, so both give 3 and neither gives 0. OK refuses 0, so it does
// not reach g.Communicative.
int PrintCommWnd::answerSets(bool across, bool down) {
    if (across && down)
        return 3;
    if (across)
        return 1;
    return down ? 2 : 0;
}

PrintCommWnd::PrintCommWnd(QWidget* parent) : SingleOptionsSheet(parent) {
    setWindowTitle(App::kPrintTitle());
    setFixedSize(564, 368);
    CreateControls();
}

void PrintCommWnd::CreateControls() {
    const QFont plain = optionFont(kArial, 12);
    const QFont bold = optionFont(kArial, 12, true);
    const ControlMaker make(this, plain, bold);

    CancelBtn = make.button("CancelBtn", App::kCancel(), {373, 326, 90, 22});
    StaticText1 =
        make.label("StaticText1", App::kWordScrambleTitle1(), optionFont(kArial, 14, true), {27, 16, 510, 45});
    StaticText1->setWordWrap(true);
    StaticText1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    OKBtn = make.button("OKBtn", App::kManualOK(), {475, 326, 69, 22});
    OKBtn->setDefault(true);
    StaticText2 = make.label("StaticText2", App::kWordScrambleTitle2(), bold, {22, 59, 442, 18});
    StaticText3 = make.label("StaticText3", App::kWordScrambleTitle3(), bold, {22, 106, 442, 18});
    EditField1 = make.field("EditField1", 32, {20, 78, 523, 22});
    EditField2 = make.textArea("EditField2", 180, {20, 125, 523, 44});

    GroupBox3 = make.group("GroupBox3", App::kPuzzle(), {20, 181, 519, 133});
    // The first line of this text must be the style stored as 0 and the second the one stored as
    // 3, because styleOfRow translates by row number.
    PopupMenu1 = make.popup(GroupBox3, "PopupMenu1", App::kDropShadow1().split(u'\n'), {31, 212, 127, 22});
    PopupMenu1->setCurrentIndex(0);
    CheckBox1 = make.check(GroupBox3, "CheckBox1", App::kBorder(), {190, 212, 112, 20});
    CheckBox5 = make.check(GroupBox3, "CheckBox5", App::kSolution(), {190, 241, 112, 20});
    ColourBtn = make.check(GroupBox3, "ColourBtn", App::kColour(), {190, 270, 112, 20});
    CheckBox6 = make.check(GroupBox3, "CheckBox6", App::kFooter(), {40, 270, 112, 20});
    // The answer boxes keep the system's font size.
    CheckBox8 = make.check(GroupBox3, "CheckBox8", App::kAcrossAnswers(), optionFont(kArial, 0), {377, 212, 146, 20});
    // Both answer boxes start ticked, and Event_Open does not load them from g.Communicative. They
    // are not connected below either, so a change counts only once OK reads it.
    CheckBox8->setChecked(true);
    CheckBox7 = make.check(GroupBox3, "CheckBox7", App::kDownAnswers1(), optionFont(kArial, 0), {377, 243, 146, 20});
    CheckBox7->setChecked(true);
    Separator1 = make.separator(GroupBox3, "Separator1", QFrame::VLine, {343, 212, 14, 87});
    DateCB = make.check(GroupBox3, "DateCB", App::kName(), {40, 243, 127, 20});
    DateCB->setToolTip(App::kName1());

    // Each handler runs when its control's value changes, whoever changed it.
    connect(CancelBtn, &QPushButton::clicked, this, &PrintCommWnd::CancelBtn_Action);
    connect(OKBtn, &QPushButton::clicked, this, &PrintCommWnd::OKBtn_Action);
    connect(PopupMenu1, &QComboBox::currentIndexChanged, this, &PrintCommWnd::PopupMenu1_Change);
    onToggled(CheckBox1, this, &PrintCommWnd::CheckBox1_Action);
    onToggled(CheckBox5, this, &PrintCommWnd::CheckBox5_Action);
    onToggled(ColourBtn, this, &PrintCommWnd::ColourBtn_Action);
    onToggled(CheckBox6, this, &PrintCommWnd::CheckBox6_Action);
    onToggled(DateCB, this, &PrintCommWnd::DateCB_Action);

    chainTabOrder({CancelBtn, OKBtn, EditField1, EditField2, PopupMenu1, CheckBox1, CheckBox5, ColourBtn, CheckBox6,
                   CheckBox8, CheckBox7, DateCB});
}

void PrintCommWnd::Event_Open() {
    Globals& g = globals();
    // Set before the title is loaded, so that the loaded text is held to the limit as well.
    EditField1->setMaxLength(titleFieldLimit(g.titlesize));
    g.wordlisttype = 1;
    // The partner instructions are printed, so they come in the print language; what the
    // user typed for this kind comes back instead.
    Instruct();
    // Comes before the controls are filled, because their handlers write to Globals; ticking the
    // name box, for example, turns PrintDate on.
    saveSwitches();
    // "Blackouts + Grid" and "Blackouts" (a no-peeky print leaves the first) have no row
    // here: the sheet prints the drop shadow the first row shows, and Cancel gives the other
    // crossword windows their style back.
    openingBlackouts_ = g.blackouts;
    // With style 2 at opening, openingBlackouts_ keeps 2 and the shared value becomes 0. The
    // pop-up cannot do this for us: if it already shows row 0, selecting row 0 sends no change
    // signal and its handler does not run.
    if (g.blackouts != 0 && g.blackouts != 3)
        g.blackouts = 0;
    PopupMenu1->setCurrentIndex(rowOfStyle(g.blackouts));
    ColourBtn->setChecked(g.printpuzzcolour);
    CheckBox6->setChecked(g.printfooter);
    CheckBox1->setChecked(g.printborder);
    // With a border the name line is switched on as well, through DateCB_Action.
    if (CheckBox1->isChecked())
        DateCB->setChecked(true);
    CheckBox5->setChecked(g.printsolution);
    EditField1->setText(g.Puzzletitle);
    EditField2->setTextFromProgram(g.instructions);
}

// The row has to be translated before it is stored, unlike in the windows whose row number is the
// style. Row -1, which Qt gives for no selection, is left out.
void PrintCommWnd::PopupMenu1_Change() {
    if (PopupMenu1->currentIndex() >= 0)
        globals().blackouts = styleOfRow(PopupMenu1->currentIndex());
}

void PrintCommWnd::CheckBox1_Action() { globals().printborder = CheckBox1->isChecked(); }

void PrintCommWnd::CheckBox5_Action() { solutionSwitched(CheckBox5->isChecked()); }

void PrintCommWnd::ColourBtn_Action() { globals().printpuzzcolour = ColourBtn->isChecked(); }
void PrintCommWnd::CheckBox6_Action() { globals().printfooter = CheckBox6->isChecked(); }
void PrintCommWnd::DateCB_Action() { globals().PrintDate = DateCB->isChecked(); }

// The texts and the name switch are stored before the checks, so a refused OK keeps them in
// Globals and leaves the window open for a correction.
void PrintCommWnd::OKBtn_Action() {
    Globals& g = globals();
    g.ButtonPressed.clear();
    g.Puzzletitle = EditField1->text();
    g.instructions = instructionsFromArea(EditField2->toPlainText());
    keepTypedTexts(EditField1, EditField2);
    // The name line follows the box as the user sees it.
    g.PrintDate = DateCB->isChecked();
    // A sheet with neither answer set would have no grid at all.
    const int sets = answerSets(CheckBox8->isChecked(), CheckBox7->isChecked());
    // Returns before g.Communicative is written, so the previous choice of answer sets stays.
    if (sets == 0) {
        MessageOkCancel(App::kPrintErrorMsg(), App::kTickAcrossOrDown(), QString());
        return;
    }
    g.Communicative = sets;
    // A title of exactly the limit passes; one character more is refused. By then the answer sets
    // are already stored.
    if (g.Puzzletitle.size() > titleOkLimit(g.titlesize)) {
        MessageOkCancel(App::kHeadingSize(), App::kHeadingSize1(), QString());
        return;
    }
    // Comes last because it closes the window: the fields have been read and both checks passed.
    closeAndPrint();
}

void PrintCommWnd::CancelBtn_Action() {
    Globals& g = globals();
    // Puts the opening style back only if Event_Open replaced it and the value is still 0. Opened
    // with 1 and cancelled on the first row, it returns to 1; if the user picked the second row,
    // the stored 3 stays.
    if (openingBlackouts_ != 0 && openingBlackouts_ != 3 && g.blackouts == 0)
        g.blackouts = openingBlackouts_;
    cancelAndClose();
}

} // namespace qv
