#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QLockFile;
class QThreadPool;

namespace qv {

// A recovery copy some earlier run of the program left behind: it closed without saving its
// puzzle (a crash, a power cut, a killed session).
struct LeftBehindCopy {
    QString puzzleFile;   // the copy itself, a puzzle file the usual reader opens
    QString originalFile; // the file the puzzle came from; empty for a puzzle never saved
    QDateTime written;    // when the copy was last written
};

// The recovery copies of unsaved puzzles, in a folder of the user's own (the program's local
// data folder unless told another). Each running program writes one copy of its own, which
// it holds a lock on for as long as it runs, so two programs never write over each other's
// copy and a copy is offered back only once no running program owns it. The user's own file
// is never touched.
//
// A copy is two files named after the program's slot: `<slot>.qvrecovery`, the puzzle file,
// and `<slot>.qvrecovery-info`, whose lines say which file the puzzle came from and when the
// copy was written. Both go through the safe writer.
class RecoveryCopies {
public:
    explicit RecoveryCopies(const QString& folder = defaultFolder());
    ~RecoveryCopies();
    RecoveryCopies(const RecoveryCopies&) = delete;
    RecoveryCopies& operator=(const RecoveryCopies&) = delete;

    static QString defaultFolder();

    // Writes this program's copy of the puzzle (the bytes of its puzzle file) on the copies'
    // own thread and returns at once. A later write replaces an earlier one; writes happen
    // in the order asked. The first write claims the program's slot.
    void write(const QByteArray& puzzle, const QString& originalFile);
    // The same, with the bytes made on the copies' thread too, where making them may take a
    // while (a picture to encode). A maker that throws fails the write.
    void write(std::function<QByteArray()> makePuzzle, const QString& originalFile);
    // Waits for the writes asked so far; true when the last of them succeeded.
    bool finishWrites();
    // Whether the last write that ended succeeded, without waiting for one under way (true
    // before any write).
    bool lastWriteOk() const;
    // Removes this program's copy (after a clean save, a close that discards, a quit).
    void remove();

    // The copies left by programs no longer running. Each one returned stays claimed by
    // this program until it is restored or discarded, so a second program starting at the
    // same time does not offer it too.
    QList<LeftBehindCopy> leftBehind();
    // Deletes a copy left behind (once restored, or when the user discards it).
    void discard(const LeftBehindCopy& copy);
    // Moves a copy that cannot be read out of the way under a name no later start offers,
    // so nothing of it is lost; answers where it now is (empty when it could not be moved,
    // in which case it stays where it was and is offered again).
    QString setAside(const LeftBehindCopy& copy);

    QString folder() const { return folder_; }

private:
    bool claimSlot();
    bool writeNow(const QByteArray& puzzle, const QString& originalFile, const QDateTime& when);
    void releaseClaim(const QString& puzzleFile);

    QString folder_;
    QString slot_;
    std::unique_ptr<QLockFile> lock_;
    std::unique_ptr<QThreadPool> writer_;
    bool lastWriteOk_ = true;
    QList<std::shared_ptr<QLockFile>> claimed_;
};

// Whether a copy left behind holds nothing its file lacks: the file it came from holds the
// same puzzle, byte for byte. A program killed between a save and its copy's removal leaves
// such a copy; there is nothing in it to offer. A copy of a puzzle never saved always holds
// something.
bool holdsOnlyItsFile(const LeftBehindCopy& copy);

// What a copy's information file says. Lines it does not know are passed over; a file
// that says nothing usable leaves the copy untitled and dated by the copy itself.
struct RecoveryInfo {
    QString originalFile;
    QDateTime written; // invalid when the file gives no time that can be read
};
QByteArray recoveryInfoText(const RecoveryInfo& info);
RecoveryInfo readRecoveryInfo(QByteArrayView text);

} // namespace qv
