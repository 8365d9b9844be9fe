#include "preferences/ui/PreferenceWnd.h"

#include "text/App.h"
#include "text/InterfaceLanguage.h"
#include "text/Messages.h"
#include "controls/SemanticColors.h"
#include "controls/ui/SelectAllField.h"
#include "documents/PuzzleFile.h"
#include "host/Window.h"
#include "model/Globals.h"
#include "platform/Alerts.h"
#include "platform/ColourChooser.h"
#include "platform/ui/SingleWindow.h"
#include "preferences/PreferenceChoices.h"
#include "preferences/PrefsFile.h"
#include "preferences/WindowPosition.h"
#include "preferences/ui/SampleShapes.h"
#include "preferences/ui/cFontPopup.h"
#include "printoptions/PrintOptions.h"
#include "printoptions/ui/OptionControls.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

namespace qv {

namespace {

const QString kArial = QStringLiteral("Arial");

template <typename T>
T* named(T* control, const char* name) {
    control->setObjectName(QLatin1String(name));
    return control;
}

// Black as the black-and-white sample shows it: a near-black in the dark appearance.
QColor sampleBlack() { return isDarkAppearance() ? QColor(0, 0, 1) : QColor(0, 0, 0); }

void setTextColour(QLabel* label, const QColor& c) {
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, c);
    label->setPalette(p);
}

// A user's action on a control: a check box or radio button clicked, a pop-up row chosen.
// Changes the program makes while the window opens raise none of these.
template <typename Handler>
void onClicked(QAbstractButton* b, PreferenceWnd* w, Handler h) {
    QObject::connect(b, &QAbstractButton::clicked, w, h);
}
template <typename Handler>
void onChosen(QComboBox* popup, PreferenceWnd* w, Handler h) {
    QObject::connect(popup, &QComboBox::activated, w, h);
}

} // namespace

// ---------------------------------------------------------------------------------------
// Opening and closing

PreferenceWnd* PreferenceWnd::current() { return SingleWindow<PreferenceWnd>::existing(); }

PreferenceWnd* PreferenceWnd::openOn(QWidget* mainWindow, Window& window) {
    if (PreferenceWnd* open = current()) {
        open->raise();
        open->activateWindow();
        return open;
    }
    PreferenceWnd* w = SingleWindow<PreferenceWnd>::obtain([&] { return new PreferenceWnd(mainWindow, window); });
    // The controls' own opening steps, then the window's.
    w->PopupMenu4->Event_Open();
    w->PopupMenu5->Event_Open();
    w->PopupMenu10_Open();
    w->LanguagePopup_Open();
    w->Event_Open();
    w->show();
    return w;
}

void PreferenceWnd::showModal(QWidget* mainWindow, Window& window) {
    const bool wasOpen = SingleWindow<PreferenceWnd>::exists();
    QPointer<PreferenceWnd> w = openOn(mainWindow, window);
    if (wasOpen)
        return;
    w->exec();
    if (w && !w->closing_)
        w->dispose();
}

PreferenceWnd::PreferenceWnd(QWidget* mainWindow, Window& window)
    : QDialog(mainWindow), window_(window), mainWindow_(mainWindow) {
    setWindowTitle(App::kPreferencesTitle());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(kWidth, kHeight);
    CreateControls();
    connectHandlers();
}

void PreferenceWnd::dispose() {
    closing_ = true;
    SingleWindow<PreferenceWnd>::forget(this);
    hide();
    deleteLater();
}

void PreferenceWnd::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        CancelBtn->click();
        return;
    }
    QDialog::keyPressEvent(e);
}

void PreferenceWnd::closeEvent(QCloseEvent* e) {
    // The close box closes the window as it stands: nothing is applied, restored or redrawn.
    e->accept();
    if (!closing_)
        dispose();
}

void PreferenceWnd::reject() {
    if (!closing_)
        dispose();
}

void PreferenceWnd::paintEvent(QPaintEvent* e) {
    Event_Paint();
    QDialog::paintEvent(e);
}

void PreferenceWnd::Event_Paint() {
    const QColor paper = isDarkAppearance() ? QColor(0xAA, 0xAA, 0xAA) : QColor(0xFF, 0xFF, 0xFF);
    RoundRectangle1->setFillColour(paper);
    FooterRect->setFillColour(paper);
}

// ---------------------------------------------------------------------------------------
// Controls

