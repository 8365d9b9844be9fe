#include "dialogs/ui/SetSizeWnd.h"

#include "host/Pictures.h"
#include "controls/ui/SelectAllField.h"
#include "dialogs/GridSize.h"
#include "dialogs/ui/ModalSheet.h"
#include "host/Window.h"
#include "model/Globals.h"
#include "platform/ui/SingleWindow.h"
#include "platform/ui/WindowText.h"
#include "text/App.h"
#include "text/Messages.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>

namespace qv {

SetSizeWnd::SetSizeWnd(QWidget* parent, Window& host) : QDialog(parent), host_(host) {
    makeModalSheet(*this, App::kSizeTitle(), QSize(412, 160));
    CreateControls();
    EditField1_Open();
    Event_Open();
}

SetSizeWnd* SetSizeWnd::instance() { return SingleWindow<SetSizeWnd>::existing(); }

SetSizeWnd* SetSizeWnd::instance(QWidget* parent, Window& host) {
    return SingleWindow<SetSizeWnd>::obtain([parent, &host] { return new SetSizeWnd(parent, host); });
}

bool SetSizeWnd::exists() { return SingleWindow<SetSizeWnd>::exists(); }

void SetSizeWnd::showSheet(QWidget* parent, Window& host) {
    SetSizeWnd* w = instance(parent, host);
    bringForward(*w);
    w->editField1_->setFocus();
}

void SetSizeWnd::CreateControls() {
    QFont text = font();
    setPixelSize(text, 12);
    setFont(text);

    imageWell1_ = new QLabel(this);
    imageWell1_->setObjectName(QStringLiteral("ImageWell1"));
    imageWell1_->setGeometry(20, 20, 75, 75);
    imageWell1_->setAlignment(Qt::AlignCenter);
    imageWell1_->setPixmap(QPixmap::fromImage(namedPicture(QStringLiteral("size60"))));

    staticText1_ = new QLabel(App::kHorizontalMinMax5(), this);
    staticText1_->setObjectName(QStringLiteral("StaticText1"));
    staticText1_->setGeometry(115, 30, 210, 22);
    staticText2_ = new QLabel(App::kVerticalMinMax5(), this);
    staticText2_->setObjectName(QStringLiteral("StaticText2"));
    staticText2_->setGeometry(115, 66, 210, 22);

    pushButton1_ = new QPushButton(App::kCancel(), this);
    pushButton1_->setObjectName(QStringLiteral("PushButton1"));
    pushButton1_->setGeometry(220, 118, 80, 24);
    pushButton1_->setAutoDefault(false);
    pushButton2_ = new QPushButton(App::kManualOK(), this);
    pushButton2_->setObjectName(QStringLiteral("PushButton2"));
    pushButton2_->setGeometry(312, 118, 80, 24);
    pushButton2_->setDefault(true);

    auto field = [this](const char* name, int y) {
        auto* f = new SelectAllField(this);
        f->setObjectName(QLatin1String(name));
        f->setGeometry(335, y, 50, 22);
        f->setMaxLength(2);
        f->setAlignment(Qt::AlignCenter);
        // Two digit places, as the field's mask allows.
        f->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}")), f));
        return f;
    };
    editField1_ = field("EditField1", 30);
    editField2_ = field("EditField2", 66);

    setTabOrder(pushButton1_, pushButton2_);
    setTabOrder(pushButton2_, editField1_);
    setTabOrder(editField1_, editField2_);

    connect(pushButton1_, &QPushButton::clicked, this, &SetSizeWnd::PushButton1_Action);
    connect(pushButton2_, &QPushButton::clicked, this, &SetSizeWnd::PushButton2_Action);
}

void SetSizeWnd::EditField1_Open() {
    const Globals& g = globals();
    editField2_->setText(QString::number(g.yzone));
    editField1_->setText(QString::number(g.xzone));
    editField1_->setSelection(0, 2);
}

void SetSizeWnd::Event_Open() { editField1_->setFocus(); }

void SetSizeWnd::PushButton1_Action() { reject(); }

void SetSizeWnd::PushButton2_Action() {
    Globals& g = globals();
    const GridSizeChange change = setGridSize(g, editField1_->text(), editField2_->text());
    if (change.adjusted)
        MessageOkCancel(App::kGridSizeErrorMsg(), App::kGridSizeErrorMsg1(), QString());
    if (change.shapeRemoved)
        MessageOkCancel(App::kShapeErrorMsg(), App::kShapeErrorMsg1(), QString());
    Window& w = host_;
    accept();

    w.setSizeField(gridSizeText(g));
    w.resetgrid();
    if (g.newbmp == 1) {
        w.setNographicselected(true);
        w.SetGraphicLocation();
        g.showgrid = false;
    } else {
        g.showgrid = true;
        w.setNographicselected(false);
    }
    g.resetwords2();
    keepUnplacedWords(g);
    g.gsavecrossword = true;
    g.srego = true;
    g.saveaction = 2;
    g.pick = g.totalwords;
    g.oldpick = g.totalwords;
    w.highlightWord();
    w.selectLastPlacedRow();
    w.repaintListLater(1);
    w.repaintListLater(0);
    w.repaintTabsLater();
    w.focusPlacedList();
}

} // namespace qv
