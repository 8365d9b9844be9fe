#include "report/ClueFlow.h"

#include "model/Globals.h"
#include "report/Page.h"
#include "support/RecordingPrint.h"

#include <gtest/gtest.h>

using namespace qv;
using qv::test::RecordingJob;

namespace {

// The worked page (body 29 to 714) with the four clue columns, the font at size 10: a text
// line is 12 high, a page line 11, a clue text band 223 wide (37 characters).
class ClueFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetGlobals();
        globals().printclues = true;
    }
    void TearDown() override { resetGlobals(); }

    static void layOut(Page& p, int lists) {
        globals().cluecolumns = lists;
        p.LeftMargin = 0.3;
        p.RightMargin = 0.3;
        p.TopMargin = 0.4;
        p.BottomMargin = 0.5;
        p.Header.Height = 0.25;
        p.Footer.Height = 0.3;
        p.g().textStyle.size = 10;
        p.AddColumn("", 0.5, 0);
        p.AddColumn("Across", lists == 1 ? 6.5 : 3.3, 0.1);
        if (lists == 2) {
            p.AddColumn("", 0.45, 0);
            p.AddColumn("Down", 3.3, 0.1);
        }
        p.CurrentLine = 400;
        p.CurrentLineAcross = 400;
        p.CurrentLineDown = 400;
        p.PrintAcross = true;
        p.PrintDown = true;
        p.ColumnWidthPixels = 223;
    }

    static std::vector<ClueLine> lines(const QString& prefix, int n) {
        std::vector<ClueLine> out;
        for (int i = 1; i <= n; ++i)
            out.push_back({QStringLiteral("%1)").arg(i), prefix + QString::number(i)});
        return out;
    }

    // Where each text was drawn: sheet and baseline.
    struct Place {
        size_t sheet = 0;
        double y = -1;
        int count = 0;
    };
    static Place placeOf(const qv::test::RecordingPrintSurface& job, const QString& text) {
        Place p;
        for (size_t s = 0; s < job.sheets.size(); ++s)
            for (const auto& op : job.sheets[s]->opsOf("text"))
                if (op.text == text) {
                    if (p.count++ == 0) {
                        p.sheet = s;
                        p.y = op.rect.y();
                    }
                }
        return p;
    }
};

TEST_F(ClueFlowTest, TwoListsFillTheirHalvesAndTurnTheSheetOnlyWhenNeitherCanDraw) {
    RecordingJob j;
    Page& p = *j.page;
    layOut(p, 2);
    flowClueLists(p, lines("A", 60), lines("D", 10), ClueColours{QColor(1, 2, 3), QColor(4, 5, 6)});

    EXPECT_TRUE(p.acrosscomplete);
    EXPECT_TRUE(p.downcomplete);
    ASSERT_EQ(j.job().sheets.size(), 2u);
    // Every clue is drawn once. Across fills the left half down to the foot (a line may end
    // less than 10 below it): 26 clues from 400 to 700.
    for (int i = 1; i <= 60; ++i)
        EXPECT_EQ(placeOf(j.job(), QStringLiteral("A%1").arg(i)).count, 1) << i;
    EXPECT_EQ(placeOf(j.job(), "A26").sheet, 0u);
    EXPECT_EQ(placeOf(j.job(), "A26").y, 700);
    // The Down list went on beside it, on its own cursor, on the first sheet.
    EXPECT_EQ(placeOf(j.job(), "D1").y, 400);
    EXPECT_EQ(placeOf(j.job(), "D10").y, 508);
    EXPECT_EQ(placeOf(j.job(), "D10").sheet, 0u);
    // The rest follows 20 below the next sheet's first body line.
    EXPECT_EQ(placeOf(j.job(), "A27").sheet, 1u);
    EXPECT_EQ(placeOf(j.job(), "A27").y, 29 + 11 + 20);
    // Numbers in the number column, in their colour; texts in theirs.
    const auto texts = j.job().sheets[0]->opsOf("text");
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "1)");
    EXPECT_EQ(texts[0].colour, QColor(1, 2, 3));
    EXPECT_EQ(texts[1].colour, QColor(4, 5, 6));
    // The divider on the second sheet runs from 20 below the body's top to the lower cursor.
    const auto dividers = j.job().sheets[1]->opsOf("line");
    ASSERT_FALSE(dividers.empty());
    EXPECT_EQ(dividers.back().rect.top(), 49);
    EXPECT_EQ(dividers.back().rect.left(), 3 + 36 + 237);
}

