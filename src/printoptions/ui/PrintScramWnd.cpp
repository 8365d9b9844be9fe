#include "printoptions/ui/PrintScramWnd.h"

#include "text/App.h"
#include "text/Messages.h"
#include "controls/ui/SelectAllField.h"
#include "model/Globals.h"
#include "printoptions/MissingClues.h"
#include "printoptions/PrintOptions.h"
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

PrintScramWnd::PrintScramWnd(QWidget* parent) : SingleOptionsSheet(parent) {
    setWindowTitle(App::kWordScrambleTitle());
    setFixedSize(563, 384);
    const QFont plain = optionFont(kArial, 12);

    StaticText1 = label("StaticText1", App::kWordScrambleTitle1(), 27, 8, 510, 50, true, 14);
    StaticText1->setWordWrap(true);
    StaticText1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    createPuzzleGroup({QRect(20, 167, 154, 182), QRect(44, 225, 111, 20), QRect(44, 247, 110, 20),
                       QRect(42, 194, 116, 22), QRect(44, 270, 114, 20), QRect(44, 293, 65, 20),
                       QRect(44, 317, 118, 20), App::kBorder(), App::kSolution(), App::kSolutionClue(),
                       App::kUppercase().split(u'\n')});
    PopupMenu1->setCurrentIndex(0);
    PushButton1 = button("PushButton1", App::kManualOK(), 474, 342, 69, 22);
    PushButton1->setDefault(true);
    PushButton2 = button("PushButton2", App::kCancel(), 372, 342, 90, 22);
    StaticText2 = label("StaticText2", App::kWordScrambleTitle2(), 21, 46, 442, 18);
    StaticText3 = label("StaticText3", App::kWordScrambleTitle3(), 22, 94, 520, 18);
    createTitleFields(66, 113, 523, 44, 20);

    const ControlMaker make(this, plain, optionFont(kArial, 12, true));
    HintsGroupBox = make.group("HintsGroupBox", App::kHintsShow(), {204, 169, 154, 151});
    auto radio = [&](const char* name, const QString& caption, int t, int w) {
        return make.radio(HintsGroupBox, name, caption, {224, t, w, 20});
    };
    RadioButton1 = radio("RadioButton1", App::kFirstLetter(), 190, 121);
    RadioButton2 = radio("RadioButton2", App::kVowels(), 213, 107);
    RadioButton3 = radio("RadioButton3", App::kConsonants(), 237, 121);
    RadioButton4 = radio("RadioButton4", App::kNoHint(), 261, 121);
    LinesPopupMenu = make.popup(this, "LinesPopupMenu", App::kDefnLines1().split(u'\n'), {415, 187, 122, 22});
    LinesPopupMenu->setCurrentIndex(1);
    LinesPopupMenu->hide();
    LinesST = label("LinesST", App::kDefnLines(), 415, 167, 101, 20);
    LinesST->hide();

    connectPuzzleGroup();
    onHintChosen(this, {RadioButton4, RadioButton1, RadioButton2, RadioButton3});
    connect(LinesPopupMenu, &QComboBox::currentIndexChanged, this, &PrintScramWnd::LinesPopupMenu_Change);
    connect(PushButton1, &QPushButton::clicked, this, &PrintScramWnd::PushButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &PrintScramWnd::PushButton2_Action);

    chainTabOrder({PushButton1, PushButton2, EditField1, EditField2, PopupMenu1, CheckBox1, CheckBox5, CheckBox6,
                   ColourBtn, DateCB, RadioButton1, RadioButton2, RadioButton3, RadioButton4, LinesPopupMenu});
}

namespace {
bool matchOrDefinitions(PuzzleKind kind) { return kind == PuzzleKind::WordMatch || kind == PuzzleKind::WordDefinitions; }
} // namespace

void PrintScramWnd::Event_Open() {
    Globals& g = globals();
    EditField1->setMaxLength(titleFieldLimit(g.titlesize));
    Instruct();
    saveSwitches();
    selectRow(PopupMenu1, g.lettercase);
    if (matchOrDefinitions(g.worksheet)) {
        CheckBox6->hide();
        HintsGroupBox->hide();
        if (g.worksheet == PuzzleKind::WordDefinitions) {
            LinesPopupMenu->show();
            LinesST->show();
            g.Lines = 2;
        }
    } else {
        CheckBox6->show();
        checkHintButton(g.hints, {RadioButton4, RadioButton1, RadioButton2, RadioButton3});
    }
    CheckBox1->setChecked(g.printborder);
    if (CheckBox1->isChecked())
        DateCB->setChecked(true);
    ColourBtn->setChecked(g.printpuzzcolour);
    CheckBox5->setChecked(g.printsolution);
    CheckBox6->setChecked(g.printjumblesolclue);
    EditField1->setText(g.Puzzletitle);
    EditField2->setTextFromProgram(g.instructions);
    if (matchOrDefinitions(g.worksheet))
        setWindowTitle(App::kPrintTitle());
}

void PrintScramWnd::LinesPopupMenu_Change() {
    if (LinesPopupMenu->currentIndex() >= 0)
        globals().Lines = LinesPopupMenu->currentIndex() + 1;
}

void PrintScramWnd::PushButton1_Action() {
    Globals& g = globals();
    g.Puzzletitle = EditField1->text();
    g.instructions = instructionsFromArea(EditField2->toPlainText());
    keepTypedTexts(EditField1, EditField2);
    // The sheets print the game's own list: the crossword's words do not count here.
    if (!gameListHasWords()) {
        dispose();
        MessageOkCancel(App::kPrintErrorMsg(), App::kPrintErrorMsg1(), QString());
        return;
    }
    // Word match and definitions print each word's clue beside it; going back leaves the
    // window open.
    if (matchOrDefinitions(g.worksheet) && !printDespiteMissingClues(gameWordsWithoutClue()))
        return;
    noticeGameWordsLeftOut();
    g.preview = 0;
    closeAndPrint();
}

void PrintScramWnd::PushButton2_Action() {
    globals().ButtonPressed = QStringLiteral("Cancel");
    cancelAndClose();
}

} // namespace qv
