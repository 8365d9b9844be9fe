#include "platform/ui/ProgressWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QProgressDialog>

#include <algorithm>

namespace qv {

namespace {
constexpr int kSteps = 1000;

// The task goes on while its window shows, and offers no way to stop it. Closed from its
// title bar or with Escape, the window would only hide: every other window would answer
// clicks again while the task still ran (its progress lets events through), so a second
// import could start inside the first, or the program close under it. Only the task's end
// takes the window away.
class TaskProgressDialog : public QProgressDialog {
public:
    TaskProgressDialog(const QString& text, QWidget* parent) : QProgressDialog(text, QString(), 0, kSteps, parent) {
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    }
    void reject() override {}

protected:
    void closeEvent(QCloseEvent* e) override { e->ignore(); }
};
} // namespace

ProgressWindow::~ProgressWindow() { end(); }

void ProgressWindow::begin(const QString& text, qint64 total) {
    end();
    total_ = total;
    dialog_ = new TaskProgressDialog(text, QApplication::activeWindow());
    dialog_->setWindowModality(Qt::ApplicationModal);
    dialog_->setMinimumDuration(400);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->setValue(0);
}

void ProgressWindow::advance(qint64 done) {
    if (!dialog_ || total_ <= 0)
        return;
    dialog_->setValue(static_cast<int>(std::min(done, total_) * kSteps / total_));
}

void ProgressWindow::end() {
    // The window refuses to close, so it goes by being deleted.
    delete dialog_;
}

} // namespace qv
