/*
 * Checks the interactive crossword page both as text and as an export run. Some tests call the
 * builders interactiveDataArrays, interactiveGrid and interactivePage on a puzzle held in g and
 * compare the lines they return; these call g.cluenum() first. The others run ExportHTMLP4 or
 * startWebExport, then look at the dialogs and alerts that were recorded and at the files left in
 * the fixture's folder. Answers to dialogs and alerts have to be queued before the export starts,
 * in the order the export will ask: the page's location first, then that of the picture or the
 * solution.
 */
#include "webexport/interactive/InteractivePage.h"
#include "webexport/WebExport.h"
#include "webexport/WebExportFixture.h"

#include <QFileInfo>
#include <QImage>

using namespace qv;
using namespace qv::test;

namespace {

// Three columns, two rows: C A T across, T O down.
void makeCatGrid(Globals& g) {
    // The size is columns, then rows. In the place calls 2 means across and 1 means down, followed
    // by the starting column and row, both counted from one. TO therefore starts at column 3, row
    // 1, on the T of CAT, so the two words share that square.
    startPuzzle(g, 3, 2);
    setTitles(g, QStringLiteral("Cat"), QStringLiteral("Solve it."));
    g.totalwords = 2;
    place(g, 1, QStringLiteral("CAT"), 2, 1, 1, QStringLiteral("A pet"));
    place(g, 2, QStringLiteral("TO"), 1, 3, 1, QStringLiteral("Towards"));
}

class InteractivePageTest : public WebExportFixture {
protected:
    QStringList pageLines(const QString& name) const {
        return QString::fromUtf8(read(name)).split(u'\n');
    }
};

TEST_F(InteractivePageTest, SmallCrosswordMatchesGolden) {
    makePlainWebPuzzle(g);
    dialogs.choose(path(QStringLiteral("page.html")));
    EXPECT_EQ(ExportHTMLP4(globals(), web, files), WebPageOutcome::Written);
    // A fatal check, because an alert means the export took another path and the comparison with
    // the golden page would only add noise.
    ASSERT_TRUE(alerts.shown.empty());
    expectGolden(read(QStringLiteral("page.html")), QStringLiteral("interactive.html"));
    ASSERT_EQ(dialogs.saved.size(), 1u);
    EXPECT_EQ(dialogs.saved[0].prompt, QStringLiteral("Choose a location to save your Web Page"));
    EXPECT_EQ(dialogs.saved[0].suggestedName, QStringLiteral("WebPage.html"));
    EXPECT_EQ(dialogs.saved[0].title, QStringLiteral("Export As Web Page"));
    // A written page makes its folder the current one. The tests below for cancelled and failed
    // exports check the opposite.
    EXPECT_EQ(files.currentdir, QFileInfo(dir.path()).absoluteFilePath());
    EXPECT_TRUE(web.showhtmlclues);
}

// Pins the exact text, attribute order included, so a harmless reordering in the builders also
// fails here.
TEST_F(InteractivePageTest, DataArraysAndGridOfTheCatExample) {
    makeCatGrid(g);
    g.cluenum();
    // The arrays are indexed by row, then column, from zero. The shared T is L[0][2], and its clue
    // number 2 is CL[0][2]; the O below it is L[1][2] with number 0, since no word starts there.
    // Squares without a letter are empty strings in L. G has the same shape but starts out empty.
    EXPECT_EQ(interactiveDataArrays(g),
              (QStringList{"L = new Array();", "L[0] = new Array('C','A','T');", "L[1] = new Array('','','O');",
                           "CL = new Array();", "CL[0] = new Array('1','0','2');", "CL[1] = new Array('0','0','0');",
                           "G = new Array();", "G[0] = new Array('','','');", "G[1] = new Array('','','');", "AcrossStep = 1;"}));
    // The grid stands in its own scroll box, a grid in the ARIA sense. Each letter square holds
    // a text box named after its words and place, the first taking the Tab stop; a numbered
    // square's box shows its clue when clicked, as its number does.
    const QStringList grid = interactiveGrid(g);
    ASSERT_EQ(grid.size(), 9);
    EXPECT_EQ(grid[0], QStringLiteral("<DIV CLASS=\"GridBox\" ROLE=\"region\" TABINDEX=\"0\" ARIA-LABEL=\"Crossword grid\">"));
    EXPECT_EQ(grid[1], QStringLiteral("<table class=\"CrosswordGrid\" role=\"grid\" aria-label=\"Crossword grid\" onkeydown=\"GridKey(event)\">"));
    // Ids and ShowClue count rows and columns from zero, while the spoken label counts from one:
    // Sq_0_2 is "row 1 column 3". That square belongs to both words, so data-a is 1, data-d is 2,
    // and its description names both clues. A square outside any down word, such as Sq_0_0, has
    // data-d 0 and names one clue.
    EXPECT_EQ(grid[3],
              QStringLiteral("<tr id=\"Row_0\"><td class=\"NumLetterCell\" role=\"gridcell\"><a href=\"javascript:void(0);\" "
                             "class=\"GridNum\" tabindex=\"-1\" aria-hidden=\"true\" onclick=\"ShowClue(1,0,0)\">1</a><span "
                             "class=\"NumLetterCellText\" id=\"L_0_0\" onclick=\"ShowClue(1,0,0)\">&nbsp;&nbsp;&nbsp;</span>"
                             "<input type=\"text\" class=\"SquareBox\" id=\"Sq_0_0\" data-box=\"0_0\" data-a=\"1\" data-d=\"0\" "
                             "tabindex=\"0\" aria-label=\"1 Across, letter 1 of 3, row 1 column 1\" "
                             "data-name=\"1 Across, letter 1 of 3, row 1 column 1\" aria-describedby=\"Clue_A_1\" "
                             "autocomplete=\"off\" autocapitalize=\"characters\" autocorrect=\"off\" spellcheck=\"false\" onfocus=\"SquareFocus(0,0)\" oninput=\"SquareInput(event,this)\" onclick=\"ShowClue(1,0,0)\"></td>"
                             "<td class=\"LetterOnlyCell\" role=\"gridcell\"><span id=\"L_0_1\">&nbsp;</span><input type=\"text\" "
                             "class=\"SquareBox\" id=\"Sq_0_1\" data-box=\"0_1\" data-a=\"1\" data-d=\"0\" tabindex=\"-1\" "
                             "aria-label=\"1 Across, letter 2 of 3, row 1 column 2\" data-name=\"1 Across, letter 2 of 3, row 1 column 2\" "
                             "aria-describedby=\"Clue_A_1\" autocomplete=\"off\" autocapitalize=\"characters\" autocorrect=\"off\" spellcheck=\"false\" onfocus=\"SquareFocus(0,1)\" oninput=\"SquareInput(event,this)\"></td>"
                             "<td class=\"NumLetterCell\" role=\"gridcell\"><a href=\"javascript:void(0);\" class=\"GridNum\" "
                             "tabindex=\"-1\" aria-hidden=\"true\" onclick=\"ShowClue(2,0,2)\">2</a><span class=\"NumLetterCellText\" "
                             "id=\"L_0_2\" onclick=\"ShowClue(2,0,2)\">&nbsp;&nbsp;&nbsp;</span><input type=\"text\" class=\"SquareBox\" "
                             "id=\"Sq_0_2\" data-box=\"0_2\" data-a=\"1\" data-d=\"2\" tabindex=\"-1\" "
                             "aria-label=\"1 Across, letter 3 of 3, 2 Down, letter 1 of 2, row 1 column 3\" "
                             "data-name=\"1 Across, letter 3 of 3, 2 Down, letter 1 of 2, row 1 column 3\" "
                             "aria-describedby=\"Clue_A_1 Clue_D_2\" autocomplete=\"off\" autocapitalize=\"characters\" autocorrect=\"off\" spellcheck=\"false\" onfocus=\"SquareFocus(0,2)\" "
                             "oninput=\"SquareInput(event,this)\" onclick=\"ShowClue(2,0,2)\"></td></tr>"));
    // Blocks take no focus and have no name.
    EXPECT_EQ(grid[4], QStringLiteral("<tr id=\"Row_1\"><td class=\"BlankCell\" role=\"gridcell\">&nbsp;</td><td class=\"BlankCell\" "
                                      "role=\"gridcell\">&nbsp;</td><td class=\"LetterOnlyCell\" role=\"gridcell\"><span "
                                      "id=\"L_1_2\">&nbsp;</span><input type=\"text\" class=\"SquareBox\" id=\"Sq_1_2\" "
                                      "data-box=\"1_2\" data-a=\"0\" data-d=\"2\" tabindex=\"-1\" aria-label=\"2 Down, letter 2 of 2, "
                                      "row 2 column 3\" data-name=\"2 Down, letter 2 of 2, row 2 column 3\" aria-describedby=\"Clue_D_2\" "
                                      "autocomplete=\"off\" autocapitalize=\"characters\" autocorrect=\"off\" spellcheck=\"false\" onfocus=\"SquareFocus(1,2)\" oninput=\"SquareInput(event,this)\"></td></tr>"));
    // The scroll box closes before the button, so the button does not scroll away with a wide
    // grid.
    EXPECT_EQ(grid[7], QStringLiteral("</div>"));
    EXPECT_TRUE(grid[8].startsWith(QStringLiteral("<button id=\"CheckButton2\" class=\"FuncButton\"")));
}

// The two titles are given different values to show which goes where: savepuzzletitle lands in the
// head, Puzzletitle in the visible heading. The head is checked by line position, so a line added
// near the top shifts these indexes.
TEST_F(InteractivePageTest, HeadDeclaresUtf8AndPrefersTheCrosswordsTitle) {
    makeCatGrid(g);
    g.savepuzzletitle = QStringLiteral("Crossword Puzzle");
    g.Puzzletitle = QStringLiteral("Web Crossword");
    g.cluenum();
    const QStringList lines = interactivePage(g, webClueTexts(g), QString()).lines();
    EXPECT_EQ(lines[0], QStringLiteral("<?xml version=\"1.0\"?>"));
    EXPECT_EQ(lines[7], QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"/>"));
    EXPECT_EQ(lines[9], QStringLiteral("Crossword Puzzle"));
    EXPECT_TRUE(lines.contains(QStringLiteral("<h1 class=\"ExerciseTitle\">Web Crossword</h1>")));
    EXPECT_EQ(lines.back(), QStringLiteral("</html>"));
}

