#include "render/findaword/CircleFindAWord.h"
#include "render/PrintPreparation.h"

#include "render/findaword/FindAWordFixture.h"
#include "report/Page.h"

#include <cmath>
#include <numbers>

using namespace qv;
using namespace qv::test;

namespace {

class CircleFindAWordTest : public FindAWordFixture {
protected:
    CircleFindAWordTest() {
        g.fxzone = 20;
        g.fyzone = 8;
        g.applyDefaultColours();
    }
    // The ring letters are drawn at size 12; the first 160 such texts are the eight rings.
    static Ops ringTexts(const RecordingSurface& s) { return textsWithSize(s, 12); }
};

TEST_F(CircleFindAWordTest, SetcircleBuildsTwentyLettersARingAndRecasesTheGrid) {
    place("CAT", 3, 2, 2);
    g.flettercase = 0;
    Setcircle(globals());
    EXPECT_EQ(g.fxzone, 20);
    EXPECT_EQ(g.fyzone, 8);
    for (int r = 1; r <= 8; ++r) {
        ASSERT_EQ(g.circlet(r).size(), 20) << r;
        EXPECT_EQ(g.circlet(r), g.circlet(r).toLower());
    }
    EXPECT_EQ(g.circlet(2).mid(2, 3), "cat");
    EXPECT_EQ(g.fletter(3, 2), "c");
    // Every print of the puzzle draws new filler letters; the placed ones stay.
    const QString before = g.circlet(1);
    Setcircle(globals());
    EXPECT_NE(g.circlet(1), before);
    EXPECT_EQ(g.circlet(2).mid(2, 3), "cat");
}

// A word across from column 3 of row 2 reads clockwise on the second ring (radius 170) at
// 36, 54 and 72 degrees; position 1 is straight above the centre.
TEST_F(CircleFindAWordTest, RingLettersStandAtTheirAngles) {
    place("CAT", 3, 2, 2);
    place("OX", 1, 1, 1);
    Setcircle(globals());
    RecordingJob j;
    Page& p = *j.page;
    DrawPCircleSol(p, p.g(), globals(), 0);
    const auto texts = ringTexts(*j.job().sheets[0]);
    ASSERT_EQ(texts.size(), 160u);
    const int L = static_cast<int>(p.PrintAreaLeft() + p.PrintAreaWidth() / 2.0 - 304);
    auto expectAt = [&](int ring, int position, const QString& letter) {
        const auto& op = texts[static_cast<size_t>((ring - 1) * 20 + position - 1)];
        const double a = 18.0 * (position - 1) * std::numbers::pi / 180;
        const int radius = 210 - 20 * ring;
        EXPECT_EQ(op.text, letter) << ring << "/" << position;
        EXPECT_EQ(op.rect.x(), static_cast<int>(L + 300 + radius * std::sin(a)) - 1) << ring << "/" << position;
        EXPECT_EQ(op.rect.y(), static_cast<int>(295 - radius * std::cos(a))) << ring << "/" << position;
    };
    expectAt(2, 3, "C");
    expectAt(2, 4, "A");
    expectAt(2, 5, "T");
    expectAt(1, 1, "O"); // straight up on the outer ring
    expectAt(2, 1, "X"); // and inward along the same spoke
    expectAt(1, 2, " "); // the answer page leaves filler positions blank
    EXPECT_EQ(texts[2 * 20 - 1].rect.x(), static_cast<int>(L + 300 + 170 * std::sin(342 * std::numbers::pi / 180)) - 1);
}

TEST_F(CircleFindAWordTest, PuzzlePageShowsEveryPositionWherevertheBandStarts) {
    place("CAT", 3, 2, 2);
    Setcircle(globals());
    RecordingJob a;
    a.page->CurrentLine = 150;
    DrawPCircle(*a.page, a.page->g(), globals(), 0);
    RecordingJob b;
    b.page->CurrentLine = 150;
    DrawPCircle(*b.page, b.page->g(), globals(), 300);
    const auto ta = ringTexts(*a.job().sheets[0]);
    const auto tb = ringTexts(*b.job().sheets[0]);
    ASSERT_EQ(ta.size(), 160u);
    for (size_t i = 0; i < ta.size(); ++i) {
        EXPECT_EQ(ta[i].text.size(), 1);
        EXPECT_NE(ta[i].text, " ");
        EXPECT_EQ(ta[i].rect, tb[i].rect);
    }
    // The outer outline hangs 10 above the line one step below where the page stood.
    const auto ovals = a.job().sheets[0]->opsOf("oval");
    ASSERT_FALSE(ovals.empty());
    const QRectF outer = ovals.back().rect;
    EXPECT_EQ(outer.width(), 400);
    EXPECT_EQ(outer.y(), a.page->CurrentLine - 10);
    EXPECT_GT(a.page->CurrentLine, 150);
}

TEST_F(CircleFindAWordTest, BandColoursAreLightenedAndKeptInRange) {
    EXPECT_EQ(lightenedBand(QColor(169, 9, 56)), QColor(255, 14, 89));
    EXPECT_EQ(lightenedBand(QColor(200, 200, 200)), QColor(255, 255, 255));
    EXPECT_EQ(lightenedBand(QColor(90, 90, 90)), QColor(144, 144, 144));

    g.printcolour = true;
    RecordingJob j;
    DrawPCircle(*j.page, j.page->g(), globals(), 0);
    const auto bands = j.job().sheets[0]->opsOf("filloval");
    ASSERT_EQ(bands.size(), 10u); // nine bands and the centre disc
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(bands[static_cast<size_t>(k)].colour, lightenedBand(g.ColourPit(k + 1))) << k;
        EXPECT_EQ(bands[static_cast<size_t>(k)].rect.width(), 400 - 40 * k);
    }
    EXPECT_EQ(bands.back().colour, g.ColourPit(0));
    // With colour on the spokes are light grey and no inner ring is outlined.
    for (const auto& l : j.job().sheets[0]->opsOf("line"))
        EXPECT_EQ(l.colour, QColor(220, 220, 220));
    EXPECT_EQ(j.job().sheets[0]->opsOf("oval").size(), 2u);
}

