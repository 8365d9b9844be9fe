/*
 * Builds the options window for word match, word definitions and the clue word scramble, and shows
 * the controls that suit the current kind. The constructor makes the controls for all of them;
 * Event_Open() then reads the kind from Globals, hides or shows the hints and the line count, and
 * loads the stored choices. Changes to the switches reach Globals at once, which is why they are
 * saved at opening for Cancel. OK stores the texts, checks the word list, and prints once the job
 * is accepted.
 */
#include "printoptions/ui/PrintScramWnd.h"

#include "text/App.h"
#include "text/Messages.h"
#include "controls/ui/SelectAllField.h"
#include "model/Globals.h"
#include "model/SheetChoices.h"
#include "printoptions/MissingClues.h"
#include "printoptions/PrintOptions.h"
#include "printoptions/WordGameJob.h"
#include "printoptions/ui/OptionControls.h"
#include "render/games/WordMatch.h"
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

PrintScramWnd::PrintScramWnd(QWidget* parent, Globals& state) : SingleOptionsSheet(parent, state) {
    setWindowTitle(App::kWordScrambleTitle());
    setFixedSize(563, 384);
    const QFont plain = optionFont(kArial, 12);

    IntroText = label("StaticText1", App::kWordScrambleTitle1(), 27, 8, 510, 50, true, 14);
    IntroText->setWordWrap(true);
    IntroText->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    createPuzzleGroup({QRect(20, 167, 154, 182), QRect(44, 225, 111, 20), QRect(44, 247, 110, 20),
                       QRect(42, 194, 116, 22), QRect(44, 270, 114, 20), QRect(44, 293, 65, 20),
                       QRect(44, 317, 118, 20), App::kBorder(), App::kSolution(), App::kSolutionClue(),
                       App::kUppercase().split(u'\n')});
    LetterCasePopup->setCurrentIndex(0);
    OKBtn = button("PushButton1", App::kManualOK(), 474, 342, 69, 22);
    OKBtn->setDefault(true);
    CancelBtn = button("PushButton2", App::kCancel(), 372, 342, 90, 22);
    TitlePrompt = label("StaticText2", App::kWordScrambleTitle2(), 21, 46, 442, 18);
    InstructionsPrompt = label("StaticText3", App::kWordScrambleTitle3(), 22, 94, 520, 18);
    createTitleFields(66, 113, 523, 44, 20);
    // A screen reader names the two fields by the prompts above them.
    TitlePrompt->setBuddy(TitleField);
    InstructionsPrompt->setBuddy(InstructionsArea);

    const ControlMaker make(this, plain, optionFont(kArial, 12, true));
    // The group and its buttons are placed in the same window coordinates: the group starts at 204
    // across, so a button at 224 stands 20 inside it. Moving the group means moving the buttons
    // too.
    HintsGroupBox = make.group("HintsGroupBox", App::kHintsShow(), {204, 169, 154, 151});
    auto radio = [&](const char* name, const QString& caption, int t, int w) {
        return make.radio(HintsGroupBox, name, caption, {224, t, w, 20});
    };
    FirstLetterBtn = radio("RadioButton1", App::kFirstLetter(), 190, 121);
    VowelsBtn = radio("RadioButton2", App::kVowels(), 213, 107);
    ConsonantsBtn = radio("RadioButton3", App::kConsonants(), 237, 121);
    NoHintBtn = radio("RadioButton4", App::kNoHint(), 261, 121);
    LinesPopupMenu = make.popup(this, "LinesPopupMenu", App::kDefnLines1().split(u'\n'), {415, 187, 122, 22});
    // Row 1 means two lines, because LinesPopupMenu_Change() stores the row plus one. Event_Open()
    // puts the matching 2 in Lines.
    LinesPopupMenu->setCurrentIndex(1);
    LinesPopupMenu->hide();
    LinesST = label("LinesST", App::kDefnLines(), 415, 167, 101, 20);
    LinesST->hide();

    connectPuzzleGroup();
    // NoHintBtn comes first here although it stands last on the screen. checkHintButton() in
    // Event_Open() gets the same list; keep the two orders alike, so that a stored hint comes back
    // on its own button.
    onHintChosen(state_, this, {NoHintBtn, FirstLetterBtn, VowelsBtn, ConsonantsBtn});
    connect(LinesPopupMenu, &QComboBox::currentIndexChanged, this, &PrintScramWnd::LinesPopupMenu_Change);
    connect(OKBtn, &QPushButton::clicked, this, &PrintScramWnd::OKBtn_Action);
    connect(CancelBtn, &QPushButton::clicked, this, &PrintScramWnd::CancelBtn_Action);

    // Controls that Event_Open() hides can stay in the chain, since Qt passes over hidden widgets
    // when Tab is pressed.
    chainTabOrder({OKBtn, CancelBtn, TitleField, InstructionsArea, LetterCasePopup, BorderCheck, SolutionCheck, SolutionClueCheck,
                   ColourBtn, DateCB, FirstLetterBtn, VowelsBtn, ConsonantsBtn, NoHintBtn, LinesPopupMenu});
}

