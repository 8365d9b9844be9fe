#include "printoptions/ui/FindAWordOptionsWnd.h"

#include "text/App.h"
#include "text/Messages.h"
#include "controls/ui/SelectAllField.h"
#include "model/ErrorReport.h"
#include "model/Globals.h"
#include "model/SheetChoices.h"
#include "printoptions/FindAWordOptions.h"
#include "printoptions/MissingClues.h"
#include "printoptions/PrintOptions.h"
#include "printoptions/ui/OptionControls.h"
#include "printoptions/ui/PrintStarter.h"
#include "kinds/Instruct.h"
#include "kinds/PuzzleReport.h"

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

void layOutAndPrintFindAWord(Globals& g, QWidget* window, PuzzleKind kind) {
    if (!layOutFindAWord(g)) {
        MessageOkCancel(App::kPrintErrorMsg(), App::kPrintErrorMsg1(), QString());
        return;
    }
    int listed = 0;
    const QStringList leftOut = findAWordLeftOut(g, &listed);
    if (!leftOut.isEmpty()) {
        // Only the find-a-word's window offers a larger grid; the clue find-a-word's 18 by 18
        // and the circle's rings are fixed.
        MessageOk(App::kWordsLeftOut(), leftOutExplanation(leftOut, listed, findAWordGridCanGrow(g)));
    }
    g.preview = 0;
    // The circle's sheet carries its footer with its border (its Border box says so); the
    // footer switch of the other kinds is lent for this print only and comes back after it.
    struct CircleFooter {
        PrintJob& options;
        bool kept = options.printfooter;
        CircleFooter(PrintJob& lent, bool circle) : options(lent) {
            if (circle)
                options.printfooter = options.printborder;
        }
        ~CircleFooter() { options.printfooter = kept; }
        CircleFooter(const CircleFooter&) = delete;
        CircleFooter& operator=(const CircleFooter&) = delete;
    } footer(g, g.worksheet == PuzzleKind::CircleFindAWord);
    // A failure of the print job is reported here: nothing may leave a handler for the
    // event loop.
    try {
        startPrintReport(g, window, printJobFor(g, kind));
    } catch (...) {
        HandleMyError(std::current_exception());
    }
}

