#include "platform/DesktopFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace qv;

namespace {
// A PATH holding only a folder of our own, restored afterwards.
class OwnPath {
public:
    explicit OwnPath(const QString& folder) : previous_(qgetenv("PATH")) { qputenv("PATH", folder.toLocal8Bit()); }
    ~OwnPath() { qputenv("PATH", previous_); }

private:
    QByteArray previous_;
};
} // namespace

// The desktop's answer as its helper gives it: an application named, none named, a helper that
// fails or is missing (then the open call decides alone, as before the question was asked).
TEST(DesktopApplications, TakesTheDesktopsOwnAnswer) {
    const struct {
        const char* what;
        const char* script; // empty: no helper on the PATH
        bool expected;
    } cases[] = {
        {"an application named", "echo viewer.desktop", true},
        {"none named", "true", false},
        {"only blanks", "echo '  '", false},
        {"the helper fails", "echo viewer.desktop; exit 4", true},
        {"no helper", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString asked = dir.filePath("asked");
        if (*c.script) {
            QFile helper(dir.filePath("xdg-mime"));
            ASSERT_TRUE(helper.open(QIODevice::WriteOnly));
            helper.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1'\n%2\n")
                             .arg(asked, QLatin1String(c.script))
                             .toLocal8Bit());
            helper.close();
            helper.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        const OwnPath path(dir.path());
        XdgDesktopApplications desktop;
        EXPECT_EQ(desktop.hasApplicationFor("application/pdf"), c.expected);
        if (*c.script) {
            QFile args(asked);
            ASSERT_TRUE(args.open(QIODevice::ReadOnly));
            EXPECT_EQ(args.readAll(), "query\ndefault\napplication/pdf\n");
        }
    }
}