void PreferenceWnd::CreateControls() {
    TabPanel1 = named(new QTabBar(this), "TabPanel1");
    TabPanel1->setFont(optionFont(kArial, 12));
    TabPanel1->setDrawBase(false);
    for (const QString& caption : {App::kColour(), App::kPrintTitle(), App::kLayout(), App::kMisc()})
        TabPanel1->addTab(caption);
    const int barHeight = TabPanel1->sizeHint().height();
    TabPanel1->setGeometry(20, 14, 453, barHeight);
    auto* pane = named(new QFrame(this), "TabPanel1Pane");
    pane->setFrameShape(QFrame::StyledPanel);
    pane->setGeometry(20, 14 + barHeight - 1, 453, 354 - barHeight + 1);
    for (int i = 0; i < 4; ++i) {
        pages_[i] = new QWidget(this);
        pages_[i]->setObjectName(QStringLiteral("TabPanel1Page%1").arg(i + 1));
        pages_[i]->setGeometry(21, 14 + barHeight, 451, 354 - barHeight - 1);
        pages_[i]->setVisible(i == 0);
    }
    TabPanel1->raise();
    createColourPage(pages_[0]);
    createPrintingPage(pages_[1]);
    createLayoutPage(pages_[2]);
    createMiscPage(pages_[3]);

    const ControlMaker make(this, optionFont(QString(), 12), optionFont(kArial, 12, true));
    auto button = [&](const char* name, const QString& caption, int l, int w) {
        return make.button(name, caption, {l, 389, w, 22});
    };
    CancelBtn = button("CancelBtn", App::kCancel(), 293, 90);
    DefaultBtn = button("DefaultBtn", App::kMakeDefault(), 169, 112);
    DefaultBtn->setToolTip(App::kMakeDefault1());
    ContinueBtn = button("ContinueBtn", App::kManualOK(), 395, 79);
    ContinueBtn->setDefault(true);
    ResetBtn = button("ResetBtn", App::kPreset(), 20, 140);

    setTabOrder(TabPanel1, CancelBtn);
    setTabOrder(CancelBtn, DefaultBtn);
    setTabOrder(DefaultBtn, ContinueBtn);
    setTabOrder(ContinueBtn, ResetBtn);
}

void PreferenceWnd::createColourPage(QWidget* panel) {
    const QFont plain = optionFont(kArial, 12);
    const ControlMaker make(panel, plain, optionFont(kArial, 12, true));
    StaticText10 = make.label("StaticText10", App::kPreferencesTitle1(), make.bold(), {25, 54, 440, 40});
    StaticText10->setWordWrap(true);
    StaticText10->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    struct Row {
        ColourSwatch** swatch;
        const char* swatchName;
        QLabel** label;
        const char* labelName;
        QString text;
        int top;
    };
    const Row rows[] = {
        {&Rectangle9, "Rectangle9", &StaticText11, "StaticText11", App::kPuzzleTitle(), 106},
        {&Rectangle10, "Rectangle10", &StaticText12, "StaticText12", App::kPrefsInstructions(), 138},
        {&Rectangle11, "Rectangle11", &StaticText14, "StaticText14", App::kPrefsInstructions2(), 170},
        {&Rectangle1, "Rectangle1", &StaticText6, "StaticText6", App::kPrefsInstructions5(), 202},
        {&Rectangle12, "Rectangle12", &StaticText15, "StaticText15", App::kPrefsInstructions3(), 234},
        {&Rectangle13, "Rectangle13", &StaticText16, "StaticText16", App::kClue1(), 266},
        {&Rectangle14, "Rectangle14", &StaticText17, "StaticText17", App::kBorder(), 298},
        {&Rectangle15, "Rectangle15", &StaticText18, "StaticText18", App::kFooterAuthor(), 330},
    };
    for (const Row& r : rows) {
        *r.swatch = named(new ColourSwatch(panel), r.swatchName);
        placeInWindow(*r.swatch, 58, r.top, 20, 20);
        *r.label = make.label(r.labelName, r.text, plain, {96, r.top + 1, 164, 20});
    }

    // The miniature sheet. Its texts are the same in every language.
    RoundRectangle1 = named(new SamplePage(panel), "RoundRectangle1");
    placeInWindow(RoundRectangle1, 281, 102, 162, 213);
    auto sample = [&](const char* name, const QString& text, int size, bool bold, bool underline, Qt::Alignment align,
                      int l, int t, int w, int h) {
        QFont f = optionFont(kArial, size, bold);
        f.setUnderline(underline);
        auto* s = make.label(RoundRectangle1, name, text, f, {l, t, w, h});
        s->setAlignment(align | Qt::AlignTop);
        s->setWordWrap(true);
        setTextColour(s, Qt::black);
        return s;
    };
    STheader = sample("STheader", App::kPuzzleTitle(), 12, true, true, Qt::AlignHCenter, 311, 107, 100, 20);
    STInstructions = sample("STInstructions",
                            App::kPrefsSampleInstructions(),
                            6, false, false, Qt::AlignLeft, 291, 125, 148, 15);
    QStringList letters;
    for (int i = 0; i < 6; ++i)
        letters << QStringLiteral("A B C D E F G H I J K ");
    STPuzzle = sample("STPuzzle", letters.join(u'\n'), 10, false, false, Qt::AlignLeft, 311, 147, 109, 83);
    STWLHeading = sample("STWLHeading", QStringLiteral("Across"), 10, false, true, Qt::AlignHCenter, 311, 230, 41, 16);
    StaticText19 = sample("StaticText19", QStringLiteral("Down"), 10, false, true, Qt::AlignHCenter, 364, 230, 41, 16);
    STWordlist = sample("STWordlist",
                        QStringLiteral("1.Word    Word   1. Word  Word\n2.Word    Word    2.Word  Word\n"
                                       "3.Word    Word    3.Word  Word\n4.Word    Word    4.Word  Word\n"),
                        8, false, false, Qt::AlignLeft, 298, 249, 128, 49);
    STWordlist->setWordWrap(false);
    STPuzzle->setWordWrap(false);
    FooterRect = named(new SampleStrip(panel), "FooterRect");
    placeInWindow(FooterRect, 301, 315, 120, 14);
    STFooter = named(new QLabel(App::kPrefsInstructions4(), FooterRect), "STFooter");
    STFooter->setFont(optionFont(kArial, 6));
    STFooter->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setTextColour(STFooter, Qt::black);
    placeInWindow(STFooter, 309, 317, 105, 10);

    CheckBox6 =
        make.check(panel, "CheckBox6", App::kBlackWhitePrinting(), optionFont(QString(), 12), {281, 336, 160, 20});
}

