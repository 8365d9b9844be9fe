#include "webexport/ui/PrintHTMLWnd.h"

#include "platform/ui/SingleWindow.h"
#include "text/App.h"
#include "host/Pictures.h"
#include "controls/ui/ColourSwatch.h"
#include "controls/ui/SelectAllField.h"
#include "model/Globals.h"
#include "model/PuzzleTitles.h"
#include "platform/ColourChooser.h"
#include "printoptions/PrintOptions.h"
#include "printoptions/ui/OptionControls.h"
#include "webexport/WebExport.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace qv {

namespace {

// Whether the last opening ended with OK; the window itself is gone by the time the export
// starts.
bool confirmedLast = false;
const QString kArial = QStringLiteral("Arial");
// The characters that may be typed into the title.
constexpr int kTitleLimit = 32;

template <typename T>
T* named(T* control, const char* name) {
    control->setObjectName(QLatin1String(name));
    return control;
}

// Whether the shared title and instructions were last given for a kind other than the
// crossword the page is made from.
bool titleOfAnotherKind(const Globals& g) {
    return g.instructionsKind != PuzzleKind::None && g.instructionsKind != PuzzleKind::StandardCrossword;
}

} // namespace

QString PrintHTMLWnd::hexColour(const QColor& colour) {
    auto pair = [](int component) {
        return (QStringLiteral("0") + QString::number(component, 16).toUpper()).right(2);
    };
    return pair(colour.red()) + pair(colour.green()) + pair(colour.blue());
}

