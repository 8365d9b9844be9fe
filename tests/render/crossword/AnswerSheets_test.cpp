#include "render/crossword/AnswerSheets.h"
#include "render/PrintPreparation.h"

#include "render/crossword/SheetFixture.h"

using namespace qv;
using namespace qv::test;

namespace {

class AnswerSheetsTest : public SheetFixture {
protected:
    AnswerSheetsTest() { g.puzzlefont = QStringLiteral("Arial"); }
    RecordingSurface s{612, 792};

    // 1 across CAT and 1 down COW from (1, 1); 2 across OX from (1, 2).
    void smallPuzzle() {
        put(QStringLiteral("CAT"), 1, 1, 2);
        put(QStringLiteral("COW"), 1, 1, 1);
        put(QStringLiteral("OX"), 1, 2, 2);
    }
    std::vector<QRectF> rectsOf(const QString& kind) {
        std::vector<QRectF> out;
        for (const auto& op : s.opsOf(kind))
            out.push_back(op.rect);
        return out;
    }
};

TEST_F(AnswerSheetsTest, AnswerTextsInTableOrderWithTheirHeadings) {
    smallPuzzle();
    g.cluenum();
    const QChar cr(13);
    EXPECT_EQ(answerListText(globals(), false), QStringLiteral("Across") + cr + "1.CAT   2.OX   " + cr + cr + "Down" + cr + "1.COW   ");
    EXPECT_EQ(answerListText(globals(), true), QStringLiteral("ACROSS:") + cr + "1.CAT   2.OX   " + cr + cr + "DOWN" + cr + "1.COW   ");
    // Words stay upper case whatever the letter case.
    g.list(3) = QStringLiteral("ox");
    EXPECT_TRUE(answerListText(globals(), true).contains("2.OX   "));

    // No placed words: the headings alone.
    g.totalwords = 0;
    g.cluenum();
    EXPECT_EQ(answerListText(globals(), true), QStringLiteral("ACROSS:") + cr + cr + cr + "DOWN" + cr);
}

TEST_F(AnswerSheetsTest, FullAnswerGridFramesLetterCellsCentredInTheBand) {
    g.xzone = 10;
    g.yzone = 20;
    smallPuzzle();
    put(QStringLiteral("Z"), 10, 20, 2); // the last cell
    g.numbersize = 10;
    prepareCrosswordPrint(g); // the print job numbers the clues before its sheets
    DrawCrosswordSol(s, globals(), 56);

    // A 10-column grid starts 150 into the band; rows from y = 90, 20 apart.
    const auto frames = rectsOf("rect");
    ASSERT_EQ(frames.size(), 7u); // C A T, O W, X, Z
    EXPECT_EQ(frames.front(), QRectF(206, 90, 21, 21));
    EXPECT_EQ(frames.back(), QRectF(206 + 180, 90 + 380, 21, 21));
    EXPECT_TRUE(rectsOf("fillrect").empty());
    // The number 2 units in and its size less one down; the letter centred in 20, 18 down.
    const Found one = find(s, "1");
    EXPECT_EQ(one.op.rect.topLeft(), QPointF(208, 99));
    EXPECT_EQ(one.op.style.font, "Times");
    const Found t = find(s, "T");
    EXPECT_EQ(t.op.rect.topLeft(), QPointF(206 + 40 + (20 - 7.2) / 2 + 0.5, 108));
    EXPECT_EQ(t.op.style.size, 12);
    EXPECT_EQ(t.op.style.font, "Arial");

    // Lower case letters, same numbers; a 25-column grid starts at the band's edge.
    RecordingSurface lower(612, 792);
    g.xzone = 25;
    g.lettercase = 0;
    g.numbersize = 6;
    DrawCrosswordSol(lower, globals(), 56);
    EXPECT_EQ(find(lower, "t").op.rect.x(), 56 + 40 + (20 - 7.2) / 2 + 0.5);
    EXPECT_EQ(find(lower, "1").op.rect.y(), 95);
    EXPECT_EQ(find(lower, "T").count, 0);

    // Nothing without placed words.
    RecordingSurface none(612, 792);
    g.totalwords = 0;
    DrawCrosswordSol(none, globals(), 56);
    EXPECT_TRUE(none.ops.empty());
}

TEST_F(AnswerSheetsTest, SmallAnswerGridWithItsListBoxCentredOnTheSurface) {
    g.xzone = 25;
    g.yzone = 20;
    smallPuzzle();
    prepareCrosswordPrint(g); // the print job numbers the clues before its sheets
    DrawCrosswordSolSmall(s, globals(), 999);

    // 500 cells of 11 at pitch 10 from (181, 90): letters white, the rest dark grey.
    const auto frames = rectsOf("rect");
    ASSERT_EQ(frames.size(), 500u);
    EXPECT_EQ(frames.front(), QRectF(181, 90, 11, 11));
    EXPECT_EQ(frames.back(), QRectF(181 + 240, 90 + 190, 11, 11));
    int white = 0, grey = 0;
    for (const auto& op : s.opsOf("fillrect")) {
        white += op.colour == QColor(255, 255, 255);
        grey += op.colour == QColor(100, 100, 100);
    }
    EXPECT_EQ(white, 6);
    EXPECT_EQ(grey, 494);
    // Letters in Times 6, centred in 10, below the middle of a 7.2 line.
    const Found a = find(s, "A");
    EXPECT_EQ(a.op.rect.topLeft(), QPointF(191 + (10 - 3.6) / 2 + 0.5, 90 + 10 - 3.6 + 1));
    EXPECT_EQ(a.op.style.size, 6);
    // The box at y = 300, 250 wide, 50 taller than the text; the text 10 in, at 315.
    const auto boxes = rectsOf("roundrect");
    ASSERT_EQ(boxes.size(), 1u);
    // Five lines of 14.4: Across, its entries, a blank line, Down, its entries.
    EXPECT_EQ(boxes[0], QRectF(181, 300, 250, static_cast<int>(5 * 14.4 + 50)));
    const Found heading = find(s, "Across");
    EXPECT_EQ(heading.op.rect.topLeft(), QPointF(191, 315));
    EXPECT_EQ(heading.op.style.size, 12);
    EXPECT_EQ(find(s, "1.CAT   2.OX   ").op.rect.y(), 315 + 14.4);
    EXPECT_EQ(heading.op.colour, QColor(0, 0, 0));

    // Without placed words: no cells, the box with its two headings.
    RecordingSurface none(612, 792);
    g.totalwords = 0;
    DrawCrosswordSolSmall(none, globals(), 0);
    EXPECT_TRUE(none.opsOf("rect").empty());
    EXPECT_EQ(none.opsOf("roundrect").size(), 1u);
    EXPECT_EQ(find(none, "Down").count, 1);
}

TEST_F(AnswerSheetsTest, AnswerTextBoxUnderTheFullGridOrAtTheTop) {
    g.yzone = 20;
    smallPuzzle();
    const struct {
        int style;
        int top;
    } cases[] = {{0, 530}, {2, 100}};
    for (const auto& c : cases) {
        RecordingSurface t(612, 792);
        g.solutiontype = c.style;
        DrawCrosswordSolText(t, globals());
        const auto boxes = t.opsOf("roundrect");
        ASSERT_EQ(boxes.size(), 1u);
        // From x = 46 to 552; the text 10 in, 20 below the top, wrapped at 496.
        EXPECT_EQ(boxes[0].rect, QRectF(46, c.top, 506, static_cast<int>(5 * 14.4 + 30))) << c.style;
        const Found heading = find(t, "ACROSS:");
        EXPECT_EQ(heading.op.rect.topLeft(), QPointF(56, c.top + 20)) << c.style;
        EXPECT_EQ(heading.op.style.font, "Times");
        EXPECT_EQ(find(t, "DOWN").count, 1);
    }
}

TEST_F(AnswerSheetsTest, LongAnswerListsWrapInsideTheirBoxes) {
    for (int k = 0; k < 40; ++k)
        put(QStringLiteral("WORD"), 1 + k % 5 * 5, 1 + k / 5, 2);
    g.solutiontype = 2;
    DrawCrosswordSolText(s, globals());
    // Every drawn line fits the 496-unit wrap.
    for (const auto& op : s.opsOf("text"))
        EXPECT_LE(op.rect.width(), 496) << op.text.toStdString();
    const double lines = static_cast<double>(s.opsOf("text").size());
    EXPECT_EQ(s.opsOf("roundrect")[0].rect.height(), static_cast<int>(lines * 14.4 + 30));
}

// The answer sheet of a printed crossword in each of its styles, through the whole report.
TEST_F(AnswerSheetsTest, ThePrintedAnswerSheetFollowsTheAnswerStyle) {
    g.worksheet = PuzzleKind::StandardCrossword;
    g.xzone = 10;
    g.yzone = 10;
    g.printsolution = true;
    smallPuzzle();
    for (int style : {0, 1, 2}) {
        g.solutiontype = style;
        ReportHarness<> h(table);
        h.run();
        ASSERT_EQ(h.job().sheets.size(), 2u) << style;
        const RecordingSurface& answers = *h.job().sheets[1];
        int full = 0, small = 0;
        for (const auto& op : answers.opsOf("rect")) {
            full += op.rect.size() == QSizeF(21, 21);
            small += op.rect.size() == QSizeF(11, 11);
        }
        EXPECT_EQ(full, style == 0 ? 6 : 0) << style;
        EXPECT_EQ(small, style == 1 ? 100 : 0) << style;
        const Found upper = find(answers, "ACROSS:");
        const Found plain = find(answers, "Across");
        EXPECT_EQ(upper.count, style == 1 ? 0 : 1) << style;
        EXPECT_EQ(plain.count, style == 1 ? 1 : 0) << style;
        if (style == 0) {
            EXPECT_EQ(upper.op.rect.y(), 130 + 200 + 20);
        } else if (style == 2) {
            EXPECT_EQ(upper.op.rect.y(), 120);
        }
    }
}

} // namespace
