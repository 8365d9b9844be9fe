/*
 * Pins the state of the shared Globals object at three points: after resetGlobals(), after the
 * start values and default colours are applied, and after ClearWords(). Each test resets first,
 * since the object is shared and would carry values from one test into the next. ClearWords() is
 * run for two puzzle kinds, because the kind decides whether the cell states survive.
 */
#include "model/Globals.h"
#include "webexport/WebExportOptions.h"

#include "support/RecordingObserver.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace qv;

TEST(Globals, FreshStateHoldsTheInitialValues) {
    resetGlobals();
    Globals& g = globals();
    EXPECT_EQ(g.xzone, 0);
    EXPECT_EQ(g.Pworksheet, PuzzleKind::CommunicativeCrossword);
    EXPECT_TRUE(WebExportOptions().printhtmlsol);
    EXPECT_EQ(g.ColourPit(10), QColor(Qt::black));
    EXPECT_EQ(g.HeaderColour, QColor(Qt::black));
    EXPECT_TRUE(g.ranlist.empty());
    // Tables keep their bounds: 0..200, 0..25 x 0..20, (row, column) for the shape mask.
    EXPECT_NO_THROW(g.words(200));
    EXPECT_THROW(g.words(201), std::out_of_range);
    EXPECT_NO_THROW(g.letter(25, 20));
    // Swapped on purpose: letter takes the column first, so 25 lands in the row place, past its
    // limit of 20.
    EXPECT_THROW(g.letter(20, 25), std::out_of_range);
    EXPECT_NO_THROW(g.shapegrid(20, 25));
    EXPECT_THROW(g.shapegrid(25, 20), std::out_of_range);
    EXPECT_NO_THROW(g.fill(50, 50));
    EXPECT_THROW(g.wordir(4), std::out_of_range);
}

TEST(Globals, StartValuesAndDefaultColours) {
    resetGlobals();
    Globals& g = globals();
    g.applyStartValues();
    EXPECT_EQ(g.xzone, 25);
    EXPECT_EQ(g.yzone, 20);
    EXPECT_EQ(g.worksheet, PuzzleKind::StandardCrossword);
    EXPECT_EQ(g.lettercase, 1);
    EXPECT_EQ(g.wordir(2), 8);
    EXPECT_EQ(g.pad, QStringLiteral("     "));
    EXPECT_EQ(g.newbmp, 2);
    g.applyDefaultColours();
    // The title colour and the palette entry the preferences show for it are one colour.
    EXPECT_EQ(g.ColourPit(1), QColor(43, 34, 168));
    EXPECT_EQ(g.HeaderColour, g.ColourPit(1));
    EXPECT_EQ(g.ColourPit(8), g.BoxfillColour);
    EXPECT_EQ(g.ColourPit(0), QColor(Qt::white));
    EXPECT_EQ(g.ColourPit(9), QColor(200, 200, 200));
}

struct ClearWordsCase {
    int worksheet;
    // Whether grid keeps its cell states; the letters are emptied in both cases.
    bool gridKept;
};

class ClearWordsTest : public ::testing::TestWithParam<ClearWordsCase> {};

TEST_P(ClearWordsTest, EmptiesCellsAndTablesUpToThePlacedCount) {
    resetGlobals();
    // Must exist before ClearWords() runs: the unused list is emptied through the observer, which
    // the seeded ZEBRA makes visible.
    test::RecordingObserver obs;
    Globals& g = globals();
    g.applyStartValues();
    g.worksheet = kindFromCode(GetParam().worksheet);
    g.applyshape = 1;
    obs.unused << QStringLiteral("ZEBRA");
    g.letter(0, 0) = QStringLiteral("Q");
    g.letter(25, 20) = QStringLiteral("Z");
    g.grid(3, 4) = 2;
    g.pletter(1, 1) = QStringLiteral("P");
    // Lower than wcnt and fwcnt, both 3, so a clearing loop bounded by either of those would also
    // empty entry 3 and fail below.
    g.totalwords = 2;
    g.wcnt = 3;
    g.ucnt = 1;
    for (int k = 1; k <= 3; ++k) {
        g.list(k) = g.ulist(k) = g.clist(k) = g.flist(k) = g.fwords(k) = g.fclues(k) = QStringLiteral("W");
        g.listx(k) = g.listy(k) = g.listd(k) = 1;
        g.words(k) = QStringLiteral("W");
    }
    g.fwcnt = 3;

    g.ClearWords();

    EXPECT_TRUE(g.letter(0, 0).isEmpty());
    EXPECT_TRUE(g.letter(25, 20).isEmpty());
    EXPECT_EQ(g.grid(3, 4), GetParam().gridKept ? 2 : 0);
    EXPECT_EQ(g.applyshape, 1);
    EXPECT_EQ(g.pletter(1, 1), QStringLiteral("P"));
    EXPECT_EQ(g.ucnt, 0);
    // The counts stay although their entries are now empty; only ucnt drops to 0. After
    // ClearWords(), totalwords therefore doesn't tell how many entries are filled.
    EXPECT_EQ(g.totalwords, 2);
    EXPECT_EQ(g.wcnt, 3);
    for (int k = 1; k <= 2; ++k) {
        EXPECT_TRUE(g.list(k).isEmpty());
        EXPECT_TRUE(g.ulist(k).isEmpty());
        EXPECT_TRUE(g.fwords(k).isEmpty());
        EXPECT_EQ(g.listx(k), 0);
    }
    // Entry 3 lies beyond the placed count and keeps its values; the word list is untouched.
    EXPECT_EQ(g.list(3), QStringLiteral("W"));
    EXPECT_EQ(g.fwords(3), QStringLiteral("W"));
    EXPECT_EQ(g.words(1), QStringLiteral("W"));
    EXPECT_EQ(g.fwcnt, 3);
    EXPECT_TRUE(obs.unused.isEmpty());
}

// With applyshape at 1 in both runs, code 1 keeps the 2 in grid(3, 4) and code 5 sets it to 0.
INSTANTIATE_TEST_SUITE_P(Kinds, ClearWordsTest,
                         ::testing::Values(ClearWordsCase{1, true}, ClearWordsCase{5, false}));
