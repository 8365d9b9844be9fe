// Recovery copies: a copy written by a program that is still running is never offered to
// another; a program killed outright leaves a copy that the next one offers, with the file it
// came from, holding a whole write (never half of one) however the kill falls; discarding
// removes it; and two programs writing at once keep their own copies.

#include "documents/RecoveryCopies.h"

#include "support/RecoveryWriter.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <sys/types.h>

using namespace qv;
using namespace qv::test;

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(RecoveryCopies, ARunningProgramsCopyIsNotOfferedAndARemovedOneLeavesNothing) {
    QTemporaryDir dir;
    RecoveryCopies running(dir.path());
    running.write("6\npuzzle\n", QStringLiteral("/home/teacher/Pond Life.qvp"));
    ASSERT_TRUE(running.finishWrites());

    RecoveryCopies starting(dir.path());
    EXPECT_TRUE(starting.leftBehind().isEmpty()) << "the copy's program is still running";

    running.remove();
    EXPECT_TRUE(starting.leftBehind().isEmpty());
    // A later write after a removal writes the copy again.
    running.write("6\nagain\n", QString());
    ASSERT_TRUE(running.finishWrites());
    EXPECT_TRUE(starting.leftBehind().isEmpty());
}

TEST(RecoveryCopies, AFailedWriteIsReported) {
    QTemporaryDir dir;
    const QString blocked = dir.path() + QStringLiteral("/not-a-folder");
    QFile file(blocked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    RecoveryCopies copies(blocked);
    copies.write("6\n", QString());
    EXPECT_FALSE(copies.finishWrites());
}

// Starts a writer program that writes its copy over and over and kills it at a random
// moment, `afterWrites` whole writes in at least. `lastReported` is the last write the writer
// said was whole before it died: the writer goes on writing between the moment its report is
// read here and the kill (on a busy machine, several writes), so what it said after that
// moment counts too.
void killWriterAfter(const QString& folder, int afterWrites, int& lastReported) {
    QProcess writer;
    writer.setProgram(QCoreApplication::applicationFilePath());
    writer.setArguments({QString::fromLatin1(kRecoveryWriterOption), folder});
    writer.start();
    ASSERT_TRUE(writer.waitForStarted(10000));
    QByteArray out;
    lastReported = 0;
    const auto take = [&] {
        out += writer.readAllStandardOutput();
        const QList<QByteArray> lines = out.split('\n');
        for (qsizetype i = 0; i + 1 < lines.size(); ++i)
            lastReported = std::max(lastReported, lines[i].toInt());
    };
    while (lastReported < afterWrites && writer.waitForReadyRead(20000))
        take();
    ASSERT_GE(lastReported, afterWrites) << "the writer stopped: " << writer.readAllStandardError().toStdString();
    // Somewhere inside a later write, or between two.
    QThread::usleep(QRandomGenerator::global()->bounded(3000));
    ::kill(static_cast<pid_t>(writer.processId()), SIGKILL);
    writer.waitForFinished(10000);
    take();
}

TEST(RecoveryCopies, AKilledProgramLeavesAWholeCopyThatTheNextOneOffersOnce) {
    for (int round = 0; round < 4; ++round) {
        QTemporaryDir dir;
        int reported = 0;
        killWriterAfter(dir.path(), 3 + round * 5, reported);

        RecoveryCopies next(dir.path());
        const QList<LeftBehindCopy> found = next.leftBehind();
        ASSERT_EQ(found.size(), 1) << "round " << round;
        EXPECT_EQ(found[0].originalFile, QString::fromUtf8(kRecoveryWriterOriginal));
        const int version = recoveryWriterVersionOf(readAll(found[0].puzzleFile));
        EXPECT_GE(version, reported) << "a whole write, the last reported or one after it";
        EXPECT_LE(version, reported + 1) << "a whole write, the last reported or one after it";

        // A second program starting now does not offer the copy the first is offering.
        RecoveryCopies other(dir.path());
        EXPECT_TRUE(other.leftBehind().isEmpty());

        next.discard(found[0]);
        EXPECT_FALSE(QFile::exists(found[0].puzzleFile));
        EXPECT_TRUE(RecoveryCopies(dir.path()).leftBehind().isEmpty());
        // Nothing but the folder's own entries is left.
        EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty()) << QDir(dir.path()).entryList(QDir::Files).join(u' ').toStdString();
    }
}

