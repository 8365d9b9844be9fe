#include "documents/RecoveryCopies.h"

#include "documents/PuzzleFile.h"

#include "platform/SaveFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThreadPool>
#include <QUuid>

#include <exception>
#include <mutex>

namespace qv {

namespace {

const QString kPuzzleEnding = QStringLiteral(".qvrecovery");
const QString kInfoEnding = QStringLiteral(".qvrecovery-info");
const QString kLockEnding = QStringLiteral(".qvrecovery-lock");
const QString kSetAsideEnding = QStringLiteral(".qvrecovery-unreadable");
const QByteArray kFileKey = "file=";
const QByteArray kWrittenKey = "written=";
constexpr qint64 kMaxInfoSize = 64 * 1024;

QString infoFileOf(const QString& puzzleFile) {
    return puzzleFile.left(puzzleFile.size() - kPuzzleEnding.size()) + kInfoEnding;
}
QString lockFileOf(const QString& puzzleFile) {
    return puzzleFile.left(puzzleFile.size() - kPuzzleEnding.size()) + kLockEnding;
}

// Takes the lock of a copy whose program has ended. Whether that program still runs is told
// by the process number the lock names; a sandbox numbers its processes afresh for every
// start, so a run killed there and the next one have the same number, and the killed run's
// lock names this very program. Such a lock is taken over when no one holds it open any more,
// which a running holder (this program's own locks among them) always does.
bool takeLockOfEndedProgram(QLockFile& lock) {
    if (lock.tryLock(0))
        return true;
    qint64 pid = 0;
    QString host;
    if (lock.error() != QLockFile::LockFailedError || !lock.getLockInfo(&pid, &host, nullptr) ||
        pid != QCoreApplication::applicationPid() || (!host.isEmpty() && host != QSysInfo::machineHostName()))
        return false;
    return lock.removeStaleLockFile() && lock.tryLock(0);
}

// The writes of every copy run one at a time, whichever object asks.
std::mutex& writeOrder() {
    static std::mutex m;
    return m;
}

} // namespace

RecoveryCopies::RecoveryCopies(const QString& folder) : folder_(folder), writer_(std::make_unique<QThreadPool>()) {
    writer_->setMaxThreadCount(1);
}

RecoveryCopies::~RecoveryCopies() { writer_->waitForDone(); }

QString RecoveryCopies::defaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/recovery");
}

bool RecoveryCopies::claimSlot() {
    if (lock_)
        return true;
    if (!QDir().mkpath(folder_))
        return false;
    // A fresh name per run: a run never takes over a copy that another run left.
    const QString slot = QStringLiteral("%1/%2").arg(folder_, QUuid::createUuid().toString(QUuid::WithoutBraces));
    auto lock = std::make_unique<QLockFile>(slot + kLockEnding);
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return false;
    slot_ = slot;
    lock_ = std::move(lock);
    return true;
}

void RecoveryCopies::write(const QByteArray& puzzle, const QString& originalFile) {
    write([puzzle] { return puzzle; }, originalFile);
}

void RecoveryCopies::write(std::function<QByteArray()> makePuzzle, const QString& originalFile) {
    const QDateTime when = QDateTime::currentDateTimeUtc();
    // A file named relative to the folder this program was started in (a name given on the
    // command line) is named whole: the start that restores the copy may run in another folder,
    // and a Save there would write a new file instead of the user's.
    const QString original = originalFile.isEmpty() ? originalFile : QFileInfo(originalFile).absoluteFilePath();
    writer_->start([this, makePuzzle = std::move(makePuzzle), original, when] {
        bool ok = false;
        try {
            ok = writeNow(makePuzzle(), original, when);
        } catch (const std::exception&) {
            ok = false;
        }
        const std::lock_guard<std::mutex> hold(writeOrder());
        lastWriteOk_ = ok;
    });
}

bool RecoveryCopies::finishWrites() {
    writer_->waitForDone();
    const std::lock_guard<std::mutex> hold(writeOrder());
    return lastWriteOk_;
}

bool RecoveryCopies::lastWriteOk() const {
    const std::lock_guard<std::mutex> hold(writeOrder());
    return lastWriteOk_;
}

