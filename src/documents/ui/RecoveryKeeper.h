#pragma once

#include "documents/RecoveryCopies.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <chrono>
#include <memory>

class QTimer;

namespace qv {

class Globals;
class Workspace;
struct DocumentState;

// Keeps a recovery copy of the puzzle while it has unsaved changes, so a crash, a power cut
// or a killed session costs nothing written before the last copy. The copy is written at most
// once per spacing (30 seconds) while the unsaved-changes mark is set, and at once after each
// layout step, since one step replaces much of the puzzle. Making the file's bytes and writing
// them happen on the copies' own thread; here only the puzzle's state is taken, which shares
// its texts and pictures and costs a copy of the tables. The copy goes again as soon as the
// puzzle has no unsaved changes (a clean save, a New or Open after the changes were let go)
// and when the keeper ends with the window (quit, or a close that discards). The user's own
// file is never written here.
class RecoveryKeeper : public QObject {
    Q_OBJECT
public:
    // Keeps the copy of `state`'s puzzle, which lives in the file `files` names.
    RecoveryKeeper(const Globals& state, const Workspace& files, QObject* owner,
                   const QString& folder = RecoveryCopies::defaultFolder());
    ~RecoveryKeeper() override;

    // Every change of the puzzle reports here. A layout step is written at once; any other
    // change within the spacing.
    void edited(bool layoutStep);
    // Writes the copy now when the puzzle has unsaved changes the copy does not hold yet.
    void keepNow();
    // Waits for the writes asked so far; true when the last one succeeded.
    bool finishWrites();
    // Whether the copy (or the write under way) holds the puzzle as it stands: no unsaved
    // changes, or the last copy asked for is of the present state.
    bool upToDate() const;

    // Writes into another folder from now on (before any copy is written).
    void useFolder(const QString& folder);
    // How long at least lies between two writes that no layout step asked for.
    void setSpacing(std::chrono::milliseconds spacing);

    RecoveryCopies& copies() { return *copies_; }

signals:
    // A copy could not be written into `folder`. Said once; again only after a copy was
    // written in between, so a folder that stays unwritable does not interrupt every change.
    void writeFailed(const QString& folder);

private:
    void watch();
    void noticeFailedWrite();
    void removeCopy();

    struct Latest;
    const Globals& state_;
    const Workspace& files_;
    std::unique_ptr<RecoveryCopies> copies_;
    std::shared_ptr<Latest> latest_;
    std::shared_ptr<const DocumentState> written_; // the state last handed on to be written
    QString writtenFile_;
    bool hasCopy_ = false;
    QTimer* watch_ = nullptr;
    QElapsedTimer sinceWrite_;
    std::chrono::milliseconds spacing_{30000};
    bool failureSaid_ = false;
};

} // namespace qv
