/*
 * Runs the export of a playable puzzle, a set of linked web pages with an optional solution page,
 * into a test folder and checks what lands there. The fixture supplies scripted dialogs, recorded
 * alerts and the puzzle state, so a test first builds a puzzle, then queues the dialog answers and
 * exports, and last inspects files, alerts and shared state. Parameterised suites cover golden
 * pages, file naming and write failures. The later tests call the page builders directly where the
 * folder does not matter, and the last one checks the character tables used by the page script.
 */
#include "webexport/PlayableSet.h"

#include "webexport/PlayableScript.h"
#include "webexport/WebExportFixture.h"

#include <QColor>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>

using namespace qv;
using namespace qv::test;

namespace {

class PlayableSetTest : public WebExportFixture {
protected:
    // Both answers are queued before the export starts, because it asks for them while it runs. An
    // empty answer acts as Cancel. An export that stops early leaves the second answer unused in
    // the queue, which matters to a test that exports again.
    void exportTo(const QString& chosen, const QString& solution = QString()) {
        dialogs.choose(chosen);
        dialogs.choose(solution);
        ExportHTMLPlayable(globals(), web, files);
    }
    // Lists plain files only, sorted by name, so a folder created to block a page is not counted.
    QStringList pageFiles() const { return QDir(dir.path()).entryList(QDir::Files, QDir::Name); }
};

// The name serves twice: as the prefix of the four golden files and, without its dashes, as the
// name of the test case.
struct GoldenCase {
    const char* name;
    bool shaped;
    int wordlisttype;
    bool answerlength;
};

class PlayableGoldenTest : public PlayableSetTest, public ::testing::WithParamInterface<GoldenCase> {};

TEST_P(PlayableGoldenTest, PagesMatchTheirGoldenFiles) {
    const GoldenCase& c = GetParam();
    if (c.shaped)
        makeShapePuzzle(g);
    else
        makePlainWebPuzzle(g);
    // These are set after the puzzle is built, so the values of the case hold whatever the builder
    // put there.
    g.wordlisttype = c.wordlisttype;
    g.answerlength = c.answerlength;
    exportTo(path(QStringLiteral("Puzzle.htm")), path(QStringLiteral("PuzzleSol.htm")));
    EXPECT_TRUE(alerts.shown.empty());
    const QString n = QString::fromLatin1(c.name);
    expectGolden(read(QStringLiteral("Puzzlemain.htm")), n + QStringLiteral("-main.htm"));
    expectGolden(read(QStringLiteral("Puzzlew.htm")), n + QStringLiteral("-w.htm"));
    expectGolden(read(QStringLiteral("Puzzlec.htm")), n + QStringLiteral("-c.htm"));
    expectGolden(read(QStringLiteral("PuzzleSol.htm")), n + QStringLiteral("-Sol.htm"));
}

INSTANTIATE_TEST_SUITE_P(Grids, PlayableGoldenTest,
                         ::testing::Values(GoldenCase{"set-plain-standard", false, 1, true},
                                           GoldenCase{"set-plain-mystery", false, 3, true},
                                           GoldenCase{"set-shape-anagram", true, 2, false}),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in a
                             // parameter name, so "set-plain-standard" becomes "setplainstandard".
                             QString n = QString::fromLatin1(info.param.name);
                             return n.remove(u'-').toStdString();
                         });

// The base is the chosen name up to its first dot: "my.puzzle.html" gives "my", and ".htm" gives
// an empty base, whose pages are simply "c.htm", "main.htm" and "w.htm". The frame source is the
// same base percent-encoded for use in an address, so "my puzzle" becomes "my%20puzzle" while the
// file on disk keeps its space.
struct NameCase {
    const char* chosen;
    const char* base;
    const char* frameSource;  // the feedback frame's address
};

