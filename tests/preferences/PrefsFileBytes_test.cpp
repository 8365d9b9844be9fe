#include "preferences/PrefsFile.h"

#include "preferences/NonDefaultPreferences.h"

#include <QFile>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace qv;

// The preferences file byte for byte, against files kept from the version before the settings
// were gathered into one table: the file is read by older versions and by the next start, so
// no rework of the reader or writer may move a byte.

namespace {

QByteArray stored(const char* name) {
    QFile f(QStringLiteral(QV_TEST_DATA_DIR "/preferences/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void nonDefaultsFooterOff(Globals& s) {
    test::setNonDefaultPreferences(s);
    s.printfooter = false;
}

struct WrittenCase {
    const char* file;
    std::function<void(Globals&)> settings;
};

const WrittenCase kWritten[] = {
    {"first-start.prefs", [](Globals&) {}},
    {"non-default.prefs", test::setNonDefaultPreferences},
    {"non-default-footer-off.prefs", nonDefaultsFooterOff},
};

// The file written from each case's settings, and the same file read into a fresh state and
// written again, are the stored bytes.
TEST(PrefsFileBytes, WritesTheStoredBytesAndReadsThemBackUnchanged) {
    for (const WrittenCase& c : kWritten) {
        SCOPED_TRACE(c.file);
        const QByteArray expected = stored(c.file);
        ASSERT_EQ(expected.count('\n'), 51);

        const auto state = std::make_unique<Globals>();
        applyPreferenceDefaults(*state);
        c.settings(*state);
        EXPECT_EQ(preferencesText(*state), expected);

        const auto read = std::make_unique<Globals>();
        readPreferencesText(expected, *read);
        EXPECT_EQ(preferencesText(*read), expected);
    }
}

// A file of fifty lines as an older version wrote it, without the kept footer text.
TEST(PrefsFileBytes, AnOldFileOfFiftyLinesReadsAsItsNewerForm) {
    const struct {
        const char* file;
        bool footerOn;
    } cases[] = {{"non-default.prefs", true}, {"non-default-footer-off.prefs", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QList<QByteArray> lines = stored(c.file).split('\n');
        const QByteArray older = lines.mid(0, 50).join('\n') + '\n';

        const auto read = std::make_unique<Globals>();
        readPreferencesText(older, *read);
        EXPECT_EQ(read->printfooter, c.footerOn);
        EXPECT_EQ(read->footer, c.footerOn ? QStringLiteral("Room 12 \u2013 Mrs Smith") : defaultCreditLine());
        EXPECT_EQ(read->acrosstitle, QStringLiteral("Waagerecht \u00E4\u00F6\u00FC"));
        EXPECT_EQ(read->HeaderColour, QColor(1, 2, 3));
        EXPECT_EQ(read->ColourPit(8), QColor(255, 0, 128));
        EXPECT_EQ(read->solution, 0);
        EXPECT_EQ(read->searchtime, 100);

        // Apart from the footer it holds, it writes the stored file back.
        QList<QByteArray> expected = lines;
        if (!c.footerOn)
            expected[50] = defaultCreditLine().toUtf8();
        EXPECT_EQ(preferencesText(*read), expected.join('\n'));
    }
}

// Every line a setting's range covers, given a value outside it: each setting keeps its
// first-start value, so the file then written is the first-start file.
TEST(PrefsFileBytes, ValuesOutOfRangeGiveTheFirstStartFile) {
    const QByteArray firstStart = stored("first-start.prefs");
    QList<QByteArray> lines = firstStart.split('\n');
    const struct {
        int line;
        const char* value;
    } outOfRange[] = {
        {1, "256"}, {5, "-1"},  {9, "300"},  {22, "999"}, {33, "3"},  {34, "7"},  {35, "-1"}, {36, "4"},
        {37, "13"}, {38, "7"},  {39, "3"},   {40, "3"},   {43, "2"},  {44, "0"},  {45, "4"},  {46, "30"},
    };
    for (const auto& v : outOfRange)
        lines[v.line - 1] = v.value;
    const QByteArray damaged = lines.join('\n');
    ASSERT_NE(damaged, firstStart);

    const auto read = std::make_unique<Globals>();
    readPreferencesText(damaged, *read);
    EXPECT_EQ(preferencesText(*read), firstStart);

    // A value at each end of a range is taken.
    lines = firstStart.split('\n');
    const struct {
        int line;
        const char* value;
    } inRange[] = {{1, "255"}, {33, "2"}, {34, "0"}, {35, "3"}, {36, "3"}, {37, "16"}, {38, "10"},
                   {39, "1"},  {40, "0"}, {43, "1"}, {44, "4"}, {45, "3"}, {46, "16"}};
    for (const auto& v : inRange)
        lines[v.line - 1] = v.value;
    const QByteArray edge = lines.join('\n');
    const auto readEdge = std::make_unique<Globals>();
    readPreferencesText(edge, *readEdge);
    EXPECT_EQ(preferencesText(*readEdge), edge);
}

} // namespace
