/*
 * Runs a print options window from opening to printing. The constructor builds the controls and
 * connects their handlers, and Event_Open later fills them from the shared Globals, so filling can
 * run the same handlers as a click. The switches, the pop-up and the level buttons write to
 * Globals as they change, while the title, instructions and message text are taken from their
 * fields on OK. OK stores everything first, closes the window, then lays out the grid and starts
 * the print report from Globals alone.
 */
#include "printoptions/ui/CluelessOptionsWnd.h"

#include "controls/ui/SelectAllField.h"
#include "model/ErrorReport.h"
#include "model/Globals.h"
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

// Returns the text for the instructions area and, as a side effect, puts the base text without the
// level in g.instructions. The message switch picks the base text. For level 3 the result is that
// text, a space, the level word, a space and 3, all in the print language.
QString PrintCluelessWnd::levelNote(int level) {
    Globals& g = globals();
    g.instructions = g.message ? App::kInstruct4(g.PrintLanguage) : App::kInstruct5(g.PrintLanguage);
    return g.instructions + QLatin1Char(' ') + App::kLevel(g.PrintLanguage) + QLatin1Char(' ') + QString::number(level);
}

PrintCluelessWnd::PrintCluelessWnd(QWidget* parent) : SingleOptionsSheet(parent) {
    setWindowTitle(App::kCluelessTitle());
    // The controls have fixed pixel positions, so the window must not be resized.
    setFixedSize(563, 471);
    CreateControls();
}

