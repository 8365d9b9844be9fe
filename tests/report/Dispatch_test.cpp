#include "report/Renderers.h"

#include "model/Globals.h"
#include "support/ReportHarness.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace qv;
using namespace qv::test;

namespace {

class DispatchTest : public ::testing::Test {
protected:
    void SetUp() override { resetGlobals(); }
    void TearDown() override { resetGlobals(); }
};

TEST_F(DispatchTest, EachKindReachesItsRenderers) {
    struct Case {
        int kind, solution, style, communicative, clueless;
        bool clues;
        QStringList calls;
    };
    const Case cases[] = {
        {1, 0, 1, 0, 0, false, {"DrawCrossword"}},
        {1, 1, 0, 0, 0, false, {"DrawCrosswordSol", "DrawCrosswordSolText"}},
        {1, 1, 1, 0, 0, false, {"DrawCrosswordSolSmall"}},
        {1, 2, 1, 0, 0, false, {"DrawCrosswordSolSmall"}}, // any non-zero value is an answer sheet
        {1, 1, 2, 0, 0, false, {"DrawCrosswordSolText"}},
        {1, 1, 3, 0, 0, false, {}},
        {2, 0, 1, 1, 0, false, {"DrawCrosswordCom:1"}},
        {2, 0, 1, 2, 0, false, {"DrawCrosswordCom:2"}},
        {2, 0, 1, 3, 0, false, {"DrawCrosswordCom:3", "DrawCrosswordCom:4"}},
        {2, 0, 1, 5, 0, false, {}},
        {2, 1, 1, 3, 0, false, {"DrawCrosswordSolSmall"}},
        {3, 0, 1, 0, 1, false, {"DrawCurrentClueless"}},
        {3, 1, 1, 0, 1, false, {"DrawCurrentCluelessSol"}},
        {3, 0, 1, 0, 0, false, {"DrawClueless"}},
        {3, 1, 1, 0, 0, false, {"DrawCluelessSol"}},
        {4, 0, 1, 0, 0, false, {"DrawCrosswordNoPeeky"}},
        {4, 1, 0, 0, 0, false, {"DrawCrosswordSol", "DrawCrosswordSolText"}},
        {5, 0, 1, 0, 0, false, {"DrawStandard"}},
        {5, 1, 1, 0, 0, false, {"DrawStandardSol", "WordlistFSol"}},
        {6, 0, 1, 0, 0, false, {"DrawClueFword"}},
        {6, 1, 1, 0, 0, false, {"DrawClueFwordSol", "WordlistFSol"}},
        {7, 0, 1, 0, 0, true, {"Setcircle", "DrawPCircle", "WordlistF"}},
        {7, 0, 1, 0, 0, false, {"Setcircle", "DrawPCircle"}},
        {7, 1, 1, 0, 0, false, {"DrawPCircleSol", "WordlistFSol"}},
        {8, 0, 1, 0, 0, false, {"DrawJumbleWord"}},
        {8, 1, 1, 0, 0, false, {"DrawJumbleWordSol"}},
        {9, 0, 1, 0, 0, false, {"DrawJumbleClue"}},
        {9, 1, 1, 0, 0, false, {"DrawJumbleClueSol"}},
        {10, 0, 1, 0, 0, false, {"DrawJumbleCartoon"}},
        {10, 1, 1, 0, 0, false, {"DrawJumbleCartoonSol"}},
        {11, 0, 1, 0, 0, false, {"DrawWordmatch"}},
        {11, 1, 1, 0, 0, false, {"DrawWordmatchSol"}},
        {12, 0, 1, 0, 0, false, {"DrawCodeWords"}},
        {12, 1, 1, 0, 0, false, {"DrawCodeWordsSol"}},
        {13, 0, 1, 0, 0, false, {"DrawDefinitions"}},
        {13, 1, 1, 0, 0, false, {"DrawDefinitionsSol"}},
        {0, 0, 1, 0, 0, true, {}},
        {14, 0, 1, 0, 0, true, {}},
        {15, 0, 1, 0, 0, true, {}},
        {15, 1, 1, 0, 0, true, {}},
        {16, 0, 1, 0, 0, true, {}},
    };
    for (const Case& c : cases) {
        resetGlobals();
        Globals& g = globals();
        g.worksheet = kindFromCode(c.kind);
        g.solution = c.solution;
        g.solutiontype = c.style;
        g.Communicative = c.communicative;
        g.currentclueless = c.clueless;
        g.printclues = c.clues;
        g.yzone = 10;
        QStringList calls;
        const Renderers table = recordingRenderers(calls);
        RecordingJob j;
        drawpgrid(*j.page, 56, table);
        EXPECT_EQ(calls, c.calls) << "kind " << c.kind << " solution " << c.solution;
    }
}

TEST_F(DispatchTest, RenderersGetThePageItsSurfaceAndTheBand) {
    globals().worksheet = PuzzleKind::StandardCrossword;
    RecordingJob j;
    Renderers r;
    int seenX = 0;
    PrintSurface* seenSurface = nullptr;
    r.DrawCrossword = [&](Page& page, PrintSurface& g, int x) {
        EXPECT_EQ(&page, j.page.get());
        seenSurface = &g;
        seenX = x;
    };
    drawpgrid(*j.page, 53, r);
    EXPECT_EQ(seenX, 53);
    EXPECT_EQ(seenSurface, &j.page->g());
}

TEST_F(DispatchTest, NoRendererIsReachedOnceTheSurfaceIsReleased) {
    globals().worksheet = PuzzleKind::StandardCrossword;
    QStringList calls;
    const Renderers table = recordingRenderers(calls);
    RecordingJob j(1, 1);
    j.page->Print(); // the range ends with sheet 1
    ASSERT_FALSE(j.page->hasSurface());
    drawpgrid(*j.page, 56, table);
    globals().solution = 1;
    drawpgrid(*j.page, 56, table);
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(DispatchTest, CommunicativeGridsAdvanceAndGetWritingLines) {
    Globals& g = globals();
    g.worksheet = PuzzleKind::CommunicativeCrossword;
    g.Communicative = 1;
    g.yzone = 10;
    g.xblankcntop = 1;
    g.xblankcntbottom = 1;
    g.scalecrossy = 1.0;
    RecordingJob j;
    Page& p = *j.page;
    p.TopMargin = 0.4;
    p.BottomMargin = 0.5;
    p.LeftMargin = p.RightMargin = 0.3;
    p.g().textStyle.size = 10; // a page line of 11
    Renderers r;
    r.DrawCrosswordCom = [](Page&, PrintSurface&, int, int) {};
    p.CurrentLine = 100;
    drawpgrid(p, 56, r);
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
    h.xblankcntop = 1;
    h.scalecrossy = 1.5;
    RecordingJob k;
    k.page->TopMargin = 0.4;
    k.page->BottomMargin = 0.5;
    k.page->g().textStyle.size = 10;
    k.page->CurrentLine = 475; // 475 + 220 − 30 = 665; one line more: 676
    drawpgrid(*k.page, 56, r);
    EXPECT_EQ(k.page->CurrentLine, 676);
    lines = k.job().sheets[0]->opsOf("line");
    // The print area's foot is 737: lines at 676 and 696 only (716 is not above 697).
    ASSERT_EQ(lines.size(), 2u);
}

TEST_F(DispatchTest, TheSecondCommunicativeSheetHasItsOwnTitleAndKeepsTheNumber) {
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
    Renderers r = recordingRenderers(calls);
    RecordingJob j;
    Page& p = *j.page;
    p.g().textStyle.bold = true;
    p.g().textStyle.underline = true;
    p.CurrentLine = 100;
    drawpgrid(p, 56, r);
    EXPECT_EQ(calls, QStringList({"DrawCrosswordCom:3", "DrawCrosswordCom:4"}));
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

TEST_F(DispatchTest, TheCircleWordListIsDrawnAsUnderATwentyRowGrid) {
    Globals& g = globals();
    g.worksheet = PuzzleKind::CircleFindAWord;
    g.printclues = true;
    g.fxzone = 3;
    g.fyzone = 3;
    RecordingJob j;
    Renderers r;
    int line = 0, fx = 0, fy = 0;
    r.WordlistF = [&](Page& page) {
        line = page.CurrentLine;
        fx = globals().fxzone;
        fy = globals().fyzone;
    };
    drawpgrid(*j.page, 56, r);
    EXPECT_EQ(line, 520);
    EXPECT_EQ(fx, 25);
    EXPECT_EQ(fy, 20);
    EXPECT_EQ(g.fxzone, 20);
    EXPECT_EQ(g.fyzone, 8);
}

TEST_F(DispatchTest, TheCircleGridComesBackWhenAWordListFails) {
    Globals& g = globals();
    g.worksheet = PuzzleKind::CircleFindAWord;
    g.printclues = true;
    g.fxzone = 20;
    g.fyzone = 8;
    RecordingJob j;
    Renderers r;
    r.WordlistF = [](Page&) { throw std::runtime_error("no room"); };
    r.WordlistFSol = [](Page&, int) { throw std::runtime_error("no room"); };
    for (int solution : {0, 1}) {
        g.solution = solution;
        EXPECT_THROW(drawpgrid(*j.page, 56, r), std::runtime_error) << solution;
        EXPECT_EQ(g.fxzone, 20);
        EXPECT_EQ(g.fyzone, 8);
    }
}

} // namespace
