#include "platform/RtfText.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(RtfText, ConvertsDocumentsToOneLinePerParagraph) {
    struct Case {
        const char* rtf;
        const char* text;
    } cases[] = {
        {"{\\rtf1\\ansi{\\fonttbl\\f0\\fswiss Helvetica;}\\f0\\pard cat\\par dog\\par}", "cat\ndog\n"},
        // A backslash before a line end is a paragraph end, as some editors write it.
        {"{\\rtf1\\ansi\\deff0 cat\\\nelephant\\\n}", "cat\nelephant\n"},
        {"{\\rtf1 a\\line b\\tab c}", "a\nb\tc"},
        {"{\\rtf1 caf\\'e9 \\u8364? na\\u239\\'efve}", "caf\xc3\xa9 \xe2\x82\xac na\xc3\xafve"},
        {"{\\rtf1 \\{x\\} \\\\ y}", "{x} \\ y"},
        // Ignorable destinations, pictures and field instructions are skipped; a field's
        // shown result stays.
        {"{\\rtf1 {\\*\\generator Writer;}a{\\pict\\pngblip 89504e47}b{\\field{\\*\\fldinst HYPERLINK \"x\"}"
         "{\\fldrslt link}}c}",
         "ablinkc"},
        {"{\\rtf1{\\colortbl;\\red0\\green0\\blue0;}{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}}word}", "word"},
        {"{\\rtf1\\uc2 \\u8220 xy\\u8221 zz done}", "\xe2\x80\x9c\xe2\x80\x9d done"},
        {"{\\rtf1 a\\bin3 {}\\b}", "ab"},
        // Raw UTF-8 text in the source is read as UTF-8.
        {"{\\rtf1 \xc3\xa9t\xc3\xa9}", "\xc3\xa9t\xc3\xa9"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RtfText::toPlainText(QByteArray(c.rtf)), QString::fromUtf8(c.text)) << c.rtf;
}

TEST(RtfText, PlainTextPassesThrough) {
    EXPECT_EQ(RtfText::toPlainText(QByteArray("cat\ndog")), QStringLiteral("cat\ndog"));
    EXPECT_FALSE(RtfText::looksLikeRtf("cat"));
    EXPECT_TRUE(RtfText::looksLikeRtf("  {\\rtf1}"));
}

TEST(RtfText, DeepNestingIsCutOff) {
    QByteArray deep = "{\\rtf1 a";
    for (int i = 0; i < 10000; ++i)
        deep += '{';
    deep += "hidden";
    const QString text = RtfText::toPlainText(deep);
    EXPECT_EQ(text, QStringLiteral("a"));
}

} // namespace
} // namespace qv