// Text from the puzzle passes into three contexts, each with its own escaping: a script string, a
// CSS url and HTML content.
TEST_F(InteractivePageTest, HostileTextsLandAsTextAndStrings) {
    makeHostileWebPuzzle(g);
    // Two characters, a single quote and a backslash. In the script string each gains a backslash,
    // giving four characters between the quotes; unescaped, the quote would end the string early.
    g.letter(1, 1) = QStringLiteral("'\\");
    g.cluenum();
    const QByteArray page = interactivePage(g, webClueTexts(g), QStringLiteral("a b'\").jpg")).bytes();
    EXPECT_FALSE(page.toLower().contains("<img"));
    // The one closing tag is the page's own. A second, coming from a puzzle text, would end the
    // script block early even inside a quoted string.
    EXPECT_EQ(page.count("</script>"), 1);
    EXPECT_TRUE(page.contains("L[0] = new Array('\\'\\\\',"));
    // The url has no quotes around it, so a space, quote or closing bracket in the file name must
    // be percent-encoded, or the url would break off there.
    EXPECT_TRUE(page.contains("background-image: url(a%20b%27%22%29.jpg);"));
    EXPECT_TRUE(page.contains("class=\"Clue\">&lt;/script&gt;&lt;img src=x onerror="));
}

TEST_F(InteractivePageTest, OtherKindsAndCancelWriteNothing) {
    makePlainWebPuzzle(g);
    files.currentdir = QStringLiteral("/before");
    // A puzzle of another kind is turned away before the save dialog opens, hence no recorded
    // dialog.
    g.worksheet = PuzzleKind::NoPeekyCrossword;
    EXPECT_EQ(ExportHTMLP4(globals(), web, files), WebPageOutcome::NotWritten);
    EXPECT_TRUE(dialogs.saved.empty());
    g.worksheet = PuzzleKind::StandardCrossword;
    // No answer is queued here, so the dialog counts as cancelled. It opens in the current folder
    // and leaves that setting as it was.
    EXPECT_EQ(ExportHTMLP4(globals(), web, files), WebPageOutcome::NotWritten);
    EXPECT_EQ(dialogs.saved.size(), 1u);
    EXPECT_EQ(dialogs.saved[0].start, QStringLiteral("/before"));
    EXPECT_EQ(files.currentdir, QStringLiteral("/before"));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

TEST_F(InteractivePageTest, PictureIsSavedBesideThePageWhenAskedFor) {
    struct Case {
        const char* name;
        AlertButton answer;
        const char* pictureFile;   // chosen in the second dialog; empty = cancelled
        // Whether the page should refer to the picture, which it does only when the picture was
        // saved.
        bool lineWritten;
    };
    const Case cases[] = {
        {"declined", AlertButton::Alternate, "", false},
        {"dialog cancelled", AlertButton::Action, "", false},
        {"saved", AlertButton::Action, "My (best) 'pic'.jpg", true},
    };
    for (const Case& c : cases) {
        makePicturePuzzle(g);
        alerts.shown.clear();
        dialogs.saved.clear();
        // An answer that one case leaves unused would otherwise be taken by the first dialog of
        // the next case.
        dialogs.script.clear();
        alerts.answer(c.answer);
        const QString page = path(QStringLiteral("p-%1.html").arg(QString::fromLatin1(c.name).replace(u' ', u'-')));
        dialogs.choose(page);
        const QString picture = QString::fromUtf8(c.pictureFile);
        // Cancelling is a null string, so an empty name must not go through path().
        dialogs.choose(picture.isEmpty() ? QString() : path(picture));
        // Declining the picture or cancelling its dialog does not stop the page from being
        // written.
        EXPECT_EQ(ExportHTMLP4(globals(), web, files), WebPageOutcome::Written) << c.name;
        ASSERT_EQ(alerts.shown.size(), 1u) << c.name;
        EXPECT_EQ(alerts.shown[0].message, QStringLiteral("Web Page Save Request"));
        const QByteArray written = fileBytes(page);
        EXPECT_EQ(written.contains("background-image: url("), c.lineWritten) << c.name;
        if (c.answer == AlertButton::Action) {
            ASSERT_EQ(dialogs.saved.size(), 2u) << c.name;
            EXPECT_EQ(dialogs.saved[1].suggestedName, QStringLiteral("Clipart.jpg"));
            EXPECT_EQ(dialogs.saved[1].start, dir.path());
        }
        if (c.lineWritten) {
            // The reference is the bare file name, percent-encoded, which works because picture
            // and page share a folder. On disk the name stays unencoded, and loading it as an
            // image shows that real picture data was written.
            EXPECT_TRUE(written.contains("background-image: url(My%20%28best%29%20%27pic%27.jpg);"));
            EXPECT_FALSE(QImage(path(picture)).isNull());
        }
    }
}

TEST_F(InteractivePageTest, FailedPageShowsTheAlertAndNoSolutionFollows) {
    makePlainWebPuzzle(g);
    files.currentdir = QStringLiteral("/before");
    web.htmltype = kInteractiveWebPage;
    // The folder "missing" does not exist, so the page cannot be created there.
    dialogs.choose(path(QStringLiteral("missing/page.html")));
    // Queued so that a solution export, if it wrongly followed, would have a place to write to and
    // be caught by the checks on the dialog count and the empty folder.
    dialogs.choose(path(QStringLiteral("sol.html")));
    startWebExport(globals(), web, files, kInteractiveWebPage);
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].message, QStringLiteral("File Saving Error"));
    EXPECT_EQ(dialogs.saved.size(), 1u);
    EXPECT_EQ(files.currentdir, QStringLiteral("/before"));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