void PrintCluelessWnd::CreateControls() {
    const QFont plain = optionFont(kArial, 12);
    const QFont bold = optionFont(kArial, 12, true);
    const ControlMaker make(this, plain, bold);

    CancelBtn = make.button("CancelBtn", App::kCancel(), {374, 431, 90, 22});
    StaticText1 =
        make.label("StaticText1", App::kWordScrambleTitle1(), optionFont(kArial, 14, true), {27, 16, 510, 49});
    StaticText1->setWordWrap(true);
    StaticText1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    OKBtn = make.button("OKBtn", App::kManualOK(), {474, 431, 69, 22});
    OKBtn->setDefault(true);
    StaticText2 = make.label("StaticText2", App::kWordScrambleTitle2(), bold, {22, 69, 442, 18});
    StaticText3 = make.label("StaticText3", App::kWordScrambleTitle3(), bold, {22, 116, 442, 18});
    EditField1 = make.field("EditField1", 32, {20, 88, 523, 22});
    // Without this filter the window's eventFilter would not see the keys typed in the title
    // field.
    EditField1->installEventFilter(this);
    EditField2 = make.textArea("EditField2", 180, {20, 135, 523, 44});

    // Positions count from the window's corner even inside a group: the box starts at 374, 259 and
    // its first button at 394, 281, so 20 to the right and 22 down. Moving a group means moving
    // its buttons by the same amount.
    GroupBox1 = make.group("GroupBox1", App::kHintsShow(), {374, 259, 168, 121});
    RadioButton1 = make.radio(GroupBox1, "RadioButton1", App::kFirstLetter(), {394, 281, 128, 21});
    RadioButton2 = make.radio(GroupBox1, "RadioButton2", App::kVowels(), {394, 304, 128, 20});
    RadioButton3 = make.radio(GroupBox1, "RadioButton3", App::kConsonants(), {394, 328, 128, 20});
    RadioButton14 = make.radio(GroupBox1, "RadioButton14", App::kNoHint(), {394, 352, 128, 20});

    GroupBox2 = make.group("GroupBox2", App::kLevel(), {193, 259, 164, 121});
    RadioButton4 = make.radio(GroupBox2, "RadioButton4", App::kLevel1(), {207, 281, 130, 20});
    // Checked before the handlers are connected below, so this default does not run chooseLevel or
    // touch the stored level.
    RadioButton4->setChecked(true);
    RadioButton5 = make.radio(GroupBox2, "RadioButton5", App::kLevel2(), {207, 304, 119, 19});
    RadioButton6 = make.radio(GroupBox2, "RadioButton6", App::kLevel3(), {207, 326, 119, 20});
    RadioButton7 = make.radio(GroupBox2, "RadioButton7", App::kLevel4(), {207, 349, 119, 20});

    GroupBox3 = make.group("GroupBox3", App::kPuzzle(), {21, 259, 154, 185});
    // Each line of the text becomes one row, and the row number itself is the style kept in
    // blackouts, so the order of the lines matters.
    PopupMenu1 = make.popup(GroupBox3, "PopupMenu1", App::kDropShadow().split(u'\n'), {43, 281, 116, 22});
    PopupMenu1->setCurrentIndex(0);
    CheckBox3 = make.check(GroupBox3, "CheckBox3", App::kMessage(), {43, 313, 116, 20});
    CheckBox1 = make.check(GroupBox3, "CheckBox1", App::kBorder(), {43, 337, 116, 20});
    CheckBox5 = make.check(GroupBox3, "CheckBox5", App::kSolution(), {43, 362, 116, 20});
    ColourBtn = make.check(GroupBox3, "ColourBtn", App::kColour(), {43, 387, 116, 20});
    DateCB = make.check(GroupBox3, "DateCB", App::kName(), {43, 412, 107, 20});
    DateCB->setToolTip(App::kName1());
    EditField3 = make.textArea("EditField3", 78, {20, 209, 523, 44});
    StaticText4 = make.label("StaticText4", App::kCluelessTitle1(), bold, {22, 189, 442, 18});

    connect(CancelBtn, &QPushButton::clicked, this, &PrintCluelessWnd::CancelBtn_Action);
    connect(OKBtn, &QPushButton::clicked, this, &PrintCluelessWnd::OKBtn_Action);
    // The no-hint button comes first here and in the list given to checkHintButton in Event_Open.
    // Keep both lists in the same order, or a stored hint may come back on another button.
    onHintChosen(this, {RadioButton14, RadioButton1, RadioButton2, RadioButton3});
    onSelected(RadioButton4, this, [this] { chooseLevel(1); });
    onSelected(RadioButton5, this, [this] { chooseLevel(2); });
    onSelected(RadioButton6, this, [this] { chooseLevel(3); });
    onSelected(RadioButton7, this, [this] { chooseLevel(4); });
    connect(PopupMenu1, &QComboBox::currentIndexChanged, this, &PrintCluelessWnd::PopupMenu1_Change);
    onToggled(CheckBox3, this, &PrintCluelessWnd::CheckBox3_Action);
    onToggled(CheckBox1, this, &PrintCluelessWnd::CheckBox1_Action);
    onToggled(CheckBox5, this, &PrintCluelessWnd::CheckBox5_Action);
    onToggled(ColourBtn, this, &PrintCluelessWnd::ColourBtn_Action);
    onToggled(DateCB, this, &PrintCluelessWnd::DateCB_Action);

    chainTabOrder({CancelBtn, OKBtn, EditField1, EditField2, RadioButton1, RadioButton2, RadioButton3, RadioButton14,
                   RadioButton4, RadioButton5, RadioButton6, RadioButton7, PopupMenu1, CheckBox3, CheckBox1, CheckBox5,
                   ColourBtn, DateCB, EditField3});
}

