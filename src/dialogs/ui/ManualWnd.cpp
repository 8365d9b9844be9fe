#include "dialogs/ui/ManualWnd.h"

#include "host/Pictures.h"
#include "controls/ui/SelectAllField.h"
#include "model/ManualPlacement.h"
#include "dialogs/ui/ModalSheet.h"
#include "host/Window.h"
#include "model/Globals.h"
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

ManualWnd::ManualWnd(QWidget* parent, Window& host) : QDialog(parent), host_(host) {
    makeModalSheet(*this, App::kManualTitle(), QSize(517, 225));
    CreateControls();
    Event_Open();
}

ManualWnd* ManualWnd::instance() { return SingleWindow<ManualWnd>::existing(); }

ManualWnd* ManualWnd::instance(QWidget* parent, Window& host) {
    return SingleWindow<ManualWnd>::obtain([parent, &host] { return new ManualWnd(parent, host); });
}

bool ManualWnd::exists() { return SingleWindow<ManualWnd>::exists(); }

void ManualWnd::showSheet(QWidget* parent, Window& host) {
    ManualWnd* w = instance(parent, host);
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

    staticText1_ = label(this, "StaticText1", App::kManualAdd(), QRect(112, 16, 385, 92), true);
    staticText1_->setWordWrap(true);
    staticText1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    pushButton1_ = new QPushButton(App::kManualOK(), this);
    pushButton1_->setObjectName(QStringLiteral("PushButton1"));
    pushButton1_->setGeometry(417, 180, 80, 24);
    pushButton1_->setDefault(true);
    pushButton2_ = new QPushButton(App::kCancel(), this);
    pushButton2_->setObjectName(QStringLiteral("PushButton2"));
    pushButton2_->setGeometry(325, 180, 80, 24);
    pushButton2_->setAutoDefault(false);

    manualEF_ = new SelectAllField(this);
    manualEF_->setObjectName(QStringLiteral("ManualEF"));
    manualEF_->setGeometry(112, 126, 170, 24);
    staticText3_ = label(this, "StaticText3", App::kManualEnterWord(), QRect(16, 126, 90, 24), true);
    staticText3_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    popupMenu1_ = new QComboBox(this);
    popupMenu1_->setObjectName(QStringLiteral("PopupMenu1"));
    popupMenu1_->setGeometry(385, 126, 112, 24);
    popupMenu1_->addItem(App::kVertical());
    popupMenu1_->addItem(App::kHorizontal());
    popupMenu1_->setCurrentIndex(0);
    staticText2_ = label(this, "StaticText2", App::kManualDirection(), QRect(296, 126, 84, 24), true);
    staticText2_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    setTabOrder(pushButton1_, pushButton2_);
    setTabOrder(pushButton2_, manualEF_);
    setTabOrder(manualEF_, popupMenu1_);

    connect(pushButton1_, &QPushButton::clicked, this, &ManualWnd::PushButton1_Action);
    connect(pushButton2_, &QPushButton::clicked, this, &ManualWnd::PushButton2_Action);
    // Attached after the first row is chosen, so building the window changes no direction.
    connect(popupMenu1_, &QComboBox::currentIndexChanged, this, &ManualWnd::PopupMenu1_Change);
}

void ManualWnd::Event_Open() {
    Globals& g = globals();
    // A word readied before and still waiting goes back first: one word waits at a time.
    if (g.waitingword.armed)
        cancelManualPlacement(g);
    g.manualtries = 0;
    g.pdir = 1;
    if (!g.manualtext.isEmpty())
        manualEF_->setText(g.manualtext);
}

void ManualWnd::PopupMenu1_Change() { globals().pdir = popupMenu1_->currentIndex() + 1; }

void ManualWnd::keyPressEvent(QKeyEvent* e) {
    // Escape is the Cancel button.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        PushButton2_Action();
        return;
    }
    QDialog::keyPressEvent(e);
}

void ManualWnd::PushButton1_Action() {
    Globals& g = globals();
    const ManualWordCheck check = checkManualWord(g, manualEF_->text());
    if (check == ManualWordCheck::Empty) {
        manualEF_->setFocus();
        return;
    }
    if (check != ManualWordCheck::Accepted) {
        showManualWordRefusal(check);
        manualEF_->setFocus();
        return;
    }
    const QString text = manualEF_->text();
    Window& w = host_;
    // No placed word stays selected while the word waits for its cell.
    w.clearPlacedSelection();
    accept();
    armManualPlacement(g, text);
    w.repaintListLater(0);
    w.repaintListLater(1);
    w.focusWordEntry();
    w.scheduleMenuRefresh();
}

void ManualWnd::PushButton2_Action() { reject(); }

void ManualWnd::reject() {
    cancelManualPlacement(globals());
    QDialog::reject();
}

} // namespace qv
