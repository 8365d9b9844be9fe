/*
 * Builds two-frame playable pages in their Options and Template variants and checks the script
 * data, the full pages, the escaping and the refusals. A puzzle goes through cluenum, then
 * webClueTexts, then twoFrameDataBlock or twoFramePage; the export calls wrap this with the file
 * dialog and the alerts. The Options variant takes its texts from the puzzle, while the Template
 * variant gives the same bytes whatever titles, author, colours or answer length are set.
 */
#include "webexport/twoframe/TwoFramePage.h"
#include "webexport/WebExport.h"
#include "webexport/WebExportFixture.h"

#include <QFileInfo>

using namespace qv;
using namespace qv::test;

namespace {

// Three columns, two rows: CAT across in the top row, clue "Pet".
void makeCatRow(Globals& g) {
    startPuzzle(g, 3, 2);
    setTitles(g, QStringLiteral("Cat"), QStringLiteral("Solve it."));
    g.totalwords = 1;
    place(g, 1, QStringLiteral("CAT"), 2, 1, 1, QStringLiteral("Pet"));
}

class TwoFramePageTest : public WebExportFixture {};

TEST_F(TwoFramePageTest, DataBlockOfTheCatExample) {
    makeCatRow(g);
    // The numbers in the C rows come from this call, so it must run before the data block is
    // built.
    g.cluenum();
    struct Case {
        TwoFrameVariant variant;
        bool answerLength;
        const char* clueLine;
    };
    // Options adds the answer length, "(3)" for CAT, when the switch is on, and ends the clue line
    // with a semicolon. Template ignores the switch and writes no semicolon, so its two rows
    // expect the same line.
    const Case cases[] = {{TwoFrameVariant::Options, true, "A[1] = 'Pet (3)';"},
                          {TwoFrameVariant::Options, false, "A[1] = 'Pet';"},
                          {TwoFrameVariant::Template, true, "A[1] = 'Pet'"},
                          {TwoFrameVariant::Template, false, "A[1] = 'Pet'"}};
    for (const Case& c : cases) {
        g.answerlength = c.answerLength;
        // The grid is written row by row, two rows of three cells. L holds the letters with '' for
        // an empty cell, C the clue numbers with '0' where no word starts, and G has the same
        // shape with its cells empty. D gets no entries because the puzzle has no down word. The
        // list is compared whole, so the order of the lines and the two without a semicolon count
        // too.
        EXPECT_EQ(twoFrameDataBlock(g, webClueTexts(g), c.variant),
                  (QStringList{"L = new Array();", "L[0] = new Array('C','A','T');", "L[1] = new Array('','','');",
                               "C = new Array();", "C[0] = new Array('1','0','0');", "C[1] = new Array('0','0','0');",
                               "G = new Array();", "G[0] = new Array('','','');", "G[1] = new Array('','','');", "AcrossStep = 1;",
                               "A = new Array();", QString::fromLatin1(c.clueLine), "D = new Array();",
                               "CharList = new Array()", "EscapeList = new Array()"}))
            << c.clueLine;
    }
}

TEST_F(TwoFramePageTest, PagesMatchGolden) {
    struct Case {
        const char* golden;
        int htmltype;
    };
    for (const Case& c : {Case{"twoframe.html", kPlayableWebPage}, Case{"twoframe-template.html", kPlayableWebPageTemplate}}) {
        // The puzzle is set up again in both passes, so the second page does not depend on what
        // the first export left in the globals.
        makePlainWebPuzzle(g);
        g.author = QStringLiteral("Ann Author");
        web.printhtmlsol = false;
        // The golden name doubles as the name of the output file, which keeps the two pages apart
        // in the same folder.
        dialogs.choose(path(QString::fromLatin1(c.golden)));
        startWebExport(globals(), web, files, c.htmltype);
        ASSERT_TRUE(alerts.shown.empty());
        expectGolden(read(QString::fromLatin1(c.golden)), QString::fromLatin1(c.golden));
        ASSERT_EQ(dialogs.saved.size(), 1u);
        EXPECT_EQ(dialogs.saved[0].prompt, QStringLiteral("Choose a location to save your Web Page"));
        EXPECT_EQ(dialogs.saved[0].suggestedName, QStringLiteral("PlayableWebPage.html"));
        EXPECT_EQ(dialogs.saved[0].title, QStringLiteral("Export As Playable Web Page"));
        EXPECT_EQ(files.currentdir, QFileInfo(dir.path()).absoluteFilePath());
        // Emptied so that the size check in the next pass counts that pass alone.
        dialogs.saved.clear();
    }
}

TEST_F(TwoFramePageTest, TemplateIsTheSameWhateverTheOptionsHold) {
    makePlainWebPuzzle(g);
    g.cluenum();
    // Taken before the options change, as the reference for the second build.
    const QByteArray first = twoFramePage(g, web, webClueTexts(g), TwoFrameVariant::Template).bytes();
    g.Puzzletitle = QStringLiteral("Other");
    g.savepuzzletitle = QStringLiteral("Saved");
    g.instructions = QStringLiteral("Other instructions");
    g.author = QStringLiteral("Someone");
    web.HTMLTitleHexColor = QStringLiteral("123456");
    web.HTMLBkgndHexColor = QStringLiteral("654321");
    g.answerlength = false;
    EXPECT_EQ(twoFramePage(g, web, webClueTexts(g), TwoFrameVariant::Template).bytes(), first);
    // Two empty pages would also be equal, so these checks make sure the reference holds the
    // template's fixed texts.
    EXPECT_TRUE(first.contains("My Title"));
    EXPECT_TRUE(first.contains("&copy;Page template by Quorvane. Loading..."));
}

TEST_F(TwoFramePageTest, HostileTextsAreEscapedForWhereTheyLand) {
    makeHostileWebPuzzle(g);
    // The leading quote and bracket would close the content attribute of the meta tag if they were
    // written as they stand.
    g.author = QStringLiteral("\"><script>x</script>");
    g.savepuzzletitle = hostileText();
    g.cluenum();
    for (TwoFrameVariant v : {TwoFrameVariant::Options, TwoFrameVariant::Template}) {
        const QByteArray page = twoFramePage(g, web, webClueTexts(g), v).bytes();
        // The one closing tag is the page's own. A second would mean that a puzzle text had ended
        // the script block early.
        EXPECT_EQ(page.count("</script>"), 1);
        EXPECT_FALSE(page.toLower().contains("<img"));
        EXPECT_TRUE(page.contains("<meta charset=\"utf-8\">"));
    }
    const QByteArray page = twoFramePage(g, web, webClueTexts(g), TwoFrameVariant::Options).bytes();
    // The same kind of text lands in two places: the author inside a double-quoted attribute,
    // where the quote becomes &quot;, and the title inside a single-quoted script string, where
    // the apostrophes become &#39; and so cannot end the string.
    EXPECT_TRUE(page.contains("content= \"Created by &quot;&gt;&lt;script&gt;x&lt;/script&gt;\""));
    EXPECT_TRUE(page.contains("var ExerciseTitle = '&lt;/script&gt;&lt;img src=x onerror=top.postMessage(&#39;PWNED&#39;,&#39;*&#39;)&gt;"));
}

TEST_F(TwoFramePageTest, OtherKindsAndCancelWriteNothing) {
    makePlainWebPuzzle(g);
    files.currentdir = QStringLiteral("/before");
    // Both exports turn this puzzle kind away before they ask for a file, hence no recorded
    // dialog.
    g.worksheet = PuzzleKind::NoPeekyCrossword;
    EXPECT_EQ(ExportHTMLP2(globals(), web, files), WebPageOutcome::NotWritten);
    EXPECT_EQ(ExportHTMLP5(globals(), web, files), WebPageOutcome::NotWritten);
    EXPECT_TRUE(dialogs.saved.empty());
    // The kind is accepted now, but no path is queued, so the result is again NotWritten, this
    // time through a cancelled dialog.
    g.worksheet = PuzzleKind::StandardCrossword;
    EXPECT_EQ(ExportHTMLP2(globals(), web, files), WebPageOutcome::NotWritten);
    EXPECT_EQ(files.currentdir, QStringLiteral("/before"));
    // A path in a folder that does not exist gives Failed with one alert, unlike the quiet
    // NotWritten above.
    dialogs.choose(path(QStringLiteral("missing/p.html")));
    EXPECT_EQ(ExportHTMLP5(globals(), web, files), WebPageOutcome::Failed);
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].message, QStringLiteral("File Saving Error"));
    EXPECT_EQ(files.currentdir, QStringLiteral("/before"));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

} // namespace