PrintHTMLWnd::PrintHTMLWnd(QWidget* parent, Globals& state, WebExportOptions& web, Workspace& files)
    : OptionsSheet(parent, state), web_(web), files_(files) {
    setWindowTitle(App::kHTMLTitle());
    setWindowFlags(Qt::Sheet | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(563, 416);

    const QFont plain = optionFont(kArial, 12);
    const QFont bold = optionFont(kArial, 12, true);
    auto label = [&](QWidget* parent, const char* name, const QString& text, const QFont& font, int l, int t, int w, int h) {
        auto* s = named(new QLabel(text, parent), name);
        s->setFont(font);
        s->setTextInteractionFlags(Qt::NoTextInteraction);
        placeInWindow(s, l, t, w, h);
        return s;
    };
    auto radio = [&](QWidget* parent, const char* name, const QString& caption, int l, int t) {
        auto* b = named(new QRadioButton(caption, parent), name);
        b->setFont(plain);
        placeInWindow(b, l, t, 155, 20);
        return b;
    };
    auto check = [&](QWidget* parent, const char* name, const QString& caption, int l, int t) {
        auto* b = named(new QCheckBox(caption, parent), name);
        b->setFont(plain);
        b->setChecked(true);
        placeInWindow(b, l, t, 158, 20);
        return b;
    };
    auto rect = [&](QWidget* parent, const char* name, int l, int t, int w, int h) {
        auto* r = named(new ColourSwatch(parent), name);
        placeInWindow(r, l, t, w, h);
        return r;
    };
    auto button = [&](const char* name, const QString& caption, int l, int w) {
        auto* b = named(new QPushButton(caption, this), name);
        b->setFont(plain);
        b->setAutoDefault(false);
        placeInWindow(b, l, 372, w, 22);
        return b;
    };

    ImageWell1 = named(new QLabel(this), "ImageWell1");
    ImageWell1->setAlignment(Qt::AlignCenter);
    placeInWindow(ImageWell1, 20, 7, 70, 70);
    const QImage picture = namedPicture(QStringLiteral("Printicon"));
    if (!picture.isNull())
        ImageWell1->setPixmap(QPixmap::fromImage(picture.scaled(60, 60, Qt::KeepAspectRatio, Qt::SmoothTransformation)));

    IntroText = label(this, "StaticText1", App::kHTML1(), bold, 90, 28, 452, 49);
    IntroText->setWordWrap(true);
    IntroText->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    TitlePrompt = label(this, "StaticText2", App::kHTML3(), bold, 22, 79, 442, 18);
    // Every key reaches the title field; its character limit is its only input limit.
    TitleField = named(new SelectAllField(this), "EditField1");
    TitleField->setFont(plain);
    TitleField->setMaxLength(kTitleLimit);
    placeInWindow(TitleField, 20, 98, 523, 22);
    InstructionsPrompt = label(this, "StaticText3", App::kHTML4(), bold, 22, 126, 442, 18);
    InstructionsArea = named(new LimitedTextArea(180, this), "EditField2");
    InstructionsArea->setFont(plain);
    InstructionsArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    placeInWindow(InstructionsArea, 20, 145, 523, 44);
    // A screen reader names the two fields by the prompts above them.
    TitlePrompt->setBuddy(TitleField);
    InstructionsPrompt->setBuddy(InstructionsArea);

    OptionsGBox = named(new QGroupBox(App::kOptions(), this), "GroupBox2");
    OptionsGBox->setFont(bold);
    placeInWindow(OptionsGBox, 20, 205, 191, 152);
    StandardCluesBtn = radio(OptionsGBox, "RadioButton4", App::kOptionStandardClue(), 45, 227);
    StandardCluesBtn->setChecked(true);
    AnagramCluesBtn = radio(OptionsGBox, "RadioButton5", App::kOptionAnagramClue(), 45, 250);
    MysteryCluesBtn = radio(OptionsGBox, "RadioButton6", App::kOptionMysteryClue(), 45, 274);
    AnswerLenBox = check(OptionsGBox, "AnswerLenBox", App::kOptionClueLength(), 45, 303);
    PrintHTMLSolCB = check(OptionsGBox, "PrintHTMLSolCB", App::kOptionPrintSolution(), 45, 332);

    Rectangle3 = rect(this, "Rectangle3", 232, 219, 100, 18);
    Rectangle5 = rect(this, "Rectangle5", 232, 235, 100, 78);
    SampleText = label(Rectangle5, "StaticText7", QStringLiteral("A B C D E F G\nA B C D E F G\nA B C D E F G\n"
                                                                   "A B C D E F G\nA B C D E F G"),
                        optionFont(kArial, 10), 240, 249, 84, 57);
    SampleText->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Rectangle4 = rect(this, "Rectangle4", 232, 312, 100, 18);

    ColoursGBox = named(new QGroupBox(App::kColours(), this), "GroupBox1");
    ColoursGBox->setFont(bold);
    placeInWindow(ColoursGBox, 362, 205, 180, 147);
    ColourHint = label(ColoursGBox, "StaticText8", App::kHTML5(), plain, 374, 224, 163, 20);
    Rectangle9 = rect(ColoursGBox, "Rectangle9", 390, 254, 20, 20);
    TitleBarLabel = label(ColoursGBox, "StaticText4", App::kOptionTitleBar(), plain, 424, 255, 100, 20);
    Rectangle1 = rect(ColoursGBox, "Rectangle1", 390, 286, 20, 20);
    BackgroundLabel = label(ColoursGBox, "StaticText5", App::kOptionBackground(), plain, 424, 287, 109, 20);
    Rectangle2 = rect(ColoursGBox, "Rectangle2", 390, 318, 20, 20);
    TextLabel = label(ColoursGBox, "StaticText6", App::kOptionText(), plain, 424, 319, 100, 20);
    // The three swatches that pick a colour are reached by the Tab key and pressed by the
    // space bar, so the colours can be chosen without the mouse; a screen reader names each
    // by its label.
    const std::pair<ColourSwatch*, QLabel*> pickers[] = {
        {Rectangle9, TitleBarLabel}, {Rectangle1, BackgroundLabel}, {Rectangle2, TextLabel}};
    for (const auto& [swatch, caption] : pickers) {
        swatch->setFocusPolicy(Qt::TabFocus);
        caption->setBuddy(swatch);
    }

    CancelBtn = button("CancelBtn", App::kCancel(), 357, 95);
    OKBtn = button("OKBtn", App::kManualOK(), 464, 79);
    OKBtn->setDefault(true);

    // Handlers run when a control's value changes, whoever changed it.
    auto onSelected = [this](QRadioButton* b, std::function<void()> handler) {
        connect(b, &QRadioButton::toggled, this, [handler](bool on) {
            if (on)
                handler();
        });
    };
    // Anagrams and mystery clues show no answer lengths.
    onSelected(StandardCluesBtn, [this] { chooseWebClues(state_, {1, state_.answerlength}); });
    onSelected(AnagramCluesBtn, [this] {
        chooseWebClues(state_, {2, state_.answerlength});
        AnswerLenBox->setChecked(false);
    });
    onSelected(MysteryCluesBtn, [this] {
        chooseWebClues(state_, {3, state_.answerlength});
        AnswerLenBox->setChecked(false);
    });
    connect(AnswerLenBox, &QCheckBox::toggled, this,
            [this](bool on) { chooseWebClues(state_, {state_.wordlisttype, on}); });
    connect(PrintHTMLSolCB, &QCheckBox::toggled, this, [this](bool on) { web_.printhtmlsol = on; });
    connect(Rectangle9, &ColourSwatch::pressed, this, &PrintHTMLWnd::Rectangle9_MouseDown);
    connect(Rectangle1, &ColourSwatch::pressed, this, &PrintHTMLWnd::Rectangle1_MouseDown);
    connect(Rectangle2, &ColourSwatch::pressed, this, &PrintHTMLWnd::Rectangle2_MouseDown);
    connect(CancelBtn, &QPushButton::clicked, this, &PrintHTMLWnd::CancelBtn_Action);
    connect(OKBtn, &QPushButton::clicked, this, &PrintHTMLWnd::OKBtn_Action);
}

PrintHTMLWnd* PrintHTMLWnd::instanceOn(QWidget* parent, Globals& state, WebExportOptions& web, Workspace& files) {
    return SingleWindow<PrintHTMLWnd>::obtainOn(
        parent, [&state, &web, &files](QWidget* on) { return new PrintHTMLWnd(on, state, web, files); });
}

bool PrintHTMLWnd::exists() { return SingleWindow<PrintHTMLWnd>::exists(); }

void PrintHTMLWnd::showModal(QWidget* parent, Globals& state, WebExportOptions& web, Workspace& files) {
    if (PrintHTMLWnd* open = SingleWindow<PrintHTMLWnd>::existing(); open && open->isVisible()) {
        open->raise();
        open->activateWindow();
        return;
    }
    confirmedLast = false;
    instanceOn(parent, state, web, files)->runModal(parent);
    // OK has closed the window by now, so the export's dialogs stand on the main window.
    if (confirmedLast)
        startWebExport(state, web, files, web.htmltype);
}

void PrintHTMLWnd::Event_Open() {
    Globals& g = state_;
    saveSwitches();
    // The page is always the crossword. The shared title is the one the last sheet was given:
    // once another kind was made from these words, that kind's. The crossword's own is then the
    // one it was last printed, read or saved with; the shared title stays the other kind's
    // until OK.
    const bool anotherKindsTitle = titleOfAnotherKind(g);
    openingInstructions_ =
        openWebPageTexts(g, App::kHTMLTitleInstructions(), App::kWebCrossword(), anotherKindsTitle);
    StandardCluesBtn->setChecked(true);
    AnswerLenBox->setChecked(g.answerlength);
    const QString title = !anotherKindsTitle           ? g.Puzzletitle
                          : g.savepuzzletitle.isEmpty() ? App::kWebCrossword()
                                                        : g.savepuzzletitle;
    // The limit is for typing: a longer title from elsewhere (a print window at a smaller
    // title size, a file) opens whole, since the field would cut it and OK would keep the cut.
    TitleField->setMaxLength(std::max(kTitleLimit, static_cast<int>(title.size())));
    TitleField->setText(title);
    InstructionsArea->setTextFromProgram(g.instructions);
    WebExportOptions& web = web_;
    TempP1 = web.HTMLTitleColor;
    TempP2 = web.HTMLBkgndColor;
    TempP3 = web.HTMLTextColor;
    // Only the background is looked at: black there means no colour was ever chosen.
    if (web.HTMLBkgndColor.red() == 0 && web.HTMLBkgndColor.green() == 0 && web.HTMLBkgndColor.blue() == 0) {
        web.takeDefaultColours();
        TempP1 = web.HTMLTitleColor;
        TempP2 = web.HTMLBkgndColor;
        TempP3 = web.HTMLTextColor;
    }
    for (ColourSwatch* r : {Rectangle9, Rectangle3, Rectangle4})
        r->setFillColour(TempP1);
    for (ColourSwatch* r : {Rectangle5, Rectangle1})
        r->setFillColour(TempP2);
    Rectangle2->setFillColour(TempP3);
    showTextColour();
    enableForKind(web.htmltype);
}

void PrintHTMLWnd::enableForKind(int htmltype) {
    const WebPageChoices& reads = webPageKind(htmltype).reads;
    TitleField->setEnabled(reads.title);
    InstructionsArea->setEnabled(reads.instructions);
    for (QRadioButton* b : {StandardCluesBtn, AnagramCluesBtn, MysteryCluesBtn})
        b->setEnabled(reads.clueStyle);
    AnswerLenBox->setEnabled(reads.answerLength);
    PrintHTMLSolCB->setEnabled(reads.solutionPage);
    Rectangle9->setEnabled(reads.titleColour);
    Rectangle1->setEnabled(reads.backgroundColour);
    Rectangle2->setEnabled(reads.textColour);
}

void PrintHTMLWnd::showTextColour() {
    QPalette p = SampleText->palette();
    p.setColor(QPalette::WindowText, TempP3);
    SampleText->setPalette(p);
}

void PrintHTMLWnd::Rectangle9_MouseDown() {
    const auto chosen = colourChooser().chooseColour(App::kColourPromptWebTitleBar(), TempP1);
    if (!chosen)
        return;
    TempP1 = *chosen;
    web_.HTMLTitleHexColor = hexColour(TempP1);
    for (ColourSwatch* r : {Rectangle9, Rectangle3, Rectangle4})
        r->setFillColour(TempP1);
}

void PrintHTMLWnd::Rectangle1_MouseDown() {
    const auto chosen = colourChooser().chooseColour(App::kColourPromptWebBackground(), TempP2);
    if (!chosen)
        return;
    TempP2 = *chosen;
    web_.HTMLBkgndHexColor = hexColour(TempP2);
    for (ColourSwatch* r : {Rectangle1, Rectangle5})
        r->setFillColour(TempP2);
}

void PrintHTMLWnd::Rectangle2_MouseDown() {
    const auto chosen = colourChooser().chooseColour(App::kColourPromptWebText(), TempP3);
    if (!chosen)
        return;
    TempP3 = *chosen;
    web_.HTMLTextHexColor = hexColour(TempP3);
    Rectangle2->setFillColour(TempP3);
    showTextColour();
}

void PrintHTMLWnd::OKBtn_Action() {
    Globals& g = state_;
    web_.HTMLTitleColor = TempP1;
    web_.HTMLBkgndColor = TempP2;
    web_.HTMLTextColor = TempP3;
    const int style = MysteryCluesBtn->isChecked() ? 3 : AnagramCluesBtn->isChecked() ? 2 : 1;
    closeWebPageTexts(g,
                      WebPageTexts{TitleField->text(),
                                   instructionsFromArea(InstructionsArea->toPlainText()).replace(u'\'', u'-'),
                                   {style, AnswerLenBox->isChecked()}},
                      openingInstructions_);
    web_.printhtmlsol = PrintHTMLSolCB->isChecked();
    confirmed_ = true;
    confirmedLast = true;
    dispose();
}

void PrintHTMLWnd::CancelBtn_Action() {
    cancelAndClose();
}

void PrintHTMLWnd::dispose() {
    // Leaving the window without OK gives the puzzle its own instructions back.
    if (!confirmed_ && !closing())
        closeWebPageTexts(state_, std::nullopt, openingInstructions_);
    SingleWindow<PrintHTMLWnd>::forget(this);
    OptionsSheet::dispose();
}

} // namespace qv
