/*
 * Lets the user choose size, grid style, colour and hints for a picture of the puzzle or its
 * solution, and copies that picture to the clipboard. Each choice goes into the shared Globals at
 * once through its handler, and OK draws from that state, not from the controls. Event_Open loads
 * the controls after they are connected, so loading can itself run the handlers; the order of its
 * steps allows for this.
 */
#include "printoptions/ui/PrintClipWnd.h"

#include "model/ErrorReport.h"
#include "model/Globals.h"
#include "printoptions/PrintOptions.h"
#include "printoptions/ui/OptionControls.h"
#include "text/App.h"

#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace qv {

namespace {

const QString kArial = QStringLiteral("Arial");

} // namespace

PrintClipWnd::PrintClipWnd(QWidget* parent, Globals& state) : SingleOptionsSheet(parent, state) {
    setWindowTitle(App::kPrintTitle());
    setFixedSize(402, 283);

    const QFont plain = optionFont(kArial, 12);
    const QFont bold = optionFont(kArial, 12, true);
    const ControlMaker make(this, plain, bold);
    // Both buttons share one row and size, so only the left edge varies: 190 plus 90 wide ends at
    // 280, 12 short of the next at 292.
    auto button = [&](const char* name, const QString& caption, int l) {
        return make.button(name, caption, {l, 241, 90, 22});
    };

    IntroText =
        make.label("StaticText1", App::kCipboardInstructions(), optionFont(kArial, 14, true), {25, 20, 355, 46});
    IntroText->setWordWrap(true);
    IntroText->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    PuzzleGBox = make.group("PuzzleGBox", App::kPuzzle(), {25, 67, 154, 99});
    GridStylePopup = make.popup(PuzzleGBox, "PopupMenu1", App::kDropShadow().split(u'\n'), {36, 98, 127, 20});
    GridStylePopup->setCurrentIndex(0);
    ColourBtn = make.check(PuzzleGBox, "ColourBtn", App::kColour(), {36, 130, 123, 20});

    SizeGBox = make.group("GroupBox2", App::kEditPuzzleSizeToolbar(), {25, 172, 154, 56});
    // Radio buttons with the same parent exclude one another, so the group box given here is what
    // keeps sizes and hints as two separate choices.
    SizeBtn1 = make.radio(SizeGBox, "SizeBtn1", QStringLiteral("x1"), {36, 194, 43, 21});
    SizeBtn2 = make.radio(SizeGBox, "SizeBtn2", QStringLiteral("x2"), {81, 195, 43, 20});
    SizeBtn3 = make.radio(SizeGBox, "SizeBtn3", QStringLiteral("x3"), {128, 194, 43, 20});
    // Checked while nothing is connected yet, so the stored scale is not touched. Event_Open
    // relies on x3 being the button that is already on.
    SizeBtn3->setChecked(true);

    AnswerGBox = make.group("AnswerGBox", App::kHintsShow(), {214, 67, 168, 162});
    FirstLetterBtn = make.radio(AnswerGBox, "RadioButton1", App::kFirstLetter(), {230, 98, 122, 21});
    VowelsBtn = make.radio(AnswerGBox, "RadioButton2", App::kVowels(), {230, 129, 128, 20});
    ConsonantsBtn = make.radio(AnswerGBox, "RadioButton3", App::kConsonants(), {230, 159, 128, 20});
    NoHintBtn = make.radio(AnswerGBox, "RadioButton14", App::kNoHint(), {230, 189, 128, 20});

    CancelBtn = button("CancelBtn", App::kCancel(), 190);
    OKBtn = button("OKBtn", App::kEditCopy(), 292);
    OKBtn->setDefault(true);

    // Handlers run when a control's value changes, whoever changed it.
    onSelected(SizeBtn1, this, [this] { sizeChosen(1); });
    onSelected(SizeBtn2, this, [this] { sizeChosen(2); });
    onSelected(SizeBtn3, this, [this] { sizeChosen(3); });
    // The list follows the order of the hint modes, not the screen: NoHintBtn stands lowest in the
    // box but goes first.
    onHintChosen(state_, this, {NoHintBtn, FirstLetterBtn, VowelsBtn, ConsonantsBtn});
    connect(GridStylePopup, &QComboBox::currentIndexChanged, this, &PrintClipWnd::GridStylePopup_Change);
    connect(ColourBtn, &QCheckBox::toggled, this, &PrintClipWnd::ColourBtn_Action);
    connect(CancelBtn, &QPushButton::clicked, this, &PrintClipWnd::CancelBtn_Action);
    connect(OKBtn, &QPushButton::clicked, this, &PrintClipWnd::OKBtn_Action);
}