FindAWordOptionsWnd::FindAWordOptionsWnd(Kind kind, QWidget* parent, Globals& state)
    : OptionsSheet(parent, state), kind_(kind) {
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

    OKBtn = make.button("PushButton1", App::kManualOK(), QRect(474, G.buttonsTop, 69, 22));
    OKBtn->setDefault(true);
    CancelBtn = make.button("PushButton2", App::kCancel(), QRect(374, G.buttonsTop, 90, 22));
    PuzzleGBox = make.group("GroupBox3", App::kPuzzle(), G.puzzleGroup);
    LetterCasePopup = make.popup(PuzzleGBox, "PopupMenu1", App::kUppercase().split(u'\n'), G.popup);
    LetterCasePopup->setCurrentIndex(0);
    WordListCheck = make.check(PuzzleGBox, "CheckBox3", App::kWordList(), G.wordlist);
    BorderCheck = make.check(PuzzleGBox, "CheckBox1", App::kBorder(), G.border);
    if (circle)
        BorderCheck->setToolTip(App::kCircleBorderTip());
    SolutionCheck = make.check(PuzzleGBox, "CheckBox5", App::kSolution(), G.solution);
    ColourBtn = make.check(PuzzleGBox, "ColourBtn", App::kColour(), G.colour);
    DateCB = make.check(PuzzleGBox, "DateCB", App::kName(), G.name);
    DateCB->setToolTip(App::kName1());
    TitlePrompt = make.label("StaticText2", App::kWordScrambleTitle2(), bold, G.titleLabel);
    TitlePrompt->setWordWrap(true);
    InstructionsPrompt = make.label("StaticText3", App::kWordScrambleTitle3(), bold, G.instructionsLabel);
    InstructionsPrompt->setWordWrap(true);
    TitleField = make.field("EditField1", 32, QRect(20, 73, 523, 22));
    InstructionsArea = make.textArea("EditField2", 180, QRect(20, 120, 523, 44));
    // A screen reader names the two fields by the prompts above them.
    TitlePrompt->setBuddy(TitleField);
    InstructionsPrompt->setBuddy(InstructionsArea);
    IntroText = make.label("StaticText1", App::kWordScrambleTitle1(), optionFont(kArial, 14, true), G.heading);
    IntroText->setWordWrap(true);
    IntroText->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    WordListGBox =
        make.group("GroupBox2", App::kWordList(), QRect(204, 175, 154, 121));
    PlainListBtn = make.radio(WordListGBox, "RadioButton4", App::kPlain(), G.plain);
    PlainListBtn->setChecked(true);
    AnagramListBtn = make.radio(WordListGBox, "RadioButton5", App::kAnagram(), G.anagram);
    MysteryListBtn = make.radio(WordListGBox, "RadioButton6", App::kMystery(), QRect(225, 265, 104, 20));
    DirectionGBox = make.group("GroupBox1", App::kWordDirection(),
                           QRect(388, 176, 154, 121));
    TwoDirectionsBtn =
        make.radio(DirectionGBox, "RadioButton1", App::kWordDirection1(), G.two);
    FourDirectionsBtn =
        make.radio(DirectionGBox, "RadioButton2", App::kWordDirection2(), G.four);
    EightDirectionsBtn = make.radio(DirectionGBox, "RadioButton3",
                              App::kWordDirection3(), G.eight);

    // A handler runs when its control's value changes, whoever changed it; a radio button
    // runs its own when it becomes the selected one.
    connect(OKBtn, &QPushButton::clicked, this, &FindAWordOptionsWnd::OKBtn_Action);
    connect(CancelBtn, &QPushButton::clicked, this, &FindAWordOptionsWnd::CancelBtn_Action);
    connect(LetterCasePopup, &QComboBox::currentIndexChanged, this, &FindAWordOptionsWnd::LetterCasePopup_Change);
    onToggled(WordListCheck, this, &FindAWordOptionsWnd::WordListCheck_Action);
    onToggled(BorderCheck, this, &FindAWordOptionsWnd::BorderCheck_Action);
    onToggled(SolutionCheck, this, &FindAWordOptionsWnd::SolutionCheck_Action);
    onToggled(ColourBtn, this, &FindAWordOptionsWnd::ColourBtn_Action);
    onToggled(DateCB, this, &FindAWordOptionsWnd::DateCB_Action);
    onSelected(PlainListBtn, this, &FindAWordOptionsWnd::PlainListBtn_Action);
    onSelected(AnagramListBtn, this, &FindAWordOptionsWnd::AnagramListBtn_Action);
    onSelected(MysteryListBtn, this, &FindAWordOptionsWnd::MysteryListBtn_Action);
    onSelected(TwoDirectionsBtn, this, &FindAWordOptionsWnd::TwoDirectionsBtn_Action);
    onSelected(FourDirectionsBtn, this, &FindAWordOptionsWnd::FourDirectionsBtn_Action);
    onSelected(EightDirectionsBtn, this, &FindAWordOptionsWnd::EightDirectionsBtn_Action);

    chainTabOrder({OKBtn, CancelBtn, LetterCasePopup, WordListCheck, BorderCheck, SolutionCheck, ColourBtn, DateCB, TitleField,
                   InstructionsArea, PlainListBtn, AnagramListBtn, MysteryListBtn, TwoDirectionsBtn, FourDirectionsBtn, EightDirectionsBtn});
}

