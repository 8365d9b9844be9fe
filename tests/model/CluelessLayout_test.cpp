#include "support/PuzzleFixture.h"
#include "support/ScriptedRandom.h"

#include <stdexcept>

using namespace qv;
using namespace qv::test;

namespace {

class CluelessLayoutTest : public PuzzleFixture {
protected:
    CluelessLayoutTest() {
        g.xzone = 25;
        g.yzone = 20;
    }

    // The window's way in: the crossword's size saved, the clue-less grid set.
    void layOut(const QStringList& words, int columns = 15, int rows = 15) {
        g.fwcnt = static_cast<int>(words.size());
        for (int i = 0; i < g.fwcnt; ++i)
            g.fwords(i + 1) = words[i];
        g.oldxzone = g.xzone;
        g.oldyzone = g.yzone;
        g.xzone = g.fxzone = columns;
        g.yzone = g.fyzone = rows;
        g.SetCWords();
    }

    struct Placed {
        QString word;
        int x, y, d;
        bool operator==(const Placed&) const = default;
    };
    Placed placed(int k) const { return {g.flist(k), g.flistx(k), g.flisty(k), g.flistd(k)}; }

    QString cells(int x, int y, int d, int n) const {
        QString s;
        for (int i = 0; i < n; ++i) {
            const QString& c = g.fletter(d == 1 ? x : x + i, d == 1 ? y + i : y);
            s += c.isEmpty() ? QStringLiteral(" ") : c;
        }
        return s;
    }
};

struct ThrowingRandom : RandomSource {
    double next() override { throw std::runtime_error("no random numbers"); }
};

TEST_F(CluelessLayoutTest, LaterWordsTakeTheFirstCrossingInSearchOrder) {
    // CAT across from (1, 1): Across, column 1, row 1.
    script({0.5, 0.0, 0.0});
    layOut({"CAT", "TOE", "TEA", "BUG"});
    ASSERT_EQ(g.ftotalwords, 3);
    EXPECT_EQ(placed(1), (Placed{"CAT", 1, 1, 2}));
    // TOE crosses CAT's T, running down.
    EXPECT_EQ(placed(2), (Placed{"TOE", 3, 1, 1}));
    // TEA tries the newest word first: its T on TOE's T would run on from CAT's end, so its E
    // crosses TOE's E instead.
    EXPECT_EQ(placed(3), (Placed{"TEA", 2, 3, 2}));
    EXPECT_EQ(g.relnum, 2);
    EXPECT_EQ(g.reolet, 3);
    // BUG shares no letter: left out without a trace.
    EXPECT_EQ(g.search, 0);
    EXPECT_TRUE(g.flist(4).isEmpty());
    EXPECT_EQ(cells(1, 1, 2, 4), "CAT ");
    EXPECT_EQ(cells(3, 1, 1, 4), "TOE ");
    EXPECT_EQ(cells(1, 3, 2, 5), " TEA ");
    // The clue-less grid keeps its size; the crossword gets its own back.
    EXPECT_EQ(g.fxzone, 15);
    EXPECT_EQ(g.fyzone, 15);
    EXPECT_EQ(g.xzone, 25);
    EXPECT_EQ(g.yzone, 20);
}

TEST_F(CluelessLayoutTest, PlacedWordsAreStoredInTheLetterCase) {
    g.lettercase = 0;
    script({0.5, 0.0, 0.0});
    layOut({"CAT", "TOE"});
    EXPECT_EQ(g.flist(1), "cat");
    EXPECT_EQ(g.flist(2), "toe");
}

// The layout starts from the first word of the list that can be placed, so a list headed by
// a word too long for the grid still lays out its other words; a list without such a word
// stays empty, and the window reports that there is nothing to print. The tries at random
// starts are bounded for each word.
TEST_F(CluelessLayoutTest, TheFirstWordThatCanBePlacedStartsTheLayout) {
    struct Case {
        QStringList words;
        std::vector<double> draws;
        int expectedDraws;
        QStringList placedWords;
    };
    const Case cases[] = {
        {{}, {0.5}, 0, {}},
        // Longer than both sides of a 15-cell grid: no start is drawn for it; PEN starts the
        // layout at (8, 8), across.
        {{"ABCDEFGHIJKLMNOP", "PEN"}, {0.5}, 3, {"PEN"}},
        // Fits only from the first row or column, but every start drawn is (7, 7): ONE starts
        // the layout there, and the long word, crossing nothing at its only starts, stays out.
        {{"ABCDEFGHIJKLMNO", "ONE"}, {0.9}, 3 * Globals::kCluelessFirstWordTries + 3, {"ONE"}},
        // No word of the list fits at all.
        {{"ABCDEFGHIJKLMNOP", "QRSTUVWXYZABCDEFG"}, {0.5}, 0, {}},
        // A word with a letter of two halves fits nowhere, as the first word or crossing one.
        {{QString::fromUtf8("PEN\xF0\x9F\x8D\x8C"), "PEN", QString::fromUtf8("NE\xF0\x9D\x94\xB8")}, {0.5}, 3,
         {"PEN"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words.join(',').toStdString());
        ScriptedRandom& r = script(c.draws);
        layOut(c.words);
        QStringList laid;
        for (int k = 1; k <= g.ftotalwords; ++k)
            laid << g.flist(k);
        EXPECT_EQ(laid, c.placedWords);
        EXPECT_EQ(r.drawn(), c.expectedDraws);
        EXPECT_EQ(g.xzone, 25);
        EXPECT_EQ(g.yzone, 20);
    }
}

TEST_F(CluelessLayoutTest, AFailedLayoutGivesTheCrosswordItsSizeBack) {
    setRandomSource(std::make_unique<ThrowingRandom>());
    EXPECT_THROW(layOut({"CAT", "TOE"}), std::runtime_error);
    EXPECT_EQ(g.xzone, 25);
    EXPECT_EQ(g.yzone, 20);
}

// Sixty words into 25 by 20: every placed word stands in the grid, with empty cells before
// and after it and letters beside it only where another word crosses.
// Answers of several words never cross at their blanks: X YZ meets HOT DOG only there, and
// is left out rather than run through the gap.
TEST_F(CluelessLayoutTest, AnswersOfSeveralWordsNeverCrossAtTheirBlanks) {
    script({0.5, 0.0, 0.5}); // HOT DOG across from column 1, row 4
    layOut({"HOT DOG", "X YZ", "TAX"});
    ASSERT_EQ(placed(1), (Placed{"HOT DOG", 1, 4, 2}));
    EXPECT_EQ(g.ftotalwords, 2);
    EXPECT_EQ(placed(2).word, QStringLiteral("TAX"));
    EXPECT_TRUE(g.fletter(4, 3).isEmpty());
}

TEST_F(CluelessLayoutTest, WordsTouchOnlyWhereTheyCross) {
    QStringList words;
    const char* base[] = {"VOLCANO", "GLACIER", "DESERT", "ISLAND",  "CANYON", "FOREST", "MEADOW", "RIVER",
                          "LAGOON",  "CLIFF",   "VALLEY", "PLATEAU", "MARSH",  "TUNDRA", "JUNGLE", "ESTUARY",
                          "GEYSER",  "OASIS",   "DELTA",  "PRAIRIE"};
    for (int i = 0; i < 60; ++i)
        words << QString::fromLatin1(base[i % 20]);
    layOut(words, 25, 20);
    ASSERT_GT(g.ftotalwords, 10);
    CellArray<int> uses;
    for (int k = 1; k <= g.ftotalwords; ++k) {
        const Placed p = placed(k);
        const int n = static_cast<int>(p.word.size());
        const int dx = p.d == 2 ? 1 : 0;
        const int dy = p.d == 1 ? 1 : 0;
        EXPECT_EQ(cells(p.x, p.y, p.d, n), p.word);
        for (int i = 0; i < n; ++i)
            ++uses(p.x + i * dx, p.y + i * dy);
        auto empty = [&](int x, int y) { return x < 1 || y < 1 || x > 25 || y > 20 || g.fletter(x, y).isEmpty(); };
        EXPECT_TRUE(empty(p.x - dx, p.y - dy)) << p.word.toStdString();
        EXPECT_TRUE(empty(p.x + n * dx, p.y + n * dy)) << p.word.toStdString();
    }
    // Two letters side by side always belong to one word.
    for (int x = 1; x <= 25; ++x)
        for (int y = 1; y <= 20; ++y) {
            if (g.fletter(x, y).isEmpty())
                continue;
            EXPECT_GE(uses(x, y), 1);
            EXPECT_LE(uses(x, y), 2);
        }
    for (int x = 1; x < 25; ++x)
        for (int y = 1; y < 20; ++y) {
            const bool here = !g.fletter(x, y).isEmpty();
            // A filled square of four cells would mean two words running side by side.
            EXPECT_FALSE(here && !g.fletter(x + 1, y).isEmpty() && !g.fletter(x, y + 1).isEmpty() &&
                         !g.fletter(x + 1, y + 1).isEmpty());
        }
}

} // namespace
