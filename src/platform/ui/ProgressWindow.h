#pragma once

#include "platform/Progress.h"

#include <QPointer>

class QProgressDialog;

namespace qv {

// Shows a task's progress in a small modal window that appears only when the task takes
// longer than a moment.
class ProgressWindow : public ProgressPresenter {
public:
    ~ProgressWindow() override;
    void begin(const QString& text, qint64 total) override;
    void advance(qint64 done) override;
    void end() override;

private:
    QPointer<QProgressDialog> dialog_;
    qint64 total_ = 0;
};

} // namespace qv
