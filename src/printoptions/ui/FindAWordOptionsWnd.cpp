#include "printoptions/ui/FindAWordOptionsWnd.h"

#include "text/App.h"
#include "text/Messages.h"
#include "controls/ui/SelectAllField.h"
#include "model/ErrorReport.h"
#include "model/Globals.h"
#include "printoptions/FindAWordOptions.h"
#include "printoptions/MissingClues.h"
#include "printoptions/PrintOptions.h"
#include "printoptions/ui/OptionControls.h"
#include "printoptions/ui/PrintStarter.h"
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

// The places that differ between the two windows (window coordinates).
struct Geometry {
    QRect heading, titleLabel, instructionsLabel, puzzleGroup, popup;
    QRect wordlist, border, solution, colour, name;
    QRect plain, anagram;
    QRect two, four, eight;
    int buttonsTop;
};

const Geometry kFindAWord{{27, 16, 510, 44},  {22, 54, 442, 18},  {22, 101, 442, 18}, {20, 174, 154, 195},
                          {42, 196, 116, 22}, {42, 226, 111, 20}, {42, 253, 116, 20},  {42, 279, 115, 20},
                          {42, 305, 114, 20}, {42, 329, 112, 20}, {225, 201, 118, 20}, {225, 233, 104, 20},
                          {408, 201, 89, 20}, {408, 233, 107, 20}, {408, 265, 94, 20}, 347};
const Geometry kCircle{{27, 13, 510, 41},   {22, 55, 442, 18},   {22, 102, 442, 18},  {20, 174, 154, 187},
                       {42, 199, 116, 22},  {44, 227, 113, 22},  {44, 253, 114, 22},  {44, 279, 118, 22},
                       {44, 305, 113, 22},  {44, 331, 114, 22},  {225, 201, 115, 20}, {225, 233, 112, 20},
                       {408, 201, 126, 20}, {408, 233, 126, 20}, {408, 265, 126, 20}, 368};

} // namespace

void layOutAndPrintFindAWord(QWidget* window) {
    if (!layOutFindAWord()) {
        MessageOkCancel(App::kPrintErrorMsg(), App::kPrintErrorMsg1(), QString());
        return;
    }
    int listed = 0;
    const QStringList leftOut = findAWordLeftOut(&listed);
    if (!leftOut.isEmpty()) {
        // The circle's grid is fixed; the other kinds' grids can be made larger.
        MessageOk(App::kWordsLeftOut(),
                  leftOutExplanation(leftOut, listed, globals().worksheet == PuzzleKind::CircleFindAWord));
    }
    globals().preview = 0;
    // The circle's sheet carries its footer with its border (its Border box says so); the
    // footer switch of the other kinds is lent for this print only and comes back after it.
    struct CircleFooter {
        Globals& g = globals();
        bool kept = g.printfooter;
        explicit CircleFooter(bool circle) {
            if (circle)
                g.printfooter = g.printborder;
        }
        ~CircleFooter() { g.printfooter = kept; }
        CircleFooter(const CircleFooter&) = delete;
        CircleFooter& operator=(const CircleFooter&) = delete;
    } footer(globals().worksheet == PuzzleKind::CircleFindAWord);
    // A failure of the print job is reported here: nothing may leave a handler for the
    // event loop.
    try {
        startPrintReport(window);
    } catch (...) {
        HandleMyError(std::current_exception());
    }
}

FindAWordOptionsWnd::FindAWordOptionsWnd(Kind kind, QWidget* parent) : OptionsSheet(parent), kind_(kind) {
    const bool circle = kind == Kind::Circle;
    setWindowTitle(circle ? App::kPrintTitle() : App::kFindAWordPrinting());
    setFixedSize(563, circle ? 410 : 389);
    CreateControls();
}

