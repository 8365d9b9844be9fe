/*
 * Builds the preferences window in code, opens it as the only one of its kind and moves its
 * choices into the settings. openOn() creates the controls, lets the pop-ups fill, then loads the
 * values in Event_Open(); showModal() adds the event loop. The table's settings pass through
 * binding_, while the eight colours wait in TempP1 to TempP8 until takeWindowValues() copies them
 * together with the headings, footer and password. Some clicks write to the shared settings at
 * once, so Cancel puts back the print switches saved at opening. Closing ends in dispose(), which
 * must run only once per window.
 */
#include "preferences/ui/PreferenceWnd.h"
#include "text/FixedText.h"

#include "text/App.h"
#include "text/Catalogue.h"
#include "text/InterfaceLanguage.h"
#include "text/Messages.h"
#include "controls/SemanticColors.h"
#include "controls/ui/ColourSwatch.h"
#include "controls/ui/SelectAllField.h"
#include "documents/PuzzleFile.h"
#include "host/Window.h"
#include "model/Globals.h"
#include "platform/Alerts.h"
#include "platform/ColourChooser.h"
#include "platform/ui/SingleWindow.h"
#include "preferences/PreferenceChoices.h"
#include "preferences/PreferenceTable.h"
#include "preferences/PrefsFile.h"
#include "preferences/Settings.h"
#include "preferences/WindowPosition.h"
#include "preferences/ui/PreferenceBinding.h"
#include "preferences/ui/SampleShapes.h"
#include "preferences/ui/FontPopup.h"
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
#include <QStandardItemModel>
#include <QTabBar>

