#include "render/variants/VariantRenderers.h"

#include "model/Globals.h"
#include "support/RecordingPrint.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace qv;
using namespace qv::test;

namespace {

class CommunicativeSheetsTest : public ::testing::Test {
protected:
    void SetUp() override { resetGlobals(); }
    void TearDown() override { resetGlobals(); }

    // The communicative sheets drawing their grid parts with `grid`.
    static CommunicativeSheets tableWith(CommunicativeGrid grid) { return communicativeSheets(std::move(grid)); }
    // Communicative sheets whose grid parts note themselves in `calls` ("grid:3").
    static CommunicativeSheets recordingTable(QStringList& calls) {
        return tableWith(
            [&calls](Page&, PrintSurface&, const Globals&, int, int part) { calls << QStringLiteral("grid:%1").arg(part); });
    }
};

TEST_F(CommunicativeSheetsTest, EachSettingDrawsItsGridParts) {
    struct Case {
        int communicative;
        QStringList parts;
        size_t sheets;
    };
    const Case cases[] = {
        {1, {"grid:1"}, 1},
        {2, {"grid:2"}, 1},
        {3, {"grid:3", "grid:4"}, 2},
        {0, {}, 1},
        {5, {}, 1},
    };
    for (const Case& c : cases) {
        resetGlobals();
        globals().worksheet = PuzzleKind::CommunicativeCrossword;
        globals().Communicative = c.communicative;
        globals().yzone = 10;
        QStringList calls;
        const CommunicativeSheets r = recordingTable(calls);
        RecordingJob j;
        r(*j.page, j.page->g(), globals(), 56);
        EXPECT_EQ(calls, c.parts) << c.communicative;
        EXPECT_EQ(j.job().sheets.size(), c.sheets) << c.communicative;
    }
}

TEST_F(CommunicativeSheetsTest, CommunicativeGridsAdvanceAndGetWritingLines) {
    Globals& g = globals();
    g.worksheet = PuzzleKind::CommunicativeCrossword;
    g.Communicative = 1;
    g.yzone = 10;
    RecordingJob j;
    Page& p = *j.page;
    // The crop the grid sheet leaves for the line below it.
    p.handoff.blankRowsAbove = 1;
    p.handoff.blankRowsBelow = 1;
    p.TopMargin = 0.4;
    p.BottomMargin = 0.5;
    p.LeftMargin = p.RightMargin = 0.3;
    p.g().textStyle.size = 10; // a page line of 11
    const CommunicativeSheets r = tableWith([](Page&, PrintSurface&, const Globals&, int, int) {});
    p.CurrentLine = 100;
    r(p, p.g(), globals(), 56);
    // 100 + 20 × 10 + 20 − 20 × 2 = 280, then one line.
    EXPECT_EQ(p.CurrentLine, 291);
    auto lines = j.job().sheets[0]->opsOf("line");
    ASSERT_EQ(lines.size(), 21u); // never more than 21, however much room is left
    EXPECT_EQ(lines[0].rect, QRectF(40, 291, 571 - 40 - 40, 0));
    EXPECT_EQ(lines[20].rect.y(), 291 + 400);

    // A grid that ends within 40 of the print area's foot gets no line; a fraction is cut.
    resetGlobals();
    Globals& h = globals();
    h.worksheet = PuzzleKind::CommunicativeCrossword;
    h.Communicative = 2;
    h.yzone = 10;
    RecordingJob k;
    k.page->handoff.blankRowsAbove = 1;
    k.page->TopMargin = 0.4;
    k.page->BottomMargin = 0.5;
    k.page->g().textStyle.size = 10;
    k.page->CurrentLine = 465; // 465 + 220 − 20 = 665; one line more: 676
    r(*k.page, k.page->g(), globals(), 56);
    EXPECT_EQ(k.page->CurrentLine, 676);
    lines = k.job().sheets[0]->opsOf("line");
    // The print area's foot is 737: lines at 676 and 696 only (716 is not above 697).
    ASSERT_EQ(lines.size(), 2u);
}

TEST_F(CommunicativeSheetsTest, TheSecondCommunicativeSheetHasItsOwnTitleAndKeepsTheNumber) {
    Globals& g = globals();
    g.worksheet = PuzzleKind::CommunicativeCrossword;
    g.Communicative = 3;
    g.yzone = 5;
    g.scalecrossy = 1;
    g.Puzzletitle = QStringLiteral("Pairs");
    g.titlefont = QStringLiteral("Times");
    g.titlesize = 20;
    g.headingtype = 3;
    g.printpuzzcolour = false;
    g.HeaderColour = QColor(200, 0, 0);
    g.instructions = QString();
    QStringList calls;
    const CommunicativeSheets r = recordingTable(calls);
    RecordingJob j;
    Page& p = *j.page;
    p.g().textStyle.bold = true;
    p.g().textStyle.underline = true;
    p.CurrentLine = 100;
    r(p, p.g(), globals(), 56);
    EXPECT_EQ(calls, QStringList({"grid:3", "grid:4"}));
    ASSERT_EQ(j.job().sheets.size(), 2u);
    EXPECT_EQ(p.Number(), 1);
    const auto texts = j.job().sheets[1]->opsOf("text");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Pairs");
    EXPECT_EQ(texts[0].style.font, "Times");
    EXPECT_EQ(texts[0].style.size, 20);
    EXPECT_FALSE(texts[0].style.bold); // heading style 3 is plain
    EXPECT_FALSE(texts[0].style.underline);
    EXPECT_EQ(texts[0].colour, QColor(0, 0, 0)); // colour printing off
    // 20 below the first body line, measured in the font in force before the title's
    // (size 12: an ascent of 9.6 gives a line of 13).
    EXPECT_DOUBLE_EQ(texts[0].rect.y(), p.BodyTop() + 13 + 20);
}

} // namespace
