/*
 * Exports the solution page of a crossword and checks both the bytes written and the state left
 * behind. Some tests drive the full export, with the scripted dialog supplying the file path, and
 * others build the page in memory with webSolutionPage. The full export numbers the grid itself,
 * while the tests that build the page directly call cluenum first. After a written page the
 * workspace folder moves to the folder of the file; after a cancel or a failure it stays as it
 * was.
 */
#include "webexport/interactive/SolutionPage.h"
#include "webexport/WebExportFixture.h"

#include <QFileInfo>

using namespace qv;
using namespace qv::test;

namespace {

class SolutionPageTest : public WebExportFixture {};

TEST_F(SolutionPageTest, SmallCrosswordMatchesGolden) {
    makePlainWebPuzzle(g);
    g.savepuzzletitle = QString();
    g.Puzzletitle = QStringLiteral("Web Crossword");
    web.HTMLTextHexColor = QStringLiteral("112233");
    dialogs.choose(path(QStringLiteral("sol.html")));
    EXPECT_EQ(ExportHTMLP2Solution(globals(), web, files), WebPageOutcome::Written);
    ASSERT_TRUE(alerts.shown.empty());
    expectGolden(read(QStringLiteral("sol.html")), QStringLiteral("interactive-solution.html"));
    ASSERT_EQ(dialogs.saved.size(), 1u);
    EXPECT_EQ(dialogs.saved[0].prompt, QStringLiteral("Choose a location to save your Web Page SOLUTION."));
    EXPECT_EQ(dialogs.saved[0].suggestedName, QStringLiteral("PlayableWebSol.html"));
    EXPECT_EQ(dialogs.saved[0].title, QStringLiteral("List Web Page"));
    EXPECT_EQ(files.currentdir, QFileInfo(dir.path()).absoluteFilePath());
}

TEST_F(SolutionPageTest, HeadingPrefersTheCrosswordsOwnTitle) {
    struct Case {
        const char* saved;
        const char* options;
        const char* line;
    };
    // The saved title wins, then the title from the options. With both empty the space before the
    // title and the one before "Solution" meet, which is why the third line has two spaces.
    const Case cases[] = {
        {"Crossword Puzzle", "Web Crossword", "<FONT SIZE=5><B><H1 CLASS=\"PageTitle\"> Crossword Puzzle Solution</H1></B>"},
        {"", "Web Crossword", "<FONT SIZE=5><B><H1 CLASS=\"PageTitle\"> Web Crossword Solution</H1></B>"},
        {"", "", "<FONT SIZE=5><B><H1 CLASS=\"PageTitle\">  Solution</H1></B>"},
    };
    makePlainWebPuzzle(g);
    for (const Case& c : cases) {
        g.savepuzzletitle = QString::fromUtf8(c.saved);
        g.Puzzletitle = QString::fromUtf8(c.options);
        g.cluenum();
        EXPECT_TRUE(webSolutionPage(g, web).bytes().contains(c.line)) << c.line;
    }
}

TEST_F(SolutionPageTest, NumbersTheCurrentGridWhateverTheTablesHeld) {
    makePlainWebPuzzle(g);
    // Tables left by an earlier numbering: one across entry pointing at the wrong word.
    g.ac = 1;
    // The wrong number 9 is a marker: the page numbers its words 1 to 3, so a 9 in the output can
    // come only from these old tables.
    g.aq(1) = 9;
    g.acl(1) = 2;
    g.dc = 0;
    dialogs.choose(path(QStringLiteral("sol.html")));
    ASSERT_EQ(ExportHTMLP2Solution(globals(), web, files), WebPageOutcome::Written);
    const QByteArray page = read(QStringLiteral("sol.html"));
    EXPECT_TRUE(page.contains(">1.  &nbsp;</TD><TD><FONT COLOR=#000000> CAT</TD>"));
    EXPECT_TRUE(page.contains(">2.  &nbsp;</TD><TD><FONT COLOR=#000000> ANT</TD>"));
    EXPECT_TRUE(page.contains(">3.  &nbsp;</TD><TD><FONT COLOR=#000000> TOP</TD>"));
    EXPECT_FALSE(page.contains(">9. "));
}

TEST_F(SolutionPageTest, CancelWritesNothingAndKeepsTheFolder) {
    makePlainWebPuzzle(g);
    files.currentdir = QStringLiteral("/before");
    // No path was queued, so the dialog is answered as cancelled, but it is still recorded along
    // with the folder it started in.
    EXPECT_EQ(ExportHTMLP2Solution(globals(), web, files), WebPageOutcome::NotWritten);
    ASSERT_EQ(dialogs.saved.size(), 1u);
    EXPECT_EQ(dialogs.saved[0].start, QStringLiteral("/before"));
    EXPECT_EQ(files.currentdir, QStringLiteral("/before"));
    EXPECT_TRUE(alerts.shown.empty());
}

TEST_F(SolutionPageTest, UnwritablePageIsReportedAndKeepsTheFolder) {
    makePlainWebPuzzle(g);
    files.currentdir = QStringLiteral("/before");
    // The subfolder "missing" does not exist, so the file cannot be opened for writing.
    dialogs.choose(path(QStringLiteral("missing/sol.html")));
    EXPECT_EQ(ExportHTMLP2Solution(globals(), web, files), WebPageOutcome::Failed);
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].message, QStringLiteral("File Saving Error"));
    EXPECT_EQ(files.currentdir, QStringLiteral("/before"));
    // An empty listing shows that neither a partial file nor the subfolder was created.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

TEST_F(SolutionPageTest, HostileTitleAndAnswersStayText) {
    makeHostileWebPuzzle(g);
    // The answer itself carries markup, so it must come out as &lt;b&gt;&amp; in the word list.
    g.list(1) = QStringLiteral("<b>&");
    g.cluenum();
    const QByteArray page = webSolutionPage(g, web).bytes();
    EXPECT_FALSE(page.toLower().contains("<img"));
    EXPECT_FALSE(page.toLower().contains("</script"));
    EXPECT_TRUE(page.contains("> &lt;b&gt;&amp;</TD>"));
    EXPECT_TRUE(page.contains("<meta charset=\"UTF-8\">"));
}

} // namespace
