/*
 * Shows a short modal notice with a picture and a text, which goes away by itself or at the first
 * press. The constructor starts the timer, so the countdown belongs to the notice and not to each
 * showNotice() call. Each way out stops the timer and closes the dialog, which also deletes it;
 * only the timeout brings the owner back to the front.
 */
#include "host/ui/SaveprogressWnd.h"

#include "host/Pictures.h"
#include "platform/ui/SingleWindow.h"
#include "text/App.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

namespace qv {

namespace {
}

SaveprogressWnd::SaveprogressWnd()
    : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("SaveprogressWnd"));
    setWindowTitle(QString());
    // The notice has no title: a screen reader names it by what it says.
    setAccessibleName(App::kSaveOK());
    setModal(true);
    setFixedSize(310, 82);

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("ImageWell1"));
    picture->setGeometry(20, 18, 48, 46);
    picture->setPixmap(QPixmap::fromImage(namedPicture(QStringLiteral("SaveIcon"))));
    picture->setAlignment(Qt::AlignCenter);

    auto* text = new QLabel(App::kSaveOK(), this);
    text->setObjectName(QStringLiteral("StaticText1"));
    text->setGeometry(80, 27, 210, 20);
    text->setAlignment(Qt::AlignCenter);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A label with selectable text handles mouse presses itself, so they would not reach the
    // dialog's mousePressEvent().
    text->installEventFilter(this); // a press on the text closes the notice too

    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setSingleShot(true);
    timer_->setInterval(1000);
    connect(timer_, &QTimer::timeout, this, [this] { Timer1_Action(); });
    timer_->start();
}

SaveprogressWnd* SaveprogressWnd::instance() {
    return SingleWindow<SaveprogressWnd>::obtain([] {
        auto* w = new SaveprogressWnd();
        w->show();
        return w;
    });
}

bool SaveprogressWnd::isOpen() { return SingleWindow<SaveprogressWnd>::exists(); }

void SaveprogressWnd::showNotice(QWidget* owner) {
    SaveprogressWnd* w = instance();
    // A call without an owner keeps the one given earlier.
    if (owner)
        w->owner_ = owner;
    w->show();
    w->raise();
    w->activateWindow();
}

void SaveprogressWnd::Timer1_Action() {
    timer_->stop();
    close();
    // Still readable after close(), because Qt defers the deletion to the event loop. The QPointer
    // is null if the owner has been destroyed meanwhile.
    if (QWidget* owner = owner_) {
        owner->show();
        owner->raise();
        owner->activateWindow();
    }
}

bool SaveprogressWnd::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress) {
        timer_->stop();
        close();
        return true;
    }
    return QDialog::eventFilter(watched, e);
}

void SaveprogressWnd::mousePressEvent(QMouseEvent* e) {
    e->accept();
    timer_->stop();
    close();
}

// Any key closes the notice, Escape and Enter included, as nothing is passed on to QDialog's own
// key handling.
void SaveprogressWnd::keyPressEvent(QKeyEvent* e) {
    e->accept();
    timer_->stop();
    close();
}

} // namespace qv
