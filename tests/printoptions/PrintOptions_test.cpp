#include "printoptions/PrintOptions.h"

#include "model/Globals.h"
#include "support/PuzzleFixture.h"
#include "support/PuzzleFixtures.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace qv::test;

TEST(TitleLimits, FieldAndOkLimitForEveryTitleSize) {
    struct Case {
        int size, field, ok;
    } cases[] = {
        {32, 32, 32}, {28, 36, 36}, {24, 40, 40}, {20, 44, 40}, {18, 48, 42}, {16, 52, 48},
        // Any other size is read as 32, for the field and for OK alike.
        {0, 32, 32}, {30, 32, 32}, {-16, 32, 32}, {100, 32, 32},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(titleFieldLimit(c.size), c.field) << c.size;
        EXPECT_EQ(titleOkLimit(c.size), c.ok) << c.size;
    }
}

TEST(PrintLanguagePopup, OpeningRowAndTheCodeEachRowStores) {
    const QStringList rows = printLanguageRows();
    ASSERT_EQ(rows.size(), 11);
    EXPECT_EQ(rows.first(), "English");
    EXPECT_EQ(rows[6], "Chinese");
    EXPECT_EQ(rows.last(), "Polish");

    struct Case {
        const char* stored;
        int row;
        const char* after; // the print language once the pop-up has opened
    } cases[] = {
        {"Default", 0, "Default"}, {"DEFAULT", 0, "DEFAULT"}, {"fr", 1, "fr"}, {"Fr", 1, "Fr"},
        {"it", 2, "it"},           {"de", 3, "de"},           {"ES", 4, "ES"}, {"nl", 5, "nl"},
        {"tr", 7, "tr"},           {"pt", 8, "pt"},           {"sv", 9, "sv"}, {"pl", 10, "pl"},
        // No row stands for these: they become English.
        {"cn", 0, "Default"},      {"", 0, "Default"},        {"en", 0, "Default"},
    };
    for (const Case& c : cases) {
        PrintJob job;
        job.PrintLanguage = QString::fromLatin1(c.stored);
        EXPECT_EQ(printLanguageRowOpening(job), c.row) << c.stored;
        EXPECT_EQ(job.PrintLanguage, c.after) << c.stored;
    }

    EXPECT_EQ(printLanguageCodeOf("English"), "Default");
    EXPECT_EQ(printLanguageCodeOf("French"), "fr");
    EXPECT_EQ(printLanguageCodeOf("Dutch"), "nl");
    EXPECT_EQ(printLanguageCodeOf("Turkish"), "tr");
    EXPECT_EQ(printLanguageCodeOf("Polish"), "pl");
    EXPECT_FALSE(printLanguageCodeOf("Chinese").has_value());
    EXPECT_FALSE(printLanguageCodeOf("Klingon").has_value());
}

TEST(InstructionsFromArea, EveryTypedLineBreakBecomesOneBlank) {
    EXPECT_EQ(instructionsFromArea("Find the words.\rThen colour them."), "Find the words. Then colour them.");
    EXPECT_EQ(instructionsFromArea("One\r\ntwo\nthree\u2028four\u2029five"), "One two three four five");
    EXPECT_EQ(instructionsFromArea("  kept as typed  "), "  kept as typed  ");
    EXPECT_EQ(instructionsFromArea(""), "");
}

TEST(ClipPictureSize, PuzzleFollowsItsGridSolutionAndPictureHaveRoomForAFullGrid) {
    struct Case {
        int solution, newbmp, xzone, yzone, scale;
        QSize size;
    } cases[] = {
        {0, 2, 15, 10, 1, {330, 225}},   {0, 2, 25, 20, 3, {1590, 1275}}, {0, 0, 25, 20, 4, {2115, 1695}},
        {0, 2, 10, 10, 2, {435, 435}},   {0, 1, 10, 10, 2, {1065, 855}},  {0, 1, 25, 20, 1, {540, 435}},
        {1, 2, 15, 10, 2, {515, 420}},   {1, 1, 10, 10, 3, {765, 620}},   {1, 0, 25, 20, 4, {1015, 820}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(clipPictureSize(c.solution, c.newbmp, c.xzone, c.yzone, c.scale), c.size)
            << c.solution << " " << c.newbmp << " " << c.xzone << "x" << c.yzone << " s" << c.scale;

    // The size buttons: the solution is drawn one step larger.
    for (int button = 1; button <= 3; ++button) {
        EXPECT_EQ(clipScaleForButton(button, 0), button);
        EXPECT_EQ(clipScaleForButton(button, 1), button + 1);
    }
}

class MakeClipPicture : public PuzzleFixture {};

TEST_F(MakeClipPicture, MakesAWhitePictureOfTheSizeKeptInCliptemp) {
    makeSmallPuzzle(g);
    g.ScaleCrossClip = 1;
    g.solution = 0;
    g.blackouts = 0;
    g.oldxzone = g.oldyzone = 3;
    g.clnum(1, 1) = 0;
    QImage picture = makeClipPicture(globals());
    // The puzzle's picture keeps the grid's size and numbers the clues, as a print does.
    EXPECT_EQ(g.oldxzone, g.xzone);
    EXPECT_EQ(g.oldyzone, g.yzone);
    EXPECT_EQ(g.clnum(1, 1), 1);
    EXPECT_EQ(picture.size(), QSize(330, 225));
    // Nothing is drawn beyond the grid's last box; that part of the picture is white.
    EXPECT_EQ(picture.pixelColor(320, 215), QColor(Qt::white));
    // The first cell's frame is black at its top-left corner.
    EXPECT_EQ(picture.pixelColor(5, 5), QColor(Qt::black));

    g.solution = 1;
    g.ScaleCrossClip = 2;
    picture = makeClipPicture(globals());
    EXPECT_EQ(picture.size(), QSize(515, 420));

    // No picture when the magnification leaves nothing to draw into.
    g.solution = 0;
    g.ScaleCrossClip = -3;
    EXPECT_TRUE(makeClipPicture(globals()).isNull());
}