void FindAWordOptionsWnd::CreateControls() {
    const bool circle = kind_ == Kind::Circle;
    const Geometry& G = circle ? kCircle : kFindAWord;
    const QFont plain = optionFont(kArial, 12);
    const QFont bold = optionFont(kArial, 12, true);
    const ControlMaker make(this, plain, bold);

    PushButton1 = make.button("PushButton1", App::kManualOK(), QRect(474, G.buttonsTop, 69, 22));
    PushButton1->setDefault(true);
    PushButton2 = make.button("PushButton2", App::kCancel(), QRect(374, G.buttonsTop, 90, 22));
    GroupBox3 = make.group("GroupBox3", App::kPuzzle(), G.puzzleGroup);
    PopupMenu1 = make.popup(GroupBox3, "PopupMenu1", App::kUppercase().split(u'\n'), G.popup);
    PopupMenu1->setCurrentIndex(0);
    CheckBox3 = make.check(GroupBox3, "CheckBox3", App::kWordList(), G.wordlist);
    CheckBox1 = make.check(GroupBox3, "CheckBox1", App::kBorder(), G.border);
    if (circle)
        CheckBox1->setToolTip(App::kCircleBorderTip());
    CheckBox5 = make.check(GroupBox3, "CheckBox5", App::kSolution(), G.solution);
    ColourBtn = make.check(GroupBox3, "ColourBtn", App::kColour(), G.colour);
    DateCB = make.check(GroupBox3, "DateCB", App::kName(), G.name);
    DateCB->setToolTip(App::kName1());
    StaticText2 = make.label("StaticText2", App::kWordScrambleTitle2(), bold, G.titleLabel);
    StaticText2->setWordWrap(true);
    StaticText3 = make.label("StaticText3", App::kWordScrambleTitle3(), bold, G.instructionsLabel);
    StaticText3->setWordWrap(true);
    EditField1 = make.field("EditField1", 32, QRect(20, 73, 523, 22));
    EditField2 = make.textArea("EditField2", 180, QRect(20, 120, 523, 44));
    StaticText1 = make.label("StaticText1", App::kWordScrambleTitle1(), optionFont(kArial, 14, true), G.heading);
    StaticText1->setWordWrap(true);
    StaticText1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    GroupBox2 =
        make.group("GroupBox2", App::kWordList(), QRect(204, 175, 154, 121));
    RadioButton4 = make.radio(GroupBox2, "RadioButton4", App::kPlain(), G.plain);
    RadioButton4->setChecked(true);
    RadioButton5 = make.radio(GroupBox2, "RadioButton5", App::kAnagram(), G.anagram);
    RadioButton6 = make.radio(GroupBox2, "RadioButton6", App::kMystery(), QRect(225, 265, 104, 20));
    GroupBox1 = make.group("GroupBox1", App::kWordDirection(),
                           QRect(388, 176, 154, 121));
    RadioButton1 =
        make.radio(GroupBox1, "RadioButton1", App::kWordDirection1(), G.two);
    RadioButton2 =
        make.radio(GroupBox1, "RadioButton2", App::kWordDirection2(), G.four);
    RadioButton3 = make.radio(GroupBox1, "RadioButton3",
                              App::kWordDirection3(), G.eight);

    // A handler runs when its control's value changes, whoever changed it; a radio button
    // runs its own when it becomes the selected one.
    connect(PushButton1, &QPushButton::clicked, this, &FindAWordOptionsWnd::PushButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &FindAWordOptionsWnd::PushButton2_Action);
    connect(PopupMenu1, &QComboBox::currentIndexChanged, this, &FindAWordOptionsWnd::PopupMenu1_Change);
    onToggled(CheckBox3, this, &FindAWordOptionsWnd::CheckBox3_Action);
    onToggled(CheckBox1, this, &FindAWordOptionsWnd::CheckBox1_Action);
    onToggled(CheckBox5, this, &FindAWordOptionsWnd::CheckBox5_Action);
    onToggled(ColourBtn, this, &FindAWordOptionsWnd::ColourBtn_Action);
    onToggled(DateCB, this, &FindAWordOptionsWnd::DateCB_Action);
    onSelected(RadioButton4, this, &FindAWordOptionsWnd::RadioButton4_Action);
    onSelected(RadioButton5, this, &FindAWordOptionsWnd::RadioButton5_Action);
    onSelected(RadioButton6, this, &FindAWordOptionsWnd::RadioButton6_Action);
    onSelected(RadioButton1, this, &FindAWordOptionsWnd::RadioButton1_Action);
    onSelected(RadioButton2, this, &FindAWordOptionsWnd::RadioButton2_Action);
    onSelected(RadioButton3, this, &FindAWordOptionsWnd::RadioButton3_Action);

    chainTabOrder({PushButton1, PushButton2, PopupMenu1, CheckBox3, CheckBox1, CheckBox5, ColourBtn, DateCB, EditField1,
                   EditField2, RadioButton4, RadioButton5, RadioButton6, RadioButton1, RadioButton2, RadioButton3});
}

