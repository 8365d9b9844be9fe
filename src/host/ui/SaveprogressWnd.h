#pragma once

#include <QDialog>
#include <QPointer>

class QTimer;

namespace qv {

// The small notice that confirms a completed save. It closes itself after a second (and
// brings the window that saved back to the front), or at once on a key or mouse press.
class SaveprogressWnd : public QDialog {
    Q_OBJECT
public:
    // The single instance; created, visible and counting when none is open.
    static SaveprogressWnd* instance();
    static bool isOpen();
    // Shows the notice for the window that saved (a second call while it is open brings it
    // to the front).
    static void showNotice(QWidget* owner = nullptr);

    QTimer* timer() const { return timer_; }

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    SaveprogressWnd();
    void Timer1_Action();

    QTimer* timer_ = nullptr;
    QPointer<QWidget> owner_; // brought back to the front when the notice times out
};

} // namespace qv
