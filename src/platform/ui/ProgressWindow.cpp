#include "platform/ui/ProgressWindow.h"

#include <QApplication>
#include <QProgressDialog>

#include <algorithm>

namespace qv {

namespace {
constexpr int kSteps = 1000;
}

ProgressWindow::~ProgressWindow() { end(); }

void ProgressWindow::begin(const QString& text, qint64 total) {
    end();
    total_ = total;
    dialog_ = new QProgressDialog(text, QString(), 0, kSteps, QApplication::activeWindow());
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
    if (dialog_) {
        dialog_->close();
        delete dialog_;
    }
}

} // namespace qv
