#include "documents/ui/RecoveryKeeper.h"

#include "documents/PuzzleFile.h"
#include "documents/Workspace.h"
#include "model/DocumentState.h"
#include "model/Globals.h"
#include "model/ManualPlacement.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <mutex>

namespace qv {

namespace {
RecoveryKeeper* live = nullptr;

// Asked often while the puzzle has changes: a look at one flag, and at the clock.
constexpr std::chrono::milliseconds kWatchInterval{1000};

// A window the program never deleted leaves its keeper alive past the application object. A
// write still under way then would run on while the program's static data is torn down, so
// the writes end with the application object at the latest.
void finishLiveWrites() {
    if (live)
        live->finishWrites();
}

} // namespace

// The state the next write takes. Writes asked while one is still waiting for the copies'
// thread take the newest state instead of queueing one write each.
struct RecoveryKeeper::Latest {
    std::mutex lock;
    std::shared_ptr<const DocumentState> state;
    QString password; // the preference a puzzle without its own player password saves
    QString file;     // the file of the write waiting, when one waits
    bool waiting = false;
};

RecoveryKeeper::RecoveryKeeper(const Globals& state, const Workspace& files, QObject* owner, const QString& folder)
    : QObject(owner), state_(state), files_(files), copies_(std::make_unique<RecoveryCopies>(folder)),
      latest_(std::make_shared<Latest>()), watch_(new QTimer(this)) {
    setObjectName(QStringLiteral("RecoveryKeeper"));
    live = this;
    static const bool finishedAtExit = [] {
        qAddPostRoutine(finishLiveWrites);
        return true;
    }();
    (void)finishedAtExit;
    watch_->setInterval(kWatchInterval);
    connect(watch_, &QTimer::timeout, this, &RecoveryKeeper::watch);
    watch_->start();
}

RecoveryKeeper::~RecoveryKeeper() {
    if (live == this)
        live = nullptr;
    // The program closes as the user chose (saved, or the changes let go): nothing to recover.
    copies_->finishWrites();
    copies_->remove();
}

void RecoveryKeeper::useFolder(const QString& folder) {
    copies_->finishWrites();
    copies_->remove();
    copies_ = std::make_unique<RecoveryCopies>(folder);
    written_.reset();
    hasCopy_ = false;
}

void RecoveryKeeper::setSpacing(std::chrono::milliseconds spacing) {
    spacing_ = spacing;
    watch_->setInterval(std::min(kWatchInterval, std::max(spacing, std::chrono::milliseconds(10))));
}

void RecoveryKeeper::edited(bool layoutStep) {
    if (layoutStep)
        keepNow();
    else
        watch();
}

void RecoveryKeeper::noticeFailedWrite() {
    if (copies_->lastWriteOk()) {
        failureSaid_ = false;
    } else if (!failureSaid_) {
        failureSaid_ = true;
        emit writeFailed(copies_->folder());
    }
}

void RecoveryKeeper::watch() {
    // Writes end on the copies' own thread; the watch is where the window learns of them.
    noticeFailedWrite();
    if (!state_.gsavecrossword) {
        removeCopy();
        return;
    }
    if (sinceWrite_.isValid() && std::chrono::milliseconds(sinceWrite_.elapsed()) < spacing_)
        return;
    keepNow();
}

void RecoveryKeeper::removeCopy() {
    if (!hasCopy_)
        return;
    copies_->remove();
    hasCopy_ = false;
    written_.reset();
    writtenFile_.clear();
}

bool RecoveryKeeper::upToDate() const {
    const Globals& g = state_;
    if (!g.gsavecrossword)
        return true;
    return written_ && writtenFile_ == files_.savevolfile && *written_ == *captureSettled(g);
}

void RecoveryKeeper::keepNow() {
    const Globals& g = state_;
    if (!g.gsavecrossword) {
        removeCopy();
        return;
    }
    std::shared_ptr<const DocumentState> state = captureSettled(g);
    if (written_ && writtenFile_ == files_.savevolfile && *written_ == *state)
        return;
    written_ = state;
    writtenFile_ = files_.savevolfile;
    hasCopy_ = true;
    sinceWrite_.start();

    {
        const std::lock_guard<std::mutex> hold(latest_->lock);
        latest_->state = state;
        latest_->password = g.Playerpassword;
        // A write still waiting for the same file takes this state when its turn comes.
        if (latest_->waiting && latest_->file == writtenFile_)
            return;
        latest_->waiting = true;
        latest_->file = writtenFile_;
    }
    copies_->write(
        [latest = latest_] {
            std::shared_ptr<const DocumentState> state;
            QString password;
            {
                const std::lock_guard<std::mutex> hold(latest->lock);
                state = latest->state;
                password = latest->password;
                latest->waiting = false;
            }
            // The file's bytes come from a state of their own, apart from the window's.
            auto scratch = std::make_unique<Globals>();
            state->restoreInto(*scratch);
            scratch->Playerpassword = password;
            return writePuzzleFile(*scratch);
        },
        writtenFile_);
}

bool RecoveryKeeper::finishWrites() { return copies_->finishWrites(); }

} // namespace qv
