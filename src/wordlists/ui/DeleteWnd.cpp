/*
 * Puts up a fixed-size modal prompt and hands its answer back through the Buttonpressed string,
 * not through the result of exec(). Each way out sets or clears that string before calling done(),
 * so ask() can test it once exec() returns and the caller can read it afterwards.
 */
#include "wordlists/ui/DeleteWnd.h"

#include "model/Globals.h"
#include "model/SaveMarks.h"
#include "platform/ui/SingleWindow.h"
#include "platform/ui/WindowText.h"
#include "text/App.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace qv {

// The constructor is private; the lambda may call it because it is written inside a member
// function.
DeleteWnd* DeleteWnd::instance() {
    return SingleWindow<DeleteWnd>::obtain([] { return new DeleteWnd(); });
}

DeleteWnd::DeleteWnd() : QDialog(nullptr, Qt::Dialog | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("DeleteWnd"));
    setWindowTitle(QString());
    // The prompt has no title: a screen reader names it by its button and reads its question.
    setAccessibleName(App::kDeleteWord());
    setAccessibleDescription(App::kDeleteError2() + u' ' + App::kDeleteError3());
    setFixedSize(402, 150);
    setWindowModality(Qt::ApplicationModal);

    auto* question = new QLabel(App::kDeleteError2(), this);
    question->setObjectName(QStringLiteral("StaticText1"));
    QFont bold = question->font();
    setPixelSize(bold, 12);
    bold.setBold(true);
    question->setFont(bold);
    question->setWordWrap(true);
    question->setGeometry(100, 20, 282, 40);

    auto* del = new QPushButton(App::kDeleteWord(), this);
    del->setObjectName(QStringLiteral("PushButton1"));
    // The right edge, 282 + 100 = 382, leaves 20 of the 402 width, as the two text labels do.
    // Cancel ends at 190 + 80 = 270, 12 short of this button.
    del->setGeometry(282, 108, 100, 22);
    setPixelSize(del, 12);
    del->setDefault(true);
    del->setAutoDefault(true);
    connect(del, &QPushButton::clicked, this, [this] { DeleteBtn_Action(); });

    auto* cancel = new QPushButton(App::kCancel(), this);
    cancel->setObjectName(QStringLiteral("PushButton2"));
    cancel->setGeometry(190, 108, 80, 22);
    setPixelSize(cancel, 12);
    // Without auto-default, Cancel does not become the dialog's default button on taking the
    // focus, so Delete Word keeps that role.
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, [this] { CancelBtn_Action(); });

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("Canvas1"));
    icon->setGeometry(20, 20, 64, 64);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(48, 48));
    icon->setAlignment(Qt::AlignCenter);

    auto* warning = new QLabel(App::kDeleteError3(), this);
    warning->setObjectName(QStringLiteral("StaticText2"));
    QFont small = warning->font();
    setPixelSize(small, 10);
    warning->setFont(small);
    warning->setWordWrap(true);
    warning->setGeometry(100, 67, 282, 40);
}

void DeleteWnd::ask(PuzzleDocument& doc) {
    // The button is found by the object name the constructor gives it; if the two strings differ,
    // findChild returns null here.
    findChild<QPushButton*>(QStringLiteral("PushButton1"))->setFocus();
    exec();
    if (Buttonpressed == QLatin1String("Continue"))
        noteForSaving(doc, SaveEvent::ListEdited);
}

void DeleteWnd::DeleteBtn_Action() {
    Buttonpressed = QStringLiteral("Continue");
    done(QDialog::Accepted);
}

void DeleteWnd::CancelBtn_Action() {
    Buttonpressed = QStringLiteral("Cancel");
    done(QDialog::Rejected);
}

void DeleteWnd::reject() {
    // Escape is the Cancel button.
    CancelBtn_Action();
}

void DeleteWnd::closeEvent(QCloseEvent* e) {
    // The close box gives no answer.
    Buttonpressed.clear();
    // The base handler is not called, because it would go through reject(), which records "Cancel"
    // as the answer.
    e->accept();
    done(QDialog::Rejected);
}

} // namespace qv
