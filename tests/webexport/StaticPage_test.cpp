/*
 * Runs the static page export against a scratch folder with scripted dialogs, then checks the
 * written files, the alerts and the shared puzzle state. An export test first sets up g and web,
 * then queues the dialog answers and calls ExportHTML through exportTo, and only then looks at the
 * results. The golden tests compare whole pages byte for byte, while the others check one
 * behaviour each, such as file names, refusals, failed writes or escaped text. Two tests use no
 * dialogs and call staticSolutionName and staticPuzzlePage directly.
 */
#include "webexport/StaticPage.h"

#include "webexport/WebExportFixture.h"

#include <QFileInfo>

using namespace qv;
using namespace qv::test;

namespace {

class StaticPageTest : public WebExportFixture {
protected:
    // Runs the export choosing `page`, then `solution` (empty: cancel).
    void exportTo(const QString& page, const QString& solution = QString()) {
        // Answers are queued in the order the export asks: page first, solution second. An answer
        // the export never asks for does no harm, so tests that stop early can still pass both.
        dialogs.choose(page);
        dialogs.choose(solution);
        ExportHTML(globals(), web, files);
    }
};

// One golden run. The name is the stem of two golden files, so static-plain-standard is compared
// with static-plain-standard.html and static-plain-standardSol.html; shaped picks the puzzle
// maker, and the other two fields are copied into g.
struct GoldenCase {
    const char* name;
    bool shaped;
    int wordlisttype;
    bool answerlength;
};

class StaticGoldenTest : public StaticPageTest, public ::testing::WithParamInterface<GoldenCase> {};

TEST_P(StaticGoldenTest, PagesMatchTheirGoldenFiles) {
    const GoldenCase& c = GetParam();
    if (c.shaped)
        makeShapePuzzle(g);
    else
        makePlainWebPuzzle(g);
    // Set after the puzzle is made, so that nothing the maker writes into g can override the case.
    g.wordlisttype = c.wordlisttype;
    g.answerlength = c.answerlength;
    exportTo(path(QStringLiteral("Puzzle.html")), path(QStringLiteral("PuzzleSol.html")));
    EXPECT_TRUE(alerts.shown.empty());
    expectGolden(read(QStringLiteral("Puzzle.html")), QString::fromLatin1(c.name) + QStringLiteral(".html"));
    expectGolden(read(QStringLiteral("PuzzleSol.html")), QString::fromLatin1(c.name) + QStringLiteral("Sol.html"));
}

INSTANTIATE_TEST_SUITE_P(Grids, StaticGoldenTest,
                         ::testing::Values(GoldenCase{"static-plain-standard", false, 1, true},
                                           GoldenCase{"static-plain-mystery", false, 3, true},
                                           GoldenCase{"static-shape-anagram", true, 2, false},
                                           GoldenCase{"static-shape-standard", true, 1, false}),
                         [](const auto& info) {
                             // Test names in GoogleTest may hold only letters, digits and
                             // underscores, so the hyphens go: static-plain-mystery becomes
                             // staticplainmystery. The names must still differ once the hyphens
                             // are gone.
                             QString n = QString::fromLatin1(info.param.name);
                             return n.remove(u'-').toStdString();
                         });

// HOT DOG is two words of three letters: the length after its clue does not count the blank.
TEST_F(StaticPageTest, AnAnswerOfSeveralWordsGivesTheLengthOfEachWord) {
    makePlainWebPuzzle(g);
    // The plain puzzle has three words; the count is raised for a fourth, and the word list is
    // built again after place so that it is made from all four.
    g.totalwords = 4;
    place(g, 4, QStringLiteral("HOT DOG"), 2, 1, 6, QStringLiteral("A sausage in a bun"));
    wordListFromPlaced(g);
    exportTo(path(QStringLiteral("p.html")), path(QStringLiteral("s.html")));
    const QString page = QString::fromUtf8(read(QStringLiteral("p.html")));
    EXPECT_TRUE(page.contains(QStringLiteral("A sausage in a bun (3,3)"))) << page.toStdString();
    // Seven would be the count with the blank in it, 3 + 1 + 3.
    EXPECT_FALSE(page.contains(QStringLiteral("A sausage in a bun (7)")));
}

// The title mixes letters that Latin-1 has with Ł and ź, which it lacks, so a page written in a
// one-byte Latin-1 encoding could not pass. Both pages are read as raw bytes, because decoding
// them first could hide a byte order mark or a wrong encoding.
TEST_F(StaticPageTest, PageIsUtf8WithLineFeedsAndNoByteOrderMark) {
    makePlainWebPuzzle(g);
    g.Puzzletitle = QStringLiteral("Été à Łódź");
    exportTo(path(QStringLiteral("p.html")), path(QStringLiteral("s.html")));
    for (const QString& name : {QStringLiteral("p.html"), QStringLiteral("s.html")}) {
        const QByteArray bytes = read(name);
        ASSERT_FALSE(bytes.isEmpty());
        EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
        EXPECT_FALSE(bytes.contains('\r'));
        EXPECT_TRUE(bytes.endsWith("</HTML>\n"));
        EXPECT_TRUE(bytes.contains(QStringLiteral("Été à Łódź").toUtf8()));
        // Either spelling of the charset declaration is accepted, quoted or bare.
        EXPECT_TRUE(bytes.contains("charset=UTF-8") || bytes.contains("charset=\"UTF-8\""));
    }
}

TEST_F(StaticPageTest, DialogsAskAsThePageKindSays) {
    makePlainWebPuzzle(g);
    // A folder that differs from the scratch one, so the check on currentdir below shows that the
    // export changed it.
    files.currentdir = QStringLiteral("/elsewhere");
    exportTo(path(QStringLiteral("my.puzzle.html")), path(QStringLiteral("sol/../answers.html")));
    ASSERT_EQ(dialogs.saved.size(), 2u);
    const FileDialogRequest& first = dialogs.saved[0];
    EXPECT_EQ(first.title, QStringLiteral("Export As HTML"));
    EXPECT_EQ(first.prompt, QStringLiteral("Choose a location to save your file"));
    EXPECT_EQ(first.suggestedName, QStringLiteral("WebPage.html"));
    EXPECT_EQ(first.start, documentsFolder());
    EXPECT_EQ(first.filter.name, QStringLiteral("HTML"));
    // The extra parentheses keep the commas inside the braces from being read as further macro
    // arguments.
    EXPECT_EQ(first.filter.extensions, (QStringList{QStringLiteral(".htm"), QStringLiteral(".html")}));
    const FileDialogRequest& second = dialogs.saved[1];
    EXPECT_EQ(second.title, QStringLiteral("Web Page Location"));
    EXPECT_EQ(second.prompt, QStringLiteral("Choose a location to save your Web Page SOLUTION."));
    // The chosen my.puzzle.html is cut at its first dot, which leaves my, and Sol.html is added.
    EXPECT_EQ(second.suggestedName, QStringLiteral("mySol.html"));
    // The second dialog opens in the folder just chosen for the page, not in the documents folder
    // where the first one opened.
    EXPECT_EQ(second.start, QFileInfo(dir.path()).absoluteFilePath());
    EXPECT_EQ(files.currentdir, QFileInfo(dir.path()).absoluteFilePath());
    EXPECT_EQ(g.solution, 1);
    // The page title names the file, never the puzzle.
    EXPECT_TRUE(read(QStringLiteral("my.puzzle.html")).contains("<TITLE>my.puzzle.html - Quorvane V6.0</TITLE>\n"));
}

// The edge cases are a name that starts with a dot, which leaves nothing before Sol.html, and a
// name with no dot, which is kept whole.
TEST_F(StaticPageTest, SolutionNameIsTheNameBeforeItsFirstDot) {
    const std::pair<const char*, const char*> cases[] = {
        {"WebPage.html", "WebPageSol.html"}, {"my.puzzle.html", "mySol.html"}, {".html", "Sol.html"},
        {"Puzzle", "PuzzleSol.html"},
    };
    for (const auto& [page, solution] : cases)
        EXPECT_EQ(staticSolutionName(QString::fromLatin1(page)), QString::fromLatin1(solution)) << page;
}

// A solution answer is queued all the same; one saved dialog and no s.html show that it was never
// used.
TEST_F(StaticPageTest, SolutionSwitchOffWritesThePageOnly) {
    makePlainWebPuzzle(g);
    web.printhtmlsol = false;
    exportTo(path(QStringLiteral("p.html")), path(QStringLiteral("s.html")));
    EXPECT_EQ(dialogs.saved.size(), 1u);
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("p.html"))));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("s.html"))));
    EXPECT_EQ(g.solution, 0);
}

