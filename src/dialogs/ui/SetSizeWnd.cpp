/*
 * Shows a small sheet with two number fields, filled from the document's xzone and yzone, and on
 * OK hands their text to setGridSize and has the main window show the result. The constructor
 * builds the controls first, because the two opening steps after it write to the fields and focus
 * one of them. The document and the main window are held by reference, so both must outlive the
 * sheet. Cancel just rejects the dialog, since nothing is written to the document before OK.
 */
#include "dialogs/ui/SetSizeWnd.h"

#include "host/Pictures.h"
#include "controls/ui/SelectAllField.h"
#include "dialogs/GridSize.h"
#include "dialogs/ui/ModalSheet.h"
#include "host/Window.h"
#include "model/BackgroundPicture.h"
#include "model/PuzzleDocument.h"
#include "model/SaveMarks.h"
#include "model/Selection.h"
#include "model/WordListEdits.h"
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

SetSizeWnd::SetSizeWnd(QWidget* parent, PuzzleDocument& doc, Window& host) : QDialog(parent), doc_(doc), host_(host) {
    makeModalSheet(*this, App::kSizeTitle(), QSize(412, 160));
    CreateControls();
    ColumnsField_Open();
    Event_Open();
}

SetSizeWnd* SetSizeWnd::instance() { return SingleWindow<SetSizeWnd>::existing(); }

// The arguments count only when a sheet has to be made; one already open keeps the document and
// window it was made with.
SetSizeWnd* SetSizeWnd::instance(QWidget* parent, PuzzleDocument& doc, Window& host) {
    return SingleWindow<SetSizeWnd>::obtain([parent, &doc, &host] { return new SetSizeWnd(parent, doc, host); });
}

bool SetSizeWnd::exists() { return SingleWindow<SetSizeWnd>::exists(); }

void SetSizeWnd::showSheet(QWidget* parent, PuzzleDocument& doc, Window& host) {
    SetSizeWnd* w = instance(parent, doc, host);
    bringForward(*w);
    // A sheet that was already open may have its focus elsewhere, so it is put back on the columns
    // here as well as in Event_Open.
    w->columnsField_->setFocus();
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

    columnsLabel_ = new QLabel(App::kHorizontalMinMax5(), this);
    columnsLabel_->setObjectName(QStringLiteral("StaticText1"));
    columnsLabel_->setGeometry(115, 30, 210, 22);
    rowsLabel_ = new QLabel(App::kVerticalMinMax5(), this);
    rowsLabel_->setObjectName(QStringLiteral("StaticText2"));
    rowsLabel_->setGeometry(115, 66, 210, 22);

    cancelBtn_ = new QPushButton(App::kCancel(), this);
    cancelBtn_->setObjectName(QStringLiteral("PushButton1"));
    cancelBtn_->setGeometry(220, 118, 80, 24);
    // A button in a dialog is auto-default unless told otherwise and would take Return while
    // focused; with this off, Return still means OK.
    cancelBtn_->setAutoDefault(false);
    okBtn_ = new QPushButton(App::kManualOK(), this);
    okBtn_->setObjectName(QStringLiteral("PushButton2"));
    okBtn_->setGeometry(312, 118, 80, 24);
    okBtn_->setDefault(true);

    auto field = [this](const char* name, int y) {
        auto* f = new SelectAllField(this);
        f->setObjectName(QLatin1String(name));
        f->setGeometry(335, y, 50, 22);
        // A field can hold nothing or a number from 0 to 99. The empty text passes the validator
        // too, so setGridSize has to cope with it.
        f->setMaxLength(2);
        f->setAlignment(Qt::AlignCenter);
        // Two digit places, as the field's mask allows.
        f->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}")), f));
        return f;
    };
    columnsField_ = field("EditField1", 30);
    rowsField_ = field("EditField2", 66);
    // A screen reader names each field by the label beside it.
    columnsLabel_->setBuddy(columnsField_);
    rowsLabel_->setBuddy(rowsField_);

    setTabOrder(cancelBtn_, okBtn_);
    setTabOrder(okBtn_, columnsField_);
    setTabOrder(columnsField_, rowsField_);

    connect(cancelBtn_, &QPushButton::clicked, this, &SetSizeWnd::CancelBtn_Action);
    connect(okBtn_, &QPushButton::clicked, this, &SetSizeWnd::OKBtn_Action);
}

// Columns come from xzone and rows from yzone: with xzone 15 and yzone 13 the fields read 15 and
// 13. The selection spans both digits, so the first key typed replaces the old number.
void SetSizeWnd::ColumnsField_Open() {
    const PuzzleDocument& g = doc_;
    rowsField_->setText(QString::number(g.yzone));
    columnsField_->setText(QString::number(g.xzone));
    columnsField_->setSelection(0, 2);
}

void SetSizeWnd::Event_Open() { columnsField_->setFocus(); }

void SetSizeWnd::CancelBtn_Action() { reject(); }

void SetSizeWnd::OKBtn_Action() {
    PuzzleDocument& g = doc_;
    // The document is changed here, while the sheet is still open. The result tells which
    // corrections were made, and both messages can follow one another.
    const GridSizeChange change = setGridSize(g, columnsField_->text(), rowsField_->text());
    if (change.adjusted)
        MessageOkCancel(App::kGridSizeErrorMsg(), App::kGridSizeErrorMsg1(), QString());
    if (change.shapeRemoved)
        MessageOkCancel(App::kShapeErrorMsg(), App::kShapeErrorMsg1(), QString());
    // After accept the sheet is closed and due for deletion, so the rest works through the locals
    // g and w instead of the members.
    Window& w = host_;
    accept();

    w.setSizeField(gridSizeText(g));
    w.resetgrid();
    if (g.newbmp == 1) {
        w.setPictureInGrid(true);
        w.SetGraphicLocation();
    } else {
        w.setPictureInGrid(false);
    }
    // There is no test for an unchanged size: OK with the old numbers lays the words out again and
    // records a step as well.
    settleGridFrames(g);
    g.resetwordsWithinShape();
    keepUnplacedWords(g);
    noteForSaving(g, SaveEvent::ListEdited);
    noteSelection(g, SelectionEvent::NewestPlacedShown);
    w.highlightWord();
    w.selectLastPlacedRow();
    w.repaintListLater(1);
    w.repaintListLater(0);
    w.repaintTabsLater();
    w.focusPlacedList();
    // Recorded last, once the size, the words and the selection have all been settled, so that one
    // step covers them together.
    w.recordEdit("kStepGridSize", EditStep::Layout);
}

} // namespace qv
