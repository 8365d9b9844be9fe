#include "platform/TextLines.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QStringEncoder>
#include <QStringList>

namespace qv {
namespace {

struct Reading {
    QStringList lines;
    bool windows1252 = false;
    bool notText = false;
};

Reading readAll(const QByteArray& bytes) {
    QByteArray data = bytes;
    QBuffer device(&data);
    device.open(QIODevice::ReadOnly);
    TextLineReader reader(device);
    Reading r;
    QString line;
    while (reader.next(line))
        r.lines << line;
    r.windows1252 = reader.readWindows1252();
    r.notText = reader.notText();
    return r;
}

TEST(TextLineReader, SplitsAndDecodesEveryKindOfList) {
    const struct {
        const char* name;
        QByteArray bytes;
        QStringList lines;
        bool windows1252;
    } cases[] = {
        {"LF, CR and CRLF", "cat\ndog\remu\r\nowl", {"cat", "dog", "emu", "owl"}, false},
        {"a last line end starts no line", "cat\r\n", {"cat"}, false},
        {"blank lines stay lines", "cat\n\n\ndog\n", {"cat", "", "", "dog"}, false},
        {"byte-order mark", "\xEF\xBB\xBF" "caf\xC3\xA9\n", {QStringLiteral("caf\u00e9")}, false},
        {"UTF-8", "\xC3\xA9t\xC3\xA9\n\xE2\x80\x9Cq\xE2\x80\x9D", {QStringLiteral("\u00e9t\u00e9"), QStringLiteral("\u201cq\u201d")}, false},
        {"Latin-1", "CAF\xC9\nNA\xEFVE\n", {QStringLiteral("CAF\u00c9"), QStringLiteral("NA\u00efVE")}, true},
        {"Windows-1252 quotes and dash", "\x93quoted\x94 \x96 x\n", {QStringLiteral("\u201cquoted\u201d \u2013 x")}, true},
        {"a cut-off UTF-8 sequence", "ab\xC3\n", {QStringLiteral("ab\u00c3")}, true},
        {"accents apart from their letters", "cafe\xCC\x81\nn\xCC\x83o\n", {QStringLiteral("caf\u00e9"), QStringLiteral("\u00f1o")}, false},
        {"empty file", "", {}, false},
        {"only a byte-order mark", "\xEF\xBB\xBF", {}, false},
        // Files joined into one keep each one's mark where the next begins.
        {"joined files", "\xEF\xBB\xBF" "cat\r\n\xEF\xBB\xBF" "dog\r\n\xEF\xBB\xBF\r\n", {"cat", "dog", ""}, false},
    };
    for (const auto& c : cases) {
        const Reading r = readAll(c.bytes);
        EXPECT_EQ(r.lines, c.lines) << c.name;
        EXPECT_EQ(r.windows1252, c.windows1252) << c.name;
        EXPECT_FALSE(r.notText) << c.name;
    }
}

// A text as a text editor saves it as "Unicode": UTF-16 behind its byte-order mark.
QByteArray utf16File(const QString& text, bool bigEndian) {
    QStringEncoder encoder(bigEndian ? QStringEncoder::Utf16BE : QStringEncoder::Utf16LE);
    return (bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE")) + QByteArray(encoder.encode(text));
}

TEST(TextLineReader, AUnicodeFileIsReadWhateverItsByteOrder) {
    const QString grin = QString::fromUtf8("\U0001F600");
    // A long first line puts the emoji's two halves, and the CR LF, across the first chunk's end.
    const QString longLine = QString((TextLineReader::kChunk - 4) / 2, u'x') + grin;
    const struct {
        const char* name;
        QString text;
        QStringList lines;
    } cases[] = {
        {"words and accents", QStringLiteral("caf\u00e9\r\nna\u00efve\r\n\u0394\u03b5\u03bb\u03c4\u03b1"),
         {QStringLiteral("caf\u00e9"), QStringLiteral("na\u00efve"), QStringLiteral("\u0394\u03b5\u03bb\u03c4\u03b1")}},
        {"an accent apart from its letter", QStringLiteral("cafe\u0301\n"), {QStringLiteral("caf\u00e9")}},
        {"a character across the chunk's end", longLine + "\r\nlast", {longLine, "last"}},
        {"only the mark", QString(), {}},
    };
    for (const auto& c : cases) {
        for (const bool bigEndian : {false, true}) {
            const Reading r = readAll(utf16File(c.text, bigEndian));
            EXPECT_EQ(r.lines, c.lines) << c.name << (bigEndian ? " big-endian" : "");
            EXPECT_FALSE(r.notText) << c.name;
            EXPECT_FALSE(r.windows1252) << c.name;
            EXPECT_EQ(decodeTextFile(utf16File(c.text, bigEndian)), c.text.normalized(QString::NormalizationForm_C)) << c.name;
        }
    }
    // What is not text stays refused in UTF-16 too.
    EXPECT_TRUE(readAll(utf16File(QStringLiteral("cat\ndo") + QChar(0) + QStringLiteral("g\n"), false)).notText);
    // A byte count for the progress shown, of the file as it is.
    QByteArray bytes = utf16File(QStringLiteral("cat\ndog\n"), false);
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    TextLineReader reader(device);
    QString line;
    while (reader.next(line)) {
    }
    EXPECT_EQ(reader.bytesRead(), bytes.size());
}

TEST(TextLineReader, RefusesWhatIsNotText) {
    QByteArray binary;
    quint32 x = 12345;
    for (int i = 0; i < 20000; ++i) {
        x = x * 1103515245u + 12345u;
        const char b = static_cast<char>(x >> 24);
        binary += b == 0 ? '\x01' : b; // no NUL: the share of control bytes alone tells
    }
    QByteArray lateNul(200000, 'a');
    lateNul[150000] = '\0';
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"a NUL in a word", QByteArray("cat\ndo\0g\n", 9)},
        {"UTF-16", QByteArray("c\0a\0t\0\n\0", 8)},
        {"random bytes without NUL", binary},
        {"a NUL far into a long file", lateNul},
    };
    for (const auto& c : cases) {
        const Reading r = readAll(c.bytes);
        EXPECT_TRUE(r.notText) << c.name;
        // Nothing past the chunk that gave it away is handed out.
        EXPECT_LE(r.lines.join(QString()).size(), TextLineReader::kChunk * 2) << c.name;
    }
    // Form feeds, tabs and a stray DOS end-of-file mark are still text.
    EXPECT_FALSE(readAll("cat\tfeline\f\ndog\n\x1A").notText);
}

TEST(TextLineReader, LinesAcrossChunksComeWhole) {
    // A CRLF split by a chunk boundary ends one line, and a line longer than the bound is cut
    // there while the lines after it are read as usual.
    QByteArray bytes(TextLineReader::kChunk - 1, 'x');
    bytes += "\r\nnext\n";
    bytes += QByteArray(TextLineReader::kMaxLine + 5000, 'y');
    bytes += "\r\nlast";
    const Reading r = readAll(bytes);
    ASSERT_EQ(r.lines.size(), 4);
    EXPECT_EQ(r.lines[0].size(), TextLineReader::kChunk - 1);
    EXPECT_EQ(r.lines[1], "next");
    EXPECT_EQ(r.lines[2].size(), TextLineReader::kMaxLine);
    EXPECT_EQ(r.lines[3], "last");
}

TEST(TextLineReader, Windows1252CoversTheWholeHighHalf) {
    // Every byte stands for one character, so no byte of an old list is ever lost.
    QByteArray all;
    for (int b = 0x20; b <= 0xFF; ++b)
        all += static_cast<char>(b);
    const QString text = fromWindows1252(all);
    ASSERT_EQ(text.size(), all.size());
    EXPECT_EQ(text.at(0x80 - 0x20), QChar(0x20AC));
    EXPECT_EQ(text.at(0x92 - 0x20), QChar(0x2019));
    EXPECT_EQ(text.at(0xE9 - 0x20), QChar(0x00E9));
    bool was1252 = false;
    EXPECT_EQ(decodeText(all, &was1252), text);
    EXPECT_TRUE(was1252);
}

// The character rules judge plain ASCII on their own and leave the rest to the character
// tables; for every character of the first plane they must give what the tables alone give,
// on a character by itself and inside a word.
TEST(TextRules, EveryFirstPlaneCharacterIsJudgedAsTheCharacterTablesJudgeIt) {
    int differing = 0;
    for (int u = 0; u <= 0xFFFF; ++u) {
        const QChar c(static_cast<char16_t>(u));
        const bool control = c.category() == QChar::Other_Control;
        const bool format = c.category() == QChar::Other_Format;
        const bool otherBlank = c != u' ' && c.category() == QChar::Separator_Space;
        const bool lineEnd = c == u'\n' || c == u'\r' || u == 0x2028 || u == 0x2029;
        const QString keptByControls = c == u'\t' || !control ? QString(c) : c.isSpace() ? QStringLiteral(" ") : QString();
        const QString alone(c);
        const QString inWord = QStringLiteral("AB") + c + QStringLiteral("CD");
        const bool same = isInvisibleMark(c) == format && hasControl(alone) == control &&
                          hasControl(inWord) == control &&
                          hasBlankOrControl(inWord) == (c.isSpace() || control || lineEnd || c.isSurrogate()) &&
                          withoutControls(alone) == keptByControls &&
                          withoutControls(inWord) == QStringLiteral("AB") + keptByControls + QStringLiteral("CD") &&
                          withoutInvisibleMarks(alone) == (format ? QString() : alone) &&
                          withoutInvisibleMarks(inWord) == (format ? QStringLiteral("ABCD") : inWord) &&
                          ordinaryBlanks(alone) == (otherBlank ? QStringLiteral(" ") : alone) &&
                          ordinaryBlanks(inWord) == (otherBlank ? QStringLiteral("AB CD") : inWord);
        if (!same) {
            ADD_FAILURE() << "character U+" << QString::number(u, 16).toStdString();
            if (++differing > 10)
                return;
        }
    }
}

TEST(TextRules, ACutKeepsEveryCharacterAReaderSeesWhole) {
    const QString grin = QString::fromUtf8("\U0001F600");
    const QString flag = QString::fromUtf8("\U0001F1EB\U0001F1F7");         // two code points
    const QString family = QString::fromUtf8("\U0001F469\u200D\U0001F467"); // joined emoji
    const QString accented = QStringLiteral("e\u0301");                       // e and its accent
    const struct {
        QString text;
        qsizetype at, cut;
    } cases[] = {
        {"abc", 2, 2},
        {"abc", 0, 0},
        {"abc", 3, 3},
        {"a" + grin + "b", 2, 1},
        {"a" + grin + "b", 3, 3},
        {"a" + flag + "b", 2, 1},
        {"a" + flag + "b", 3, 1},
        {"a" + flag + "b", 4, 1},
        {"a" + flag + "b", 5, 5},
        {"a" + family + "b", 4, 1},
        {"a" + family + "b", 6, 6},
        {"x" + accented + "y", 2, 1},
        {"x" + accented + "y", 3, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wholeCharacterCut(c.text, c.at), c.cut) << c.text.toStdString() << " at " << c.at;
}

} // namespace
} // namespace qv