// Cancelling the page does not cancel the solution, unlike the failed save above; only the switch
// decides whether the solution is asked for.
TEST_F(InteractivePageTest, SolutionFollowsAWrittenOrCancelledPage) {
    struct Case {
        const char* name;
        bool pageChosen;
        bool solutionSwitch;
        int dialogs;
    };
    const Case cases[] = {{"written", true, true, 2}, {"cancelled", false, true, 2}, {"switch off", true, false, 1}};
    for (const Case& c : cases) {
        makePlainWebPuzzle(g);
        web.printhtmlsol = c.solutionSwitch;
        dialogs.saved.clear();
        // Empties the folder between cases, since a page left by the first would make the
        // cancelled one look written. The removal takes the folder itself too, so it is made
        // again.
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
        dialogs.choose(c.pageChosen ? path(QStringLiteral("page.html")) : QString());
        dialogs.choose(path(QStringLiteral("sol.html")));
        startWebExport(globals(), web, files, kInteractiveWebPage);
        // With the switch off the solution's answer is never used, and must not carry over.
        dialogs.script.clear();
        EXPECT_EQ(static_cast<int>(dialogs.saved.size()), c.dialogs) << c.name;
        EXPECT_EQ(QFileInfo::exists(path(QStringLiteral("page.html"))), c.pageChosen) << c.name;
        EXPECT_EQ(QFileInfo::exists(path(QStringLiteral("sol.html"))), c.solutionSwitch) << c.name;
    }
    // The alerts are not cleared between cases, so this covers all three: cancelling the page is
    // silent.
    EXPECT_TRUE(alerts.shown.empty());
}

} // namespace
