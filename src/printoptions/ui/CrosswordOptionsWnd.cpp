#include "printoptions/ui/CrosswordOptionsWnd.h"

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
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace qv {

namespace {

const QString kArial = QStringLiteral("Arial");

// Selects a pop-up row; a row the pop-up does not have leaves it as it is.
} // namespace

CrosswordOptionsWnd::CrosswordOptionsWnd(Kind kind, const Layout& layout, QWidget* parent)
    : OptionsSheet(parent), kind_(kind) {
    // Layout
    setWindowTitle(App::kPrintTitle());
    setFixedSize(565, layout.height);
    CreateControls(layout);
}

void CrosswordOptionsWnd::CreateControls(const Layout& L) {
    const QFont plain = optionFont(kArial, 12);
    const QFont bold = optionFont(kArial, 12, true);
    const ControlMaker make(this, plain, bold);
    const int up = L.up;

    GroupBox4 =
        make.group("GroupBox4", App::kClue1(), optionFont(L.clueStyleCaptionFont, 0, true), {196, 316 - up, 164, 132});
    Separator1 = make.separator(GroupBox4, "Separator1", QFrame::HLine, {202, 411 - up, 149, 4});
    RadioButton4 = make.radio(GroupBox4, "RadioButton4", App::kPlain(), {220, 342 - up, 118, 20});
    RadioButton4->setChecked(true);
    RadioButton5 = make.radio(GroupBox4, "RadioButton5", App::kAnagram(), {220, 365 - up, 118, 20});
    RadioButton6 = make.radio(GroupBox4, "RadioButton6", App::kMystery(), {220, 389 - up, 118, 20});
    AnswerLenBox = make.check(GroupBox4, "AnswerLenBox", App::kAppend(), {203, 418 - up, 152, 20});
    AnswerLenBox->setChecked(true);
    CancelBtn = make.button("CancelBtn", App::kCancel(), {L.cancelLeft, 460 - up, 90, 22});
    StaticText1 =
        make.label("StaticText1", App::kPrintTitle1(), optionFont(kArial, 14, true), {27, 16, 510, L.headingHeight});
    StaticText1->setWordWrap(true);
    StaticText1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    OKBtn = make.button("OKBtn", App::kManualOK(), {474, 460 - up, 69, 22});
    OKBtn->setDefault(true);
    StaticText2 = make.label("StaticText2", App::kWordScrambleTitle2(), bold, {22, L.titleLabelTop, 442, 18});
    StaticText3 = make.label("StaticText3", App::kWordScrambleTitle3(), bold, {22, L.instructionsLabelTop, 442, 18});
    // Every key reaches the title field; its character limit is its only input limit.
    EditField1 = make.field("EditField1", 32, {20, L.titleFieldTop, 523, 22});
    EditField2 = make.textArea("EditField2", 180, {20, L.instructionsAreaTop, 523, 44});

    GroupBox1 = make.group("GroupBox1", App::kHintsShow(), bold, {376, 316 - up, 168, 132});
    RadioButton1 = make.radio(GroupBox1, "RadioButton1", App::kFirstLetter(), {396, 338 - up, 128, 21});
    RadioButton2 = make.radio(GroupBox1, "RadioButton2", App::kVowels(), {396, 361 - up, 122, 20});
    RadioButton3 = make.radio(GroupBox1, "RadioButton3", App::kConsonants(), {396, 385 - up, 128, 20});
    RadioButton14 = make.radio(GroupBox1, "RadioButton14", App::kNoHint(), {396, 409 - up, 122, 20});

    GroupBox3 = make.group("GroupBox3", App::kPuzzle(), bold, {21, 212 - up, 524, 101});
    PopupMenu1 = make.popup(GroupBox3, "PopupMenu1", App::kDropShadow().split(u'\n'), {32, 243 - up, 127, 22});
    PopupMenu1->setCurrentIndex(0);
    CheckBox2 = make.check(GroupBox3, "CheckBox2", App::kWordList(), {301, 244 - up, 102, 20});
    CheckBox3 = make.check(GroupBox3, "CheckBox3", App::kClue1(), {192, 244 - up, 97, 20});
    CheckBox1 = make.check(GroupBox3, "CheckBox1", App::kBorder(), {192, 273 - up, 97, 20});
    CheckBox5 = make.check(GroupBox3, "CheckBox5", App::kSolution(), {301, 273 - up, 102, 20});
    DateCB = make.check(GroupBox3, "DateCB", App::kName(), {32, 273 - up, 127, 20});
    DateCB->setToolTip(App::kName1());
    ColourBtn = make.check(GroupBox3, "ColourBtn", App::kColour(), {415, 244 - up, 110, 20});
    CheckBox6 = make.check(GroupBox3, "CheckBox6", App::kFooter(), {415, 273 - up, 110, 20});

    GroupBox2 = make.group("GroupBox2", App::kClue1(), bold, {20, 316 - up, 164, 75});
    ColumnsBtn1 = make.radio(GroupBox2, "ColumnsBtn1", App::kColumnClue(), {45, 338 - up, 103, 20});
    ColumnsBtn2 = make.radio(GroupBox2, "ColumnsBtn2", App::kColumnClue1(), {45, 361 - up, 103, 20});
    ColumnsBtn2->setChecked(true);

    // Each handler runs when its control's value changes, whoever changed it; a radio button
    // runs its own when it becomes the selected one.
    onSelected(RadioButton4, this, &CrosswordOptionsWnd::RadioButton4_Action);
    onSelected(RadioButton5, this, &CrosswordOptionsWnd::RadioButton5_Action);
    onSelected(RadioButton6, this, &CrosswordOptionsWnd::RadioButton6_Action);
    onToggled(AnswerLenBox, this, &CrosswordOptionsWnd::AnswerLenBox_Action);
    connect(CancelBtn, &QPushButton::clicked, this, &CrosswordOptionsWnd::CancelBtn_Action);
    connect(OKBtn, &QPushButton::clicked, this, &CrosswordOptionsWnd::OKBtn_Action);
    onHintChosen(this, {RadioButton14, RadioButton1, RadioButton2, RadioButton3});
    connect(PopupMenu1, &QComboBox::currentIndexChanged, this, &CrosswordOptionsWnd::PopupMenu1_Change);
    onToggled(CheckBox2, this, &CrosswordOptionsWnd::CheckBox2_Action);
    onToggled(CheckBox3, this, &CrosswordOptionsWnd::CheckBox3_Action);
    onToggled(CheckBox1, this, &CrosswordOptionsWnd::CheckBox1_Action);
    onToggled(CheckBox5, this, &CrosswordOptionsWnd::CheckBox5_Action);
    onToggled(DateCB, this, &CrosswordOptionsWnd::DateCB_Action);
    onToggled(ColourBtn, this, &CrosswordOptionsWnd::ColourBtn_Action);
    onToggled(CheckBox6, this, &CrosswordOptionsWnd::CheckBox6_Action);
    onSelected(ColumnsBtn1, this, &CrosswordOptionsWnd::ColumnsBtn1_Action);
    onSelected(ColumnsBtn2, this, &CrosswordOptionsWnd::ColumnsBtn2_Action);

    // Keyboard focus order.
    chainTabOrder({ColumnsBtn1,  ColumnsBtn2,  CancelBtn,    OKBtn,         EditField1, EditField2,
                   RadioButton1, RadioButton2, RadioButton3, RadioButton14, PopupMenu1, CheckBox3,
                   CheckBox2,    CheckBox1,    CheckBox5,    DateCB,        ColourBtn,  CheckBox6,
                   RadioButton4, RadioButton5, RadioButton6, AnswerLenBox});
}

void CrosswordOptionsWnd::Event_Open() {
    Globals& g = globals();
    EditField1->setMaxLength(titleFieldLimit(g.titlesize));
    g.wordlisttype = 1;
    saveSwitches();
    if (g.newbmp == 1) {
        // The background picture is drawn under the drop-shadow style.
        if (kind_ == Kind::Standard)
            g.blackouts = 0;
        PopupMenu1->setCurrentIndex(0);
    } else {
        selectRow(PopupMenu1, g.blackouts);
    }
    checkButtonFor(g.wordlisttype, {{1, RadioButton4}, {2, RadioButton5}, {3, RadioButton6}});
    checkHintButton(g.hints, {RadioButton14, RadioButton1, RadioButton2, RadioButton3});
    if (g.cluecolumns == 1)
        ColumnsBtn1->setChecked(true);
    else if (g.cluecolumns == 2)
        ColumnsBtn2->setChecked(true);
    ColourBtn->setChecked(g.printpuzzcolour);
    CheckBox6->setChecked(g.printfooter);
    // A no-peeky sheet does not tell how long its answers are. The box only shows that here:
    // the switch is the other crossword kinds', and stays as the user left it for them.
    if (kind_ == Kind::NoPeeky || g.worksheet == PuzzleKind::NoPeekyCrossword) {
        const QSignalBlocker keepSwitch(AnswerLenBox);
        AnswerLenBox->setChecked(false);
        AnswerLenBox->setEnabled(false);
    } else {
        AnswerLenBox->setEnabled(true);
        AnswerLenBox->setChecked(g.answerlength);
    }
    CheckBox3->setChecked(g.printclues);
    CheckBox1->setChecked(g.printborder);
    if (CheckBox1->isChecked())
        DateCB->setChecked(true);
    CheckBox5->setChecked(g.printsolution);
    CheckBox2->setChecked(g.printwordlist);
    EditField1->setText(g.Puzzletitle);
    EditField2->setTextFromProgram(g.instructions);
}

void CrosswordOptionsWnd::chooseClueStyle(int style) {
    Globals& g = globals();
    g.wordlisttype = style;
    Instruct(TypedTexts::Replace);
    // The title field keeps what it shows; OK takes the title from it.
    EditField2->setTextFromProgram(g.instructions);
}

void CrosswordOptionsWnd::RadioButton4_Action() { chooseClueStyle(1); }
void CrosswordOptionsWnd::RadioButton5_Action() { chooseClueStyle(2); }
void CrosswordOptionsWnd::RadioButton6_Action() { chooseClueStyle(3); }
void CrosswordOptionsWnd::AnswerLenBox_Action() { globals().answerlength = AnswerLenBox->isChecked(); }

void CrosswordOptionsWnd::PopupMenu1_Change() {
    if (PopupMenu1->currentIndex() >= 0)
        globals().blackouts = PopupMenu1->currentIndex();
}

void CrosswordOptionsWnd::CheckBox2_Action() { globals().printwordlist = CheckBox2->isChecked(); }
void CrosswordOptionsWnd::CheckBox3_Action() { globals().printclues = CheckBox3->isChecked(); }
void CrosswordOptionsWnd::CheckBox1_Action() { globals().printborder = CheckBox1->isChecked(); }

void CrosswordOptionsWnd::CheckBox5_Action() { solutionSwitched(CheckBox5->isChecked()); }

void CrosswordOptionsWnd::DateCB_Action() { globals().PrintDate = DateCB->isChecked(); }
void CrosswordOptionsWnd::ColourBtn_Action() { globals().printpuzzcolour = ColourBtn->isChecked(); }
void CrosswordOptionsWnd::CheckBox6_Action() { globals().printfooter = CheckBox6->isChecked(); }
void CrosswordOptionsWnd::ColumnsBtn1_Action() { globals().cluecolumns = 1; }
void CrosswordOptionsWnd::ColumnsBtn2_Action() { globals().cluecolumns = 2; }

void CrosswordOptionsWnd::OKBtn_Action() {
    Globals& g = globals();
    g.ButtonPressed.clear();
    if (RadioButton4->isChecked())
        g.wordlisttype = 1;
    else if (RadioButton5->isChecked())
        g.wordlisttype = 2;
    else if (RadioButton6->isChecked())
        g.wordlisttype = 3;
    g.Puzzletitle = EditField1->text();
    g.instructions = instructionsFromArea(EditField2->toPlainText());
    keepTypedTexts(EditField1, EditField2);
    if (kind_ == Kind::Standard && g.worksheet == PuzzleKind::StandardCrossword) {
        g.savepuzzletitle = g.Puzzletitle;
        g.saveinstructions = g.instructions;
    }
    // The name line follows the box as the user sees it, in both windows.
    g.PrintDate = DateCB->isChecked();
    if (g.Puzzletitle.size() > titleOkLimit(g.titlesize)) {
        MessageOkCancel(App::kHeadingSize(), App::kHeadingSize1(), QString());
        return;
    }
    closeAndPrint();
}

void CrosswordOptionsWnd::CancelBtn_Action() { cancelAndClose(); }

// --- The standard crossword ------------------------------------------------------------

PrintWnd::PrintWnd(QWidget* parent)
    : SingleOptionsSheet(Kind::Standard,
                         Layout{503, 65, 85, 105, 132, 152, 0, 372, QStringLiteral("Arial")}, parent) {
    // The print language, shown but never changeable here: it is chosen with the preferences.
    const ControlMaker make(this, optionFont(kArial, 12), optionFont(kArial, 12, true));
    Label02 = make.label("Label02", App::kPrintLanguage(), make.bold(), {27, 403, 116, 20});
    LanguagePopup = make.popup(this, "LanguagePopup", printLanguageRows(), {27, 426, 84, 22});
    LanguagePopup->setCurrentIndex(0);
    LanguagePopup->setEnabled(false);
    connect(LanguagePopup, &QComboBox::currentIndexChanged, this, &PrintWnd::LanguagePopup_Change);
    setTabOrder(AnswerLenBox, LanguagePopup);
    LanguagePopup_Open();
}

void PrintWnd::LanguagePopup_Open() {
    QString& language = globals().PrintLanguage;
    LanguagePopup->setCurrentIndex(printLanguageRowOpening(language));
}

void PrintWnd::LanguagePopup_Change() {
    if (const auto code = printLanguageCodeOf(LanguagePopup->currentText()))
        globals().PrintLanguage = *code;
}

// --- The no-peeky crossword ------------------------------------------------------------

PrintNoPeekyWnd::PrintNoPeekyWnd(QWidget* parent)
    : SingleOptionsSheet(Kind::NoPeeky, Layout{497, 66, 89, 109, 140, 160, 5, 376, QString()}, parent) {}

} // namespace qv