void FindAWordOptionsWnd::Event_Open() {
    Globals& g = state_;
    const bool circle = kind_ == Kind::Circle;
    TitleField->setMaxLength(titleFieldLimit(g.titlesize));
    // Only the plain, anagram and mystery lists have a button here; another kind's style
    // (crossword clues, a word game's own) opens as the plain list it prints as.
    openWithListStyle(state_, circle ? PuzzleKind::CircleFindAWord : PuzzleKind::FindAWord);
    saveSwitches();
    // The find-a-word shows the sheet's letter case; the circle shows the crossword's, which
    // its pop-up writes to both.
    selectRow(LetterCasePopup, circle ? g.lettercase : g.flettercase);
    checkButtonFor(g.wordlisttype, {{1, PlainListBtn}, {2, AnagramListBtn}, {3, MysteryListBtn}});
    checkButtonFor(directionCount(g, g.direction), {{2, TwoDirectionsBtn}, {4, FourDirectionsBtn}, {8, EightDirectionsBtn}});
    WordListCheck->setChecked(g.printclues);
    BorderCheck->setChecked(g.printborder);
    if (BorderCheck->isChecked()) {
        DateCB->setChecked(true);
        g.PrintDate = true;
    }
    SolutionCheck->setChecked(g.printsolution);
    if (SolutionCheck->isChecked()) {
        g.printpuzzle = true;
        g.solution = 0;
    }
    ColourBtn->setChecked(g.printpuzzcolour);
    // The rings print in colour exactly when the box shows it, whatever an earlier window or
    // the preferences left.
    if (circle)
        g.printcolour = ColourBtn->isChecked();
    TitleField->setText(g.Puzzletitle);
    showInstructionsWithHint();
}

void FindAWordOptionsWnd::showInstructionsWithHint() {
    const Globals& g = state_;
    InstructionsArea->setTextFromProgram(g.instructions + directionHint(state_, g.direction));
}

void FindAWordOptionsWnd::chooseStyle(int style) {
    Globals& g = state_;
    g.wordlisttype = style;
    Instruct(state_, TypedTexts::Replace);
    // The title field keeps what it shows; OK takes the title from it. The circle's window
    // shows the new instructions without the hint until a direction is chosen.
    if (kind_ == Kind::Circle)
        InstructionsArea->setTextFromProgram(g.instructions);
    else
        showInstructionsWithHint();
}

void FindAWordOptionsWnd::chooseDirection(int direction) {
    chooseDirections(state_, direction);
    showInstructionsWithHint();
}

void FindAWordOptionsWnd::PlainListBtn_Action() { chooseStyle(1); }
void FindAWordOptionsWnd::AnagramListBtn_Action() { chooseStyle(2); }
void FindAWordOptionsWnd::MysteryListBtn_Action() { chooseStyle(3); }
void FindAWordOptionsWnd::TwoDirectionsBtn_Action() { chooseDirection(0); }
void FindAWordOptionsWnd::FourDirectionsBtn_Action() { chooseDirection(1); }
void FindAWordOptionsWnd::EightDirectionsBtn_Action() { chooseDirection(2); }

void FindAWordOptionsWnd::LetterCasePopup_Change() {
    const int row = LetterCasePopup->currentIndex();
    if (row < 0)
        return;
    showWordsInCase(state_, row, kind_ == Kind::Circle ? CaseOf::SheetAndCrossword : CaseOf::Sheet);
}

void FindAWordOptionsWnd::WordListCheck_Action() { state_.printclues = WordListCheck->isChecked(); }

void FindAWordOptionsWnd::BorderCheck_Action() { state_.printborder = BorderCheck->isChecked(); }

void FindAWordOptionsWnd::SolutionCheck_Action() { solutionSwitched(SolutionCheck->isChecked()); }

void FindAWordOptionsWnd::ColourBtn_Action() {
    Globals& g = state_;
    g.printpuzzcolour = ColourBtn->isChecked();
    if (kind_ == Kind::Circle)
        g.printcolour = ColourBtn->isChecked();
}

void FindAWordOptionsWnd::DateCB_Action() { state_.PrintDate = DateCB->isChecked(); }

void FindAWordOptionsWnd::OKBtn_Action() {
    Globals& g = state_;
    setGridSize();
    retitle(g, TitleField->text(), instructionsFromArea(InstructionsArea->toPlainText()));
    keepTypedTexts(TitleField, InstructionsArea, directionHint(state_, g.direction));
    if (PlainListBtn->isChecked())
        g.wordlisttype = 1;
    else if (AnagramListBtn->isChecked())
        g.wordlisttype = 2;
    else if (MysteryListBtn->isChecked())
        g.wordlisttype = 3;
    // The kind the window was opened for is laid out and printed, whatever became of the
    // current kind behind it.
    layOutAndPrintFindAWord(state_, closeForPrinting(), editedKind());
}

void FindAWordOptionsWnd::CancelBtn_Action() {
    cancelAndClose();
}

} // namespace qv