void PreferenceWnd::createPrintingPage(QWidget* panel) {
    const QFont plain = optionFont(kArial, 12);
    const QFont bold = optionFont(kArial, 12, true);
    const ControlMaker make(panel, plain, bold);

    StaticText1 = make.label("StaticText1", App::kPreferencesTitle2(), bold, {46, 53, 399, 49});
    StaticText1->setWordWrap(true);
    StaticText1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    GroupBox4 = make.group("GroupBox4", App::kPuzzle(), {55, 107, 218, 121});
    PopupMenu1 = make.popup(GroupBox4, "PopupMenu1", App::kDropShadow().split(u'\n'), {68, 136, 112, 20});
    PopupMenu1->setCurrentIndex(0);
    CheckBox1 = make.check(GroupBox4, "CheckBox1", App::kBorder(), {67, 168, 92, 20});
    CheckBox3 = make.check(GroupBox4, "CheckBox3", App::kClue1(), {162, 168, 103, 20});
    CheckBox5 = make.check(GroupBox4, "CheckBox5", App::kSolution(), {68, 195, 92, 20});
    CheckBox2 = make.check(GroupBox4, "CheckBox2", App::kFooter(), {162, 195, 103, 20});
    GroupBox1 = make.group("GroupBox1", App::kHintsShow(), {285, 107, 168, 121});
    RadioButton1 = make.radio(GroupBox1, "RadioButton1", App::kFirstLetter(), {302, 128, 122, 21});
    RadioButton2 = make.radio(GroupBox1, "RadioButton2", App::kVowels(), {302, 152, 122, 20});
    RadioButton3 = make.radio(GroupBox1, "RadioButton3", App::kConsonants(), {302, 176, 122, 20});
    RadioButton14 = make.radio(GroupBox1, "RadioButton14", App::kNoHint(), {302, 201, 122, 20});
    StaticText2 = make.label("StaticText2", App::kPrefsInstructions6(), bold, {20, 236, 453, 23});
    StaticText2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    StaticText3 = make.label("StaticText3", App::kAcross(), plain, {66, 257, 100, 20});
    StaticText4 = make.label("StaticText4", App::kDown(), plain, {271, 257, 100, 20});
    AcrossEF = make.field("AcrossEF", 30, {60, 278, 166, 22});
    DownEF = make.field("DownEF", 30, {267, 278, 166, 22});
    StaticText5 = make.label("StaticText5", App::kFooter(), plain, {66, 311, 100, 20});
    FooterEF = make.field("FooterEF", 60, {60, 333, 373, 23});
    FooterEF->setAttribute(Qt::WA_MacShowFocusRect, false);

    chainTabOrder({AcrossEF, DownEF, RadioButton1, RadioButton2, RadioButton3, RadioButton14, CheckBox2, CheckBox3,
                   CheckBox5, CheckBox1, PopupMenu1, FooterEF});
}

