/*
 * Passes each task's progress to the presenter installed when the task began; a later change does
 * not reach it, so that presenter must outlive it.
 */
#include "platform/Progress.h"

namespace qv {

namespace {
ProgressPresenter* installed = nullptr;
}

void setProgressPresenter(ProgressPresenter* presenter) { installed = presenter; }

Progress::Progress(const QString& text, qint64 total) : presenter_(installed) {
    if (presenter_)
        presenter_->begin(text, total);
}

Progress::~Progress() {
    if (presenter_)
        presenter_->end();
}

void Progress::advance(qint64 done) {
    if (presenter_)
        presenter_->advance(done);
}

} // namespace qv