// The refusal has to come before the first dialog, so the user is not asked for a place that will
// not be used.
TEST_F(StaticPageTest, OtherPuzzleKindsAreRefusedWithoutADialog) {
    makePlainWebPuzzle(g);
    g.worksheet = PuzzleKind::FindAWord;
    exportTo(path(QStringLiteral("p.html")));
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].message, QStringLiteral("Error Alert"));
    EXPECT_EQ(alerts.shown[0].explanation,
              QStringLiteral("Web Page Exports are only available for Standard Crossword Puzzles.\n"));
    EXPECT_TRUE(dialogs.saved.empty());
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("p.html"))));
}

TEST_F(StaticPageTest, EmptyTitleBecomesTheProductTitle) {
    makePlainWebPuzzle(g);
    g.Puzzletitle.clear();
    // Cleared so that no instructions stand between the title band and the grid; the last check
    // needs the two to be adjacent.
    g.instructions.clear();
    // The solution dialog is cancelled here, and the page must be there all the same.
    exportTo(path(QStringLiteral("p.html")));
    const QByteArray page = read(QStringLiteral("p.html"));
    EXPECT_TRUE(page.contains("<FONT SIZE=5><B><H1 CLASS=\"PageTitle\">Quorvane Puzzle</H1></B></FONT>"));
    // The default title is also stored in the shared state, not just printed on the page.
    EXPECT_EQ(g.Puzzletitle, QStringLiteral("Quorvane Puzzle"));
    // Without instructions the grid follows the title band directly.
    EXPECT_TRUE(page.contains("</TR>\n</TABLE>\n<P>\n<DIV CLASS=\"GridBox\" ROLE=\"region\" TABINDEX=\"0\" "
                              "ARIA-LABEL=\"Crossword grid\">\n<TABLE BORDERCOLOR=#555555"));
}