void PreferenceWnd::createLayoutPage(QWidget* panel) {
    const QFont plain = optionFont(kArial, 12);
    const QFont bold = optionFont(kArial, 12, true);
    const ControlMaker make(panel, plain, bold);
    auto label = [&](const char* name, const QString& text, const QRect& bounds) {
        return make.label(name, text, plain, bounds);
    };
    auto popup = [&](const char* name, const QStringList& rows, int selected, const QRect& bounds) {
        auto* p = make.popup(panel, name, rows, bounds);
        p->setCurrentIndex(selected);
        return p;
    };

    StaticText7 = label("StaticText7", App::kPrefsInstructions7(), {46, 55, 401, 40});
    StaticText7->setFont(bold);
    StaticText7->setWordWrap(true);
    StaticText7->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    GroupBox5 = make.group("GroupBox5", App::kClueColumns(), {52, 95, 119, 100});
    RadioButton15 = make.radio(GroupBox5, "RadioButton15", QStringLiteral("2"), {75, 153, 32, 19});
    RadioButton20 = make.radio(GroupBox5, "RadioButton20", QStringLiteral("1"), {75, 125, 32, 20});
    PopupMenu2 = popup("PopupMenu2", clueSizeRows().rows, 2, {187, 276, 80, 20});
    StaticText8 = label("StaticText8", App::kClueFont(), {187, 255, 136, 20});
    PopupMenu3 = popup("PopupMenu3", clueNumberRows().rows, 1, {187, 324, 80, 20});
    StaticText9 = label("StaticText9", App::kClueNumber(), {187, 305, 136, 19});
    GroupBox6 = make.group("GroupBox6", App::kSolution(), {183, 95, 136, 100});
    RadioButton17 = make.radio(GroupBox6, "RadioButton17", App::kFullPage(), {192, 116, 115, 20});
    RadioButton18 = make.radio(GroupBox6, "RadioButton18", App::kSmall(), {192, 143, 115, 20});
    RadioButton19 = make.radio(GroupBox6, "RadioButton19", App::kTextOnly(), {192, 170, 115, 20});
    StaticText13 = label("StaticText13", App::kPrefsTitleFont(), {327, 207, 134, 20});
    StaticText20 = label("StaticText20", App::kPrefsClueFont(), {327, 255, 137, 20});
    StaticText21 = label("StaticText21", App::kPrefsTitleStyle(), {327, 152, 134, 20});
    PopupMenu6 = popup("PopupMenu6", titleStyleRows(), 0, {327, 173, 132, 20});
    // Kept in step with its setting but never offered.
    ScaleCheckBox = make.check(panel, "ScaleCheckBox", App::kScaleToFit(), {328, 100, 138, 56});
    ScaleCheckBox->setVisible(false);
    ScaleCheckBox->setEnabled(false);
    GroupBox7 = make.group("GroupBox7", App::kPrefsFirstWord(), {52, 217, 119, 117});
    RadioButton11 = make.radio(GroupBox7, "RadioButton11", App::kVertical(), {65, 240, 101, 20});
    RadioButton12 = make.radio(GroupBox7, "RadioButton12", App::kHorizontal(), {65, 269, 100, 20});
    RadioButton13 = make.radio(GroupBox7, "RadioButton13", App::kPrefsRandom(), {65, 298, 101, 20});
    PopupMenu4 = named(new cFontPopup(panel), "PopupMenu4");
    PopupMenu4->setFont(plain);
    placeInWindow(PopupMenu4, 327, 227, 132, 20);
    PopupMenu5 = named(new cFontPopup(panel), "PopupMenu5");
    PopupMenu5->setFont(plain);
    placeInWindow(PopupMenu5, 327, 276, 132, 20);
    StaticText23 = label("StaticText23", App::kPrefsTitleSize(), {187, 207, 132, 20});
    PopupMenu7 = popup("PopupMenu7", titleSizeRows().rows, 0, {187, 227, 80, 20});
    StaticText24 = label("StaticText24", App::kPrefsBorderThickness(), {327, 305, 138, 19});
    PopupMenu8 = popup("PopupMenu8", borderThicknessRows().rows, 0, {327, 324, 132, 20});
}