void FindAWordOptionsWnd::Event_Open() {
    Globals& g = globals();
    const bool circle = kind_ == Kind::Circle;
    EditField1->setMaxLength(titleFieldLimit(g.titlesize));
    // Only the plain, anagram and mystery lists have a button here; another kind's style
    // (crossword clues, a word game's own) opens as the plain list it prints as.
    openWithListStyle(circle ? PuzzleKind::CircleFindAWord : PuzzleKind::FindAWord);
    saveSwitches();
    // The find-a-word shows the sheet's letter case; the circle shows the crossword's, which
    // its pop-up writes to both.
    selectRow(PopupMenu1, circle ? g.lettercase : g.flettercase);
    checkButtonFor(g.wordlisttype, {{1, RadioButton4}, {2, RadioButton5}, {3, RadioButton6}});
    checkButtonFor(directionCount(g.direction), {{2, RadioButton1}, {4, RadioButton2}, {8, RadioButton3}});
    CheckBox3->setChecked(g.printclues);
    CheckBox1->setChecked(g.printborder);
    if (CheckBox1->isChecked()) {
        DateCB->setChecked(true);
        g.PrintDate = true;
    }
    CheckBox5->setChecked(g.printsolution);
    if (CheckBox5->isChecked()) {
        g.printpuzzle = true;
        g.solution = 0;
    }
    ColourBtn->setChecked(g.printpuzzcolour);
    // The rings print in colour exactly when the box shows it, whatever an earlier window or
    // the preferences left.
    if (circle)
        g.printcolour = ColourBtn->isChecked();
    EditField1->setText(g.Puzzletitle);
    showInstructionsWithHint();
}

void FindAWordOptionsWnd::showInstructionsWithHint() {
    const Globals& g = globals();
    EditField2->setTextFromProgram(g.instructions + directionHint(g.direction));
}

void FindAWordOptionsWnd::chooseStyle(int style) {
    Globals& g = globals();
    g.wordlisttype = style;
    Instruct(TypedTexts::Replace);
    // The title field keeps what it shows; OK takes the title from it. The circle's window
    // shows the new instructions without the hint until a direction is chosen.
    if (kind_ == Kind::Circle)
        EditField2->setTextFromProgram(g.instructions);
    else
        showInstructionsWithHint();
}

void FindAWordOptionsWnd::chooseDirection(int direction) {
    globals().direction = direction;
    showInstructionsWithHint();
}

void FindAWordOptionsWnd::RadioButton4_Action() { chooseStyle(1); }
void FindAWordOptionsWnd::RadioButton5_Action() { chooseStyle(2); }
void FindAWordOptionsWnd::RadioButton6_Action() { chooseStyle(3); }
void FindAWordOptionsWnd::RadioButton1_Action() { chooseDirection(0); }
void FindAWordOptionsWnd::RadioButton2_Action() { chooseDirection(1); }
void FindAWordOptionsWnd::RadioButton3_Action() { chooseDirection(2); }

void FindAWordOptionsWnd::PopupMenu1_Change() {
    const int row = PopupMenu1->currentIndex();
    if (row < 0)
        return;
    Globals& g = globals();
    g.flettercase = row;
    if (kind_ == Kind::Circle)
        g.lettercase = row;
}

void FindAWordOptionsWnd::CheckBox3_Action() { globals().printclues = CheckBox3->isChecked(); }

void FindAWordOptionsWnd::CheckBox1_Action() { globals().printborder = CheckBox1->isChecked(); }

