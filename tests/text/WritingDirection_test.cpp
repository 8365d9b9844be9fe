/*
 * Checks how text is judged to read left to right or right to left, from one word up to a whole
 * list. A single word is classified first, and the list tests build on that: one asks whether a
 * list is uniform or mixed, the next which way a mixed list is laid out, and the last which words
 * the user is told about. Words without a letter, such as numbers, count for neither side
 * throughout.
 */
#include "text/WritingDirection.h"

#include "text/App.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(WritingDirection, AWordReadsTheWayOfItsFirstStrongLetter) {
    EXPECT_TRUE(isRightToLeftWord(QStringLiteral("לחם")));
    EXPECT_TRUE(isRightToLeftWord(QStringLiteral("كتاب")));
    // Digits are not strong letters, so the scan passes over "12" and the Hebrew letter after it
    // decides.
    EXPECT_TRUE(isRightToLeftWord(QStringLiteral("12לחם")));
    EXPECT_FALSE(isRightToLeftWord(QStringLiteral("BREAD")));
    // With no strong letter to find, a word falls back to left to right, as the empty string does.
    EXPECT_FALSE(isRightToLeftWord(QStringLiteral("12-34")));
    EXPECT_FALSE(isRightToLeftWord(QString()));
}

TEST(WritingDirection, AListReadsOneWayOrIsMixed) {
    const struct {
        QStringList words;
        WritingDirection expected;
    } cases[] = {
        {{}, WritingDirection::LeftToRight},
        {{QStringLiteral("CAT"), QStringLiteral("DOG")}, WritingDirection::LeftToRight},
        {{QStringLiteral("לחם"), QStringLiteral("מים"), QStringLiteral("42")}, WritingDirection::RightToLeft},
        {{QStringLiteral("كتاب"), QStringLiteral("שלום")}, WritingDirection::RightToLeft},
        {{QStringLiteral("לחם"), QStringLiteral("CAT")}, WritingDirection::Mixed},
    };
    // "42" does not make the Hebrew list mixed, and Hebrew with Arabic is still one direction.
    for (const auto& c : cases)
        EXPECT_EQ(listDirection(c.words), c.expected) << c.words.join(u' ').toStdString();
}

// A puzzle is laid out one way: that of most of its words, of the first on a tie.
TEST(WritingDirection, AMixedListIsLaidOutTheWayMostOfItReads) {
    const QString bread = QStringLiteral("לחם"), water = QStringLiteral("מים");
    const struct {
        QStringList words;
        WritingDirection expected;
    } cases[] = {
        {{}, WritingDirection::LeftToRight},
        {{QStringLiteral("42")}, WritingDirection::LeftToRight},
        {{bread, water, QStringLiteral("CAT")}, WritingDirection::RightToLeft},
        {{QStringLiteral("CAT"), QStringLiteral("DOG"), bread}, WritingDirection::LeftToRight},
        {{QStringLiteral("12"), bread, QStringLiteral("CAT")}, WritingDirection::RightToLeft},
        {{QStringLiteral("CAT"), bread}, WritingDirection::LeftToRight},
    };
    // On a tie the first word with a direction decides: in "12", bread, "CAT" the number is
    // skipped and bread wins, while "CAT", bread goes to "CAT".
    for (const auto& c : cases)
        EXPECT_EQ(prevailingDirection(c.words), c.expected) << c.words.join(u' ').toStdString();

    EXPECT_TRUE(readsAgainst(QStringLiteral("CAT"), WritingDirection::RightToLeft));
    EXPECT_TRUE(readsAgainst(bread, WritingDirection::LeftToRight));
    EXPECT_FALSE(readsAgainst(bread, WritingDirection::RightToLeft));
    // A number reads against neither direction, so a false result does not mean that the word
    // reads the given way.
    EXPECT_FALSE(readsAgainst(QStringLiteral("2024"), WritingDirection::RightToLeft));
    EXPECT_FALSE(readsAgainst(QStringLiteral("2024"), WritingDirection::LeftToRight));
}

// The message names the words reading against the way, the first few of a long run.
TEST(WritingDirection, TheMessageNamesTheWordsReadingTheOtherWay) {
    const QString bread = QStringLiteral("לחם");
    EXPECT_TRUE(mixedListExplanation({bread, QStringLiteral("42")}, WritingDirection::RightToLeft).isEmpty());
    EXPECT_EQ(mixedListExplanation({bread, QStringLiteral("CAT"), QStringLiteral("DOG")}, WritingDirection::RightToLeft),
              App::kWordsReadLeftToRight().arg(QStringLiteral("CAT, DOG")));
    EXPECT_EQ(mixedListExplanation({bread, QStringLiteral("CAT")}, WritingDirection::LeftToRight),
              App::kWordsReadRightToLeft().arg(bread));
    QStringList many;
    for (int i = 0; i < 12; ++i)
        many << QStringLiteral("WORD%1").arg(i);
    // Of WORD0 to WORD11 the first ten are named, up to WORD9, and the remaining two are only
    // counted.
    const QString told = mixedListExplanation(many, WritingDirection::RightToLeft);
    EXPECT_TRUE(told.contains(QStringLiteral("WORD9")));
    EXPECT_FALSE(told.contains(QStringLiteral("WORD10")));
    EXPECT_TRUE(told.contains(App::kLeftOutMore().arg(2)));
}

} // namespace
} // namespace qv