void PreferenceWnd::createMiscPage(QWidget* panel) {
    const QFont plain = optionFont(kArial, 12);
    const QFont bold = optionFont(kArial, 12, true);
    const ControlMaker make(panel, plain, bold);
    auto label = [&](const char* name, const QString& text, Qt::Alignment align, int l, int t, int w, int h) {
        auto* s = make.label(name, text, bold, {l, t, w, h});
        s->setAlignment(align | Qt::AlignTop);
        s->setWordWrap(true);
        return s;
    };
    auto separator = [&](const char* name, int l, int t) {
        return make.separator(panel, name, QFrame::HLine, {l, t, 376, 4});
    };

    StaticText25 = label("StaticText25", App::kPassword(), Qt::AlignRight, 49, 114, 123, 20);
    PlayerPasswordEF = named(new SelectAllField(panel), "PlayerPasswordEF");
    PlayerPasswordEF->setFont(plain);
    // The password shows only while it is being typed.
    PlayerPasswordEF->setEchoMode(QLineEdit::PasswordEchoOnEdit);
    placeInWindow(PlayerPasswordEF, 178, 113, 150, 22);
    StaticText26 = label("StaticText26", App::kPreferencesTitle3(), Qt::AlignLeft, 40, 56, 416, 51);
    Separator1 = separator("Separator1", 57, 156);
    StaticText27 = label("StaticText27", App::kPrefsInstructions8(), Qt::AlignRight, 75, 206, 138, 20);
    PopupMenu10 = make.popup(panel, "PopupMenu10", searchTimeRows(), {222, 210, 106, 22});
    PopupMenu10->setCurrentIndex(0);
    StaticText28 = label("StaticText28", App::kPreferencesTitle4(), Qt::AlignLeft, 52, 164, 389, 45);
    // The search time is kept in the preferences file but not offered.
    for (QWidget* hidden : {static_cast<QWidget*>(StaticText27), static_cast<QWidget*>(PopupMenu10),
                            static_cast<QWidget*>(StaticText28)})
        hidden->setVisible(false);
    Separator2 = separator("Separator2", 57, 245);
    PushButton1 = named(new QPushButton(App::kReset(), panel), "PushButton1");
    PushButton1->setAutoDefault(false);
    placeInWindow(PushButton1, 258, 259, 103, 20);
    Label01 = label("Label01", App::kPrefsInstructions9(), Qt::AlignLeft, 40, 258, 208, 22);
    LanguagePopup = make.popup(panel, "LanguagePopup", printLanguageRows(), {258, 295, 103, 22});
    LanguagePopup->setCurrentIndex(0);
    Label02 = label("Label02", App::kDefaultPrintLanguage(), Qt::AlignLeft, 40, 296, 208, 20);
    Label03 = label("Label03", App::kForTitlesAndInstructions(), Qt::AlignLeft, 41, 316, 207, 20);

    chainTabOrder({PlayerPasswordEF, PopupMenu10, PushButton1, LanguagePopup});
}

void PreferenceWnd::connectHandlers() {
    connect(TabPanel1, &QTabBar::currentChanged, this, &PreferenceWnd::TabPanel1_Change);
    connect(CancelBtn, &QPushButton::clicked, this, &PreferenceWnd::CancelBtn_Action);
    connect(DefaultBtn, &QPushButton::clicked, this, &PreferenceWnd::DefaultBtn_Action);
    connect(ContinueBtn, &QPushButton::clicked, this, &PreferenceWnd::ContinueBtn_Action);
    connect(ResetBtn, &QPushButton::clicked, this, &PreferenceWnd::ResetBtn_Action);

    // Colour page: each swatch with its fixed prompt and working colour.
    const struct {
        ColourSwatch* swatch;
        int n;
        QString (*prompt)(const QString&);
    } swatches[] = {
        {Rectangle9, 1, &App::kColourPromptTitle},
        {Rectangle10, 2, &App::kColourPromptInstructions},
        {Rectangle11, 3, &App::kColourPromptBoxOutlines},
        {Rectangle1, 8, &App::kColourPromptBoxFill},
        {Rectangle12, 4, &App::kColourPromptWordlistHeading},
        {Rectangle13, 5, &App::kColourPromptWordlist},
        {Rectangle14, 6, &App::kColourPromptBorder},
        {Rectangle15, 7, &App::kColourPromptFooter},
    };
    for (const auto& s : swatches) {
        const int n = s.n;
        const QString prompt = s.prompt(QString());
        connect(s.swatch, &ColourSwatch::pressed, this, [this, n, prompt] { pickColour(n, prompt); });
    }
    onClicked(CheckBox6, this, &PreferenceWnd::CheckBox6_Action);

    // Printing Options page.
    onClicked(CheckBox1, this, &PreferenceWnd::CheckBox1_Action);
    onClicked(CheckBox2, this, &PreferenceWnd::CheckBox2_Action);
    onClicked(CheckBox3, this, &PreferenceWnd::CheckBox3_Action);
    onClicked(CheckBox5, this, &PreferenceWnd::CheckBox5_Action);
    onChosen(PopupMenu1, this, &PreferenceWnd::PopupMenu1_Change);
    const std::pair<QRadioButton*, int> hintButtons[] = {
        {RadioButton1, 1}, {RadioButton2, 2}, {RadioButton3, 3}, {RadioButton14, 0}};
    for (const auto& [button, hint] : hintButtons) {
        const int h = hint;
        onClicked(button, this, [this, h] { temphints = h; });
    }

    // Layout page.
    const std::pair<QRadioButton*, int> columnButtons[] = {{RadioButton20, 1}, {RadioButton15, 2}};
    for (const auto& [button, columns] : columnButtons) {
        const int c = columns;
        onClicked(button, this, [c] { globals().cluecolumns = c; });
    }
    const std::pair<QRadioButton*, int> solutionButtons[] = {{RadioButton17, 0}, {RadioButton18, 1}, {RadioButton19, 2}};
    for (const auto& [button, type] : solutionButtons) {
        const int t = type;
        onClicked(button, this, [t] { globals().solutiontype = t; });
    }
    const std::pair<QRadioButton*, int> firstWordButtons[] = {{RadioButton11, 1}, {RadioButton12, 2}, {RadioButton13, 0}};
    for (const auto& [button, position] : firstWordButtons) {
        const int p = position;
        onClicked(button, this, [this, p] {
            globals().startpos = p;
            tempstartpos = p;
        });
    }
    onChosen(PopupMenu2, this, &PreferenceWnd::PopupMenu2_Change);
    onChosen(PopupMenu3, this, &PreferenceWnd::PopupMenu3_Change);
    onChosen(PopupMenu6, this, &PreferenceWnd::PopupMenu6_Change);
    onChosen(PopupMenu7, this, &PreferenceWnd::PopupMenu7_Change);
    onChosen(PopupMenu8, this, &PreferenceWnd::PopupMenu8_Change);
    onClicked(ScaleCheckBox, this, &PreferenceWnd::ScaleCheckBox_Action);
    connect(PopupMenu4, &cFontPopup::Open, this, &PreferenceWnd::PopupMenu4_Open);
    connect(PopupMenu5, &cFontPopup::Open, this, &PreferenceWnd::PopupMenu5_Open);
    connect(PopupMenu4, &cFontPopup::FontSelected, this, [](const QString& name) { globals().titlefont = name; });
    connect(PopupMenu5, &cFontPopup::FontSelected, this, [](const QString& name) { globals().cluefont = name; });

    // Misc page.
    onChosen(PopupMenu10, this, &PreferenceWnd::PopupMenu10_Change);
    onChosen(LanguagePopup, this, &PreferenceWnd::LanguagePopup_Change);
    connect(PushButton1, &QPushButton::clicked, this, &PreferenceWnd::PushButton1_Action);
}

