/*
 * Checks the four encoders that put user text into a page: htmlText, htmlAttribute, jsString and
 * fileNameInAddress. A table pairs inputs with the exact output expected in each context, and one
 * parameterised test runs every row. A separate test feeds jsString all its troublesome characters
 * at once and checks the rules the result must keep, not its exact text.
 */
#include "webexport/WebText.h"

#include <gtest/gtest.h>

using namespace qv;

namespace {

// One row of the table. The encoder is held as a function pointer, so a single test body serves
// all four; context is only a label for the failure message.
struct Case {
    const char* context;
    QString (*encode)(const QString&);
    QString input;
    QString expected;
};

// Closes a script element and then opens a tag with an event handler, so one input tries both ways
// out of its context. The text, attribute and script rows share it.
const QString kScriptImage = QStringLiteral("</script><img src=x onerror=alert(1)>");

class WebTextTest : public ::testing::TestWithParam<Case> {};

TEST_P(WebTextTest, EncodesForItsContext) {
    const Case& c = GetParam();
    EXPECT_EQ(c.encode(c.input), c.expected) << c.context << ": " << c.input.toStdString();
}

// The same input needs different output by context. &amp; becomes &amp;amp; in text and
// attributes, where the browser decodes entities, but stays as it is in a script, where it does
// not. In a script < becomes \x3C, so no closing tag or comment opener can form. For a\'b the
// backslash is doubled and the quote gets its own, giving a\\\'b. Addresses are percent-encoded
// byte by byte from UTF-8: É is the two bytes C3 89, so it becomes %C3%89, and a percent sign
// itself becomes %25.
INSTANTIATE_TEST_SUITE_P(
    HostileTexts, WebTextTest,
    ::testing::Values(
        Case{"text", htmlText, kScriptImage, QStringLiteral("&lt;/script&gt;&lt;img src=x onerror=alert(1)&gt;")},
        Case{"text", htmlText, QStringLiteral("</SCRIPT>"), QStringLiteral("&lt;/SCRIPT&gt;")},
        Case{"text", htmlText, QStringLiteral("<!--"), QStringLiteral("&lt;!--")},
        Case{"text", htmlText, QStringLiteral("\"it's\""), QStringLiteral("&quot;it&#39;s&quot;")},
        Case{"text", htmlText, QStringLiteral("a\\b"), QStringLiteral("a\\b")},
        Case{"text", htmlText, QStringLiteral("a\u2028b"), QStringLiteral("a\u2028b")},
        Case{"text", htmlText, QStringLiteral("&amp;"), QStringLiteral("&amp;amp;")},
        Case{"text", htmlText, QStringLiteral("Éłé"), QStringLiteral("Éłé")},
        Case{"attribute", htmlAttribute, kScriptImage,
             QStringLiteral("&lt;/script&gt;&lt;img src=x onerror=alert(1)&gt;")},
        Case{"attribute", htmlAttribute, QStringLiteral("x\" onload=\"y"), QStringLiteral("x&quot; onload=&quot;y")},
        Case{"attribute", htmlAttribute, QStringLiteral("x' onload='y"), QStringLiteral("x&#39; onload=&#39;y")},
        Case{"attribute", htmlAttribute, QStringLiteral("&amp;"), QStringLiteral("&amp;amp;")},
        Case{"script", jsString, kScriptImage, QStringLiteral("\\x3C/script>\\x3Cimg src=x onerror=alert(1)>")},
        Case{"script", jsString, QStringLiteral("</SCRIPT>"), QStringLiteral("\\x3C/SCRIPT>")},
        Case{"script", jsString, QStringLiteral("<!--"), QStringLiteral("\\x3C!--")},
        Case{"script", jsString, QStringLiteral("'); alert(1); ('"), QStringLiteral("\\'); alert(1); (\\'")},
        Case{"script", jsString, QStringLiteral("\"x\""), QStringLiteral("\\\"x\\\"")},
        Case{"script", jsString, QStringLiteral("a\\'b"), QStringLiteral("a\\\\\\'b")},
        Case{"script", jsString, QStringLiteral("a\r\nb"), QStringLiteral("a\\r\\nb")},
        Case{"script", jsString, QStringLiteral("a\u2028b\u2029c"), QStringLiteral("a\\u2028b\\u2029c")},
        Case{"script", jsString, QStringLiteral("&amp;"), QStringLiteral("&amp;")},
        Case{"address", fileNameInAddress, QStringLiteral("my puzzle"), QStringLiteral("my%20puzzle")},
        Case{"address", fileNameInAddress, QStringLiteral("a'b\"c<d>&e"), QStringLiteral("a%27b%22c%3Cd%3E%26e")},
        Case{"address", fileNameInAddress, QStringLiteral("x\\y%z"), QStringLiteral("x%5Cy%25z")},
        Case{"address", fileNameInAddress, QStringLiteral("Été-1_a.b~"), QStringLiteral("%C3%89t%C3%A9-1_a.b~")},
        Case{"address", fileNameInAddress, QStringLiteral("a\u2028b"), QStringLiteral("a%E2%80%A8b")}));

// Whatever goes in, the script encoding never leaves a character that could end the
// literal, the line or the script element.
TEST(WebText, ScriptLiteralHoldsNoBreakingCharacter) {
    const QString all = QStringLiteral("</script><!--'\"\\\r\n\u2028\u2029</SCRIPT>");
    const QString out = jsString(all);
    // Quotes and backslashes are not in this list because they may stay in the output as long as
    // they are escaped; the next loop checks the quotes.
    for (QChar c : {QChar(u'<'), QChar(u'\r'), QChar(u'\n'), QChar(0x2028), QChar(0x2029)})
        EXPECT_FALSE(out.contains(c)) << int(c.unicode());
    // Every quote stands behind a backslash that is not itself escaped.
    for (qsizetype i = 0; i < out.size(); ++i) {
        if (out[i] == u'\'' || out[i] == u'"') {
            qsizetype slashes = 0;
            // Walks back over the unbroken run of backslashes before the quote and stops at the
            // start of the text.
            for (qsizetype j = i - 1; j >= 0 && out[j] == u'\\'; --j)
                ++slashes;
            // Backslashes pair up from the left, so only an odd run leaves one to escape the
            // quote. Three before it are an escaped backslash and an escaped quote; with two, the
            // quote would end the literal.
            EXPECT_EQ(slashes % 2, 1) << "at " << i;
        }
    }
}

} // namespace
