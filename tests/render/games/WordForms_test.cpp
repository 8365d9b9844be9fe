#include "render/games/WordForms.h"
#include "render/PrintPreparation.h"

#include "render/games/DrawnOrder.h"
#include "render/games/GameFixture.h"
#include "support/ScriptedRandom.h"

#include <algorithm>
#include <set>

using namespace qv;
using namespace qv::test;

namespace {

class WordFormsTest : public GameFixture {};

QString sortedLetters(QString s) {
    std::sort(s.begin(), s.end());
    return s;
}

TEST_F(WordFormsTest, AnagramAndMysteryFormsOfTheListFromASeededSource) {
    setWords({"CAT", "PLANET", "A", "DEEP"});
    g.anagram(5) = QStringLiteral("beyond the list");
    g.wordlisttype = 3;
    Scramble(globals());
    EXPECT_EQ(g.anagram(1), "C__T");
    EXPECT_EQ(g.anagram(2), "P__A__E__");
    EXPECT_EQ(g.anagram(3), "A");
    EXPECT_EQ(g.anagram(4), "D__E__");
    EXPECT_EQ(g.anagram(5), "beyond the list");

    // Draws trunc(R * n + 1): CAT takes slots 3, 3 (passed over), 1, 2.
    script({0.7, 0.9, 0.0, 0.4});
    setWords({"CAT"});
    g.wordlisttype = 2;
    Scramble(globals());
    EXPECT_EQ(g.anagram(1), "TCA");

    setRandomSource(std::make_unique<SystemRandom>(7));
    setWords({"BANANA", "CROSSWORD", "Q"});
    Scramble(globals());
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(sortedLetters(g.anagram(k)), sortedLetters(g.flist(k))) << k;
}

TEST_F(WordFormsTest, NoGameShowsAWordAsItsOwnAnagram) {
    // A source that names the slots in order gives every word back as it stands.
    script({0.0, 0.4, 0.9});
    setWords({"CAN"});
    g.wordlisttype = 2;
    Scramble(globals());
    EXPECT_NE(g.anagram(1), "CAN");
    EXPECT_EQ(sortedLetters(g.anagram(1)), "ACN");

    script({0.0, 0.4, 0.9});
    g.Jumbleword = QStringLiteral("C");
    g.Jword(1) = QStringLiteral("CAN");
    g.wordlisttype = 5;
    Scramble(globals());
    EXPECT_NE(g.anagram(1), "CAN");
    EXPECT_EQ(sortedLetters(g.anagram(1)), "ACN");
}

TEST_F(WordFormsTest, JumbleFormsFollowTheEntriesAndOtherStylesChangeNothing) {
    setWords({"ONE", "TWO", "THREE", "FOUR", "FIVE"});
    g.Jumbleword = QStringLiteral("SEVENTY");
    for (int k = 1; k <= 7; ++k)
        g.Jword(k) = k <= 5 ? g.flist(k) : QString();
    g.anagram(6) = QStringLiteral("stale");
    g.anagram(7) = QStringLiteral("stale");
    g.wordlisttype = 5;
    Scramble(globals());
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(sortedLetters(g.anagram(k)), sortedLetters(g.flist(k)));
    EXPECT_EQ(g.anagram(6), "");
    EXPECT_EQ(g.anagram(7), "");

    for (int style : {1, 4, 0}) {
        g.wordlisttype = style;
        g.anagram(1) = QStringLiteral("kept");
        Scramble(globals());
        EXPECT_EQ(g.anagram(1), "kept") << style;
    }
    g.ftotalwords = 0;
    g.wordlisttype = 5;
    Scramble(globals());
    EXPECT_EQ(g.anagram(1), "kept");
}

TEST_F(WordFormsTest, LetterCaseOfTheGames) {
    EXPECT_EQ(inGameLetterCase(QStringLiteral("Cat"), 1), "CAT");
    EXPECT_EQ(inGameLetterCase(QStringLiteral("Cat"), 0), "cat");
    EXPECT_EQ(inGameLetterCase(QStringLiteral("Cat"), 2), "Cat");
}

// A Greek word ends in the final sigma in lower case; inside a word, alone, or in capitals the
// sigma keeps its own form, and the word its length.
TEST_F(WordFormsTest, GreekWordsEndInTheFinalSigmaInLowerCase) {
    const struct {
        const char* stored;
        int flettercase;
        const char* shown;
    } cases[] = {
        {"ΟΔΟΣ", 0, "οδος"},                  // ΟΔΟΣ -> οδος
        {"ΣΟΦΟΣ", 0, "σοφος"},      // ΣΟΦΟΣ -> σοφος
        {"ΟΔΟΣ ΜΑΣ", 0, "οδος μας"}, // two words
        {"Σ", 0, "σ"},                                                      // a lone sigma
        {"οδος", 1, "ΟΔΟΣ"},                  // οδος -> ΟΔΟΣ
    };
    for (const auto& c : cases)
        EXPECT_EQ(inGameLetterCase(QString::fromUtf8(c.stored), c.flettercase), QString::fromUtf8(c.shown)) << c.stored;
}

TEST_F(WordFormsTest, DrawnOrderHoldsEveryNumberOnceWhateverTheSource) {
    // 3, 3 again (drawn anew), 1, 2.
    script({0.7, 0.8, 0.1, 0.5});
    const std::vector<int> order = drawnOrder(3);
    EXPECT_EQ(order, (std::vector<int>{0, 3, 1, 2}));

    setRandomSource(std::make_unique<SystemRandom>(99));
    const std::vector<int> codes = drawnOrder(26);
    EXPECT_EQ(std::set<int>(codes.begin() + 1, codes.end()).size(), 26u);
    EXPECT_EQ(*std::min_element(codes.begin() + 1, codes.end()), 1);
    EXPECT_EQ(*std::max_element(codes.begin() + 1, codes.end()), 26);

    // A source stuck on one number still gives a whole order, after a bounded number of draws.
    ScriptedRandom& stuck = script({0.0});
    EXPECT_EQ(drawnOrder(4), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_LE(stuck.drawn(), 4 * 1000);
    EXPECT_EQ(drawnOrder(0), std::vector<int>{0});
}

} // namespace