TEST_F(StaticPageTest, HostileTextsArriveAsText) {
    makeHostileWebPuzzle(g);
    exportTo(path(QStringLiteral("<u>'x\".html")), path(QStringLiteral("s.html")));
    for (const QString& name : {QStringLiteral("<u>'x\".html"), QStringLiteral("s.html")}) {
        // Lowered so that one pattern finds a tag in either case, since the hostile text holds
        // both </script> and </SCRIPT>.
        const QByteArray page = read(name).toLower();
        ASSERT_FALSE(page.isEmpty());
        EXPECT_FALSE(page.contains("<img")) << name.toStdString();
        EXPECT_FALSE(page.contains("</script")) << name.toStdString();
        EXPECT_FALSE(page.contains("<!--")) << name.toStdString();
        EXPECT_FALSE(page.contains("<u>")) << name.toStdString();
    }
    // The file name is user text too and lands in the title, so it must be escaped like the
    // puzzle's own texts. This reads the page again because the loop's copy is in lower case.
    EXPECT_TRUE(read(QStringLiteral("<u>'x\".html")).contains("<TITLE>&lt;u&gt;&#39;x&quot;.html - Quorvane V6.0</TITLE>"));
}

TEST_F(StaticPageTest, UnwritablePageIsReportedAndEndsTheExport) {
    makePlainWebPuzzle(g);
    files.currentdir = QStringLiteral("/before");
    // The folder named missing is never made, so opening the page for writing fails.
    exportTo(path(QStringLiteral("missing/p.html")), path(QStringLiteral("s.html")));
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].message, QStringLiteral("File Saving Error"));
    EXPECT_EQ(dialogs.saved.size(), 1u);
    EXPECT_EQ(files.currentdir, QStringLiteral("/before"));
    // The failed write must leave nothing behind, neither a partial page nor a newly made folder.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

TEST_F(StaticPageTest, UnwritableSolutionKeepsThePageAndItsFolder) {
    makePlainWebPuzzle(g);
    // A folder already holding the solution's name makes that write fail, while the page before it
    // succeeds.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("taken.html")));
    exportTo(path(QStringLiteral("p.html")), path(QStringLiteral("taken.html")));
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].message, QStringLiteral("File Saving Error"));
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("p.html"))));
    // The folder was taken over from the page that was saved, and the later failure does not undo
    // that.
    EXPECT_EQ(files.currentdir, QFileInfo(dir.path()).absoluteFilePath());
}

TEST_F(StaticPageTest, AnExistingPageIsReplacedWhole) {
    makePlainWebPuzzle(g);
    {
        QFile f(path(QStringLiteral("p.html")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // A long filler: a writer that did not cut the old file off could leave a tail of x behind
        // a shorter page.
        f.write(QByteArray(100000, 'x'));
    }
    web.printhtmlsol = false;
    exportTo(path(QStringLiteral("p.html")));
    const QByteArray page = read(QStringLiteral("p.html"));
    EXPECT_TRUE(page.startsWith("<HTML LANG=\"en\">\n"));
    EXPECT_FALSE(page.contains("xxxx"));
}

TEST_F(StaticPageTest, FullGridHasFiveHundredCellsInTwentyRows) {
    g.xzone = 25;
    g.yzone = 20;
    g.worksheet = PuzzleKind::StandardCrossword;
    // Each row is one Across word of 25 equal letters, from A in row 1 to T in row 20, so every
    // square of the grid is filled.
    for (int y = 1; y <= 20; ++y)
        place(g, y, QString(25, QChar(u'A' + y - 1)), 2, 1, y, QStringLiteral("Row"));
    g.totalwords = 20;
    const WordTable<QString> texts;
    // The page is built without ExportHTML here, so the test calls cluenum itself first.
    g.cluenum();
    const QStringList lines = staticPuzzlePage(g, web, QStringLiteral("p.html"), texts).lines();
    EXPECT_EQ(lines.count(QStringLiteral("<TR ALIGN=TOP>")), 1);
    int cells = 0;
    // Each comparison adds 0 or 1. A cell's line may start in either of two ways, and the prefixes
    // must match the page's text exactly, double blank included; 25 columns by 20 rows give 500.
    for (const QString& l : lines)
        cells += l.startsWith(QStringLiteral("<TD VALIGN=TOP ALIGN=LEFT")) || l.startsWith(QStringLiteral("<TD BGCOLOR=#FFFFFF  WIDTH"));
    EXPECT_EQ(cells, 500);
}

} // namespace
