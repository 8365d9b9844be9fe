// The names HTML gives characters (&rsquo; and the like), looked up as the ipuz reader does:
// the table built from the list in the source tree must hold every reference of the list, each
// with its text, and nothing else.

#include "documents/HtmlEntities.h"

#include "BuildPaths.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace qv;

namespace {

// The references of the list the table is built from, each as its name and its text.
std::vector<std::pair<QString, QString>> listedReferences() {
    QFile file(QStringLiteral(QV_SOURCE_DIR "/src/documents/HtmlEntities.txt"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    std::vector<std::pair<QString, QString>> out;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> fields = line.split('\t');
        EXPECT_EQ(fields.size(), 2) << line.toStdString();
        if (fields.size() != 2)
            continue;
        QString text;
        for (const QByteArray& code : fields[1].split(' ')) {
            bool ok = false;
            const char32_t value = code.mid(2).toUInt(&ok, 16);
            EXPECT_TRUE(code.startsWith("U+") && ok) << line.toStdString();
            text += QString::fromUcs4(&value, 1);
        }
        out.emplace_back(QString::fromLatin1(fields[0]), text);
    }
    return out;
}

} // namespace

// Rows from both ends of the table and rows whose text is awkward to write down: a quote or a
// backslash, a semicolon or a bracket, a line break or a tab, a character past the first
// 65,536, and two characters for one name.
TEST(HtmlEntities, KnownNamesGiveTheirText) {
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"AElig", u"\u00C6"},
        {u"zwnj", u"\u200C"},
        {u"rsquo", u"\u2019"},
        {u"amp", u"&"},
        {u"AMP", u"&"},
        {u"quot", u"\""},
        {u"bsol", u"\\"},
        {u"semi", u";"},
        {u"lbrack", u"["},
        {u"rsqb", u"]"},
        {u"NewLine", u"\n"},
        {u"Tab", u"\t"},
        {u"nbsp", u"\u00A0"},
        {u"Afr", u"\U0001D504"},
        {u"zopf", u"\U0001D56B"},
        {u"NotEqualTilde", u"\u2242\u0338"},
        {u"bne", u"=\u20E5"},
        {u"CounterClockwiseContourIntegral", u"\u2233"},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(QString::fromUtf16(name).toStdString());
        const std::optional<QString> found = htmlNamedEntity(QString::fromUtf16(name));
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(*found, QString::fromUtf16(text));
    }
}

// Case matters, the name is the whole of it (no "&", no ";", nothing more or less), and a name
// outside ASCII or past either end of the sorted table is nobody's.
TEST(HtmlEntities, OtherNamesGiveNothing) {
    const QString cases[] = {
        QString(),
        QStringLiteral("Amp"),
        QStringLiteral("aMP"),
        QStringLiteral("amp;"),
        QStringLiteral("&amp"),
        QStringLiteral("ampx"),
        QStringLiteral("am"),
        QStringLiteral(" amp"),
        QStringView(u"amp\0x", 5).toString(),
        QString::fromUtf16(u"\u00E9"),
        QString::fromUtf16(u"\u2019"),
        QStringLiteral("A"),
        QStringLiteral("zwnjz"),
        QStringLiteral("~"),
        QStringLiteral("CounterClockwiseContourIntegralX"),
        QStringLiteral("notaname"),
    };
    for (const QString& name : cases) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(htmlNamedEntity(name).has_value());
    }
}

// Every reference of the list is in the table with its text. The list is the one browsers
// decode: all 2,125 of its names that end in a semicolon, the longest of 31 letters (the ipuz
// reader looks no further than that for the semicolon).
TEST(HtmlEntities, TheTableHoldsEveryReferenceOfItsList) {
    const auto references = listedReferences();
    EXPECT_EQ(references.size(), 2125u);
    const QRegularExpression asciiName(QStringLiteral("^[A-Za-z][A-Za-z0-9]*$"));
    qsizetype longest = 0;
    QString longestName;
    for (const auto& [name, text] : references) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(asciiName.match(name).hasMatch());
        const std::optional<QString> found = htmlNamedEntity(name);
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(*found, text);
        if (name.size() > longest) {
            longest = name.size();
            longestName = name;
        }
    }
    EXPECT_EQ(longest, 31);
    EXPECT_EQ(longestName, QStringLiteral("CounterClockwiseContourIntegral"));
}