// ---------------------------------------------------------------------------------------
// The opening sequence

void PreferenceWnd::Event_Open() {
    Globals& g = globals();
    // Over the main window: centred across it, a little below its top.
    if (mainWindow_) {
        const QRectF frame = preferencesWindowFrame(mainWindow_->geometry(), QSize(kWidth, kHeight));
        move(frame.topLeft().toPoint());
    }
    CheckBox6->setChecked(!g.printpuzzcolour);
    for (int n = 1; n <= 8; ++n)
        workingColour(n) = g.ColourPit(n);
    resetpuzzcolours();

    temphints = g.hints;
    tempgposition = g.gposition;
    tempstartpos = g.startpos;
    oldx = g.printpuzzle;
    oldy = g.printborder;
    oldz = g.printclues;
    olds = g.printsolution;

    // Each pop-up shows a row it offers: a setting that none shows opens on the default row.
    PopupMenu1->setCurrentIndex(rowForIndex(g.blackouts, PopupMenu1->count(), 0));
    PopupMenu2->setCurrentIndex(rowForNumber(clueSizeRows(), g.cluesize));
    PopupMenu3->setCurrentIndex(rowForNumber(clueNumberRows(), g.numbersize));
    PopupMenu6->setCurrentIndex(rowForIndex(g.headingtype, PopupMenu6->count(), 0));
    PopupMenu7->setCurrentIndex(rowForNumber(titleSizeRows(), g.titlesize));
    PopupMenu8->setCurrentIndex(rowForNumber(borderThicknessRows(), g.borderthickness));
    ScaleCheckBox->setChecked(g.scaletofit != 0);
    CheckBox1->setChecked(g.printborder);
    CheckBox2->setChecked(g.printfooter);
    CheckBox3->setChecked(g.printclues);
    CheckBox5->setChecked(g.printsolution);
    checkHintButton(g.hints, {RadioButton14, RadioButton1, RadioButton2, RadioButton3});
    checkButtonFor(g.startpos, {{0, RadioButton13}, {1, RadioButton11}, {2, RadioButton12}});
    (g.cluecolumns == 1 ? RadioButton20 : RadioButton15)->setChecked(true);
    checkButtonFor(g.solutiontype, {{0, RadioButton17}, {1, RadioButton18}, {2, RadioButton19}});

    substituteEmptyTexts(g);
    AcrossEF->setText(g.acrosstitle);
    DownEF->setText(g.downtitle);
    FooterEF->setText(g.footer);
    PlayerPasswordEF->setText(g.Playerpassword);
    const qsizetype searchRow = searchTimeRows().indexOf(g.tempsearchtime);
    if (searchRow >= 0)
        PopupMenu10->setCurrentIndex(int(searchRow));
    TabPanel1->update();
    Event_Paint();
}

// ---------------------------------------------------------------------------------------
// The window's buttons

void PreferenceWnd::TabPanel1_Change(int tab) {
    for (int i = 0; i < 4; ++i)
        pages_[i]->setVisible(i == tab);
    TabPanel1->update();
}

