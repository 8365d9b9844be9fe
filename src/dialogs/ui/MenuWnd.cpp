/*
 * Runs the window in which the user picks a kind of puzzle and sees its title, preview and
 * description. The picked kind lives in the shared state as Pworksheet, and the pressed button,
 * the Continue button and the preview are all derived from it. Picking a kind stores it first and
 * then refreshes those parts. Continue confirms the pick and opens the word source window beside
 * the chooser, while Cancel and Escape withdraw it and close. Closing by whatever route passes
 * through closeEvent, which makes the standard crossword the current kind.
 */
#include "dialogs/ui/MenuWnd.h"

#include "documents/Workspace.h"
#include "platform/ui/SingleWindow.h"
#include "text/App.h"
#include "text/FixedText.h"
#include "host/Pictures.h"
#include "controls/SemanticColors.h"
#include "controls/ui/BevelButton.h"
#include "dialogs/KindChooser.h"
#include "dialogs/ui/CurrentWnd.h"
#include "dialogs/ui/PuzzleKindWindows.h"
#include "model/Globals.h"
#include "kinds/PuzzleKinds.h"

#include <QCloseEvent>
#include <QGraphicsOpacityEffect>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTextEdit>

#include <initializer_list>

namespace qv {

namespace {

const QColor kLightFill(255, 255, 255);
// Still a light colour: the frame behind the preview stays pale in the dark appearance as well.
const QColor kDarkFill(255, 252, 232);

QFont pixelFont(const QFont& base, int pixels, bool bold = false) {
    QFont f = base;
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// The preview picture of `kind` for the appearance in effect now.
QString previewFor(const ChooserKind& k) {
    return isDarkAppearance() ? k.darkPicture : k.lightPicture;
}
} // namespace

// --- The frame and the preview -----------------------------------------------------------

ChooserFrame::ChooserFrame(QWidget* parent) : QWidget(parent) {}

// The early return is needed, not just quicker: Redraw calls this during painting, and an
// unconditional update() would ask for another paint each time, without end.
void ChooserFrame::setFill(const QColor& c) {
    if (c == fill_)
        return;
    fill_ = c;
    update();
}

void ChooserFrame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(fill_);
    // The half-pixel inset centres the one-pixel pen on whole pixels. At a width of 294 the
    // outline runs from 0.5 to 293.5, so its outer half is not cut off at the edge.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}

ChooserPreview::ChooserPreview(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

// The name decides whether anything changed, so a paint that asks for the same picture neither
// loads it again nor queues a new paint. The light and dark previews are told apart by their
// names.
void ChooserPreview::setPicture(const QString& name) {
    if (name == name_)
        return;
    name_ = name;
    picture_ = namedPicture(name);
    update();
}

void ChooserPreview::paintEvent(QPaintEvent*) {
    if (picture_.isNull())
        return;
    QPainter p(this);
    // Drawn unscaled from the top left corner; whatever exceeds the control is clipped.
    p.drawImage(QPoint(0, 0), picture_);
}

// --- The chooser --------------------------------------------------------------------------

MenuWnd::MenuWnd(QWidget* parent, Globals& state, Workspace& files, Window& host, DocumentRoutines& documents)
    : QDialog(parent), state_(state), files_(files), host_(host), documents_(documents) {
    setWindowTitle(App::kPuzzlesTitle());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(800, 515);
    // Event_Open fills the labels and sets the buttons, so the controls have to be made first.
    CreateControls();
    Event_Open();
}

MenuWnd* MenuWnd::instance() { return SingleWindow<MenuWnd>::existing(); }

MenuWnd* MenuWnd::instance(QWidget* parent, Globals& state, Workspace& files, Window& host,
                           DocumentRoutines& documents) {
    return SingleWindow<MenuWnd>::obtain([parent, &state, &files, &host, &documents] {
        return new MenuWnd(parent, state, files, host, documents);
    });
}

bool MenuWnd::exists() { return SingleWindow<MenuWnd>::exists(); }

void MenuWnd::showChooser(QWidget* parent, Globals& state, Workspace& files, Window& host,
                          DocumentRoutines& documents) {
    MenuWnd* w = instance(parent, state, files, host, documents);
    // An open chooser shows the kind picked now, which Continue makes: its preview follows
    // that kind at the next paint, and its title, description and button go with it.
    w->showKind(state.Pworksheet);
    w->resetbuttons();
    w->enableContinue();
    w->show();
    w->raise();
    w->activateWindow();
    // Focus is given last, once the window is shown and activated, so the keyboard starts at the
    // picked kind.
    w->focusPickedKind();
}

void MenuWnd::CreateControls() {
    const QFont system = font();

    RoundRectangle1 = new ChooserFrame(this);
    RoundRectangle1->setObjectName(QStringLiteral("RoundRectangle1"));
    RoundRectangle1->setGeometry(253, 57, 294, 401);

    PreviewCanvas = new ChooserPreview(this);
    PreviewCanvas->setObjectName(QStringLiteral("PreviewCanvas"));
    PreviewCanvas->setGeometry(267, 68, 267, 377);

    DescriptionEF = new QTextEdit(this);
    DescriptionEF->setObjectName(QStringLiteral("DescriptionEF"));
    DescriptionEF->setGeometry(568, 96, 212, 367);
    DescriptionEF->setReadOnly(true);
    DescriptionEF->setAcceptRichText(false);
    DescriptionEF->setFont(pixelFont(system, 12));
    DescriptionEF->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DescriptionEF->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    CurrentFileLabel = new QLabel(App::kCurrentFile(), this);
    CurrentFileLabel->setObjectName(QStringLiteral("StaticText2"));
    CurrentFileLabel->setGeometry(26, 470, 83, 20);

    CurrentFileText = new QLabel(App::kNil(), this);
    CurrentFileText->setObjectName(QStringLiteral("StaticText3"));
    CurrentFileText->setGeometry(114, 470, 281, 20);

    CreateBtn = new QPushButton(App::kContinue(), this);
    CreateBtn->setObjectName(QStringLiteral("CreateBtn"));
    CreateBtn->setGeometry(690, 475, 90, 20);
    CreateBtn->setDefault(true);
    connect(CreateBtn, &QPushButton::clicked, this, &MenuWnd::CreateBtn_Action);

    CancelBtn = new QPushButton(App::kCancel(), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setGeometry(588, 475, 90, 20);
    CancelBtn->setAutoDefault(false);
    connect(CancelBtn, &QPushButton::clicked, this, &MenuWnd::CancelBtn_Action);

    auto group = [this](const QString& caption, const char* name, int top) {
        auto* box = new QGroupBox(caption, this);
        box->setObjectName(QLatin1String(name));
        box->setGeometry(20, top, 212, 93);
        return box;
    };
    const QImage icon = namedPicture(QStringLiteral("new40"));
    // Places are given in the window; the buttons sit in their group.
    auto kindButton = [&](QGroupBox* box, PuzzleKind kind, const char* caption, const char* tip, int left, int top) {
        auto* b = new BevelButton(box);
        b->setObjectName(QStringLiteral("BevelButton%1").arg(kindCode(kind)));
        // Turns window coordinates into group coordinates: a button at 33, 81 in the group at 20,
        // 57 lands at 13, 24 inside it.
        b->setGeometry(left - box->x(), top - box->y(), 54, 63);
        b->setButtonType(0);
        b->setHasMenu(0);
        b->setIcon(icon);
        b->setIconAlign(4);
        b->setCaptionAlign(3);
        b->setTextFont(QStringLiteral("Arial"));
        b->setTextSize(9);
        b->setBevel(0);
        b->setValue(false);
        // Taken from the keyboard too: a teacher without a mouse picks a kind with Tab and Space.
        b->setAcceptFocus(true);
        // Lets eventFilter see Escape and Enter before the button does, since the button can hold
        // the focus.
        b->installEventFilter(this);
        b->setCaption(fixedText(caption));
        b->setToolTip(fixedText(tip));
        // A kind that is not available keeps its place in the row but is faded and cannot be
        // pressed.
        if (!kindAvailable(kind)) {
            b->setEnabled(false);
            auto* faded = new QGraphicsOpacityEffect(b);
            faded->setOpacity(0.35);
            b->setGraphicsEffect(faded);
        }
        // The kind is captured by value because the slot runs long after this call has returned.
        connect(b, &BevelButton::Action, this, [this, kind] { KindButton_Action(kind); });
        kindButtons_[kind] = b;
    };
    CrosswordsGBox = group(App::kCrosswords(), "GroupBox1", 57);
    FindAWordGBox = group(App::kExtraFindaword1(), "GroupBox2", 159);
    JumbleGBox = group(fixedText("Jumble"), "GroupBox4", 260);
    MiscellaneousGBox = group(App::kPuzzlesTitle2(), "GroupBox3", 361);
    // Each kind's record says which group its button sits in; the group's kinds take its
    // columns left to right in record order.
    struct Row {
        QGroupBox* box = nullptr;
        int top = 0;
    };
    // Gives the group box and the top of its button row, in window coordinates. A kind in no group
    // gets a null box, and the loop below makes no button for it.
    auto rowOf = [this](ChooserGroup g) -> Row {
        switch (g) {
        case ChooserGroup::Crosswords:
            return {CrosswordsGBox, 81};
        case ChooserGroup::FindAWords:
            return {FindAWordGBox, 183};
        case ChooserGroup::Jumbles:
            return {JumbleGBox, 283};
        case ChooserGroup::WordGames:
            return {MiscellaneousGBox, 385};
        case ChooserGroup::None:
            break;
        }
        return {};
    };
    // Counts the buttons placed so far in each group; a group not met before starts at 0. Buttons
    // are 66 apart, so the lefts run 33, 99, 165. A fourth would start at 231, one pixel short of
    // the group's right edge, so a row has room for three.
    std::map<ChooserGroup, int> columns;
    for (const PuzzleKindDescriptor& d : puzzleKindDescriptors()) {
        const Row row = rowOf(d.chooserGroup);
        if (row.box)
            kindButton(row.box, d.kind, d.chooserCaption, d.chooserTip, 33 + 66 * columns[d.chooserGroup]++, row.top);
    }

    IntroText = new QLabel(App::kPuzzlesTitle1(), this);
    IntroText->setObjectName(QStringLiteral("StaticText1"));
    IntroText->setGeometry(20, 8, 760, 44);
    IntroText->setWordWrap(true);
    IntroText->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    IntroText->setFont(pixelFont(system, 13, true));

    TitleEF = new QLineEdit(this);
    TitleEF->setObjectName(QStringLiteral("TitleEF"));
    TitleEF->setGeometry(568, 57, 212, 24);
    TitleEF->setReadOnly(true);
    TitleEF->setAlignment(Qt::AlignHCenter);
    TitleEF->setAttribute(Qt::WA_MacShowFocusRect, false);

    // Tab walks the kinds group by group, then Continue and Cancel.
    QWidget* previous = nullptr;
    // findChildren returns the buttons in the order they were made, which is the record order and
    // so left to right within a group.
    for (QGroupBox* box : {CrosswordsGBox, FindAWordGBox, JumbleGBox, MiscellaneousGBox})
        for (BevelButton* b : box->findChildren<BevelButton*>(Qt::FindDirectChildrenOnly)) {
            if (previous)
                setTabOrder(previous, b);
            previous = b;
        }
    for (QWidget* next : std::initializer_list<QWidget*>{CreateBtn, CancelBtn, DescriptionEF, TitleEF}) {
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    }
}

// Returns nullptr for a kind that has no button here, so callers test the result.
BevelButton* MenuWnd::kindButton(PuzzleKind kind) const {
    const auto it = kindButtons_.find(kind);
    return it == kindButtons_.end() ? nullptr : it->second;
}

// A kind the chooser has no entry for leaves the previous title, picture and text in place.
void MenuWnd::showKind(PuzzleKind kind) {
    const auto k = chooserKind(kind);
    if (!k)
        return;
    TitleEF->setText(k->title);
    PreviewCanvas->setPicture(previewFor(*k));
    DescriptionEF->setPlainText(k->description);
    // The two boxes only show text: a screen reader names both by the kind they tell of.
    TitleEF->setAccessibleName(k->title);
    DescriptionEF->setAccessibleName(k->title);
}

// A disabled button is skipped, as it could not take the focus.
void MenuWnd::focusPickedKind() {
    BevelButton* b = kindButton(state_.Pworksheet);
    if (b && b->isEnabled())
        b->setFocus(Qt::OtherFocusReason);
}

// Follows the picked kind in the state, so it must run again after each change of Pworksheet.
// eventFilter relies on the result when Enter is pressed on a kind button.
void MenuWnd::enableContinue() { CreateBtn->setEnabled(kindAvailable(state_.Pworksheet)); }

void MenuWnd::Event_Open() {
    const Globals& g = state_;
    showKind(g.Pworksheet);
    showCurrentFile();
    resetbuttons();
    enableContinue();
}

void MenuWnd::showCurrentFile() {
    // The directory decides: while it is empty the label shows the text for no file, whatever
    // currentfile holds.
    CurrentFileText->setText(files_.currentdir.isEmpty() ? App::kNil() : files_.currentfile);
}

// All buttons are released before the picked one is pressed, so at most one looks chosen. If the
// picked kind has no button, none does.
void MenuWnd::resetbuttons() {
    for (const auto& [kind, b] : kindButtons_)
        b->setValue(false);
    if (BevelButton* b = kindButton(state_.Pworksheet))
        b->setValue(true);
}

// Asks for the appearance at paint time, so a change between light and dark is picked up at the
// next paint. It may run inside paintEvent because both setters do nothing when their value is
// unchanged.
void MenuWnd::Redraw() {
    RoundRectangle1->setFill(isDarkAppearance() ? kDarkFill : kLightFill);
    if (const auto k = chooserKind(state_.Pworksheet))
        PreviewCanvas->setPicture(previewFor(*k));
}

void MenuWnd::paintEvent(QPaintEvent* e) {
    Redraw();
    QDialog::paintEvent(e);
}

void MenuWnd::KindButton_Action(PuzzleKind kind) {
    // The pick is stored first, as resetbuttons and enableContinue read it from the state and
    // would otherwise show the previous kind.
    pickKind(state_, kind, ShapeOnPick::Kept);
    showKind(kind);
    resetbuttons();
    enableContinue();
}

// Makes Escape and Enter on a focused kind button act for the whole window. Other keys, such as
// Space and Tab, go on to their usual handling.
bool MenuWnd::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress && qobject_cast<BevelButton*>(watched)) {
        const auto* k = static_cast<QKeyEvent*>(e);
        // The Enter key of the number pad arrives with the keypad modifier, so that one is let
        // through as well.
        if (k->modifiers() == Qt::NoModifier || k->modifiers() == Qt::KeypadModifier) {
            if (k->key() == Qt::Key_Escape) {
                reject();
                return true;
            }
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                if (CreateBtn->isEnabled())
                    CreateBtn->click();
                // Enter is consumed even while Continue is disabled, so the button under the focus
                // does not receive it.
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, e);
}

// The pick is confirmed before the word source window is asked for, because that window reads the
// kind from the state as it opens. The chooser stays open. The new window gets the chooser's
// parent as its own, so destroying the chooser does not take it along.
void MenuWnd::CreateBtn_Action() {
    confirmPickedKind(state_);
    CurrentWnd::showFor(parentWidget(), state_, files_, host_, documents_);
}

// The choice is withdrawn first; close() then leads to closeEvent, which sets the standard
// crossword.
void MenuWnd::CancelBtn_Action() {
    cancelKindChoice(state_);
    close();
}

void MenuWnd::Event_Close() { makeKind(state_, PuzzleKind::StandardCrossword); }

void MenuWnd::closeEvent(QCloseEvent* e) {
    // Every way of closing returns to the standard crossword. QDialog's own close step would
    // run reject(), which here is the Cancel button.
    Event_Close();
    // Gone for the next request even before the deferred delete has run.
    SingleWindow<MenuWnd>::forget(this);
    // Accepting lets the close go ahead, and the delete-on-close attribute then has the window
    // destroyed.
    e->accept();
}

// QDialog::reject() is not called: the click runs CancelBtn_Action, whose close() reaches
// closeEvent, so the instance is forgotten and the kind reset on this path too.
void MenuWnd::reject() {
    // Escape presses Cancel.
    CancelBtn->click();
}

} // namespace qv