TEST_F(ClueFlowTest, OneListDrawsOnlyWhatEndsAboveTheFootOfTheBody) {
    RecordingJob j;
    Page& p = *j.page;
    layOut(p, 1);
    p.CurrentLineAcross = 702; // 702 + 12 = 714 is not above 714
    flowClueList(p, lines("A", 2), ClueColours{});
    EXPECT_EQ(placeOf(j.job(), "A1").sheet, 1u);
    EXPECT_EQ(placeOf(j.job(), "A1").y, 60);
    EXPECT_EQ(placeOf(j.job(), "A2").y, 72);

    // Two lists allow a line to end up to 9 below the foot.
    RecordingJob k;
    layOut(*k.page, 2);
    k.page->CurrentLineAcross = 702;
    flowClueLists(*k.page, lines("A", 1), {}, ClueColours{});
    EXPECT_EQ(placeOf(k.job(), "A1").sheet, 0u);
}

TEST_F(ClueFlowTest, ListsStopWhenThePageRangeEnds) {
    RecordingJob j(1, 1);
    Page& p = *j.page;
    layOut(p, 2);
    flowClueLists(p, lines("A", 60), lines("D", 60), ClueColours{});
    EXPECT_FALSE(p.hasSurface());
    EXPECT_EQ(j.job().sheets.size(), 1u);
    EXPECT_EQ(placeOf(j.job(), "A26").count, 1);
    EXPECT_EQ(placeOf(j.job(), "A27").count, 0);

    RecordingJob k(1, 1);
    layOut(*k.page, 1);
    flowClueList(*k.page, lines("A", 80), ClueColours{});
    EXPECT_FALSE(k.page->hasSurface());
    EXPECT_EQ(placeOf(k.job(), "A80").count, 0);
}

TEST_F(ClueFlowTest, ListsStopWhenTheJobStopsOrThePageCannotAdvance) {
    // The user's cancel: nothing more is drawn and the flow returns.
    RecordingJob j;
    layOut(*j.page, 2);
    j.platform->cancel = true;
    flowClueLists(*j.page, lines("A", 60), lines("D", 60), ClueColours{});
    EXPECT_TRUE(j.job().sheets[0]->opsOf("text").empty());

    // A page whose line step goes nowhere would leave waiting clues waiting for ever.
    for (int lists : {1, 2}) {
        RecordingJob k;
        layOut(*k.page, lists);
        k.page->Spacing = 0;
        if (lists == 2)
            flowClueLists(*k.page, lines("A", 60), lines("D", 60), ClueColours{});
        else
            flowClueList(*k.page, lines("A", 60), ClueColours{});
        EXPECT_EQ(placeOf(k.job(), "A60").count, 0);
        EXPECT_EQ(k.job().sheets.size(), 1u);
    }
}

TEST_F(ClueFlowTest, AClueTallerThanABodyIsCutToTheLinesAFreshSheetHolds) {
    QStringList words;
    for (int i = 0; i < 1000; ++i)
        words << QStringLiteral("WORD");
    const QString tall = words.join(' '); // over 60 lines of 12 in either column: taller than any body
    for (int lists : {1, 2}) {
        RecordingJob j;
        Page& p = *j.page;
        layOut(p, lists);
        std::vector<ClueLine> across{{"1)", "short"}, {"2)", tall}, {"3)", "after"}};
        if (lists == 2)
            flowClueLists(p, across, {}, ClueColours{});
        else
            flowClueList(p, across, ClueColours{});
        ASSERT_EQ(j.job().sheets.size(), 3u) << lists;
        EXPECT_EQ(placeOf(j.job(), "short").sheet, 0u);
        // The tall clue starts the second sheet, cut to the whole lines its body holds with
        // the mark that it goes on, and the next clue goes on after it.
        const auto& second = *j.job().sheets[1];
        EXPECT_TRUE(second.opsOf("clip").empty());
        std::vector<qv::RecordingSurface::Op> shown; // the clue's lines, as wrapped
        for (const auto& op : second.opsOf("text")) {
            if (op.text.startsWith("WORD"))
                shown.push_back(op);
        }
        ASSERT_FALSE(shown.empty()) << lists;
        EXPECT_GT(shown.size(), 50u) << "the body's whole height is used";
        EXPECT_TRUE(shown.back().text.endsWith(QChar(0x2026))) << lists;
        // The last line's baseline and the 4 units a line reaches below it.
        EXPECT_LE(shown.back().rect.y() + 4, 714 + 10) << "nothing past the body";
        EXPECT_EQ(placeOf(j.job(), "after").sheet, 2u);
    }
}

} // namespace

