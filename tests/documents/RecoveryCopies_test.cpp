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
// moment, `afterWrites` whole writes in at least.
void killWriterAfter(const QString& folder, int afterWrites, int& lastReported) {
    QProcess writer;
    writer.setProgram(QCoreApplication::applicationFilePath());
    writer.setArguments({QString::fromLatin1(kRecoveryWriterOption), folder});
    writer.start();
    ASSERT_TRUE(writer.waitForStarted(10000));
    QByteArray out;
    lastReported = 0;
    while (lastReported < afterWrites && writer.waitForReadyRead(20000)) {
        out += writer.readAllStandardOutput();
        const QList<QByteArray> lines = out.split('\n');
        for (qsizetype i = 0; i + 1 < lines.size(); ++i)
            lastReported = std::max(lastReported, lines[i].toInt());
    }
    ASSERT_GE(lastReported, afterWrites) << "the writer stopped: " << writer.readAllStandardError().toStdString();
    // Somewhere inside a later write, or between two.
    QThread::usleep(QRandomGenerator::global()->bounded(3000));
    ::kill(static_cast<pid_t>(writer.processId()), SIGKILL);
    writer.waitForFinished(10000);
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
        EXPECT_LE(version, reported + 1);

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

} // namespace