class PlayableNamesTest : public PlayableSetTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(PlayableNamesTest, PagesAreNamedAfterTheChosenFile) {
    const NameCase& c = GetParam();
    makePlainWebPuzzle(g);
    const QString chosen = QString::fromUtf8(c.chosen);
    const QString base = QString::fromUtf8(c.base);
    // The solution dialog is cancelled here, yet it is still recorded, so its suggested name can
    // be checked below without a solution page among the files.
    exportTo(path(chosen));
    EXPECT_EQ(playableBaseName(chosen), base);
    QStringList expected{base + QStringLiteral("c.htm"), base + QStringLiteral("main.htm"), base + QStringLiteral("w.htm"),
                         QStringLiteral("image.gif")};
    // The place of "image.gif" depends on the base: it follows "Puzzlew.htm", since capitals sort
    // first, but precedes "myc.htm". Sorting the expected list matches the order of the folder
    // listing.
    expected.sort();
    EXPECT_EQ(pageFiles(), expected);
    ASSERT_EQ(dialogs.saved.size(), 2u);
    EXPECT_EQ(dialogs.saved[1].suggestedName, base + QStringLiteral("Sol.htm"));
    EXPECT_EQ(dialogs.saved[1].start, path(chosen));
    const QByteArray frameset = read(base + QStringLiteral("main.htm"));
    EXPECT_TRUE(frameset.contains(QByteArray("<FRAME NAME=\"FeedbackFrame\" TITLE=\"Messages\" SRC=\"") + c.frameSource + "w.htm\">\n"))
        << frameset.toStdString();
    // The address sits in a script string inside a double-quoted attribute. The browser turns
    // &#39; back into an apostrophe before the script runs, so an apostrophe in the file name has
    // to arrive as %27 or it would end the string.
    EXPECT_TRUE(read(base + QStringLiteral("c.htm"))
                    .contains(QByteArray("onClick=\"parent.FeedbackFrame.location=&#39;") + c.frameSource + "w.htm&#39;\">"));
}

INSTANTIATE_TEST_SUITE_P(Names, PlayableNamesTest,
                         ::testing::Values(NameCase{"Puzzle.htm", "Puzzle", "Puzzle"},
                                           NameCase{"Puzzle", "Puzzle", "Puzzle"},
                                           NameCase{"my.puzzle.html", "my", "my"},
                                           NameCase{".htm", "", ""},
                                           NameCase{"my puzzle.htm", "my puzzle", "my%20puzzle"},
                                           NameCase{"a'b\"c<d>&é.htm", "a'b\"c<d>&é", "a%27b%22c%3Cd%3E%26%C3%A9"}));

TEST_F(PlayableSetTest, DialogsAndSharedStateAfterACompleteExport) {
    makePlainWebPuzzle(g);
    files.currentdir = QStringLiteral("/before");
    exportTo(path(QStringLiteral("Puzzle.htm")), path(QStringLiteral("Answers.htm")));
    ASSERT_EQ(dialogs.saved.size(), 2u);
    const FileDialogRequest& first = dialogs.saved[0];
    EXPECT_EQ(first.title, QStringLiteral("Export Playable Web Page"));
    EXPECT_EQ(first.prompt, QStringLiteral("Choose a location to save your Playable Web Page"));
    EXPECT_EQ(first.start, documentsFolder());
    EXPECT_TRUE(first.suggestedName.isEmpty());
    EXPECT_EQ(first.filter.name, QStringLiteral("Web pages"));
    const FileDialogRequest& second = dialogs.saved[1];
    EXPECT_EQ(second.title, QStringLiteral("Export As HTML"));
    EXPECT_EQ(second.prompt, QStringLiteral("Choose a location to save your Web Page SOLUTION."));
    // Despite its name, currentdir receives the full path of the chosen file, not its folder.
    EXPECT_EQ(files.currentdir, path(QStringLiteral("Puzzle.htm")));
    EXPECT_EQ(g.solution, 1);
    // The chosen name only supplies the base for the pages and is not itself written, whereas the
    // solution is saved under exactly the name chosen for it.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("Puzzle.htm"))));
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("Answers.htm"))));
}

TEST_F(PlayableSetTest, CancelledDialogs) {
    makePlainWebPuzzle(g);
    files.currentdir = QStringLiteral("/before");
    exportTo(QString());
    // The first export ended at its first dialog, so its second, empty answer is still queued.
    // Left there, the next export would take it as its first answer and be cancelled too.
    dialogs.script.clear();
    EXPECT_TRUE(pageFiles().isEmpty());
    EXPECT_EQ(files.currentdir, QStringLiteral("/before"));

    exportTo(path(QStringLiteral("P.htm")), QString());
    // The three pages and their background picture.
    EXPECT_EQ(pageFiles(), QStringList({"Pc.htm", "Pmain.htm", "Pw.htm", "image.gif"}));
    // Cancelling the solution leaves this at 0, where a complete export sets it to 1. The pages
    // were already saved by then, so currentdir still moves to the chosen file.
    EXPECT_EQ(g.solution, 0);
    EXPECT_EQ(files.currentdir, path(QStringLiteral("P.htm")));
}

TEST_F(PlayableSetTest, OtherPuzzleKindsAreRefusedWithoutADialog) {
    makePlainWebPuzzle(g);
    // The kind is changed after the puzzle is built, so the refusal comes from the kind alone and
    // not from an empty puzzle.
    g.worksheet = PuzzleKind::ClueFindAWord;
    exportTo(path(QStringLiteral("P.htm")));
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].message, QStringLiteral("Error Alert"));
    EXPECT_TRUE(dialogs.saved.empty());
    EXPECT_TRUE(pageFiles().isEmpty());
}

