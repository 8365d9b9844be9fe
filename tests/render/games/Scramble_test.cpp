/*
 * Checks what Scramble writes into g.anagram for different values of wordlisttype. Each test fills
 * the shared globals, calls Scramble and reads the slots back. Slots are not cleared between
 * calls, so old text still in place shows that a call left it alone.
 */
#include "render/games/WordForms.h"
#include "render/PrintPreparation.h"

#include "model/Globals.h"
#include "support/PuzzleFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace qv;
using namespace qv::test;

namespace {

class ScrambleTest : public PuzzleFixture {
protected:
    void placed(const QStringList& ws) {
        g.ftotalwords = static_cast<int>(ws.size());
        for (int k = 1; k <= g.ftotalwords; ++k)
            g.flist(k) = ws[k - 1];
    }
    // Works on a copy; equal results mean the same letters with the same repeats, whatever order
    // was drawn.
    static QString sorted(QString s) {
        std::sort(s.begin(), s.end());
        return s;
    }
};

TEST_F(ScrambleTest, AnagramsRearrangeEachPlacedWordAndLeaveLaterEntries) {
    g.anagram(3) = "KEEP";
    placed({"HELLO", "AB"});
    g.wordlisttype = 2;
    Scramble(globals());
    EXPECT_EQ(sorted(g.anagram(1)), sorted("HELLO"));
    EXPECT_EQ(sorted(g.anagram(2)), sorted("AB"));
    EXPECT_EQ(g.anagram(3), "KEEP");
}

TEST_F(ScrambleTest, MysteryFormsAndStylesThatBuildNothing) {
    placed({"ABCDE", "AB"});
    g.wordlisttype = 3;
    Scramble(globals());
    // The second and fourth letters each become two underscores: ABCDE gives A, __, C, __, E.
    EXPECT_EQ(g.anagram(1), "A__C__E");
    EXPECT_EQ(g.anagram(2), "A__");
    for (int style : {1, 4, 0}) {
        g.wordlisttype = style;
        Scramble(globals());
        EXPECT_EQ(g.anagram(1), "A__C__E") << style;
    }
    g.ftotalwords = 0;
    g.wordlisttype = 2;
    Scramble(globals());
    EXPECT_EQ(g.anagram(1), "A__C__E");
}

TEST_F(ScrambleTest, JumbleFormsComeFromTheJumbleWords) {
    placed({"ONE", "TWO"});
    g.Jumbleword = "ABC";
    g.Jword(1) = "CAT";
    g.Jword(2) = "";
    // A third form is expected although only two words are placed: Jumbleword has three letters.
    g.Jword(3) = "BEE";
    g.wordlisttype = 5;
    Scramble(globals());
    EXPECT_EQ(sorted(g.anagram(1)), sorted("CAT"));
    EXPECT_EQ(g.anagram(2), "");
    EXPECT_EQ(sorted(g.anagram(3)), sorted("BEE"));
}

} // namespace
