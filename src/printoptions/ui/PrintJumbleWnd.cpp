/*
 * Lays out the options window that the jumbles and the code words share, fills it from Globals,
 * and on OK writes the choices back and prints. The constructor makes the controls and then
 * connects them; Event_Open() loads the stored values later, so handlers can already run while it
 * fills the window. OKBtn_Action() stores the texts first, then has the secret word tested, then
 * finishes the job, and either of the last two steps can stop it before closeAndPrint().
 */
#include "printoptions/ui/PrintJumbleWnd.h"
#include "text/FixedText.h"

#include "text/App.h"
#include "controls/ui/SelectAllField.h"
#include "model/Globals.h"
#include "model/SheetChoices.h"
#include "printoptions/MissingClues.h"
#include "printoptions/PrintOptions.h"
#include "printoptions/WordGameJob.h"
#include "printoptions/ui/OptionControls.h"
#include "kinds/PuzzleKinds.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <climits>

namespace qv {

namespace {
const QString kArial = QStringLiteral("Arial");
} // namespace

// The order of the calls matters, since a pointer is set only when its control is made:
// createPuzzleGroup() has to come before LetterCasePopup is used, createTitleFields() before the
// buddies are set, and the controls before their connections.
PrintJumbleWnd::PrintJumbleWnd(QWidget* parent, Globals& state) : SingleOptionsSheet(parent, state) {
    setWindowTitle(App::kPrintJumbleTitle());
    setFixedSize(574, 433);
    const QFont plain = optionFont(kArial, 12);
    const ControlMaker make(this, plain, optionFont(kArial, 12, true));

    createPuzzleGroup({QRect(31, 200, 154, 188), QRect(55, 259, 80, 20), QRect(55, 283, 115, 20),
                       QRect(53, 227, 116, 22), QRect(55, 308, 114, 20), QRect(55, 334, 65, 20),
                       QRect(55, 359, 115, 20), App::kPrintJumble5(), App::kPrintJumble8(), App::kPrintJumble6(),
                       {fixedText("Lowercase"), fixedText("Uppercase")}});
    // Row 1 is Uppercase. It is chosen before connectPuzzleGroup(), so LetterCasePopup_Change()
    // does not run and the stored letter case stays untouched until the window opens.
    LetterCasePopup->setCurrentIndex(1);
    JumbleWordLabel = label("StaticText1", App::kPrintJumble4(), 333, 290, 218, 20);
    OKBtn = button("PushButton1", App::kManualOK(), 485, 391, 69, 22);
    OKBtn->setDefault(true);
    CancelBtn = button("PushButton2", App::kCancel(), 378, 391, 95, 22);
    JumbleClueLabel = label("StaticText2", App::kPrintJumble3(), 201, 234, 115, 20);
    JumbleClueLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // INT_MAX leaves the clue without a practical length limit, unlike the instructions area,
    // which is made with 180.
    CaptionEF = make.textArea("CaptionEF", INT_MAX, {333, 213, 220, 67});
    TitlePrompt = label("StaticText3", App::kPrintJumble1(), 34, 76, 442, 18);
    InstructionsPrompt = label("StaticText4", App::kPrintJumble2(), 34, 126, 442, 18);
    createTitleFields(96, 146, 523, 44, 31);
    // A screen reader names the two fields by the prompts above them.
    TitlePrompt->setBuddy(TitleField);
    InstructionsPrompt->setBuddy(InstructionsArea);
    JumblePopupMenu = make.popup(this, "JumblePopupMenu", {}, {333, 313, 220, 22});
    TestWordBtn = button("PushButton4", App::kTestWordBtn(), 271, 391, 95, 22);
    // A screen reader names the clue field and the pop-up by the captions beside them.
    JumbleClueLabel->setBuddy(CaptionEF);
    JumbleWordLabel->setBuddy(JumblePopupMenu);
    FeedbackST = label("FeedbackST", QString(), 296, 344, 258, 17, false);
    QFont italic = optionFont(kArial, 12);
    italic.setItalic(true);
    FeedbackST->setFont(italic);
    FeedbackST->setAlignment(Qt::AlignCenter);
    FeedbackST->setAutoFillBackground(true);
    IntroText = label("StaticText6", App::kPrintJumble(), 20, 7, 535, 70, true, 14);
    IntroText->setWordWrap(true);
    IntroText->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    PreviewBtn = button("PreviewBtn", App::kPreview(), 228, 289, 80, 22);
    PreviewBtn->setFont(optionFont(QString(), 12));
    PreviewBtn->setEnabled(false);
    PreviewBtn->hide();
    SearchTimePopup = make.popup(this, "PopupMenu11",
                               {App::kLanguageEnglish(), App::kLanguageFrench(), App::kLanguageItalian(),
                                App::kLanguageGerman(), App::kLanguageSpanish()},
                               {333, 347, 84, 22});
    SearchTimePopup->hide();
    LanguageLabel = label("Label02", App::kLanguage(), 238, 347, 78, 20);
    LanguageLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Its pop-up is hidden, so the label would name a control that is not there.
    LanguageLabel->hide();

    // The base class works with these controls through pointers of its own. They are set before
    // connectWordChoice(), so that they are in place when it runs.
    clueField_ = CaptionEF;
    testButton_ = TestWordBtn;
    cancelButton_ = CancelBtn;
    connectPuzzleGroup();
    connectWordChoice();
    connect(OKBtn, &QPushButton::clicked, this, &PrintJumbleWnd::OKBtn_Action);
    connect(SearchTimePopup, &QComboBox::currentIndexChanged, this, &PrintJumbleWnd::SearchTimePopup_Change);

    // The keyboard order starts with OK and Cancel, then goes through the texts, the secret word
    // and the switches. The hidden Preview button and language pop-up are left out.
    chainTabOrder({OKBtn, CancelBtn, CaptionEF, TitleField, InstructionsArea, JumblePopupMenu, TestWordBtn,
                   LetterCasePopup, BorderCheck, SolutionCheck, SolutionClueCheck, ColourBtn, DateCB});
}

void PrintJumbleWnd::Event_Open() {
    Globals& g = state_;
    SearchTimePopup_Open();
    // The limit follows the stored title size, so it is worked out at each opening, before the
    // stored title goes into the field.
    TitleField->setMaxLength(titleFieldLimit(g.titlesize));
    // Each text is optional: where no descriptor is found, or the descriptor leaves one of these
    // functions unset, the text given in the constructor stays.
    if (const PuzzleKindDescriptor* kind = findPuzzleKind(g.worksheet)) {
        if (kind->optionsTitle)
            setWindowTitle(kind->optionsTitle(QString()));
        // The code words share this window with the jumbles, and their sheet is no jumble.
        if (kind->secretWordIntro)
            IntroText->setText(kind->secretWordIntro(QString()));
        if (kind->secretWordCaption)
            JumbleWordLabel->setText(kind->secretWordCaption(QString()));
        if (kind->secretClueCaption)
            JumbleClueLabel->setText(kind->secretClueCaption(QString()));
    }
    loadSwitches();
    TitleField->setText(g.Puzzletitle);
    InstructionsArea->setTextFromProgram(g.instructions);
    selectRow(LetterCasePopup, g.lettercase);
    loadWordChoice();
}

// The texts, the clue and the letter case go into Globals before anything is tested, so they are
// already stored when a later step returns early.
void PrintJumbleWnd::OKBtn_Action() {
    Globals& g = state_;
    retitle(g, TitleField->text(), instructionsFromArea(InstructionsArea->toPlainText()));
    keepTypedTexts(TitleField, InstructionsArea);
    takeJumbleTexts(g, CaptionEF->toPlainText());
    showWordsInCase(g, LetterCasePopup->currentIndex(), CaseOf::Sheet);
    // The kind is read once, so that the word test and the finishing step judge the same one. The
    // flag passed to acceptWordChoice() is true for the code words and false for the jumbles.
    const PuzzleKind kind = editedKind();
    if (!acceptWordChoice(kind == PuzzleKind::CodeWords))
        return;
    // Going back leaves the window open.
    if (!finishJumbleJob(state_, g, kind, kNameFirstWords))
        return;
    closeAndPrint();
}

// Opening the window does not change the pop-up's row, so no signal would store its text;
// Event_Open() calls this to do it.
void PrintJumbleWnd::SearchTimePopup_Open() { state_.tempsearchtime = SearchTimePopup->currentText(); }

void PrintJumbleWnd::SearchTimePopup_Change() {
    Globals& g = state_;
    g.tempsearchtime = SearchTimePopup->currentText();
    if (g.tempsearchtime == QLatin1String("Quick"))
        g.searchtime = 2;
    else if (g.tempsearchtime == QLatin1String("Medium"))
        g.searchtime = 20;
    else if (g.tempsearchtime == QLatin1String("Long"))
        g.searchtime = 100;
}

} // namespace qv