// The counts fix the order of writing: main, then w, then c. Blocking "Pw.htm" leaves only
// "Pmain.htm". Blocking "Pc.htm" leaves two pages and no picture, so the picture must not be
// written before the pages have succeeded.
struct FailureCase {
    const char* blocked;  // made a folder, so the page of that name cannot be written
    int pagesLeft;
};

class PlayableFailureTest : public PlayableSetTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(PlayableFailureTest, UnwritablePageEndsTheExport) {
    makePlainWebPuzzle(g);
    files.currentdir = QStringLiteral("/before");
    // A folder cannot be opened as a file for writing, whatever rights the test runs with, which
    // makes this failure more dependable than a read-only file.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QString::fromLatin1(GetParam().blocked)));
    exportTo(path(QStringLiteral("P.htm")), path(QStringLiteral("PSol.htm")));
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].message, QStringLiteral("File Saving Error"));
    // The export ends at the failed page: the solution is not asked for and currentdir keeps its
    // old value. Pages written before the failure stay in the folder.
    EXPECT_EQ(dialogs.saved.size(), 1u);
    EXPECT_EQ(files.currentdir, QStringLiteral("/before"));
    EXPECT_EQ(pageFiles().size(), GetParam().pagesLeft);
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("PSol.htm"))));
}

INSTANTIATE_TEST_SUITE_P(Pages, PlayableFailureTest,
                         ::testing::Values(FailureCase{"Pmain.htm", 0}, FailureCase{"Pw.htm", 1},
                                           FailureCase{"Pc.htm", 2}));

TEST_F(PlayableSetTest, UnwritableSolutionIsReported) {
    makePlainWebPuzzle(g);
    // The folder "nowhere" does not exist, so only the solution fails to save. The three pages and
    // the picture, written earlier, remain.
    exportTo(path(QStringLiteral("P.htm")), path(QStringLiteral("nowhere/PSol.htm")));
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].message, QStringLiteral("File Saving Error"));
    EXPECT_EQ(pageFiles().size(), 4);
}

// The pages' background picture is written beside them, a plain picture any browser shows;
// a picture of that name already in the folder is the user's and stays as it was.
TEST_F(PlayableSetTest, TheBackgroundPictureGoesBesideThePagesOnce) {
    makePlainWebPuzzle(g);
    exportTo(path(QStringLiteral("P.htm")));
    const QImage picture(path(QStringLiteral("image.gif")));
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(1, 1));
    EXPECT_EQ(QColor(picture.pixel(0, 0)), QColor(Qt::white));
    EXPECT_EQ(read(QStringLiteral("image.gif")), playableBackgroundPicture());
    for (const char* page : {"Pw.htm", "Pc.htm"})
        EXPECT_TRUE(read(QString::fromLatin1(page)).contains("BACKGROUND=\"image.gif\"")) << page;

    // These bytes are not a picture at all, so any rewriting by the second export would show. That
    // export uses another base name in the same folder, and finding the picture already there must
    // not raise an alert.
    QFile own(path(QStringLiteral("image.gif")));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly | QIODevice::Truncate));
    own.write("the user's own picture");
    own.close();
    exportTo(path(QStringLiteral("Q.htm")));
    EXPECT_TRUE(alerts.shown.empty());
    EXPECT_EQ(read(QStringLiteral("image.gif")), QByteArray("the user's own picture"));
}

