/*
 * Checks the letter code, an arrangement of 1 to 26 over the alphabet, together with the entries
 * given away to the solver and the lookups from letter to number and back. Tests that reveal
 * entries first mark the letters of the puzzle's words, then draw the code, because revealing
 * works from both. Where exact numbers matter, a scripted random source replaces chance.
 */
#include "render/variants/LetterCode.h"

#include "support/PuzzleFixture.h"
#include "support/ScriptedRandom.h"

#include <set>

using namespace qv;
using namespace qv::test;

namespace {

class LetterCodeTest : public PuzzleFixture {
protected:
    LetterCodeTest() { clearLetterCode(t, code); }
    CodeTables t;
    Array1<int, 26> code; // the code drawn, as a print job's handoff holds it

    // flist counts from 1. Entries beyond ws.size() can remain from an earlier call, so the count
    // passed on must match this list.
    void words(const QStringList& ws) {
        for (int i = 0; i < ws.size(); ++i)
            g.flist(i + 1) = ws[i];
        markLettersUsed(g.flist, static_cast<int>(ws.size()), t);
    }
    // Gives alphabet positions, 1 for A to 26 for Z, not code numbers; a non-zero level2 entry
    // marks a revealed letter.
    std::set<int> revealed() const {
        std::set<int> out;
        for (int n = 1; n <= 26; ++n)
            if (t.level2(n) != 0)
                out.insert(n);
        return out;
    }
};

TEST_F(LetterCodeTest, TheCodeGivesEveryNumberOnce) {
    drawLetterCode(t, code);
    std::set<int> seen;
    for (int n = 1; n <= 26; ++n)
        seen.insert(code(n));
    // 26 different values with lowest 1 and highest 26 can only be 1 to 26, once each.
    EXPECT_EQ(seen.size(), 26u);
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), 26);
}

TEST_F(LetterCodeTest, NumbersFollowTheOrderOfTheirFirstDraw) {
    // 3, then 1 again (skipped), then 1 for ever: the bound ends the draws and the numbers
    // still missing follow in order.
    ScriptedRandom& r = script({0.08, 0.0});
    drawLetterCode(t, code);
    EXPECT_EQ(code(1), 3);
    EXPECT_EQ(code(2), 1);
    EXPECT_EQ(code(3), 2);
    EXPECT_EQ(code(4), 4);
    EXPECT_EQ(code(26), 26);
    EXPECT_GT(r.drawn(), 26);
}

TEST_F(LetterCodeTest, RevealsCountDrawsOfLettersThePuzzleUses) {
    // Words with A, B and C only; the draws give 1, 14 (unused, drawn again), 2, 3, 1.
    words({"CAB", "BAC"});
    drawLetterCode(t, code);
    // A value v picks position int(26 * v) + 1: 0.5 gives 14, and 0.04 gives int(1.04) + 1 = 2.
    script({0.0, 0.5, 0.04, 0.08});
    revealCodeEntries(4, t, code);
    EXPECT_EQ(revealed(), (std::set<int>{1, 2, 3}));
    EXPECT_EQ(t.level2(2), code(2));
}

TEST_F(LetterCodeTest, LowerCaseWordsAreCodedAndRevealsAlwaysEnd) {
    words({"cab", "dog"});
    for (int p : {1, 2, 3, 4, 7, 15})
        EXPECT_EQ(t.ulet(p), 1) << p;
    EXPECT_EQ(t.ulet(26), 0);
    drawLetterCode(t, code);
    revealCodeEntries(1, t, code);
    EXPECT_FALSE(revealed().empty());
    EXPECT_LE(revealed().size(), 6u);
    for (int n : revealed())
        EXPECT_EQ(t.ulet(n), 1);
    const int c = codeNumberOfLetter("c", code);
    EXPECT_GT(c, 0);
    EXPECT_EQ(c, codeNumberOfLetter("C", code));
    EXPECT_EQ(codeLetter(c, code), "C");
}

TEST_F(LetterCodeTest, NothingToRevealEndsAtOnce) {
    struct Case {
        QStringList words;
        int level;
    };
    const Case cases[] = {{{"123", "-"}, 1}, {{"CAT"}, 0}, {{"CAT"}, 5}};
    for (const Case& c : cases) {
        clearLetterCode(t, code);
        words(c.words);
        drawLetterCode(t, code);
        // Scripted after the code is drawn, so drawn() counts only what revealing asks for.
        ScriptedRandom& r = script({0.5});
        revealCodeEntries(c.level, t, code);
        EXPECT_TRUE(revealed().empty()) << c.level;
        EXPECT_EQ(r.drawn(), 0);
    }
}

TEST_F(LetterCodeTest, MessageCharactersMatchWithoutRegardToCase) {
    drawLetterCode(t, code);
    const int g1 = codeNumberOfMessageChar(QChar('G'), code);
    EXPECT_GT(g1, 0);
    EXPECT_EQ(codeNumberOfMessageChar(QChar('g'), code), g1);
    for (QChar c : {QChar(' '), QChar('7'), QChar('!'), QChar(0xE9)})
        EXPECT_EQ(codeNumberOfMessageChar(c, code), 0);
    EXPECT_EQ(codeNumberOfLetter(QStringLiteral("-"), code), 0);
    EXPECT_EQ(codeNumberOfLetter(QStringLiteral("\u00DF"), code), 0); // upper-cases to two letters
}

} // namespace