void PrintClipWnd::Event_Open() {
    Globals& g = state_;
    // Needed although no control here shows these switches: cancelAndClose writes the saved values
    // back unconditionally, and without this call they would all be false.
    saveSwitches();
    if (g.solution != 0) {
        // The solution always opens at its smallest size.
        SizeBtn1->setChecked(true);
        // Checking the button has just run sizeChosen, which wrote a scale of its own. Setting 2
        // afterwards makes it the opening scale whatever the handler chose.
        g.ScaleCrossClip = 2;
    } else {
        switch (g.ScaleCrossClip) {
        case 0:
            SizeBtn3->setChecked(true);
            // SizeBtn3 is already on in a new window, so checking it sends no signal and
            // sizeChosen does not run. The scale has to be written here, or it would stay 0.
            g.ScaleCrossClip = 3;
            break;
        case 1:
            SizeBtn1->setChecked(true);
            break;
        case 2:
            SizeBtn2->setChecked(true);
            break;
        case 3:
            SizeBtn3->setChecked(true);
            break;
        default:
            break;
        }
    }
    if (g.newbmp == 1) {
        // A background picture is copied in its own colours.
        GridStylePopup->setCurrentIndex(0);
        ColourBtn->setEnabled(false);
    } else {
        // A row other than 0 runs GridStylePopup_Change, which writes the same number back to
        // blackouts.
        selectRow(GridStylePopup, g.blackouts);
        ColourBtn->setEnabled(true);
    }
    checkHintButton(g.hints, {NoHintBtn, FirstLetterBtn, VowelsBtn, ConsonantsBtn});
    ColourBtn->setChecked(g.printpuzzcolour);
    // The solution picture has no hints, grid style or colours to choose.
    const bool puzzle = g.solution == 0;
    // Disabling a group box disables the controls in it. Enabling it again does not undo
    // ColourBtn's own setEnabled(false), so with a background picture the colour box stays off.
    AnswerGBox->setEnabled(puzzle);
    PuzzleGBox->setEnabled(puzzle);
}

void PrintClipWnd::sizeChosen(int button) {
    Globals& g = state_;
    // The scale depends on what is being copied as well as on the button, so the button's number
    // is not stored directly.
    g.ScaleCrossClip = clipScaleForButton(button, g.solution);
}

void PrintClipWnd::GridStylePopup_Change() {
    // An index of -1 means no row is selected, and blackouts then keeps its value.
    if (GridStylePopup->currentIndex() >= 0)
        state_.blackouts = GridStylePopup->currentIndex();
}

void PrintClipWnd::ColourBtn_Action() { state_.printpuzzcolour = ColourBtn->isChecked(); }

void PrintClipWnd::OKBtn_Action() {
    // A failure while drawing is reported and copies nothing; the window closes all the same,
    // so the copy command that opened it always gets control back.
    try {
        const QImage picture = makeClipPicture(state_);
        // A null picture leaves the clipboard's present contents alone.
        if (!picture.isNull()) {
            if (QClipboard* clipboard = QGuiApplication::clipboard())
                clipboard->setImage(picture);
        }
    } catch (...) {
        HandleMyError(std::current_exception());
    }
    // Closes through dispose, not closeForPrinting, so printed_ stays false and the current kind
    // is not set again.
    dispose();
}

// Size, grid style, colour and hints keep what was chosen, since cancelAndClose restores only the
// four page switches and the kind.
void PrintClipWnd::CancelBtn_Action() { cancelAndClose(); }

} // namespace qv