namespace qv {

namespace {

const QString kArial = QStringLiteral("Arial");

// Sets the object name and hands the widget back. PreferenceBinding looks controls up by this
// name, so it has to match the name in the preference table; otherwise the control is not found
// and a second one may be made.
template <typename T>
T* named(T* control, const char* name) {
    control->setObjectName(QLatin1String(name));
    return control;
}

// Black as the black-and-white sample shows it: a near-black in the dark appearance.
QColor sampleBlack() { return isDarkAppearance() ? QColor(0, 0, 1) : QColor(0, 0, 0); }

// Changes one colour role on a copy of the label's own palette, so its other colours stay as they
// were.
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

// Brings an open window forward, or creates and fills a new one. The calls have an order: the
// constructor has connected binding_ before the font pop-ups raise Open, and the window's own
// Event_Open() comes last because it shows the values on pop-ups that already hold their rows.
// Event_Open() of a font pop-up appends to its list, so it runs once per window.
PreferenceWnd* PreferenceWnd::openOn(QWidget* mainWindow, Window& window, Settings& settings) {
    if (PreferenceWnd* open = current()) {
        open->raise();
        open->activateWindow();
        return open;
    }
    PreferenceWnd* w = SingleWindow<PreferenceWnd>::obtain([&] { return new PreferenceWnd(mainWindow, window, settings); });
    // The controls' own opening steps, then the window's.
    w->titleFontPopup->Event_Open();
    w->clueFontPopup->Event_Open();
    w->searchTimePopupOpened();
    w->LanguagePopup_Open();
    w->InterfaceLanguagePopup_Open();
    w->Event_Open();
    w->show();
    return w;
}

void PreferenceWnd::showModal(QWidget* mainWindow, Window& window, Settings& settings) {
    const bool wasOpen = SingleWindow<PreferenceWnd>::exists();
    // A QPointer, because the window may be deleted while exec() runs its own event loop; it then
    // reads as null.
    QPointer<PreferenceWnd> w = openOn(mainWindow, window, settings);
    // An open window has only been brought forward; it is not given a second event loop here.
    if (wasOpen)
        return;
    w->exec();
    // Cancel, OK, the close box and Escape have called dispose() themselves. This catches a dialog
    // that ended another way, such as through QDialog::accept(), and would otherwise stay
    // registered as the open window.
    if (w && !w->closing_)
        w->dispose();
}

// Creates the controls before connecting them; the values are not loaded until openOn() goes on.
// CreateControls() also makes binding_, whose handlers are thereby connected ahead of those of
// connectHandlers().
PreferenceWnd::PreferenceWnd(QWidget* mainWindow, Window& window, Settings& settings)
    : QDialog(mainWindow), window_(window), settings_(settings), mainWindow_(mainWindow) {
    setWindowTitle(App::kPreferencesTitle());
    // CustomizeWindowHint drops the platform's default title bar buttons, which leaves the title
    // and the close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(kWidth, kHeight);
    CreateControls();
    connectHandlers();
}

PreferenceWnd::~PreferenceWnd() = default;

// Retires the window for good. closing_ goes up first so that closeEvent() and reject() do not
// dispose again; forget() lets the next openOn() make a new window instead of raising this one;
// hide() ends a running exec(). The deletion is put off because this can run inside the window's
// own signal handlers, for example the click on CancelBtn.
void PreferenceWnd::dispose() {
    closing_ = true;
    SingleWindow<PreferenceWnd>::forget(this);
    hide();
    deleteLater();
}

void PreferenceWnd::keyPressEvent(QKeyEvent* e) {
    // Plain Escape goes through the Cancel button so that the print switches are restored; the
    // base class would call reject(), which closes without restoring them.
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

// The base class would only hide the dialog; the override also takes it out of the single-window
// record and deletes it.
void PreferenceWnd::reject() {
    if (!closing_)
        dispose();
}

// Sets the paper on each repaint, so that a change between light and dark appearance reaches the
// sample when the window is next drawn.
void PreferenceWnd::paintEvent(QPaintEvent* e) {
    Event_Paint();
    QDialog::paintEvent(e);
}

void PreferenceWnd::Event_Paint() {
    // The dark appearance gets a mid grey sheet, 0xAA being 170 of 255, on which black sample
    // texts can still be read.
    const QColor paper = isDarkAppearance() ? QColor(0xAA, 0xAA, 0xAA) : QColor(0xFF, 0xFF, 0xFF);
    samplePage->setFillColour(paper);
    FooterRect->setFillColour(paper);
}

// ---------------------------------------------------------------------------------------
// Controls

void PreferenceWnd::CreateControls() {
    tabBar = named(new QTabBar(this), "TabPanel1");
    tabBar->setFont(optionFont(kArial, 12));
    tabBar->setDrawBase(false);
    for (const QString& caption : {App::kColour(), App::kPrintTitle(), App::kLayout(), App::kMisc()})
        tabBar->addTab(caption);
    // The bar's height depends on font and style, so the panel below is worked out from it. With a
    // height of 30 the pane starts at 43 and ends at 368, overlapping the bar by one pixel; the
    // pages start at 44 and end at 367, one pixel inside the pane.
    const int barHeight = tabBar->sizeHint().height();
    tabBar->setGeometry(20, 14, 453, barHeight);
    auto* pane = named(new QFrame(this), "TabPanel1Pane");
    pane->setFrameShape(QFrame::StyledPanel);
    pane->setGeometry(20, 14 + barHeight - 1, 453, 354 - barHeight + 1);
    for (int i = 0; i < 4; ++i) {
        pages_[i] = new QWidget(this);
        pages_[i]->setObjectName(QStringLiteral("TabPanel1Page%1").arg(i + 1));
        pages_[i]->setGeometry(21, 14 + barHeight, 451, 354 - barHeight - 1);
        // The first page is shown by hand: the tab bar's currentChanged is not connected yet, so
        // showPage() does not run for the tab that became current in addTab().
        pages_[i]->setVisible(i == 0);
    }
    tabBar->raise();
    // The four pages must be complete before binding_ is made below, since it searches them by
    // object name and tries to make any control it does not find.
    createColourPage(pages_[0]);
    createPrintingPage(pages_[1]);
    createLayoutPage(pages_[2]);
    createMiscPage(pages_[3]);
    // The controls of the table's settings, with their captions, rows and what they write.
    binding_ = std::make_unique<PreferenceBinding>(settings_.values(), pages_);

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

    setTabOrder(tabBar, CancelBtn);
    setTabOrder(CancelBtn, DefaultBtn);
    setTabOrder(DefaultBtn, ContinueBtn);
    setTabOrder(ContinueBtn, ResetBtn);
}

void PreferenceWnd::createColourPage(QWidget* panel) {
    const QFont plain = optionFont(kArial, 12);
    const ControlMaker make(panel, plain, optionFont(kArial, 12, true));
    colourIntro = make.label("StaticText10", App::kPreferencesTitle1(), make.bold(), {25, 54, 440, 40});
    colourIntro->setWordWrap(true);
    colourIntro->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    struct Row {
        ColourSwatch** swatch;
        const char* swatchName;
        QLabel** label;
        const char* labelName;
        QString text;
        int top;
    };
    // The rows hold the addresses of the members so that the loop can set them. Their order is
    // that of the screen, not of the colour numbers: box fill stands fourth here but is colour 8
    // in connectHandlers().
    const Row rows[] = {
        {&titleSwatch, "Rectangle9", &titleSwatchLabel, "StaticText11", App::kPuzzleTitle(), 106},
        {&instructionsSwatch, "Rectangle10", &instructionsSwatchLabel, "StaticText12", App::kPrefsInstructions(), 138},
        {&boxOutlinesSwatch, "Rectangle11", &boxOutlinesSwatchLabel, "StaticText14", App::kPrefsInstructions2(), 170},
        {&boxFillSwatch, "Rectangle1", &boxFillSwatchLabel, "StaticText6", App::kPrefsInstructions5(), 202},
        {&headingsSwatch, "Rectangle12", &headingsSwatchLabel, "StaticText15", App::kPrefsInstructions3(), 234},
        {&cluesSwatch, "Rectangle13", &cluesSwatchLabel, "StaticText16", App::kClue1(), 266},
        {&borderSwatch, "Rectangle14", &borderSwatchLabel, "StaticText17", App::kBorder(), 298},
        {&footerSwatch, "Rectangle15", &footerSwatchLabel, "StaticText18", App::kFooterAuthor(), 330},
    };
    for (const Row& r : rows) {
        *r.swatch = named(new ColourSwatch(panel), r.swatchName);
        placeInWindow(*r.swatch, 58, r.top, 20, 20);
        *r.label = make.label(r.labelName, r.text, plain, {96, r.top + 1, 164, 20});
        // The Tab key reaches each swatch and the space bar presses it, so a colour can be
        // chosen without the mouse. It has no text of its own: a screen reader names it by its
        // label.
        (*r.swatch)->setFocusPolicy(Qt::TabFocus);
        (*r.label)->setBuddy(*r.swatch);
    }

    // The miniature sheet. Its texts are the same in every language.
    samplePage = named(new SamplePage(panel), "RoundRectangle1");
    placeInWindow(samplePage, 281, 102, 162, 213);
    auto sample = [&](const char* name, const QString& text, int size, bool bold, bool underline, Qt::Alignment align,
                      int l, int t, int w, int h) {
        QFont f = optionFont(kArial, size, bold);
        f.setUnderline(underline);
        auto* s = make.label(samplePage, name, text, f, {l, t, w, h});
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
    STWLHeading = sample("STWLHeading", fixedText("Across"), 10, false, true, Qt::AlignHCenter, 311, 230, 41, 16);
    sampleDownHeading =
        sample("StaticText19", fixedText("Down"), 10, false, true, Qt::AlignHCenter, 364, 230, 41, 16);
    STWordlist = sample("STWordlist",
                        QStringLiteral("1.Word    Word   1. Word  Word\n2.Word    Word    2.Word  Word\n"
                                       "3.Word    Word    3.Word  Word\n4.Word    Word    4.Word  Word\n"),
                        8, false, false, Qt::AlignLeft, 298, 249, 128, 49);
    // Wrapping, which sample() turns on, would break the rows of words and letters that are lined
    // up with blanks.
    STWordlist->setWordWrap(false);
    STPuzzle->setWordWrap(false);
    FooterRect = named(new SampleStrip(panel), "FooterRect");
    placeInWindow(FooterRect, 301, 315, 120, 14);
    // The label is a child of the strip and so is drawn on top of it, but its place is given on
    // the same scale as the strip's: 309,317 against 301,315 puts it 8 pixels in and 2 down.
    STFooter = named(new QLabel(App::kPrefsInstructions4(), FooterRect), "STFooter");
    STFooter->setFont(optionFont(kArial, 6));
    STFooter->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setTextColour(STFooter, Qt::black);
    placeInWindow(STFooter, 309, 317, 105, 10);

    blackAndWhiteCheck =
        make.check(panel, "CheckBox6", App::kBlackWhitePrinting(), optionFont(QString(), 12), {281, 336, 160, 20});
}

void PreferenceWnd::createPrintingPage(QWidget* panel) {
    const QFont plain = optionFont(kArial, 12);
    const QFont bold = optionFont(kArial, 12, true);
    const ControlMaker make(panel, plain, bold);

    printingIntro = make.label("StaticText1", App::kPreferencesTitle2(), bold, {46, 53, 399, 49});
    printingIntro->setWordWrap(true);
    printingIntro->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    puzzleGroup = make.group("GroupBox4", App::kPuzzle(), {55, 107, 218, 121});
    gridStylePopup = make.popup(puzzleGroup, "PopupMenu1", App::kDropShadow().split(u'\n'), {68, 136, 112, 20});
    gridStylePopup->setCurrentIndex(0);
    // Check boxes and groups made with an empty caption get theirs from the preference table when
    // binding_ is built.
    borderCheck = make.check(puzzleGroup, "CheckBox1", QString(), {67, 168, 92, 20});
    cluesCheck = make.check(puzzleGroup, "CheckBox3", QString(), {162, 168, 103, 20});
    solutionCheck = make.check(puzzleGroup, "CheckBox5", QString(), {68, 195, 92, 20});
    footerCheck = make.check(puzzleGroup, "CheckBox2", QString(), {162, 195, 103, 20});
    hintsGroup = make.group("GroupBox1", QString(), {285, 107, 168, 121});
    // The buttons share the group box as parent, which makes them exclude each other and lets the
    // binding find them from the box.
    firstLetterHintRadio = make.radio(hintsGroup, "RadioButton1", App::kFirstLetter(), {302, 128, 122, 21});
    vowelsHintRadio = make.radio(hintsGroup, "RadioButton2", App::kVowels(), {302, 152, 122, 20});
    consonantsHintRadio = make.radio(hintsGroup, "RadioButton3", App::kConsonants(), {302, 176, 122, 20});
    noHintRadio = make.radio(hintsGroup, "RadioButton14", App::kNoHint(), {302, 201, 122, 20});
    headingsIntro = make.label("StaticText2", App::kPrefsInstructions6(), bold, {20, 236, 453, 23});
    headingsIntro->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    acrossLabel = make.label("StaticText3", App::kAcross(), plain, {66, 257, 100, 20});
    downLabel = make.label("StaticText4", App::kDown(), plain, {271, 257, 100, 20});
    AcrossEF = make.field("AcrossEF", 30, {60, 278, 166, 22});
    DownEF = make.field("DownEF", 30, {267, 278, 166, 22});
    footerLabel = make.label("StaticText5", App::kFooter(), plain, {66, 311, 100, 20});
    FooterEF = make.field("FooterEF", kFooterLongest, {60, 333, 373, 23});
    FooterEF->setAttribute(Qt::WA_MacShowFocusRect, false);
    // A screen reader names the fields by the captions above them.
    acrossLabel->setBuddy(AcrossEF);
    downLabel->setBuddy(DownEF);
    footerLabel->setBuddy(FooterEF);

    chainTabOrder({AcrossEF, DownEF, firstLetterHintRadio, vowelsHintRadio, consonantsHintRadio, noHintRadio,
                   footerCheck, cluesCheck, solutionCheck, borderCheck, gridStylePopup, FooterEF});
}

void PreferenceWnd::createLayoutPage(QWidget* panel) {
    const QFont plain = optionFont(kArial, 12);
    const QFont bold = optionFont(kArial, 12, true);
    const ControlMaker make(panel, plain, bold);
    auto label = [&](const char* name, const QString& text, const QRect& bounds) {
        return make.label(name, text, plain, bounds);
    };
    // A selected of -1 leaves the pop-up without a chosen row, which is all an empty list allows;
    // for the pop-ups created empty, rows and choice follow from binding_ and its showValues().
    auto popup = [&](const char* name, const QStringList& rows, int selected, const QRect& bounds) {
        auto* p = make.popup(panel, name, rows, bounds);
        p->setCurrentIndex(selected);
        return p;
    };

    layoutIntro = label("StaticText7", App::kPrefsInstructions7(), {46, 55, 401, 40});
    layoutIntro->setFont(bold);
    layoutIntro->setWordWrap(true);
    layoutIntro->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    clueColumnsGroup = make.group("GroupBox5", QString(), {52, 95, 119, 100});
    twoColumnsRadio = make.radio(clueColumnsGroup, "RadioButton15", QStringLiteral("2"), {75, 153, 32, 19});
    oneColumnRadio = make.radio(clueColumnsGroup, "RadioButton20", QStringLiteral("1"), {75, 125, 32, 20});
    clueSizePopup = popup("PopupMenu2", {}, -1, {187, 276, 80, 20});
    clueSizeLabel = label("StaticText8", QString(), {187, 255, 136, 20});
    clueNumberSizePopup = popup("PopupMenu3", {}, -1, {187, 324, 80, 20});
    clueNumberSizeLabel = label("StaticText9", QString(), {187, 305, 136, 19});
    solutionStyleGroup = make.group("GroupBox6", QString(), {183, 95, 136, 100});
    fullPageSolutionRadio = make.radio(solutionStyleGroup, "RadioButton17", App::kFullPage(), {192, 116, 115, 20});
    smallSolutionRadio = make.radio(solutionStyleGroup, "RadioButton18", App::kSmall(), {192, 143, 115, 20});
    textOnlySolutionRadio = make.radio(solutionStyleGroup, "RadioButton19", App::kTextOnly(), {192, 170, 115, 20});
    titleFontLabel = label("StaticText13", QString(), {327, 207, 134, 20});
    clueFontLabel = label("StaticText20", QString(), {327, 255, 137, 20});
    titleStyleLabel = label("StaticText21", QString(), {327, 152, 134, 20});
    titleStylePopup = popup("PopupMenu6", titleStyleRows(), 0, {327, 173, 132, 20});
    // Kept in step with its setting but never offered.
    ScaleCheckBox = make.check(panel, "ScaleCheckBox", QString(), {328, 100, 138, 56});
    ScaleCheckBox->setVisible(false);
    ScaleCheckBox->setEnabled(false);
    firstWordGroup = make.group("GroupBox7", QString(), {52, 217, 119, 117});
    firstWordVerticalRadio = make.radio(firstWordGroup, "RadioButton11", App::kVertical(), {65, 240, 101, 20});
    firstWordHorizontalRadio = make.radio(firstWordGroup, "RadioButton12", App::kHorizontal(), {65, 269, 100, 20});
    firstWordRandomRadio = make.radio(firstWordGroup, "RadioButton13", App::kPrefsRandom(), {65, 298, 101, 20});
    // Still empty here: openOn() has it list the fonts after binding_ is connected to its Open
    // signal.
    titleFontPopup = named(new FontPopup(panel), "PopupMenu4");
    titleFontPopup->setFont(plain);
    placeInWindow(titleFontPopup, 327, 227, 132, 20);
    clueFontPopup = named(new FontPopup(panel), "PopupMenu5");
    clueFontPopup->setFont(plain);
    placeInWindow(clueFontPopup, 327, 276, 132, 20);
    titleSizeLabel = label("StaticText23", QString(), {187, 207, 132, 20});
    titleSizePopup = popup("PopupMenu7", {}, -1, {187, 227, 80, 20});
    borderThicknessLabel = label("StaticText24", QString(), {327, 305, 138, 19});
    borderThicknessPopup = popup("PopupMenu8", {}, -1, {327, 324, 132, 20});
    // A pop-up alone is spoken only as its chosen row ("12"); the caption above says what it sets.
    titleSizeLabel->setBuddy(titleSizePopup);
    clueSizeLabel->setBuddy(clueSizePopup);
    clueNumberSizeLabel->setBuddy(clueNumberSizePopup);
    titleStyleLabel->setBuddy(titleStylePopup);
    titleFontLabel->setBuddy(titleFontPopup);
    clueFontLabel->setBuddy(clueFontPopup);
    borderThicknessLabel->setBuddy(borderThicknessPopup);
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

    passwordLabel = label("StaticText25", App::kPassword(), Qt::AlignRight, 49, 114, 123, 20);
    PlayerPasswordEF = named(new SelectAllField(panel), "PlayerPasswordEF");
    PlayerPasswordEF->setFont(plain);
    // The password shows only while it is being typed.
    PlayerPasswordEF->setEchoMode(QLineEdit::PasswordEchoOnEdit);
    placeInWindow(PlayerPasswordEF, 178, 113, 150, 22);
    passwordIntro = label("StaticText26", App::kPreferencesTitle3(), Qt::AlignLeft, 40, 56, 416, 51);
    passwordSeparator = separator("Separator1", 57, 156);
    searchTimeLabel = label("StaticText27", App::kPrefsInstructions8(), Qt::AlignRight, 75, 206, 138, 20);
    searchTimePopup = make.popup(panel, "PopupMenu10", searchTimeRows(), {222, 210, 106, 22});
    searchTimePopup->setCurrentIndex(0);
    searchTimeIntro = label("StaticText28", App::kPreferencesTitle4(), Qt::AlignLeft, 52, 164, 389, 45);
    // The search time is kept in the preferences file but not offered.
    for (QWidget* hidden : {static_cast<QWidget*>(searchTimeLabel), static_cast<QWidget*>(searchTimePopup),
                            static_cast<QWidget*>(searchTimeIntro)})
        hidden->setVisible(false);
    searchTimeSeparator = separator("Separator2", 57, 245);
    resetPositionButton = named(new QPushButton(App::kReset(), panel), "PushButton1");
    // Keeps this button from becoming the window's default button when it gets the focus.
    resetPositionButton->setAutoDefault(false);
    placeInWindow(resetPositionButton, 258, 259, 103, 20);
    resetPositionLabel = label("Label01", App::kPrefsInstructions9(), Qt::AlignLeft, 40, 258, 208, 22);
    LanguagePopup = make.popup(panel, "LanguagePopup", printLanguageRows(), {258, 295, 103, 22});
    LanguagePopup->setCurrentIndex(0);
    printLanguageLabel = label("Label02", App::kDefaultPrintLanguage(), Qt::AlignLeft, 40, 296, 208, 20);
    printLanguageNote = label("Label03", App::kForTitlesAndInstructions(), Qt::AlignLeft, 41, 316, 207, 20);

    // The interface language, in the band the hidden search-time controls leave: the system's,
    // English, or a language whose table translates every text (the others are shown, not
    // offered, so the interface never mixes two languages). It takes effect at the next start.
    InterfaceLanguagePopup = make.popup(panel, "InterfaceLanguagePopup", {}, {258, 180, 160, 22});
    // QComboBox uses a QStandardItemModel unless it is given another model, and the items of such
    // a model can be disabled one by one. Were the cast to fail, rows would be null and every
    // language would stay selectable.
    auto* rows = qobject_cast<QStandardItemModel*>(InterfaceLanguagePopup->model());
    for (const InterfaceLanguageChoice& choice : interfaceLanguageChoices()) {
        // The code travels as the row's data, which InterfaceLanguagePopup_Open() searches and
        // InterfaceLanguagePopup_Change() reads; the visible name is not used for either.
        InterfaceLanguagePopup->addItem(choice.name, choice.code);
        const bool offered = choice.code.isEmpty() || choice.code == QLatin1String("en") ||
                             Catalogue::coversInterface(choice.code);
        if (rows && !offered)
            rows->item(InterfaceLanguagePopup->count() - 1)->setEnabled(false);
    }
    interfaceLanguageLabel = label("InterfaceLanguageLabel", App::kInterfaceLanguage(), Qt::AlignLeft, 40, 181, 208, 20);
    interfaceLanguageNote =
        label("InterfaceLanguageNote", App::kInterfaceLanguageNextStart(), Qt::AlignLeft, 41, 201, 208, 40);
    interfaceLanguageNote->setFont(plain);

    // A screen reader names the password field and the pop-ups by the captions beside them.
    passwordLabel->setBuddy(PlayerPasswordEF);
    printLanguageLabel->setBuddy(LanguagePopup);
    interfaceLanguageLabel->setBuddy(InterfaceLanguagePopup);

    chainTabOrder({PlayerPasswordEF, searchTimePopup, InterfaceLanguagePopup, resetPositionButton, LanguagePopup});
}

// Runs after CreateControls(), as it needs the controls and the connections of binding_. Qt calls
// the slots of one signal in the order they were connected, so a click on solutionCheck reaches
// the table's setting first and solutionCheckClicked() second.
void PreferenceWnd::connectHandlers() {
    connect(tabBar, &QTabBar::currentChanged, this, &PreferenceWnd::showPage);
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
        {titleSwatch, 1, &App::kColourPromptTitle},
        {instructionsSwatch, 2, &App::kColourPromptInstructions},
        {boxOutlinesSwatch, 3, &App::kColourPromptBoxOutlines},
        {boxFillSwatch, 8, &App::kColourPromptBoxFill},
        {headingsSwatch, 4, &App::kColourPromptWordlistHeading},
        {cluesSwatch, 5, &App::kColourPromptWordlist},
        {borderSwatch, 6, &App::kColourPromptBorder},
        {footerSwatch, 7, &App::kColourPromptFooter},
    };
    for (const auto& s : swatches) {
        // Copies for the handler: the array is gone when connectHandlers() returns, while the
        // handler lives as long as the connection.
        const int n = s.n;
        const QString prompt = s.prompt(QString());
        connect(s.swatch, &ColourSwatch::pressed, this, [this, n, prompt] { pickColour(n, prompt); });
    }
    onClicked(blackAndWhiteCheck, this, &PreferenceWnd::blackAndWhiteClicked);

    // Printing Options page: after the switch itself, which the table binds, ticking the
    // solution asks for the puzzle sheet too.
    onClicked(solutionCheck, this, &PreferenceWnd::solutionCheckClicked);

    // Misc page.
    onChosen(searchTimePopup, this, &PreferenceWnd::searchTimeChosen);
    onChosen(LanguagePopup, this, &PreferenceWnd::LanguagePopup_Change);
    onChosen(InterfaceLanguagePopup, this, &PreferenceWnd::InterfaceLanguagePopup_Change);
    connect(resetPositionButton, &QPushButton::clicked, this, &PreferenceWnd::resetPositionClicked);
}

// ---------------------------------------------------------------------------------------
// The opening sequence

void PreferenceWnd::Event_Open() {
    Globals& g = settings_.values();
    // Over the main window: centred across it, a little below its top.
    if (mainWindow_) {
        const QRectF frame = preferencesWindowFrame(mainWindow_->geometry(), QSize(kWidth, kHeight));
        move(frame.topLeft().toPoint());
    }
    // The box has the opposite sense of the setting. setChecked() raises no clicked, so
    // blackAndWhiteClicked() does not run and the setting is not written.
    blackAndWhiteCheck->setChecked(!g.printpuzzcolour);
    // All eight are loaded here because resetpuzzcolours() loads them only when printing in
    // colour. In black and white they would otherwise stay unset, and takeWindowValues() would
    // hand them over as the palette.
    for (int n = 1; n <= 8; ++n)
        workingColour(n) = g.ColourPit(n);
    resetpuzzcolours();

    tempgposition = g.gposition;
    // Taken before the user can touch a switch; CancelBtn_Action() puts these values back, since
    // switches that write at once have changed the settings by then.
    openingSwitches_ = printSwitchesOf(g);
    binding_->showValues();

    // May change the texts in the shared settings, so it comes before the fields below are filled
    // from them.
    substituteEmptyTexts(g);
    AcrossEF->setText(g.acrosstitle);
    DownEF->setText(g.downtitle);
    FooterEF->setText(g.footer);
    PlayerPasswordEF->setText(g.Playerpassword);
    // A stored word that is not among the rows gives -1, and the pop-up then keeps the row it has.
    const qsizetype searchRow = searchTimeRows().indexOf(g.tempsearchtime);
    if (searchRow >= 0)
        searchTimePopup->setCurrentIndex(int(searchRow));
    tabBar->update();
    Event_Paint();
}

// ---------------------------------------------------------------------------------------
// The window's buttons

void PreferenceWnd::showPage(int tab) {
    // Shows the page whose index equals the tab's and hides the other three, so pages_ has to keep
    // the order in which the tabs were added.
    for (int i = 0; i < 4; ++i)
        pages_[i]->setVisible(i == tab);
    tabBar->update();
}

// Puts the print switches back to their values at opening. The working colours need no undoing:
// they reach the settings only through takeWindowValues() and otherwise go with the window.
void PreferenceWnd::CancelBtn_Action() {
    restorePrintSwitches(settings_.values(), openingSwitches_);
    // dispose() hides the window and only schedules its deletion, so window_ is still valid for
    // the two calls below.
    dispose();
    // The switches put back show in the main window and its grid at once.
    window_.repaintWindow();
    window_.repaintGridNow();
}

// Applies and saves the values but leaves the window open, unlike ContinueBtn_Action(), which
// applies and closes without calling save().
void PreferenceWnd::DefaultBtn_Action() {
    // The two calls divide the window's values: takeWindowValues() brings the colours,
    // tempgposition and the four texts, takeShownValues() the controls bound through the table.
    // Both have to come before save(), which writes the shared settings.
    takeWindowValues(PreferenceWindowButton::MakeDefault);
    binding_->takeShownValues();
    if (!settings_.save()) {
        // What was applied stays applied; only the file is as it was.
        MessageOk(App::kFileSavingError(),
                  App::kProblemSavingThePreferences());
    }
}

void PreferenceWnd::ContinueBtn_Action() {
    takeWindowValues(PreferenceWindowButton::Continue);
    binding_->takeShownValues();
    dispose();
}

void PreferenceWnd::ResetBtn_Action() {
    settings_.values().printcolour = true;
    resetcolours();
}

void PreferenceWnd::resetcolours() {
    const Globals& g = settings_.values();
    QColor* preset[] = {&TempC1, &TempC2, &TempC3, &TempC4, &TempC5, &TempC6, &TempC7, &TempC8};
    for (int n = 1; n <= 8; ++n)
        *preset[n - 1] = g.Colourit(n);
}

// ---------------------------------------------------------------------------------------
// Colour page

QColor& PreferenceWnd::workingColour(int n) {
    // n runs from 1 to 8 and has to be kept in that range by the caller: 1 gives TempP1 at index
    // 0, 8 gives TempP8 at index 7. The result refers to a member, so callers can assign to it,
    // and it stays valid after the local array is gone.
    QColor* working[] = {&TempP1, &TempP2, &TempP3, &TempP4, &TempP5, &TempP6, &TempP7, &TempP8};
    return *working[n - 1];
}

void PreferenceWnd::takeWindowValues(PreferenceWindowButton button) {
    // The palette has room for ten colours, counted from 1; the window sets places 1 to 8 and
    // leaves 9 and 10 alone.
    Array1<QColor, 10> palette;
    for (int n = 1; n <= 8; ++n)
        palette(n) = workingColour(n);
    takePreferenceWindowValues(settings_.values(), palette, tempgposition,
                               {AcrossEF->text(), DownEF->text(), FooterEF->text(), PlayerPasswordEF->text()}, button);
}

// Working colour n on its swatch and on the parts of the sample that stand for it.
void PreferenceWnd::showWorkingColour(int n, const QColor& c) {
    // Changes the display only; the callers keep workingColour(n) in step. One number can colour
    // several parts: 4 both headings, 6 the sheet's border and both edges of the footer strip. Box
    // fill, 8, has only its swatch, and other numbers do nothing.
    switch (n) {
    case 1:
        titleSwatch->setFillColour(c);
        setTextColour(STheader, c);
        break;
    case 2:
        instructionsSwatch->setFillColour(c);
        setTextColour(STInstructions, c);
        break;
    case 3:
        boxOutlinesSwatch->setFillColour(c);
        setTextColour(STPuzzle, c);
        break;
    case 4:
        headingsSwatch->setFillColour(c);
        setTextColour(STWLHeading, c);
        setTextColour(sampleDownHeading, c);
        break;
    case 5:
        cluesSwatch->setFillColour(c);
        setTextColour(STWordlist, c);
        break;
    case 6:
        borderSwatch->setFillColour(c);
        samplePage->setBorderColour(c);
        FooterRect->setBottomRightColour(c);
        FooterRect->setTopLeftColour(c);
        break;
    case 7:
        footerSwatch->setFillColour(c);
        setTextColour(STFooter, c);
        break;
    case 8:
        boxFillSwatch->setFillColour(c);
        break;
    default:
        break;
    }
}

// Draws swatches and sample for the current print mode. In colour the stored palette is loaded
// into the working colours again, replacing what they held. In black and white only the display
// changes, so the working colours still hold the real ones.
void PreferenceWnd::resetpuzzcolours() {
    const Globals& g = settings_.values();
    if (g.printpuzzcolour) {
        for (int n = 1; n <= 8; ++n) {
            workingColour(n) = g.ColourPit(n);
            showWorkingColour(n, g.ColourPit(n));
        }
        return;
    }
    const QColor k = sampleBlack();
    for (ColourSwatch* s :
         {titleSwatch, instructionsSwatch, boxOutlinesSwatch, headingsSwatch, cluesSwatch, borderSwatch, footerSwatch})
        s->setFillColour(k);
    for (QLabel* l : {STheader, STInstructions, STPuzzle, STWLHeading, sampleDownHeading, STWordlist, STFooter})
        setTextColour(l, k);
    FooterRect->setTopLeftColour(k);
    FooterRect->setBottomRightColour(k);
    boxFillSwatch->setFillColour(QColor(100, 100, 100));
}

// By the time clicked is raised the box has its new state. The setting is written at once and has
// to be in place before resetpuzzcolours(), which chooses its branch by it.
void PreferenceWnd::blackAndWhiteClicked() {
    settings_.values().printpuzzcolour = !blackAndWhiteCheck->isChecked();
    resetpuzzcolours();
}

void PreferenceWnd::pickColour(int n, const QString& prompt) {
    // The chooser starts from the working colour, which in black and white can differ from the
    // black on the swatch. No choice leaves colour, sample and print mode as they are.
    const std::optional<QColor> picked = colourChooser().chooseColour(prompt, workingColour(n));
    if (!picked)
        return;
    workingColour(n) = *picked;
    showWorkingColour(n, *picked);
    if (blackAndWhiteCheck->isChecked()) {
        // Picking a colour asks for colour printing; the rest of the sample keeps its look.
        settings_.values().printpuzzcolour = true;
        // setChecked() raises no clicked. That matters here: blackAndWhiteClicked() would go
        // through resetpuzzcolours(), which loads the stored palette and would replace the colour
        // just picked.
        blackAndWhiteCheck->setChecked(false);
    }
}

// ---------------------------------------------------------------------------------------
// Printing Options page

void PreferenceWnd::solutionCheckClicked() { printAnswersWithPuzzle(settings_.values()); }

// ---------------------------------------------------------------------------------------
// Misc page

void PreferenceWnd::searchTimePopupOpened() {
    takeSearchTimeWord(settings_.values(), searchTimePopup->currentText(), false);
}

void PreferenceWnd::searchTimeChosen() { takeSearchTimeWord(settings_.values(), searchTimePopup->currentText(), true); }

void PreferenceWnd::LanguagePopup_Open() {
    LanguagePopup->setCurrentIndex(printLanguageRowOpening(settings_.values()));
}

void PreferenceWnd::LanguagePopup_Change() {
    if (!choosePrintLanguageRow(settings_.values(), LanguagePopup->currentText()))
        alerts().showPlainMessage(App::kNotAvailable());
}

void PreferenceWnd::InterfaceLanguagePopup_Open() {
    // An exact match on the stored code; a code that no row carries gives -1 and falls back to row
    // 0.
    const int row = InterfaceLanguagePopup->findData(storedInterfaceLanguage());
    InterfaceLanguagePopup->setCurrentIndex(row < 0 ? 0 : row);
}

// Kept at once for the next start, which the note beside the pop-up tells.
void PreferenceWnd::InterfaceLanguagePopup_Change() {
    // The empty code belongs to the system's own language. It is kept by forgetting the stored
    // choice, where another code such as en is stored; either call returning false brings up the
    // message.
    const QString code = InterfaceLanguagePopup->currentData().toString();
    if (!(code.isEmpty() ? forgetInterfaceLanguage() : storeInterfaceLanguage(code)))
        MessageOk(App::kInterfaceLanguageNotKept(), QString());
}

void PreferenceWnd::resetPositionClicked() {
    switch (removeWindowPosition()) {
    // With no saved file there is nothing to reset: the window is not moved and no message is
    // shown.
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
    settings_.values().CustomWin = false;
    window_.initwindow();
    MessageOk(App::kResetOk(), QString());
}

void PreferenceWnd::ChangeLanguageTo(const QString& code) {
    // Without a stored language the next start would not change, so the program neither announces
    // a restart nor quits.
    if (!storeInterfaceLanguage(code))
        return;
    alerts().showPlainMessage(App::kShutDownNeeded());
    window_.quitProgram();
}

} // namespace qv