TEST(RecoveryCopies, TwoProgramsKeepTheirOwnCopies) {
    QTemporaryDir dir;
    int reportedA = 0;
    int reportedB = 0;
    killWriterAfter(dir.path(), 2, reportedA);
    killWriterAfter(dir.path(), 2, reportedB);
    RecoveryCopies next(dir.path());
    const QList<LeftBehindCopy> found = next.leftBehind();
    ASSERT_EQ(found.size(), 2);
    EXPECT_NE(found[0].puzzleFile, found[1].puzzleFile);
}

// A sandbox numbers its processes afresh for every start, so a run killed there and the next one
// have the same process number: the lock the killed run left names this very program. Its copy
// is offered all the same, once, and a lock this program holds itself is still respected.
TEST(RecoveryCopies, ACopyLeftByAKilledRunWithThisProgramsNumberIsOffered) {
    QTemporaryDir dir;
    QByteArray lockBytes;
    QString lockFile;
    {
        RecoveryCopies killed(dir.path());
        killed.write("6\nkilled run\n", QStringLiteral("/home/teacher/Spelling – Week 4.qvxtext"));
        ASSERT_TRUE(killed.finishWrites());
        const QStringList locks = QDir(dir.path()).entryList({QStringLiteral("*.qvrecovery-lock")}, QDir::Files);
        ASSERT_EQ(locks.size(), 1);
        lockFile = dir.filePath(locks[0]);
        lockBytes = readAll(lockFile);
        ASSERT_FALSE(lockBytes.isEmpty());
        // Ending here lets go of the lock, as a killed program does; its lock file is put back
        // below as the kill leaves it, naming this process, with nobody holding it.
    }
    QFile left(lockFile);
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    ASSERT_EQ(left.write(lockBytes), lockBytes.size());
    left.close();

    RecoveryCopies next(dir.path());
    const QList<LeftBehindCopy> found = next.leftBehind();
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].originalFile, QStringLiteral("/home/teacher/Spelling – Week 4.qvxtext"));
    EXPECT_EQ(readAll(found[0].puzzleFile), QByteArray("6\nkilled run\n"));

    // Claimed now by `next`, whose lock names this process too: not offered a second time.
    RecoveryCopies other(dir.path());
    EXPECT_TRUE(other.leftBehind().isEmpty());
    EXPECT_TRUE(next.leftBehind().isEmpty());

    // A copy this program writes and runs on with is never offered, though its lock names it too.
    RecoveryCopies running(dir.path());
    running.write("6\nrunning\n", QString());
    ASSERT_TRUE(running.finishWrites());
    EXPECT_TRUE(RecoveryCopies(dir.path()).leftBehind().isEmpty());

    next.discard(found[0]);
    EXPECT_FALSE(QFile::exists(found[0].puzzleFile));
    EXPECT_FALSE(QFile::exists(lockFile));
}