bool RecoveryCopies::writeNow(const QByteArray& puzzle, const QString& originalFile, const QDateTime& when) {
    if (!claimSlot())
        return false;
    const QByteArray info = recoveryInfoText({originalFile, when});
    // The puzzle first: a copy whose information is missing is still offered, as untitled.
    return writeFileWhole(slot_ + kPuzzleEnding, puzzle, FileAccess::OwnerOnly) &&
           writeFileWhole(slot_ + kInfoEnding, info, FileAccess::OwnerOnly);
}

void RecoveryCopies::remove() {
    writer_->waitForDone();
    if (!lock_)
        return;
    QFile::remove(slot_ + kPuzzleEnding);
    QFile::remove(slot_ + kInfoEnding);
}

QList<LeftBehindCopy> RecoveryCopies::leftBehind() {
    QList<LeftBehindCopy> out;
    const QDir dir(folder_);
    const QFileInfoList found = dir.entryInfoList({QStringLiteral("*") + kPuzzleEnding}, QDir::Files, QDir::Time);
    for (const QFileInfo& file : found) {
        const QString puzzle = file.absoluteFilePath();
        if (lock_ && puzzle == slot_ + kPuzzleEnding)
            continue;
        // A copy whose lock cannot be taken belongs to a program that is still running.
        auto lock = std::make_shared<QLockFile>(lockFileOf(puzzle));
        lock->setStaleLockTime(0);
        if (!takeLockOfEndedProgram(*lock))
            continue;
        LeftBehindCopy copy{puzzle, QString(), file.lastModified()};
        QFile info(infoFileOf(puzzle));
        // The information file is a line or two; anything much larger is not one of ours.
        if (info.open(QIODevice::ReadOnly) && info.size() <= kMaxInfoSize) {
            const RecoveryInfo read = readRecoveryInfo(info.read(kMaxInfoSize));
            copy.originalFile = read.originalFile;
            if (read.written.isValid())
                copy.written = read.written;
        }
        claimed_.push_back(lock);
        out.push_back(copy);
    }
    return out;
}

void RecoveryCopies::discard(const LeftBehindCopy& copy) {
    QFile::remove(copy.puzzleFile);
    QFile::remove(infoFileOf(copy.puzzleFile));
    releaseClaim(copy.puzzleFile);
}

QString RecoveryCopies::setAside(const LeftBehindCopy& copy) {
    const QString base = copy.puzzleFile.left(copy.puzzleFile.size() - kPuzzleEnding.size());
    const QString aside = base + kSetAsideEnding;
    if (!QFile::rename(copy.puzzleFile, aside))
        return QString();
    // The information goes with it, so the file it came from can still be seen.
    QFile::rename(infoFileOf(copy.puzzleFile), aside + QStringLiteral("-info"));
    releaseClaim(copy.puzzleFile);
    return aside;
}

void RecoveryCopies::releaseClaim(const QString& puzzleFile) {
    const QString lockFile = lockFileOf(puzzleFile);
    for (qsizetype i = 0; i < claimed_.size(); ++i) {
        if (QFileInfo(claimed_[i]->fileName()) == QFileInfo(lockFile)) {
            claimed_[i]->unlock();
            claimed_.removeAt(i);
            return;
        }
    }
    QFile::remove(lockFile);
}

bool holdsOnlyItsFile(const LeftBehindCopy& copy) {
    if (copy.originalFile.isEmpty())
        return false;
    QByteArray kept;
    QByteArray saved;
    return readPuzzleBytes(copy.puzzleFile, kept) && readPuzzleBytes(copy.originalFile, saved) && kept == saved;
}

QByteArray recoveryInfoText(const RecoveryInfo& info) {
    QByteArray text = kFileKey + info.originalFile.toUtf8().toPercentEncoding("/") + '\n';
    if (info.written.isValid())
        text += kWrittenKey + info.written.toUTC().toString(Qt::ISODate).toLatin1() + '\n';
    return text;
}

RecoveryInfo readRecoveryInfo(QByteArrayView text) {
    RecoveryInfo info;
    for (const QByteArray& line : text.toByteArray().split('\n')) {
        if (line.startsWith(kFileKey)) {
            info.originalFile = QString::fromUtf8(QByteArray::fromPercentEncoding(line.mid(kFileKey.size())));
        } else if (line.startsWith(kWrittenKey)) {
            const QDateTime when =
                QDateTime::fromString(QString::fromLatin1(line.mid(kWrittenKey.size())), Qt::ISODate);
            if (when.isValid())
                info.written = when;
        }
    }
    return info;
}

} // namespace qv