void PreferenceWnd::CancelBtn_Action() {
    Globals& g = globals();
    g.printpuzzle = oldx;
    g.printborder = oldy;
    g.printclues = oldz;
    g.printsolution = olds;
    g.solution = olds ? 1 : 0;
    dispose();
    // The switches put back show in the main window and its grid at once.
    window_.repaintWindow();
    window_.repaintGridNow();
}

void PreferenceWnd::takeShownRows() {
    Globals& g = globals();
    g.blackouts = PopupMenu1->currentIndex();
    g.cluesize = numberOfRow(clueSizeRows(), PopupMenu2->currentIndex());
    g.numbersize = numberOfRow(clueNumberRows(), PopupMenu3->currentIndex());
    g.headingtype = PopupMenu6->currentIndex();
    g.titlesize = numberOfRow(titleSizeRows(), PopupMenu7->currentIndex());
    g.borderthickness = numberOfRow(borderThicknessRows(), PopupMenu8->currentIndex());
    g.cluecolumns = RadioButton20->isChecked() ? 1 : 2;
}

void PreferenceWnd::DefaultBtn_Action() {
    Globals& g = globals();
    for (int n = 1; n <= 8; ++n)
        g.ColourPit(n) = workingColour(n);
    g.hints = temphints;
    g.gposition = tempgposition;
    g.startpos = tempstartpos;
    applyHeadingsAndFooter(g, AcrossEF->text(), DownEF->text(), FooterEF->text(), defaultCreditLine());
    g.Playerpassword = oneLine(PlayerPasswordEF->text());
    takeShownRows();
    if (!Saveprefs(g)) {
        // What was applied stays applied; only the file is as it was.
        MessageOk(App::kFileSavingError(),
                  App::kProblemSavingThePreferences());
    }
}

void PreferenceWnd::ContinueBtn_Action() {
    Globals& g = globals();
    QColor* inUse[] = {&g.HeaderColour, &g.InstructionColour, &g.PuzzleColour, &g.WordlistHeadingColour,
                       &g.WordlistColour, &g.BorderColour, &g.FooterColour, &g.BoxfillColour};
    for (int n = 1; n <= 8; ++n)
        *inUse[n - 1] = workingColour(n);
    applyHeadingsAndFooter(g, AcrossEF->text(), DownEF->text(), FooterEF->text(), madeWithFooter());
    g.hints = temphints;
    g.gposition = tempgposition;
    g.startpos = tempstartpos;
    for (int n = 1; n <= 8; ++n)
        g.ColourPit(n) = workingColour(n);
    takeShownRows();
    dispose();
}

void PreferenceWnd::ResetBtn_Action() {
    globals().printcolour = true;
    resetcolours();
}

void PreferenceWnd::resetcolours() {
    const Globals& g = globals();
    QColor* preset[] = {&TempC1, &TempC2, &TempC3, &TempC4, &TempC5, &TempC6, &TempC7, &TempC8};
    for (int n = 1; n <= 8; ++n)
        *preset[n - 1] = g.Colourit(n);
}

// ---------------------------------------------------------------------------------------
// Colour page

QColor& PreferenceWnd::workingColour(int n) {
    QColor* working[] = {&TempP1, &TempP2, &TempP3, &TempP4, &TempP5, &TempP6, &TempP7, &TempP8};
    return *working[n - 1];
}

// Working colour n on its swatch and on the parts of the sample that stand for it.
void PreferenceWnd::showWorkingColour(int n, const QColor& c) {
    switch (n) {
    case 1:
        Rectangle9->setFillColour(c);
        setTextColour(STheader, c);
        break;
    case 2:
        Rectangle10->setFillColour(c);
        setTextColour(STInstructions, c);
        break;
    case 3:
        Rectangle11->setFillColour(c);
        setTextColour(STPuzzle, c);
        break;
    case 4:
        Rectangle12->setFillColour(c);
        setTextColour(STWLHeading, c);
        setTextColour(StaticText19, c);
        break;
    case 5:
        Rectangle13->setFillColour(c);
        setTextColour(STWordlist, c);
        break;
    case 6:
        Rectangle14->setFillColour(c);
        RoundRectangle1->setBorderColour(c);
        FooterRect->setBottomRightColour(c);
        FooterRect->setTopLeftColour(c);
        break;
    case 7:
        Rectangle15->setFillColour(c);
        setTextColour(STFooter, c);
        break;
    case 8:
        Rectangle1->setFillColour(c);
        break;
    default:
        break;
    }
}

