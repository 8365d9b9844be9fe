/*
 * Checks upTo() against scripted draws with known results, a seeded source for repeatability and
 * range, and the swapping of the source behind rng().
 */
#include "platform/Random.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

using namespace qv;

TEST(Random, UpToTruncatesAsWritten) {
    // trunc(R * n + 1): 0 gives 1, just under 1 gives n, the middle of a slot stays in it.
    ScriptedRandom r({0.0, 0.999999, 0.5, 0.2499});
    EXPECT_EQ(r.upTo(4), 1);
    EXPECT_EQ(r.upTo(4), 4);
    EXPECT_EQ(r.upTo(4), 3);
    // 0.2499 * 4 + 1 is 1.9996, cut to 1.
    EXPECT_EQ(r.upTo(4), 1);
    EXPECT_EQ(r.drawn(), 4);
}

TEST(Random, SeededSourceRepeatsAndStaysInRange) {
    SystemRandom a(42), b(42);
    for (int i = 0; i < 1000; ++i) {
        double x = a.next();
        EXPECT_EQ(x, b.next());
        EXPECT_GE(x, 0.0);
        EXPECT_LT(x, 1.0);
    }
}

TEST(Random, InstalledSourceIsUsedAndResettable) {
    setRandomSource(std::make_unique<ScriptedRandom>(std::vector<double>{0.75}));
    EXPECT_EQ(rng().upTo(8), 7);
    // Null must leave rng() usable; its draw is unknown, so only the range is checked.
    setRandomSource(nullptr);
    int v = rng().upTo(3);
    EXPECT_TRUE(v >= 1 && v <= 3);
}