// A puzzle opened by a name relative to the folder the program was started in ("quorvane
// 'Week 3/Pond Life.qvxtext'") is saved there; its copy names that very file for a next start
// that runs in another folder (from the desktop, in the home folder), so a Save after Restore
// writes the user's file and not a new one of the same name elsewhere.
TEST(RecoveryCopies, ACopyNamesItsFileWhereverTheNextStartRuns) {
    QTemporaryDir dir;
    QTemporaryDir startedIn;
    QTemporaryDir startedLater;
    const QString before = QDir::currentPath();
    struct Back {
        QString folder;
        ~Back() { QDir::setCurrent(folder); }
    } back{before};
    const struct {
        QString given;
        QString named; // empty: as given
    } cases[] = {
        {QStringLiteral("Week 3/Pond Life.qvxtext"), startedIn.filePath(QStringLiteral("Week 3/Pond Life.qvxtext"))},
        {QStringLiteral("Pond Life.qvxtext"), startedIn.filePath(QStringLiteral("Pond Life.qvxtext"))},
        {QStringLiteral("/home/teacher/Pond Life.qvxtext"), QString()},
        {QString(), QString()},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(QDir::setCurrent(startedIn.path()));
        {
            RecoveryCopies killed(dir.path());
            killed.write("6\ncopy\n", c.given);
            ASSERT_TRUE(killed.finishWrites());
        }
        ASSERT_TRUE(QDir::setCurrent(startedLater.path()));
        RecoveryCopies next(dir.path());
        const QList<LeftBehindCopy> found = next.leftBehind();
        ASSERT_EQ(found.size(), 1) << c.given.toStdString();
        EXPECT_EQ(found[0].originalFile, c.named.isEmpty() ? c.given : c.named) << c.given.toStdString();
        next.discard(found[0]);
    }
}

// The information file as written goes back whole, whatever the file's name holds; a file
// from elsewhere gives what it can and leaves the rest unsaid.
TEST(RecoveryCopies, TheInformationFileReadsBackAndOddOnesGiveWhatTheyCan) {
    const QDateTime when(QDate(2026, 12, 14), QTime(23, 40), Qt::UTC);
    for (const QString& name : {QStringLiteral("/home/teacher/Week 3 – Pond Life.qvxtext"),
                                QStringLiteral("/tmp/a\nfile=/etc/passwd\nwritten=x.qvxtext"), QString()}) {
        const RecoveryInfo read = readRecoveryInfo(recoveryInfoText({name, when}));
        EXPECT_EQ(read.originalFile, name);
        EXPECT_EQ(read.written, when);
    }
    struct Case {
        QByteArray text;
        QString file;
        bool dated;
    };
    const Case cases[] = {
        {"", QString(), false},
        {"written=yesterday\n", QString(), false},
        {"file=%2Fhome%2Fx.qvxtext\r\n", QStringLiteral("/home/x.qvxtext\r"), false},
        {"something=else\nfile=/a/b.qvxtext", QStringLiteral("/a/b.qvxtext"), false},
        {"written=2026-12-14T23:40:00Z", QString(), true},
        {QByteArray("file=/a\0b\n", 10), QStringLiteral("/a") + QChar(0) + QStringLiteral("b"), false},
    };
    for (const Case& c : cases) {
        const RecoveryInfo read = readRecoveryInfo(c.text);
        EXPECT_EQ(read.originalFile, c.file) << c.text.toStdString();
        EXPECT_EQ(read.written.isValid(), c.dated) << c.text.toStdString();
    }
}

// A copy that cannot be read is put aside under a name no start offers, with its information,
// and its bytes kept.
TEST(RecoveryCopies, ACopySetAsideIsKeptAndNotOfferedAgain) {
    QTemporaryDir dir;
    int reported = 0;
    killWriterAfter(dir.path(), 1, reported);
    RecoveryCopies next(dir.path());
    const QList<LeftBehindCopy> found = next.leftBehind();
    ASSERT_EQ(found.size(), 1);
    const QByteArray bytes = readAll(found[0].puzzleFile);
    const QString aside = next.setAside(found[0]);
    ASSERT_FALSE(aside.isEmpty());
    EXPECT_EQ(readAll(aside), bytes);
    EXPECT_TRUE(QFile::exists(aside + QStringLiteral("-info")));
    EXPECT_TRUE(RecoveryCopies(dir.path()).leftBehind().isEmpty());
}

} // namespace
