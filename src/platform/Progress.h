#pragma once

#include <QString>

namespace qv {

// Shows how far a long task on the interface thread has come. The program installs a
// presenter that shows a progress window once a task has run for a moment; with none
// installed nothing is shown.
class ProgressPresenter {
public:
    virtual ~ProgressPresenter() = default;
    virtual void begin(const QString& text, qint64 total) = 0;
    virtual void advance(qint64 done) = 0;
    virtual void end() = 0;
};

// Installs a presenter (not owned); nullptr shows nothing again.
void setProgressPresenter(ProgressPresenter* presenter);

// One task's progress, from its start to the end of its lifetime.
class Progress {
public:
    Progress(const QString& text, qint64 total);
    ~Progress();
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    void advance(qint64 done);

private:
    ProgressPresenter* presenter_;
};

} // namespace qv