void FindAWordOptionsWnd::CheckBox5_Action() { solutionSwitched(CheckBox5->isChecked()); }

void FindAWordOptionsWnd::ColourBtn_Action() {
    Globals& g = globals();
    g.printpuzzcolour = ColourBtn->isChecked();
    if (kind_ == Kind::Circle)
        g.printcolour = ColourBtn->isChecked();
}

void FindAWordOptionsWnd::DateCB_Action() { globals().PrintDate = DateCB->isChecked(); }

void FindAWordOptionsWnd::PushButton1_Action() {
    Globals& g = globals();
    setGridSize();
    g.Puzzletitle = EditField1->text();
    g.instructions = instructionsFromArea(EditField2->toPlainText());
    keepTypedTexts(EditField1, EditField2, directionHint(g.direction));
    if (RadioButton4->isChecked())
        g.wordlisttype = 1;
    else if (RadioButton5->isChecked())
        g.wordlisttype = 2;
    else if (RadioButton6->isChecked())
        g.wordlisttype = 3;
    // The kind the window was opened for is laid out and printed, whatever became of the
    // current kind behind it.
    layOutAndPrintFindAWord(closeForPrinting());
}

void FindAWordOptionsWnd::PushButton2_Action() {
    globals().ButtonPressed = QStringLiteral("Cancel");
    cancelAndClose();
}

// --- The find-a-word ------------------------------------------------------------------

namespace {

QStringList numberRows(int from, int to) {
    QStringList rows;
    for (int n = from; n <= to; ++n)
        rows << QString::number(n);
    return rows;
}

} // namespace

PrintFWnd::PrintFWnd(QWidget* parent) : SingleOptionsSheet(Kind::FindAWord, parent) {
    const QFont plain = optionFont(kArial, 12);
    const ControlMaker make(this, plain, optionFont(kArial, 12, true));
    auto sizeLabel = [&](const char* name, const QString& text, const QRect& r) {
        auto* s = make.label(name, text, plain, r);
        s->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return s;
    };
    auto sizePopup = [&](const char* name, int last, const QRect& r) {
        auto* p = make.popup(this, name, numberRows(6, last), r);
        p->setCurrentIndex(14);
        return p;
    };
    StaticText4 = sizeLabel("StaticText4", App::kHorizontal(), QRect(216, 308, 77, 20));
    StaticText5 = sizeLabel("StaticText5", App::kVertical(), QRect(388, 309, 89, 20));
    HorzPopupMenu2 = sizePopup("HorzPopupMenu2", 25, QRect(298, 308, 60, 22));
    VertPopupMenu2 = sizePopup("VertPopupMenu2", 20, QRect(482, 308, 60, 22));
    connect(HorzPopupMenu2, &QComboBox::currentIndexChanged, this, &PrintFWnd::HorzPopupMenu2_Change);
    connect(VertPopupMenu2, &QComboBox::currentIndexChanged, this, &PrintFWnd::VertPopupMenu2_Change);
    setTabOrder(RadioButton3, HorzPopupMenu2);
    setTabOrder(HorzPopupMenu2, VertPopupMenu2);
}

void PrintFWnd::HorzPopupMenu2_Change() {
    if (HorzPopupMenu2->currentIndex() >= 0)
        globals().fxzone = HorzPopupMenu2->currentIndex() + 6;
}

void PrintFWnd::VertPopupMenu2_Change() {
    if (VertPopupMenu2->currentIndex() >= 0)
        globals().fyzone = VertPopupMenu2->currentIndex() + 6;
}

void PrintFWnd::setGridSize() {
    Globals& g = globals();
    g.fxzone = HorzPopupMenu2->currentIndex() + 6;
    g.fyzone = VertPopupMenu2->currentIndex() + 6;
}

// --- The circle find-a-word ---------------------------------------------------------------

PrintCircleWnd::PrintCircleWnd(QWidget* parent) : SingleOptionsSheet(Kind::Circle, parent) {}

void PrintCircleWnd::setGridSize() {
    Globals& g = globals();
    g.fxzone = 20;
    g.fyzone = 8;
}

} // namespace qv
