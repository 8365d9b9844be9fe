#include "model/FindAWordLayout.h"

#include "model/Globals.h"
#include "platform/Random.h"
#include "support/PuzzleFixture.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <set>

using namespace qv;
using namespace qv::test;

namespace {

class FindAWordLayoutTest : public PuzzleFixture {
protected:
    void words(const QStringList& ws, const QStringList& cs = {}) {
        g.fwcnt = 0;
        for (int i = 0; i < ws.size(); ++i) {
            ++g.fwcnt;
            g.fwords(g.fwcnt) = ws[i];
            g.fclues(g.fwcnt) = i < cs.size() ? cs[i] : QString();
        }
    }

    // A word as the grid spells it: an answer of several words without its blanks and hyphens.
    static QString run(const QString& word) {
        QString letters = word;
        letters.remove(u' ');
        letters.remove(u'-');
        return letters;
    }

    // The letters a placed word covers, read from its start in its direction.
    QString readPlaced(int k) const {
        const WordStep step = findWordStep(g.flistd(k));
        QString s;
        for (int i = 0; i < run(g.flist(k)).size(); ++i)
            s += g.fletter(g.flistx(k) + i * step.dx, g.flisty(k) + i * step.dy);
        return s;
    }

    // Every cell is covered by a placed word exactly when it holds a letter.
    void expectOnlyPlacedLettersInGrid() const {
        std::set<std::pair<int, int>> covered;
        for (int k = 1; k <= g.ftotalwords; ++k) {
            const WordStep step = findWordStep(g.flistd(k));
            for (int i = 0; i < run(g.flist(k)).size(); ++i)
                covered.insert({g.flistx(k) + i * step.dx, g.flisty(k) + i * step.dy});
        }
        for (int x = 0; x <= 25; ++x)
            for (int y = 0; y <= 20; ++y)
                EXPECT_EQ(!g.fletter(x, y).isEmpty(), covered.count({x, y}) == 1) << x << "," << y;
    }