// The words run down the columns, as many rows deep as four divides the count, and a remainder
// goes on a row of its own. Nine words give two full rows, 1 3 5 7 and 2 4 6 8, then 9 alone.
// Three words fill no full row, so they stand side by side in the remainder row.
TEST_F(PlayableSetTest, SolutionWordListRunsDownFourColumns) {
    const std::pair<int, std::vector<std::vector<int>>> cases[] = {
        {8, {{1, 3, 5, 7}, {2, 4, 6, 8}}},
        {12, {{1, 4, 7, 10}, {2, 5, 8, 11}, {3, 6, 9, 12}}},
        {9, {{1, 3, 5, 7}, {2, 4, 6, 8}, {9}}},
        {3, {{1, 2, 3}}},
    };
    for (const auto& [count, rows] : cases) {
        // Each count starts from fresh state, so words listed for a longer case cannot leak into a
        // shorter one.
        resetGlobals();
        Globals& s = globals();
        s.xzone = 2;
        s.yzone = 1;
        s.totalwords = count;
        for (int i = 1; i <= count; ++i)
            s.list(i) = QStringLiteral("W%1").arg(i);
        const QStringList lines = playableSolutionPage(s).lines();
        const qsizetype start = lines.indexOf(QStringLiteral("<TABLE BORDER=0 CELLSPACING=0 CELLPADDING=2>"));
        ASSERT_GE(start, 0);
        // The last element is the row being filled. Each closing row tag opens another, so an
        // empty row is left over at the end of the table and is dropped before comparing.
        std::vector<std::vector<int>> seen(1);
        for (qsizetype i = start + 1; lines[i] != QStringLiteral("</TABLE>"); ++i) {
            static const QRegularExpression cell(QStringLiteral("<FONT SIZE=3>W(\\d+)</FONT>"));
            const auto m = cell.match(lines[i]);
            if (m.hasMatch())
                seen.back().push_back(m.captured(1).toInt());
            else if (lines[i] == QStringLiteral("</TR>"))
                seen.emplace_back();
        }
        seen.pop_back();
        EXPECT_EQ(seen, rows) << count << " words";
    }
}

TEST_F(PlayableSetTest, GridPageNamesBoxesInGridOrderBesideTheirNumbers) {
    makePlainWebPuzzle(g);
    // The clues are numbered before the grid page is built, because its labels and links carry
    // those numbers: 1 for CAT, 2 for ANT and 3 for TOP.
    g.cluenum();
    WordTable<QString> texts;
    const QStringList lines = playableGridPage(g, web, QStringLiteral("P"), texts).lines();
    QStringList letters;
    for (const QString& l : lines) {
        if (l.startsWith(QStringLiteral("WinLetters[")))
            letters << l;
    }
    // CAT across row 1 from column 1, ANT down column 2, TOP across row 3 from column 2.
    EXPECT_EQ(letters, (QStringList{QStringLiteral("WinLetters[0]='C';"), QStringLiteral("WinLetters[1]='A';"),
                                    QStringLiteral("WinLetters[2]='T';"), QStringLiteral("WinLetters[3]='N';"),
                                    QStringLiteral("WinLetters[4]='T';"), QStringLiteral("WinLetters[5]='O';"),
                                    QStringLiteral("WinLetters[6]='P';")}));
    // Joined into one text so that the checks below do not depend on which line holds a box.
    const QString joined = lines.join(u'\n');
    EXPECT_TRUE(joined.contains(
        QStringLiteral("onClick=\"ShowClue(2);\" TABINDEX=\"-1\" onMouseover=\"window.status='2'; return true\">2</A>")));
    // The last box, P of TOP, is named after its word and place and described by its clue.
    EXPECT_TRUE(joined.contains(QStringLiteral("NAME=\"6\" ID=\"B_4_3\" DATA-BOX=\"4_3\" DATA-X=\"4\" DATA-Y=\"3\" DATA-A=\"3\" "
                                               "DATA-D=\"0\" ARIA-LABEL=\"3 Across, letter 3 of 3, row 3 column 4\" "
                                               "ARIA-DESCRIBEDBY=\"CA3\"")));
    // N of ANT lies in the down word only; C of CAT starts the across word.
    EXPECT_TRUE(joined.contains(QStringLiteral("ARIA-LABEL=\"2 Down, letter 2 of 3, row 2 column 2\" ARIA-DESCRIBEDBY=\"CD2\"")));
    EXPECT_TRUE(joined.contains(QStringLiteral("ARIA-LABEL=\"1 Across, letter 1 of 3, row 1 column 1\"")));
    // The A is shared by CAT and ANT, so its label names both words and it is described by both
    // clues. A box in one word only, like the P above, has 0 for the other direction.
    EXPECT_TRUE(joined.contains(QStringLiteral("ARIA-LABEL=\"1 Across, letter 2 of 3, 2 Down, letter 1 of 3, row 1 column 2\" "
                                               "ARIA-DESCRIBEDBY=\"CA1 CD2\"")));
    // The three words have nine letters, but CAT and ANT share the A, and ANT and TOP share the T.
    // That leaves seven boxes, numbered 0 to 6.
    EXPECT_FALSE(joined.contains(QStringLiteral("NAME=\"7\"")));
}