TEST_F(CircleFindAWordTest, WithoutColourBandsAreWhiteSpokesBlackAndRingsOutlined) {
    g.printcolour = false;
    RecordingJob j;
    DrawPCircle(*j.page, j.page->g(), globals(), 0);
    for (const auto& b : j.job().sheets[0]->opsOf("filloval"))
        EXPECT_EQ(b.colour, QColor(255, 255, 255));
    const auto spokes = j.job().sheets[0]->opsOf("line");
    ASSERT_EQ(spokes.size(), 20u);
    for (const auto& l : spokes) {
        EXPECT_EQ(l.colour, QColor(0, 0, 0));
        EXPECT_NEAR(std::hypot(l.rect.width(), l.rect.height()), 200, 1.5);
    }
    const auto outlines = j.job().sheets[0]->opsOf("oval");
    ASSERT_EQ(outlines.size(), 11u); // nine rings, the centre disc and the outer circle
    EXPECT_EQ(outlines[0].colour, g.ColourPit(9));
    EXPECT_EQ(outlines.back().penWidth, 2);
}

TEST_F(CircleFindAWordTest, AnswerPageStandsAtAFixedHeightInGrey) {
    RecordingJob j;
    j.page->CurrentLine = 400;
    DrawPCircleSol(*j.page, j.page->g(), globals(), 0);
    EXPECT_EQ(j.page->CurrentLine, 400);
    const auto outlines = j.job().sheets[0]->opsOf("oval");
    ASSERT_EQ(outlines.size(), 11u);
    EXPECT_EQ(outlines.back().rect.y(), 90);
    EXPECT_EQ(outlines[9].rect, QRectF(outlines.back().rect.x() + 160, 250, 80, 80));
    for (const auto& o : outlines)
        EXPECT_EQ(o.colour, QColor(220, 220, 220));
}

} // namespace
