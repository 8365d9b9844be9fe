/*
 * Runs the sheet in which the user enters a word and a direction for manual placement.
 * Construction builds the controls, then starts placement on the document and fills in a word
 * already waiting there. OK checks the word, closes the sheet and arms placement on the shared
 * document; Cancel, Escape and the close box meet in reject(), which cancels placement. The main
 * window is told to repaint its lists and refresh its menus after an accepted word.
 */
#include "dialogs/ui/ManualWnd.h"

#include "host/Pictures.h"
#include "controls/ui/SelectAllField.h"
#include "model/ManualPlacement.h"
#include "dialogs/ui/ModalSheet.h"
#include "host/Window.h"
#include "model/PuzzleDocument.h"
#include "platform/ui/SingleWindow.h"
#include "platform/ui/WindowText.h"
#include "text/App.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>

namespace qv {

namespace {

QLabel* label(QWidget* parent, const char* name, const QString& text, const QRect& r, bool bold) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(r);
    QFont f = l->font();
    f.setBold(bold);
    l->setFont(f);
    return l;
}
} // namespace

// The controls must exist before Event_Open, which may write into the word field.
ManualWnd::ManualWnd(QWidget* parent, PuzzleDocument& doc, Window& host) : QDialog(parent), doc_(doc), host_(host) {
    makeModalSheet(*this, App::kManualTitle(), QSize(517, 225));
    CreateControls();
    Event_Open();
}

ManualWnd* ManualWnd::instance() { return SingleWindow<ManualWnd>::existing(); }

ManualWnd* ManualWnd::instance(QWidget* parent, PuzzleDocument& doc, Window& host) {
    return SingleWindow<ManualWnd>::obtain([parent, &doc, &host] { return new ManualWnd(parent, doc, host); });
}

bool ManualWnd::exists() { return SingleWindow<ManualWnd>::exists(); }

// Event_Open runs in the constructor alone, so calling this with a sheet already open brings it
// forward and keeps the text typed so far.
void ManualWnd::showSheet(QWidget* parent, PuzzleDocument& doc, Window& host) {
    ManualWnd* w = instance(parent, doc, host);
    bringForward(*w);
    w->manualEF_->setFocus();
}

void ManualWnd::CreateControls() {
    QFont text = font();
    text.setFamily(QStringLiteral("Arial"));
    setPixelSize(text, 12);
    setFont(text);

    imageWell1_ = new QLabel(this);
    imageWell1_->setObjectName(QStringLiteral("ImageWell1"));
    imageWell1_->setGeometry(20, 20, 75, 75);
    imageWell1_->setAlignment(Qt::AlignCenter);
    imageWell1_->setPixmap(QPixmap::fromImage(namedPicture(QStringLiteral("manual60"))));

    introText_ = label(this, "StaticText1", App::kManualAdd(), QRect(112, 16, 385, 92), true);
    introText_->setWordWrap(true);
    introText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    okBtn_ = new QPushButton(App::kManualOK(), this);
    okBtn_->setObjectName(QStringLiteral("PushButton1"));
    okBtn_->setGeometry(417, 180, 80, 24);
    okBtn_->setDefault(true);
    cancelBtn_ = new QPushButton(App::kCancel(), this);
    cancelBtn_->setObjectName(QStringLiteral("PushButton2"));
    cancelBtn_->setGeometry(325, 180, 80, 24);
    // Without auto-default, Cancel does not take over as default button when it gets the focus, so
    // Enter stays with OK.
    cancelBtn_->setAutoDefault(false);

    manualEF_ = new SelectAllField(this);
    manualEF_->setObjectName(QStringLiteral("ManualEF"));
    manualEF_->setGeometry(112, 126, 170, 24);
    wordLabel_ = label(this, "StaticText3", App::kManualEnterWord(), QRect(16, 126, 90, 24), true);
    wordLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    directionPopup_ = new QComboBox(this);
    directionPopup_->setObjectName(QStringLiteral("PopupMenu1"));
    directionPopup_->setGeometry(385, 126, 112, 24);
    // The order of the two rows matters: DirectionPopup_Change sends the row number plus one, so
    // vertical is 1 and horizontal is 2. Swapping them would swap the directions.
    directionPopup_->addItem(App::kVertical());
    directionPopup_->addItem(App::kHorizontal());
    directionPopup_->setCurrentIndex(0);
    directionLabel_ = label(this, "StaticText2", App::kManualDirection(), QRect(296, 126, 84, 24), true);
    directionLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A screen reader names the field and the pop-up by the labels beside them.
    wordLabel_->setBuddy(manualEF_);
    directionLabel_->setBuddy(directionPopup_);

    setTabOrder(okBtn_, cancelBtn_);
    setTabOrder(cancelBtn_, manualEF_);
    setTabOrder(manualEF_, directionPopup_);

    connect(okBtn_, &QPushButton::clicked, this, &ManualWnd::OKBtn_Action);
    connect(cancelBtn_, &QPushButton::clicked, this, &ManualWnd::CancelBtn_Action);
    // Attached after the first row is chosen, so building the window changes no direction.
    connect(directionPopup_, &QComboBox::currentIndexChanged, this, &ManualWnd::DirectionPopup_Change);
}

// Placement is opened before manualtext is read, so the field shows the text as it stands after
// that step. An empty text leaves the field untouched.
void ManualWnd::Event_Open() {
    PuzzleDocument& g = doc_;
    openManualPlacement(g, host_);
    if (!g.manualtext.isEmpty())
        manualEF_->setText(g.manualtext);
}

void ManualWnd::DirectionPopup_Change() { chooseManualDirection(doc_, directionPopup_->currentIndex() + 1); }

// Escape is taken here and not passed on, so the cancel step runs once. With a modifier held it
// goes to QDialog like other keys, among them Enter for the default button.
void ManualWnd::keyPressEvent(QKeyEvent* e) {
    // Escape is the Cancel button.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        CancelBtn_Action();
        return;
    }
    QDialog::keyPressEvent(e);
}

void ManualWnd::OKBtn_Action() {
    PuzzleDocument& g = doc_;
    const ManualWordCheck check = checkManualWord(g, manualEF_->text());
    // An empty entry just returns the focus to the field, without a message. Other refusals
    // explain themselves first. Either way the sheet stays open and nothing is armed.
    if (check == ManualWordCheck::Empty) {
        manualEF_->setFocus();
        return;
    }
    if (check != ManualWordCheck::Accepted) {
        showManualWordRefusal(check);
        manualEF_->setFocus();
        return;
    }
    // The text and the window reference are taken before accept(), so the steps after it need no
    // control of the closing sheet.
    const QString text = manualEF_->text();
    Window& w = host_;
    // No placed word stays selected while the word waits for its cell.
    w.clearPlacedSelection();
    // The sheet is closed first and the word armed afterwards. accept() is used because reject()
    // would cancel the placement.
    accept();
    armManualPlacement(g, text);
    w.repaintListLater(0);
    w.repaintListLater(1);
    w.focusWordEntry();
    w.scheduleMenuRefresh();
}

void ManualWnd::CancelBtn_Action() { reject(); }

// Placement is cancelled while the sheet still stands; the base call then closes it with the
// rejected result.
void ManualWnd::reject() {
    cancelManualPlacement(doc_);
    QDialog::reject();
}

} // namespace qv