    static QStringList sampleWords() {
        return {"APPLE",   "BANANA", "CHERRY", "DATE",    "ELDERBERRY", "FIG",   "GRAPE",  "HONEYDEW",
                "KIWI",    "LEMON",  "MANGO",  "NECTARINE", "ORANGE",   "PAPAYA", "QUINCE", "RASPBERRY",
                "STRAWBERRY", "TANGERINE", "UGLI", "VANILLA", "WATERMELON", "YAM", "ZUCCHINI", "APRICOT"};
    }
};

TEST_F(FindAWordLayoutTest, DirectionStepsFollowTheirCodes) {
    const std::vector<std::pair<int, std::pair<int, int>>> table = {
        {1, {0, 1}}, {2, {1, 0}}, {3, {0, -1}}, {4, {-1, 0}}, {5, {-1, -1}},
        {6, {1, -1}}, {7, {1, 1}}, {8, {-1, 1}}, {0, {0, 0}}, {9, {0, 0}}};
    for (const auto& [code, step] : table) {
        EXPECT_EQ(findWordStep(code).dx, step.first) << code;
        EXPECT_EQ(findWordStep(code).dy, step.second) << code;
    }
}

// Over many seeded layouts: every placed word reads from its start in its direction, only
// the setting's directions occur (and over the runs every one of them does), the grid holds
// nothing but the placed words, and the table is numbered without gaps in list order.
TEST_F(FindAWordLayoutTest, SeededLayoutsKeepEveryPlacedWordIntact) {
    for (int direction : {0, 1, 2}) {
        const int allowed = g.wordir(direction);
        std::set<int> seen;
        for (unsigned seed = 1; seed <= 60; ++seed) {
            setRandomSource(std::make_unique<SystemRandom>(seed * 7919 + direction));
            words(sampleWords());
            g.fxzone = 6 + static_cast<int>(seed % 20);
            g.fyzone = 6 + static_cast<int>(seed % 15);
            g.direction = direction;
            g.worksheet = PuzzleKind::FindAWord;
            g.SetFwords();
            int from = 1;
            for (int k = 1; k <= g.ftotalwords; ++k) {
                ASSERT_GE(g.flistd(k), 1);
                ASSERT_LE(g.flistd(k), allowed) << "seed " << seed;
                seen.insert(g.flistd(k));
                EXPECT_EQ(readPlaced(k), g.flist(k)) << g.flist(k).toStdString() << " seed " << seed;
                // Placed in list order, each from a later list entry than the one before.
                int at = from;
                while (at <= g.fwcnt && g.fwords(at) != g.flist(k))
                    ++at;
                ASSERT_LE(at, g.fwcnt) << g.flist(k).toStdString();
                EXPECT_EQ(g.currfclues(k), g.fclues(at));
                from = at + 1;
            }
            expectOnlyPlacedLettersInGrid();
        }
        EXPECT_EQ(static_cast<int>(seen.size()), allowed) << "direction setting " << direction;
    }
}

// An answer of several words runs through the grid as one run of letters, as puzzle books
// print it: no cell holds a blank (a hole no filler letter covers would show where the word
// lies) nor a hyphen (the one mark among letters), and the word list keeps the answer as typed.
TEST_F(FindAWordLayoutTest, AnAnswerOfSeveralWordsIsOneRunOfLetters) {
    const QStringList several = {"POMME DE TERRE", "ICE CREAM", "HOT DOG", "TOMATO", "A LA CARTE", "OX", "T-SHIRT"};
    for (int direction : {0, 1, 2}) {
        for (unsigned seed = 1; seed <= 40; ++seed) {
            setRandomSource(std::make_unique<SystemRandom>(seed * 104729 + direction));
            words(several);
            g.fxzone = 12 + static_cast<int>(seed % 9);
            g.fyzone = 12 + static_cast<int>(seed % 7);
            g.direction = direction;
            g.worksheet = PuzzleKind::FindAWord;
            g.lettercase = seed % 2;
            g.SetFwords();
            ASSERT_EQ(g.ftotalwords, several.size()) << "seed " << seed;
            for (int k = 1; k <= g.ftotalwords; ++k) {
                EXPECT_EQ(g.flist(k), g.lettercase == 1 ? several[k - 1] : several[k - 1].toLower()) << "seed " << seed;
                EXPECT_EQ(readPlaced(k).toUpper(), run(several[k - 1])) << "seed " << seed;
            }
            for (int x = 0; x <= 25; ++x)
                for (int y = 0; y <= 20; ++y)
                    ASSERT_FALSE(g.fletter(x, y).contains(u' ') || g.fletter(x, y).contains(u'-'))
                        << x << "," << y << " seed " << seed;
            expectOnlyPlacedLettersInGrid();
        }
    }

    // Across from the first cell: the second word starts right after ICE in the next cell.
    script({0.5, 0.0, 0.0});
    words({"ICE CREAM"});
    g.fxzone = 10;
    g.fyzone = 5;
    g.direction = 0;
    g.lettercase = 1;
    g.SetFwords();
    ASSERT_EQ(g.ftotalwords, 1);
    EXPECT_EQ(g.flist(1), "ICE CREAM");
    EXPECT_EQ(g.fletter(4, 1), "C");
    EXPECT_EQ(g.fletter(8, 1), "M");
    EXPECT_EQ(g.fletter(9, 1), "");
}

TEST_F(FindAWordLayoutTest, TheClueFindAWordStopsAtThirtyPlacedWords) {
    QStringList many;
    QStringList clues;
    for (int i = 0; i < 40; ++i) {
        many << QStringLiteral("AB") + QChar(u'A' + i % 26) + QChar(u'A' + i / 26);
        clues << QStringLiteral("clue %1").arg(i + 1);
    }
    for (unsigned seed = 1; seed <= 20; ++seed) {
        setRandomSource(std::make_unique<SystemRandom>(seed));
        words(many, clues);
        g.fxzone = 18;
        g.fyzone = 18;
        g.direction = 2;
        g.worksheet = PuzzleKind::ClueFindAWord;
        g.SetFwords();
        ASSERT_EQ(g.ftotalwords, 30) << "seed " << seed;
        // Four-letter words always find room in 18 by 18: exactly the first thirty.
        for (int k = 1; k <= 30; ++k)
            EXPECT_EQ(g.flist(k), many[k - 1]);
        // Every other kind takes every word.
        g.worksheet = PuzzleKind::FindAWord;
        g.SetFwords();
        EXPECT_EQ(g.ftotalwords, 40);
    }
}

TEST_F(FindAWordLayoutTest, EachAttemptDrawsDirectionThenColumnThenRow) {
    // 8 directions: 0.75 gives code 7 (down-right), then column 1 and row 2 of a 5 by 5 grid.
    ScriptedRandom& r = script({0.75, 0.0, 0.2});
    words({"CAT"});
    g.fxzone = 5;
    g.fyzone = 5;
    g.direction = 2;
    g.SetFwords();
    ASSERT_EQ(g.ftotalwords, 1);
    EXPECT_EQ(g.flistd(1), 7);
    EXPECT_EQ(g.flistx(1), 1);
    EXPECT_EQ(g.flisty(1), 2);
    EXPECT_EQ(g.fletter(3, 4), "T");
    EXPECT_EQ(r.drawn(), 3);
}

TEST_F(FindAWordLayoutTest, AWordThatFitsNowhereUsesItsAttemptsAndIsLeftOut) {
    ScriptedRandom& r = script({0.1, 0.5, 0.5});
    words({"ABCDEFGH", "AB"});
    g.fxzone = 6;
    g.fyzone = 7;
    g.direction = 2;
    g.SetFwords();
    ASSERT_EQ(g.ftotalwords, 1);
    EXPECT_EQ(g.flist(1), "AB");
    // 42 tries of three draws for the long word, one try for the short one.
    EXPECT_EQ(r.drawn(), 42 * 3 + 3);
}

TEST_F(FindAWordLayoutTest, TryfwordBoundsAndCrossings) {
    struct Case {
        const char* word;
        int x, y, dir;
        int check;
    };
    const Case cases[] = {
        {"SIXSIX", 1, 1, 2, 1},  // as long as the grid is wide, from the first column
        {"SIXSIX", 2, 2, 2, 0},  // one column too far
        {"SIXSIX", 6, 2, 4, 1},  // right to left from the last column
        {"SIXSIX", 5, 3, 4, 0},
        {"XX", 6, 6, 7, 0},      // runs off the bottom right corner
        {"XI", 6, 6, 5, 1},      // up-left from the corner ends on (5, 5)
        {"SS", 1, 0, 1, 0},      // a start cell outside the grid is refused
        {"SS", 1, 1, 9, 0},      // no such direction
        // A letter of two halves would be split over two cells, wherever it stands.
        {"SIX\xF0\x9F\x8D\x8C", 1, 1, 2, 0},
        {"\xF0\x9D\x94\xB8\xF0\x9D\x94\xB9", 1, 1, 1, 0},
    };
    for (const Case& c : cases) {
        Globals& gl = g;
        gl.fletter.setAll(QString());
        gl.ftotalwords = 0;
        gl.fxzone = 6;
        gl.fyzone = 6;
        gl.lettercase = 1;
        gl.currword = QString::fromUtf8(c.word);
        gl.pdir = c.dir;
        gl.Tryfword(c.x, c.y);
        EXPECT_EQ(gl.check, c.check) << c.word << " " << c.x << "," << c.y << " dir " << c.dir;
        EXPECT_EQ(gl.ftotalwords, c.check);
        if (c.check == 0) {
            for (int x = 1; x <= 6; ++x)
                for (int y = 1; y <= 6; ++y)
                    EXPECT_TRUE(gl.fletter(x, y).isEmpty()) << c.word << " at " << x << "," << y;
        }
    }
}

TEST_F(FindAWordLayoutTest, AWordMayLieOnAgreeingLettersButNeverOnOthers) {
    g.fxzone = 10;
    g.fyzone = 10;
    g.lettercase = 0;
    g.currword = "HOUSE";
    g.currentclue = "A home";
    g.pdir = 2;
    g.Tryfword(1, 1);
    ASSERT_EQ(g.check, 1);
    EXPECT_EQ(g.flist(1), "house"); // the table follows the letter case
    EXPECT_EQ(g.fletter(1, 1), "H");  // the grid keeps the word's own case
    EXPECT_EQ(g.currfclues(1), "A home");

    g.currword = "use"; // contained, same way, other case
    g.Tryfword(3, 1);
    EXPECT_EQ(g.check, 1);
    g.currword = "HAT"; // crosses the O with an A
    g.pdir = 1;
    g.Tryfword(2, 1);
    EXPECT_EQ(g.check, 0);
    EXPECT_EQ(g.ftotalwords, 2);
    EXPECT_EQ(g.fletter(2, 2), "");
}

TEST_F(FindAWordLayoutTest, AnEmptyListGivesNothing) {
    g.fletter(3, 3) = "Q";
    g.flist(0) = "OLD";
    g.ftotalwords = 4;
    g.fwcnt = 0;
    g.fxzone = 20;
    g.fyzone = 20;
    g.SetFwords();
    EXPECT_EQ(g.ftotalwords, 0);
    EXPECT_EQ(g.fletter(3, 3), "");
    EXPECT_EQ(g.flist(0), "");
}

TEST_F(FindAWordLayoutTest, SizesBeyondTheCellTablesAreKeptInside) {
    words({"LONGWORDHERE"});
    g.fxzone = 40;
    g.fyzone = 30;
    g.direction = 7; // only a damaged file gives this
    g.SetFwords();
    ASSERT_EQ(g.ftotalwords, 1);
    EXPECT_EQ(g.flistd(1), 1); // down only, as for the table's unused last entry
    EXPECT_LE(g.flisty(1) + 11, 20);
}

TEST_F(FindAWordLayoutTest, FillerLettersCoverEveryCell) {
    script({0.0, 0.999, 0.5});
    fillletters(globals());
    EXPECT_EQ(g.fill(0, 0), "A");
    EXPECT_EQ(g.fill(1, 0), "Z");
    EXPECT_EQ(g.fill(2, 0), "N");
    setRandomSource(std::make_unique<SystemRandom>(99));
    fillletters(globals());
    std::set<QString> letters;
    for (int y = 0; y <= 20; ++y)
        for (int x = 0; x <= 25; ++x) {
            const QString& c = g.fill(x, y);
            ASSERT_EQ(c.size(), 1);
            EXPECT_TRUE(c >= "A" && c <= "Z") << c.toStdString();
            letters.insert(c);
        }
    EXPECT_EQ(letters.size(), 26u);
}

} // namespace
