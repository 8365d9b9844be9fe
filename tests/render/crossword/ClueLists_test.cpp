#include "render/crossword/ClueLists.h"
#include "render/PrintPreparation.h"

#include "render/crossword/SheetFixture.h"
#include "render/crossword/SheetState.h"
#include "support/SheetBounds.h"

#include <algorithm>

using namespace qv;
using namespace qv::test;

namespace {

class ClueListsTest : public SheetFixture {
protected:
    // Across words of one letter in reading order from the top-left cell, each with a clue
    // "<prefix> k", so numbers and clues go together.
    void acrossWords(int n, const QString& prefix, int firstRow = 1) {
        for (int k = 0; k < n; ++k)
            put(QStringLiteral("A"), 1 + k % 25, firstRow + k / 25, 2, prefix + QString::number(k + 1));
    }
};

TEST_F(ClueListsTest, ClueLineTexts) {
    const struct {
        const char* answer;
        const char* clue;
        int style;
        bool lengths;
        const char* line;
    } cases[] = {
        {"ICE-CREAM", "Frozen treat", 1, true, "Frozen treat [x2] (3,5)"},
        {"ICE-CREAM", "Frozen treat", 1, false, "Frozen treat [x2]"},
        {"JACK-IN-THE-BOX", "Toy", 1, true, "Toy [x2] (4,10)"},
        {"JACK-IN-THE-BOX", "Toy", 1, false, "Toy [x2]"},
        {"A-B-C", "Letters", 1, true, "Letters [x2] (1,3)"},
        {"TIGER", "Big cat", 1, true, "Big cat (5)"},
        {"TIGER", "Big cat", 1, false, "Big cat"},
        {"CROSSWORD", "Puzzle", 1, true, "Puzzle (9)"},
        // An empty clue still gives a line: the bracket alone, or one blank.
        {"TIGER", "", 1, true, " (5)"},
        {"TIGER", "", 1, false, " "},
        {"ICE-CREAM", "", 1, false, " [x2]"},
        {"ICE-CREAM", "", 1, true, " [x2] (3,5)"},
        // Anagram and mystery forms are shown bare: no mark, no bracket.
        {"ICE-CREAM", "MCEAR-ICE", 2, true, "MCEAR-ICE"},
        {"TIGER", "T__G__R", 3, true, "T__G__R"},
        {"TIGER", "", 3, false, " "},
        // An answer of several words: the length of each word, its blank no letter.
        {"HOT DOG", "A sausage in a bun", 1, true, "A sausage in a bun (3,3)"},
        {"POMME DE TERRE", "Potato", 1, true, "Potato (5,2,5)"},
        {"I SPY", "A game", 1, true, "A game (1,3)"},
        {"JACK-IN-THE BOX", "Toy", 1, true, "Toy [x2] (11,3)"},
        {"HOT DOG", "", 1, true, " (3,3)"},
        {"HOT DOG", "A sausage in a bun", 1, false, "A sausage in a bun"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(clueLineText(QString::fromLatin1(c.answer), QString::fromLatin1(c.clue), c.style, c.lengths),
                  QString::fromLatin1(c.line))
            << c.answer << " / " << c.clue << " / " << c.style << " / " << c.lengths;
}

TEST_F(ClueListsTest, ThreeColumnEntryTextsCarryMarkAndLengthInEveryStyle) {
    const struct {
        const char* answer;
        const char* text;
        bool lengths;
        const char* entry;
    } cases[] = {
        {"ICE-CREAM", "Frozen treat", true, "Frozen treat [x2] (3,5)"},
        {"ICE-CREAM", "I__E__C__E__M", true, "I__E__C__E__M [x2] (3,5)"},
        {"TIGER", "GRIET", true, "GRIET (5)"},
        {"HOT DOG", "TOH GDO", true, "TOH GDO (3,3)"},
        {"TIGER", "GRIET", false, "GRIET"},
        {"TIGER", "", true, " (5)"},
        // Nothing at all: the entry is skipped.
        {"TIGER", "", false, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(clueEntryText31(QString::fromLatin1(c.answer), QString::fromLatin1(c.text), c.lengths),
                  QString::fromLatin1(c.entry))
            << c.answer << " / " << c.text;
}

TEST_F(ClueListsTest, LinesFollowTheNumberingMadeRightBeforeThem) {
    // 1 across TIGER and 1 down TOAST share a cell; ICE-CREAM starts at 2 down.
    put(QStringLiteral("TIGER"), 2, 2, 2, QStringLiteral("Big cat"));
    put(QStringLiteral("TOAST"), 2, 2, 1, QStringLiteral("Browned bread"));
    put(QStringLiteral("ICE-CREAM"), 3, 2, 1, QString());
    g.answerlength = true;
    g.ac = 0; // stale tables: the print job numbers the grid before its lists
    g.dc = 0;

    prepareCrosswordPrint(g);
    ClueLineLists lines = crosswordClueLines(globals());
    ASSERT_EQ(lines.across.size(), 1u);
    ASSERT_EQ(lines.down.size(), 2u);
    EXPECT_EQ(lines.across[0].number, "1)");
    EXPECT_EQ(lines.across[0].text, "Big cat (5)");
    EXPECT_EQ(lines.down[0].number, "1)");
    EXPECT_EQ(lines.down[0].text, "Browned bread (5)");
    EXPECT_EQ(lines.down[1].number, "2)");
    EXPECT_EQ(lines.down[1].text, " [x2] (3,5)");

    // Mystery forms replace the clues; anagrams are the answers' letters.
    g.wordlisttype = 3;
    lines = crosswordClueLines(globals());
    EXPECT_EQ(lines.across[0].text, "T__G__R");
    EXPECT_EQ(lines.down[1].text, "I__E__C__E__M");
    g.wordlisttype = 2;
    lines = crosswordClueLines(globals());
    QString letters = lines.down[0].text;
    std::sort(letters.begin(), letters.end());
    EXPECT_EQ(letters, "AOSTT");
}

TEST_F(ClueListsTest, AHeadingWhoseFirstEntryWouldNotFitGoesToTheNextSheetWithIt) {
    g.worksheet = PuzzleKind::StandardCrossword;
    g.xzone = 25;
    g.printclues = true;
    g.acrosstitle = QStringLiteral("Across Clues");
    g.downtitle = QStringLiteral("Down Clues");
    const QString longClue = QStringList(30, QStringLiteral("wordy")).join(u' ');
    auto fresh = [&](int rows) {
        for (int y = 1; y <= 20; ++y)
            for (int x = 1; x <= 25; ++x)
                g.letter(x, y).clear();
        g.totalwords = 0;
        g.yzone = rows;
    };
    auto check = [&](ReportHarness<>& h, const QString& what) {
        const double bottom = h.page().BodyBottom();
        for (size_t i = 0; i < h.job().sheets.size(); ++i) {
            const QStringList orphans = orphanedHeadings(*h.job().sheets[i], bottom);
            EXPECT_TRUE(orphans.isEmpty()) << what.toStdString() << " sheet " << i << ": "
                                           << orphans.join("; ").toStdString();
        }
        EXPECT_EQ(find(h.job(), "Down Clues").sheet, find(h.job(), "Down clue").sheet) << what.toStdString();
    };
    // One column: the Down heading follows the Across list, so some count of Across clues
    // brings it to the foot of the sheet.
    g.cluecolumns = 1;
    for (int n = 1; n <= 45; ++n) {
        fresh(20);
        acrossWords(n, QStringLiteral("Across "));
        put(QStringLiteral("DOWN"), 1, 12, 1, QStringLiteral("Down clue"));
        ReportHarness<> h(table);
        h.run();
        check(h, QStringLiteral("one column, %1 across").arg(n));
    }
    // Two columns: both headings stand under the grid; a tall grid and a long first clue
    // bring them to the foot.
    g.cluecolumns = 2;
    for (int rows = 10; rows <= 20; ++rows) {
        fresh(rows);
        put(QStringLiteral("A"), 1, 1, 2, longClue);
        put(QStringLiteral("DOWN"), 3, 1, 1, QStringLiteral("Down clue"));
        ReportHarness<> h(table);
        h.run();
        check(h, QStringLiteral("two columns, %1 rows").arg(rows));
    }
}

TEST_F(ClueListsTest, OneColumnPutsTheDownHeadingTwoLinesBelowTheAcrossClues) {
    g.worksheet = PuzzleKind::StandardCrossword;
    g.xzone = 25;
    g.yzone = 20;
    g.printclues = true;
    g.cluecolumns = 1;
    put(QStringLiteral("TIGER"), 2, 2, 2, QStringLiteral("Big cat"));
    put(QStringLiteral("TOAST"), 2, 2, 1, QStringLiteral("Browned bread"));
    put(QStringLiteral("LION"), 10, 10, 2, QStringLiteral("King of beasts"));
    g.printpuzzcolour = true;
    g.WordlistHeadingColour = QColor(1, 1, 1);
    g.WordlistColour = QColor(2, 2, 2);

    ReportHarness<> h(table);
    h.run();
    const Found across1 = find(h.job(), "Big cat");
    const Found across2 = find(h.job(), "King of beasts");
    const Found heading = find(h.job(), "Down");
    const Found down1 = find(h.job(), "Browned bread");
    ASSERT_EQ(across1.count, 1);
    ASSERT_EQ(heading.count, 1);
    // Lines of 12 at size 10: the next clue, two blank lines, the heading, one blank line.
    EXPECT_EQ(across2.op.rect.y(), across1.op.rect.y() + 12);
    const auto texts = h.texts(0);
    const auto down = std::find_if(texts.rbegin(), texts.rend(), [](const auto& op) { return op.text == "Down"; });
    ASSERT_NE(down, texts.rend());
    EXPECT_EQ(down->rect.y(), across2.op.rect.y() + 12 + 24);
    EXPECT_TRUE(down->style.bold);
    EXPECT_TRUE(down->style.underline);
    EXPECT_EQ(down->style.size, 12);
    // In the clue-text colour, the colour last set.
    EXPECT_EQ(down->colour, QColor(2, 2, 2));
    EXPECT_EQ(down1.op.rect.y(), down->rect.y() + 12);
    EXPECT_FALSE(down1.op.style.bold);
    // Numbers in the heading colour, right-aligned in the first column; texts beside them.
    const Found number = find(h.job(), "2)");
    EXPECT_EQ(number.op.colour, QColor(1, 1, 1));
    EXPECT_EQ(down1.op.colour, QColor(2, 2, 2));
    EXPECT_LT(number.op.rect.right(), down1.op.rect.left());
}

TEST_F(ClueListsTest, TwoColumnsTurnTheSheetWhenTheAcrossColumnIsFullAndTheDownListIsDone) {
    g.worksheet = PuzzleKind::StandardCrossword;
    g.xzone = 25;
    g.yzone = 20;
    g.printclues = true;
    g.cluecolumns = 2;
    // 60 across clues of two lines each (more than 37 characters in a 223-unit column, drawn
    // line by line), 5 down.
    for (int k = 0; k < 60; ++k)
        put(QStringLiteral("A"), 1 + k % 25, 1 + k / 25, 2,
            QStringLiteral("Across clue number %1 with words that wrap").arg(k + 1, 2, 10, QChar(u'0')));
    for (int k = 0; k < 5; ++k)
        put(QStringLiteral("DOWN"), 1 + 4 * k, 10, 1, QStringLiteral("Down clue %1").arg(k + 1));

    ReportHarness<> h(table);
    h.run();
    Page& p = h.page();
    p.g().textStyle.size = 10;
    const int limit = p.BodyBottom() + 10;
    const int top = p.SheetFirstLine();

    std::vector<Found> across;
    for (int k = 1; k <= 60; ++k)
        across.push_back(find(h.job(), QStringLiteral("Across clue number %1 with words that").arg(k, 2, 10, QChar(u'0'))));
    // Each clue once, in order, 24 apart on a sheet; every clue ends less than 10 below the
    // foot of the body, and the first that would not starts the next sheet at its top.
    int turned = 0;
    for (size_t k = 0; k < across.size(); ++k) {
        ASSERT_EQ(across[k].count, 1) << k;
        EXPECT_LT(across[k].op.rect.y() + 24, limit) << k;
        if (k > 0 && across[k].sheet == across[k - 1].sheet) {
            EXPECT_EQ(across[k].op.rect.y(), across[k - 1].op.rect.y() + 24) << k;
        }
        if (k > 0 && across[k].sheet != across[k - 1].sheet) {
            ++turned;
            EXPECT_EQ(across[k].sheet, across[k - 1].sheet + 1);
            // The new sheet starts with the Across heading marked as continued, the clue under
            // it; the finished Down list gets no heading there.
            const Found heading = find(*h.job().sheets.at(static_cast<size_t>(across[k].sheet)),
                                       g.acrosstitle + QStringLiteral(" (continued)"));
            ASSERT_EQ(heading.count, 1) << k;
            EXPECT_EQ(heading.op.rect.y(), top) << k;
            EXPECT_TRUE(heading.op.style.underline);
            EXPECT_GT(across[k].op.rect.y(), heading.op.rect.y() + heading.op.style.size) << k;
            EXPECT_EQ(find(*h.job().sheets.at(static_cast<size_t>(across[k].sheet)), g.downtitle + QStringLiteral(" (continued)"))
                          .count,
                      0);
            EXPECT_GE(across[k - 1].op.rect.y() + 48, limit) << "the clue fitted on the earlier sheet";
        }
    }
    EXPECT_GE(turned, 1);
    // The Down list went on beside the Across list on the first sheet, in the right half.
    for (int k = 1; k <= 5; ++k) {
        const Found d = find(h.job(), QStringLiteral("Down clue %1").arg(k));
        EXPECT_EQ(d.sheet, 0);
        EXPECT_GT(d.op.rect.x(), across[0].op.rect.x() + 200);
        EXPECT_EQ(d.op.rect.y(), across[0].op.rect.y() + 12 * (k - 1));
    }
    // The answer sheet is not printed: every sheet but the puzzle's holds clues.
    EXPECT_EQ(across.back().sheet + 1, static_cast<int>(h.job().sheets.size()));
}

TEST_F(ClueListsTest, ThreeColumnListFillsColumnsAndPagesOfItsOwn) {
    RecordingPrintSurface job(612, 792);
    g.yzone = 10;
    g.scalecrossy = 1.0;
    g.instructions.clear();
    g.printfooter = false;
    g.printborder = true;
    acrossWords(110, QStringLiteral("Across "));
    put(QStringLiteral("DOG"), 1, 7, 1, QStringLiteral("Barks"));
    put(QStringLiteral("CAT"), 3, 7, 1, QString()); // no clue and no length: skipped
    put(QStringLiteral("OWL"), 5, 7, 1, QStringLiteral("Hoots"));

    prepareCrosswordPrint(g); // the print job numbers the clues before its lists
    const int end = printcrossclues31(job, globals());

    EXPECT_EQ(sheetState().pagebottom, 772);
    EXPECT_EQ(sheetState().pcnt, 2);
    ASSERT_EQ(job.sheets.size(), 2u);
    // Base below a 10-row grid without instructions: 9 x 20 + 100. Columns at 66, 236, 406.
    const Found heading = find(job, "Across");
    EXPECT_EQ(heading.op.rect.topLeft(), QPointF(66, 280));
    EXPECT_TRUE(heading.op.style.underline);
    EXPECT_EQ(heading.op.style.size, 12);
    struct Expect {
        int k, sheet, x, y;
    };
    // Lines of 12 plus 2; a clue fits while its line ends at most at the page bottom.
    for (const Expect& e : {Expect{1, 0, 66, 300}, Expect{33, 0, 66, 748}, Expect{34, 0, 236, 280},
                            Expect{68, 0, 236, 756}, Expect{69, 0, 406, 280}, Expect{103, 0, 406, 756},
                            Expect{104, 1, 66, 70}, Expect{110, 1, 66, 154}}) {
        const Found f = find(job, QStringLiteral("Across %1").arg(e.k));
        EXPECT_EQ(f.sheet, e.sheet) << e.k;
        EXPECT_EQ(f.op.rect.topLeft(), QPointF(e.x, e.y)) << e.k;
    }
    // Numbers 20 to the left, as "n. ".
    EXPECT_EQ(find(job, "34. ").op.rect.topLeft(), QPointF(216, 280));
    // The new page has the border and nothing else before its clues.
    const auto rounds = job.sheets[1]->opsOf("roundrect");
    ASSERT_EQ(rounds.size(), 1u);
    EXPECT_EQ(rounds[0].rect, QRectF(10, 10, 592, 772));
    // The Down heading one heading height and 2 below the last across line, the clues alike.
    const Found down = find(job, "Down");
    EXPECT_EQ(down.sheet, 1);
    EXPECT_EQ(down.op.rect.y(), 168 + 14 + 2);
    EXPECT_EQ(find(job, "Barks").op.rect.y(), 184 + 14 + 2);
    EXPECT_EQ(find(job, "Hoots").op.rect.y(), 200 + 14);
    // Numbers 111 to 113 go down; 112 has neither clue nor length and is left out.
    EXPECT_EQ(find(job, "111. ").count, 1);
    EXPECT_EQ(find(job, "112. ").count, 0);
    EXPECT_EQ(find(job, "113. ").count, 1);
    EXPECT_EQ(end, 214 + 14);
}

TEST_F(ClueListsTest, ThreeColumnListNumbersAtTwelveWithSixteenPointCluesAndClipsAClueTooTallForAnyColumn) {
    RecordingPrintSurface job(612, 300);
    g.yzone = 2;
    g.scalecrossy = 1.0;
    g.printfooter = true; // page bottom 270
    g.cluesize = 16;
    put(QStringLiteral("A"), 1, 1, 2, QStringLiteral("Short"));
    // 22 lines of 19.2 at 140 wide (one 12-letter word a line): more than the 200 between 70
    // and the page bottom.
    put(QStringLiteral("B"), 3, 1, 2, QStringList(22, QStringLiteral("WWWWWWWWWWWW")).join(u' '));
    put(QStringLiteral("C"), 5, 1, 2, QStringLiteral("After"));

    prepareCrosswordPrint(g); // the print job numbers the clues before its lists
    printcrossclues31(job, globals());

    const Found number = find(job, "1. ");
    EXPECT_EQ(number.op.style.size, 12);
    EXPECT_EQ(find(job, "Short").op.style.size, 16);
    // The tall clue goes to the top of the next page's first column, clipped at the foot.
    const auto texts = job.sheets.back()->opsOf("text");
    const auto clips = job.sheets.back()->opsOf("clip");
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0].rect, QRectF(46, 0, 170, 270));
    EXPECT_TRUE(clips[1].rect.isEmpty());
    EXPECT_EQ(find(job, "2. ").op.rect.y(), 70);
    // The list goes on after it.
    EXPECT_EQ(find(job, "After").count, 1);
}

} // namespace