TEST_F(PlayableSetTest, HostileTextsStayInsideTheirStrings) {
    makeHostileWebPuzzle(g);
    exportTo(path(QStringLiteral("P.htm")), path(QStringLiteral("PSol.htm")));
    for (const char* name : {"Pmain.htm", "Pw.htm", "Pc.htm", "PSol.htm"}) {
        // Lower-cased so that a tag is found however the text spells it, such as "</SCRIPT>" in
        // the clue.
        const QByteArray page = read(QString::fromLatin1(name)).toLower();
        ASSERT_FALSE(page.isEmpty()) << name;
        EXPECT_FALSE(page.contains("<img")) << name;
        EXPECT_FALSE(page.contains("<!--")) << name;
        // The grid page's own script ends once; no text ends it earlier.
        EXPECT_EQ(page.count("</script"), QByteArray(name) == "Pc.htm" || QByteArray(name) == "Pw.htm" ? 1 : 0) << name;
        if (QByteArray(name) == "Pc.htm") {
            const qsizetype script = page.indexOf("<script");
            EXPECT_FALSE(page.mid(script, page.indexOf("</script") - script).contains("\xE2\x80\xA8"));
        }
    }
    // The clue reaches the script escaped for markup, then for the literal.
    EXPECT_TRUE(read(QStringLiteral("Pc.htm"))
                    .contains("AClues[1]='&lt;/script&gt;&lt;img src=x onerror=top.postMessage(&#39;PWNED&#39;,&#39;*&#39;)"
                              "&gt;&lt;/SCRIPT&gt;&lt;!--&quot;&#39;\\\\\\u2028&amp;amp; (3)';"));
}

// The clue shown for HOT DOG tells two words of three, as the printed sheet does: its blank is
// a box the solver leaves empty.
TEST_F(PlayableSetTest, AnAnswerOfSeveralWordsGivesTheLengthOfEachWord) {
    makePlainWebPuzzle(g);
    g.totalwords = 4;
    place(g, 4, QStringLiteral("HOT DOG"), 2, 1, 6, QStringLiteral("A sausage in a bun"));
    // The word list is derived from the placed words, so it is rebuilt once the fourth word is in
    // the grid.
    wordListFromPlaced(g);
    exportTo(path(QStringLiteral("P.htm")), path(QStringLiteral("PSol.htm")));
    const QByteArray page = read(QStringLiteral("Pc.htm"));
    EXPECT_TRUE(page.contains("A sausage in a bun (3,3)';")) << page.toStdString();
    // HOT DOG takes seven boxes with its blank, so a plain count of characters would show (7)
    // instead.
    EXPECT_FALSE(page.contains("A sausage in a bun (7)"));
}

TEST(PlayableScript, CharacterTablesHold102CodesEach) {
    // Counts codes rather than characters, reading what stands between the first two apostrophes
    // of each line. An escape such as %80 takes three characters but counts once, and a plain
    // character counts as one, so "%FFY/" holds three codes.
    auto count = [](const QStringList& lines) {
        int n = 0;
        for (const QString& l : lines) {
            const QString inside = l.section(u'\'', 1, 1);
            for (qsizetype i = 0; i < inside.size(); ++i) {
                if (inside[i] == u'%')
                    i += 2;
                ++n;
            }
        }
        return n;
    };
    const QStringList mac = macCharsLines();
    const QStringList win = winCharsLines();
    ASSERT_EQ(mac.size(), 4);
    ASSERT_EQ(win.size(), 4);
    EXPECT_EQ(count(mac), 102);
    EXPECT_EQ(count(win), 102);
    EXPECT_EQ(count({mac[0]}), 27);
    EXPECT_EQ(count({win[3]}), 17);
    EXPECT_TRUE(mac[0].startsWith(QStringLiteral("MacChars = '%80%81")));
    // Mac E9 (È) stands where Windows has C8; the differing ones as the old browsers had them.
    auto inside = [](const QStringList& lines) {
        // The quoted parts are joined across lines, so a run of codes split between two lines is
        // still found.
        QString all;
        for (const QString& l : lines)
            all += l.section(u'\'', 1, 1);
        return all;
    };
    const QString macAll = inside(mac);
    const QString winAll = inside(win);
    EXPECT_TRUE(winAll.contains(QStringLiteral("%A4%8B%9B")));  // DB, DC, DD
    EXPECT_TRUE(winAll.contains(QStringLiteral("%D4%D2%DA%DB%D9%B9")));  // EF, F1..F5
    EXPECT_TRUE(winAll.contains(QStringLiteral("%FFY/")));  // D8, D9, DA
    EXPECT_TRUE(macAll.contains(QStringLiteral("%E8%E9%EA")));
    // Mac Roman keeps Ë, È and Í at E8, E9 and EA, and Windows keeps them at CB, C8 and CD, so the
    // two runs name the same letters in the same order.
    EXPECT_TRUE(winAll.contains(QStringLiteral("%CB%C8%CD")));
}

} // namespace
