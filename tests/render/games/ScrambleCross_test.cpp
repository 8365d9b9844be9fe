#include "render/games/ScrambleCross.h"

#include "support/PuzzleFixture.h"
#include "support/ScriptedRandom.h"

#include <algorithm>

using namespace qv;

namespace {

class ScrambleCrossTest : public qv::test::PuzzleFixture {};

QString sortedLetters(QString s) {
    std::sort(s.begin(), s.end());
    return s;
}

TEST_F(ScrambleCrossTest, MysteryFormsShowTheOddLettersOnly) {
    const struct {
        const char* word;
        const char* form;
    } cases[] = {
        {"ABCDEF", "A__C__E__"}, {"AB", "A__"}, {"ABC", "A__C"}, {"A", "A"}, {"", ""}, {"ICE-CREAM", "I__E__C__E__M"},
        // The blank of an answer of several words stays a blank, wherever it stands.
        {"ICE CREAM", "I__E C__E__M"}, {"HOT DOG", "H__T D__G"}, {"POMME DE TERRE", "P__M__E D__ __E__R__"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mysteryForm(QString::fromLatin1(c.word)), QString::fromLatin1(c.form)) << c.word;
}

TEST_F(ScrambleCrossTest, RandomOrderUsesEveryLetterOnceAndEndsWhateverTheSource) {
    for (const char* w : {"BANANA", "Q", "CROSSWORD"})
        EXPECT_EQ(sortedLetters(randomOrder(QString::fromLatin1(w))), sortedLetters(QString::fromLatin1(w))) << w;
    EXPECT_EQ(randomOrder(QString()), QString());

    // Draws give slots 2, 2, 1, 3: the repeated slot is passed over.
    script({0.4, 0.5, 0.0, 0.9});
    EXPECT_EQ(randomOrder(QStringLiteral("XYZ")), QStringLiteral("YXZ"));

    // A source that keeps naming the same slot cannot empty the others; the word still
    // comes back whole after a bounded number of draws.
    ScriptedRandom& stuck = script({0.0});
    EXPECT_EQ(randomOrder(QStringLiteral("TIGER")), QStringLiteral("TIGER"));
    EXPECT_LE(stuck.drawn(), 5 * 1000);
}

TEST_F(ScrambleCrossTest, AnAnagramIsNeverTheWordItselfWhenItsLettersDiffer) {
    // Draws 0.0, 0.4, 0.9 name slots 1, 2, 3 in turn: every draw gives a three-letter word
    // back in its own order, so the anagram has to come from somewhere else.
    const struct {
        const char* word;
        bool canDiffer;
    } cases[] = {
        {"CAN", true}, {"NOON", true}, {"AB", true}, {"AAA", false}, {"Z", false}, {"", false},
    };
    for (const auto& c : cases) {
        const QString word = QString::fromLatin1(c.word);
        ScriptedRandom& source = script({0.0, 0.4, 0.9});
        const QString form = anagramOf(word);
        EXPECT_EQ(sortedLetters(form), sortedLetters(word)) << c.word;
        EXPECT_EQ(form != word, c.canDiffer) << c.word << " gave " << form.toStdString();
        EXPECT_LE(source.drawn(), 21 * 1000 * std::max<int>(1, word.size())) << c.word;
    }

    // With a source that does shuffle, a different order comes from the draws themselves.
    setRandomSource(std::make_unique<SystemRandom>(7));
    for (int i = 0; i < 50; ++i)
        EXPECT_NE(anagramOf(QStringLiteral("CAN")), QStringLiteral("CAN"));
}

// An answer of several words keeps its blanks in their places; only its letters move, so the
// anagram shows words as long as the answer's.
TEST_F(ScrambleCrossTest, AnAnagramOfSeveralWordsKeepsItsBlanksInPlace) {
    const char* cases[] = {"ICE CREAM", "POMME DE TERRE", "HOT DOG", "A LA CARTE", "AA AA"};
    setRandomSource(std::make_unique<SystemRandom>(11));
    for (const char* c : cases) {
        const QString word = QString::fromLatin1(c);
        for (int i = 0; i < 30; ++i) {
            const QString form = anagramOf(word);
            ASSERT_EQ(form.size(), word.size()) << c;
            for (qsizetype at = 0; at < word.size(); ++at)
                EXPECT_EQ(form.at(at) == u' ', word.at(at) == u' ') << c << " gave " << form.toStdString();
            EXPECT_EQ(sortedLetters(form), sortedLetters(word)) << c;
            if (word != QStringLiteral("AA AA")) {
                EXPECT_NE(form, word) << c;
            }
        }
    }
}

TEST_F(ScrambleCrossTest, FillsTheFormsOfThePlacedWordsByStyle) {
    put(QStringLiteral("TIGER"), 1, 1, 2);
    put(QStringLiteral("TOAST"), 1, 1, 1);
    g.anagram(3) = QStringLiteral("left alone");

    g.wordlisttype = 1;
    g.anagram(1) = QStringLiteral("kept");
    shownCrosswordForms(g, g.anagram);
    EXPECT_EQ(g.anagram(1), "kept");

    g.wordlisttype = 3;
    shownCrosswordForms(g, g.anagram);
    EXPECT_EQ(g.anagram(1), "T__G__R");
    EXPECT_EQ(g.anagram(2), "T__A__T");

    g.wordlisttype = 4;
    shownCrosswordForms(g, g.anagram);
    EXPECT_EQ(g.anagram(1), QString(16, u'_'));
    EXPECT_EQ(g.anagram(2), QString(16, u'_'));

    g.wordlisttype = 2;
    shownCrosswordForms(g, g.anagram);
    const QString first = g.anagram(1) + g.anagram(2);
    EXPECT_EQ(sortedLetters(g.anagram(1)), sortedLetters("TIGER"));
    EXPECT_EQ(sortedLetters(g.anagram(2)), sortedLetters("TOAST"));
    // Drawn afresh on every call.
    bool differs = false;
    for (int i = 0; i < 10 && !differs; ++i) {
        shownCrosswordForms(g, g.anagram);
        differs = g.anagram(1) + g.anagram(2) != first;
    }
    EXPECT_TRUE(differs);
    // Entries past the placed words keep what they held.
    EXPECT_EQ(g.anagram(3), "left alone");
}

} // namespace