bool PrintCluelessWnd::eventFilter(QObject* watched, QEvent* event) {
    // Return and Enter in the title field neither type anything nor press OK.
    if (watched == EditField1 && event->type() == QEvent::KeyPress) {
        // The cast holds because the test above lets through key press events and nothing else.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    // Other keys and events go on to the base class, so the title field still takes normal typing.
    return OptionsSheet::eventFilter(watched, event);
}

void PrintCluelessWnd::Event_Open() {
    Globals& g = globals();
    // The limit is set before the title is loaded further down, so the loaded title is held to it
    // too.
    EditField1->setMaxLength(titleFieldLimit(g.titlesize));
    Instruct();
    // Must come before the controls are filled: filling runs handlers that write to Globals, and
    // the values to save are those from before the opening.
    saveSwitches();
    selectRow(PopupMenu1, g.blackouts);
    // Level 0 has no entry here. A new window then keeps its default first button while g.level
    // stays 0, and OK turns that 0 into 1.
    checkButtonFor(g.level, {{1, RadioButton4}, {2, RadioButton5}, {3, RadioButton6}, {4, RadioButton7}});
    checkHintButton(g.hints, {RadioButton14, RadioButton1, RadioButton2, RadioButton3});
    // The box is the secret message's own: the instructions above were chosen by it.
    CheckBox3->setChecked(g.message);
    CheckBox1->setChecked(g.printborder);
    // A printed border brings the name line with it: ticking the box runs DateCB_Action, which
    // turns PrintDate on even if it was off.
    if (CheckBox1->isChecked())
        DateCB->setChecked(true);
    ColourBtn->setChecked(g.printpuzzcolour);
    CheckBox5->setChecked(g.printsolution);
    EditField1->setText(g.Puzzletitle);
    EditField2->setTextFromProgram(g.instructions);
    EditField3->setTextFromProgram(g.cmess);
}

// Replaces the whole instructions area, including anything the user typed there, with the text for
// the new level.
void PrintCluelessWnd::chooseLevel(int level) {
    globals().level = level;
    EditField2->setTextFromProgram(levelNote(level));
}

// Qt reports row -1 when nothing is selected; the test keeps that out of blackouts.
void PrintCluelessWnd::PopupMenu1_Change() {
    if (PopupMenu1->currentIndex() >= 0)
        globals().blackouts = PopupMenu1->currentIndex();
}

// The secret message only: the clue lists of the other kinds keep their own switch.
void PrintCluelessWnd::CheckBox3_Action() { globals().message = CheckBox3->isChecked(); }

// Ticking the border by hand leaves the name box alone; the two are tied together in Event_Open
// and not here.
void PrintCluelessWnd::CheckBox1_Action() { globals().printborder = CheckBox1->isChecked(); }

// Goes through solutionSwitched, as the other option windows do, instead of writing the switch
// here.
void PrintCluelessWnd::CheckBox5_Action() { solutionSwitched(CheckBox5->isChecked()); }

void PrintCluelessWnd::ColourBtn_Action() { globals().printpuzzcolour = ColourBtn->isChecked(); }
void PrintCluelessWnd::DateCB_Action() { globals().PrintDate = DateCB->isChecked(); }

// The controls are read before the window closes; the layout and print steps after that use
// Globals and the returned window pointer.
void PrintCluelessWnd::OKBtn_Action() {
    Globals& g = globals();
    g.Puzzletitle = EditField1->text();
    g.Wordlistlines = false;
    g.instructions = instructionsFromArea(EditField2->toPlainText());
    keepTypedTexts(EditField1, EditField2);
    g.message = CheckBox3->isChecked();
    g.cmess = EditField3->toPlainText();
    // Level 0 means no level was chosen, while the window shows the first level button as its
    // default, so it counts as level 1.
    if (g.level == 0)
        g.level = 1;
    g.printborder = CheckBox1->isChecked();
    // The name line follows the box as the user sees it.
    g.PrintDate = DateCB->isChecked();
    // Both zone values are copied before the layout runs, so that the catch block has something to
    // put back.
    g.oldxzone = g.xzone;
    g.oldyzone = g.yzone;
    // All fields must have been read by now. The returned pointer is handed to the print report,
    // so the code below does not need this window's controls.
    QWidget* window = closeForPrinting();
    // A failure of the layout or the print job is reported here: nothing may leave a
    // handler for the event loop. The crossword's grid size comes back either way.
    try {
        layOutCluelessGrid();
        // With no words counted after the layout there is nothing to print, so the user gets a
        // message and no report is started.
        if (g.ftotalwords > 0) {
            g.preview = 0;
            startPrintReport(window);
        } else {
            MessageOkCancel(App::kPrintErrorMsg(), App::kPrintErrorMsg1(), QString());
        }
    } catch (...) {
        // The zones go back before the error is reported, so the old values are already in place
        // while the report is handled.
        g.xzone = g.oldxzone;
        g.yzone = g.oldyzone;
        HandleMyError(std::current_exception());
    }
}

// ButtonPressed is set before closing, so code that runs during the close already finds it.
void PrintCluelessWnd::CancelBtn_Action() {
    globals().ButtonPressed = QStringLiteral("Cancel");
    cancelAndClose();
}

} // namespace qv
