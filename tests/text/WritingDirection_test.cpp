#include "text/WritingDirection.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(WritingDirection, AWordReadsTheWayOfItsFirstStrongLetter) {
    EXPECT_TRUE(isRightToLeftWord(QStringLiteral("לחם")));
    EXPECT_TRUE(isRightToLeftWord(QStringLiteral("كتاب")));
    EXPECT_TRUE(isRightToLeftWord(QStringLiteral("12לחם")));
    EXPECT_FALSE(isRightToLeftWord(QStringLiteral("BREAD")));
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
    for (const auto& c : cases)
        EXPECT_EQ(listDirection(c.words), c.expected) << c.words.join(u' ').toStdString();
}

} // namespace
} // namespace qv