namespace {
// True for the two kinds that go without the hints and the Solution Clue box; Event_Open() also
// gives both the same window title.
bool matchOrDefinitions(PuzzleKind kind) { return kind == PuzzleKind::WordMatch || kind == PuzzleKind::WordDefinitions; }
} // namespace

void PrintScramWnd::Event_Open() {
    Globals& g = state_;
    TitleField->setMaxLength(titleFieldLimit(g.titlesize));
    // Has to run before the title and instructions are read further down, so that the fields show
    // the defaults it sets.
    Instruct(state_);
    // Has to run before a box is set below: the boxes are already connected and write to Globals
    // when toggled, so a later save could keep a changed value.
    saveSwitches();
    selectRow(LetterCasePopup, g.lettercase);
    if (matchOrDefinitions(g.worksheet)) {
        SolutionClueCheck->hide();
        HintsGroupBox->hide();
        if (g.worksheet == PuzzleKind::WordDefinitions) {
            LinesPopupMenu->show();
            LinesST->show();
            g.Lines = 2;
        }
    } else {
        SolutionClueCheck->show();
        checkHintButton(g.hints, {NoHintBtn, FirstLetterBtn, VowelsBtn, ConsonantsBtn});
    }
    BorderCheck->setChecked(g.printborder);
    // A stored border also ticks DateCB, whose handler then sets PrintDate. Without a border the
    // box is left as it stands.
    if (BorderCheck->isChecked())
        DateCB->setChecked(true);
    ColourBtn->setChecked(g.printpuzzcolour);
    SolutionCheck->setChecked(g.printsolution);
    SolutionClueCheck->setChecked(g.printjumblesolclue);
    TitleField->setText(g.Puzzletitle);
    InstructionsArea->setTextFromProgram(g.instructions);
    if (matchOrDefinitions(g.worksheet))
        setWindowTitle(App::kPrintTitle());
}

// Row 0 is one line, so choosing row 2 stores 3. With no row chosen the index is -1, and the test
// keeps the old count instead of storing 0.
void PrintScramWnd::LinesPopupMenu_Change() {
    if (LinesPopupMenu->currentIndex() >= 0)
        state_.Lines = LinesPopupMenu->currentIndex() + 1;
}

void PrintScramWnd::OKBtn_Action() {
    Globals& g = state_;
    retitle(g, TitleField->text(), instructionsFromArea(InstructionsArea->toPlainText()));
    keepTypedTexts(TitleField, InstructionsArea);
    // The sheets print the game's own list: the crossword's words do not count here.
    if (!gameListHasWords(g)) {
        // An empty list leaves nothing to print, so the window goes before the alert appears. The
        // typed texts have already been stored above.
        dispose();
        MessageOkCancel(App::kPrintErrorMsg(), App::kPrintErrorMsg1(), QString());
        return;
    }
    // Going back leaves the window open.
    if (!finishWordGameJob(state_, g.worksheet, kNameFirstWords))
        return;
    g.preview = 0;
    closeAndPrint();
}

void PrintScramWnd::CancelBtn_Action() {
    cancelAndClose();
}

} // namespace qv
