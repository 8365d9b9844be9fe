// The preferences as an object of their own: reading, writing and first-start values act on
// the settings it is given, never on another copy.

#include "preferences/Settings.h"

#include "preferences/PrefsFile.h"
#include "support/TempConfigFolder.h"

#include <QFile>
#include <gtest/gtest.h>

#include <memory>

using namespace qv;

namespace {

TEST(Settings, SavesAndReadsTheSettingsItWasGivenAndNoOthers) {
    const qv::test::TempConfigFolder config;
    resetGlobals();
    const int sharedSize = globals().cluesize;

    const auto written = std::make_unique<Globals>();
    Settings mine(*written);
    mine.applyFirstStart();
    written->cluesize = 7;
    written->acrosstitle = QStringLiteral("Sideways");
    ASSERT_TRUE(mine.save());
    QFile file(preferencesPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), mine.text());

    const auto read = std::make_unique<Globals>();
    Settings theirs(*read);
    theirs.read();
    EXPECT_EQ(read->cluesize, 7);
    EXPECT_EQ(read->acrosstitle, "Sideways");
    EXPECT_EQ(theirs.text(), mine.text());
    EXPECT_EQ(globals().cluesize, sharedSize);

    // A damaged line leaves its setting at the first-start value.
    QList<QByteArray> lines = mine.text().split('\n');
    ASSERT_EQ(lines[36], "7");
    lines[36] = "seven";
    theirs.readText(lines.join('\n'));
    EXPECT_EQ(read->cluesize, 12);
}

} // namespace
