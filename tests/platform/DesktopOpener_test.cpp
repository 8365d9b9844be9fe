#include "platform/DesktopOpener.h"

#include "support/UrlRecorder.h"

#include <QDeadlineTimer>
#include <QUrl>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace qv {
namespace {

// A folder holding a stand-in for the desktop's open helper, first on the search path for as
// long as the test runs.
class OpenHelper : public ::testing::Test {
protected:
    OpenHelper() : path_(qgetenv("PATH")) { qputenv("PATH", QFile::encodeName(bin.path()) + ':' + path_); }
    ~OpenHelper() override { qputenv("PATH", path_); }

    // An "xdg-open" that runs `script` (sh) with the file as $1.
    void helper(const QByteArray& script) {
        const QString file = bin.filePath(QStringLiteral("xdg-open"));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n" + script + "\n");
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    // Runs the event loop until `done` or ten seconds have passed.
    static void waitFor(const std::function<bool()>& done) {
        QDeadlineTimer deadline(10000);
        while (!done() && !deadline.hasExpired()) {
            QEventLoop loop;
            QTimer::singleShot(20, &loop, &QEventLoop::quit);
            loop.exec();
        }
    }

    QTemporaryDir bin;
    QTemporaryDir files;
    OpenHelperOpener opener;

private:
    QByteArray path_;
};

// The helper's exit status says whether a program took the file; a failure is reported once
// the helper ends, and a helper that runs on holds nothing up meanwhile.
TEST_F(OpenHelper, ReportsAFailedOpeningOnceTheHelperEnds) {
    const QString manual = files.filePath(QStringLiteral("Rurodezo.pdf"));
    const QString marker = files.filePath(QStringLiteral("ended"));
    const struct {
        const char* name;
        QByteArray script;
        bool fails;
    } cases[] = {
        {"a program took the file", "exit 0", false},
        {"no program for PDF files", "exit 3", true},
        {"the program found did not start", "exit 4", true},
        {"the helper is killed", "kill -9 $$", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Slow, like a helper that waits for the viewer it started; it leaves a mark as it ends.
        helper("[ \"$1\" = '" + QFile::encodeName(manual) + "' ] || exit 9\nsleep 1\ntouch '" +
               QFile::encodeName(marker) + "'\n" + c.script);
        QFile::remove(marker);
        int failures = 0;
        ASSERT_TRUE(opener.openFile(manual, [&] { ++failures; }));
        // Back before the helper has ended: nothing waits for it.
        EXPECT_FALSE(QFileInfo::exists(marker));
        EXPECT_EQ(failures, 0);
        waitFor([&] { return QFileInfo::exists(marker) && (failures > 0 || !c.fails); });
        // Long enough for a late report to come in.
        QEventLoop settle;
        QTimer::singleShot(300, &settle, &QEventLoop::quit);
        settle.exec();
        EXPECT_TRUE(QFileInfo::exists(marker));
        EXPECT_EQ(failures, c.fails ? 1 : 0);
    }
}

// A helper that cannot be started is no opening at all: said at once, never later. Where
// there is no helper, Qt's desktop services are asked instead.
TEST_F(OpenHelper, WithoutAWorkingHelperTheAnswerComesAtOnce) {
    const QString xdgOpen = bin.filePath(QStringLiteral("xdg-open"));
    {
        QFile f(xdgOpen);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/no/such/shell\n");
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    int failures = 0;
    EXPECT_FALSE(opener.openFile(QStringLiteral("/nowhere/manual.pdf"), [&] { ++failures; }));

    // No helper anywhere on the path.
    QFile::setPermissions(xdgOpen, QFileDevice::ReadOwner);
    qputenv("PATH", QFile::encodeName(bin.path()));
    test::UrlRecorder services;
    EXPECT_TRUE(opener.openFile(QStringLiteral("/nowhere/manual.pdf"), [&] { ++failures; }));
    EXPECT_EQ(services.opened, QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/nowhere/manual.pdf"))});
    QEventLoop settle;
    QTimer::singleShot(200, &settle, &QEventLoop::quit);
    settle.exec();
    EXPECT_EQ(failures, 0);
}

} // namespace
} // namespace qv