void PreferenceWnd::resetpuzzcolours() {
    const Globals& g = globals();
    if (g.printpuzzcolour) {
        for (int n = 1; n <= 8; ++n) {
            workingColour(n) = g.ColourPit(n);
            showWorkingColour(n, g.ColourPit(n));
        }
        return;
    }
    const QColor k = sampleBlack();
    for (ColourSwatch* s : {Rectangle9, Rectangle10, Rectangle11, Rectangle12, Rectangle13, Rectangle14, Rectangle15})
        s->setFillColour(k);
    for (QLabel* l : {STheader, STInstructions, STPuzzle, STWLHeading, StaticText19, STWordlist, STFooter})
        setTextColour(l, k);
    FooterRect->setTopLeftColour(k);
    FooterRect->setBottomRightColour(k);
    Rectangle1->setFillColour(QColor(100, 100, 100));
}

void PreferenceWnd::CheckBox6_Action() {
    globals().printpuzzcolour = !CheckBox6->isChecked();
    resetpuzzcolours();
}

void PreferenceWnd::pickColour(int n, const QString& prompt) {
    const std::optional<QColor> picked = colourChooser().chooseColour(prompt, workingColour(n));
    if (!picked)
        return;
    workingColour(n) = *picked;
    showWorkingColour(n, *picked);
    if (CheckBox6->isChecked()) {
        // Picking a colour asks for colour printing; the rest of the sample keeps its look.
        globals().printpuzzcolour = true;
        CheckBox6->setChecked(false);
    }
}

// ---------------------------------------------------------------------------------------
// Printing Options page

void PreferenceWnd::CheckBox1_Action() { globals().printborder = CheckBox1->isChecked(); }

void PreferenceWnd::CheckBox2_Action() { globals().printfooter = CheckBox2->isChecked(); }

void PreferenceWnd::CheckBox3_Action() { globals().printclues = CheckBox3->isChecked(); }

void PreferenceWnd::CheckBox5_Action() {
    Globals& g = globals();
    g.printsolution = CheckBox5->isChecked();
    if (g.printsolution)
        g.printpuzzle = true;
    g.solution = 0;
}

void PreferenceWnd::PopupMenu1_Change() { globals().blackouts = PopupMenu1->currentIndex(); }

// ---------------------------------------------------------------------------------------
// Layout page

void PreferenceWnd::PopupMenu2_Change() { globals().cluesize = numberOfRow(clueSizeRows(), PopupMenu2->currentIndex()); }

void PreferenceWnd::PopupMenu3_Change() {
    globals().numbersize = numberOfRow(clueNumberRows(), PopupMenu3->currentIndex());
}

void PreferenceWnd::PopupMenu6_Change() { globals().headingtype = PopupMenu6->currentIndex(); }

void PreferenceWnd::PopupMenu7_Change() { globals().titlesize = numberOfRow(titleSizeRows(), PopupMenu7->currentIndex()); }

void PreferenceWnd::PopupMenu8_Change() {
    globals().borderthickness = numberOfRow(borderThicknessRows(), PopupMenu8->currentIndex());
}

void PreferenceWnd::ScaleCheckBox_Action() { globals().scaletofit = ScaleCheckBox->isChecked() ? 1 : 0; }

void PreferenceWnd::PopupMenu4_Open() { PopupMenu4->setToFont(globals().titlefont); }

void PreferenceWnd::PopupMenu5_Open() { PopupMenu5->setToFont(globals().cluefont); }

// ---------------------------------------------------------------------------------------
// Misc page

void PreferenceWnd::PopupMenu10_Open() { globals().tempsearchtime = PopupMenu10->currentText(); }

void PreferenceWnd::PopupMenu10_Change() {
    Globals& g = globals();
    g.tempsearchtime = PopupMenu10->currentText();
    g.searchtime = searchTimeOf(g.tempsearchtime, g.searchtime);
}

void PreferenceWnd::LanguagePopup_Open() {
    LanguagePopup->setCurrentIndex(printLanguageRowOpening(globals().PrintLanguage));
}

void PreferenceWnd::LanguagePopup_Change() {
    Globals& g = globals();
    if (const auto code = printLanguageCodeOf(LanguagePopup->currentText())) {
        g.PrintLanguage = *code;
        return;
    }
    g.PrintLanguage = QStringLiteral("Default");
    alerts().showPlainMessage(App::kNotAvailable());
}

void PreferenceWnd::PushButton1_Action() {
    switch (removeWindowPosition()) {
    case PositionFileRemoval::NoFile:
        return;
    case PositionFileRemoval::Failed:
        // The saved position still holds, so the main window stays where it is.
        MessageOk(App::kWindowPositionNotReset(),
                  App::kWindowPositionNotRemoved());
        return;
    case PositionFileRemoval::Removed:
        break;
    }
    globals().CustomWin = false;
    window_.initwindow();
    MessageOk(App::kResetOk(), QString());
}

void PreferenceWnd::ChangeLanguageTo(const QString& code) {
    if (!storeInterfaceLanguage(code))
        return;
    alerts().showPlainMessage(App::kShutDownNeeded());
    window_.quitProgram();
}

} // namespace qv
