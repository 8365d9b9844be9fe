#include "model/BestLayout.h"
#include "model/BestLayoutLadders.h"

#include "support/LayoutChecker.h"

#include <gtest/gtest.h>

#include <set>

using namespace qv;
using namespace qv::test;

namespace {

std::vector<std::vector<char16_t>> lettersOf(const QStringList& words) {
    std::vector<std::vector<char16_t>> out;
    for (const QString& w : words) {
        std::vector<char16_t> units;
        for (QChar c : w)
            units.push_back(c.unicode());
        out.push_back(units);
    }
    return out;
}

// ABCDE above FGHIJ two lines down, bridged at its A, C and E by AXF, CYH and EZJ; the
// bridges and parallel words also make smaller ladders the other way round.
const QStringList kLadderList = {"ABCDE", "FGHIJ", "AXF", "CYH", "EZJ"};

// Every ladder found must be one the fit rules could hold: each bridge's letters equal the
// parallel words' letters where it crosses them, bridges stand two lines apart and are
// different words, and the block stays inside the limits it was asked for.
void expectSound(const QStringList& words, const std::vector<Ladder>& ladders, int along, int across) {
    for (const Ladder& l : ladders) {
        const QString first = words[l.first], second = words[l.second];
        EXPECT_GE(l.gap, 2);
        EXPECT_GE(l.bridges.size(), 2u);
        const int from = std::min(0, l.shift);
        const int to = std::max<int>(static_cast<int>(first.size()), l.shift + static_cast<int>(second.size()));
        EXPECT_LE(to - from, along) << first.toStdString() << "/" << second.toStdString();
        int top = 0, bottom = 0, lastAlong = -2;
        std::set<int> used{l.first, l.second};
        for (const Ladder::Bridge& b : l.bridges) {
            const QString bridge = words[b.entry];
            EXPECT_TRUE(used.insert(b.entry).second) << bridge.toStdString() << " used twice";
            EXPECT_GE(b.along, lastAlong + 2) << bridge.toStdString();
            lastAlong = b.along;
            ASSERT_LT(b.letter + l.gap, bridge.size());
            EXPECT_EQ(bridge[b.letter], first[b.along]) << bridge.toStdString();
            EXPECT_EQ(bridge[b.letter + l.gap], second[b.along - l.shift]) << bridge.toStdString();
            top = std::min(top, -b.letter);
            bottom = std::max<int>(bottom, static_cast<int>(bridge.size()) - 1 - b.letter);
        }
        EXPECT_LE(bottom - top + 1, across);
    }
}

TEST(BestLayoutLadders, FindsTheLadderWithTheMostBridgesFirstAndOnlySoundOnes) {
    const auto letters = lettersOf(kLadderList);
    const std::vector<Ladder> ladders = findLadders(letters, 25, 20, 7, 50);
    expectSound(kLadderList, ladders, 25, 20);
    ASSERT_FALSE(ladders.empty());
    const Ladder& best = ladders.front();
    EXPECT_EQ(kLadderList[best.first], "ABCDE");
    EXPECT_EQ(kLadderList[best.second], "FGHIJ");
    EXPECT_EQ(best.gap, 2);
    EXPECT_EQ(best.shift, 0);
    ASSERT_EQ(best.bridges.size(), 3u);
    for (std::size_t k = 1; k < ladders.size(); ++k)
        EXPECT_LE(ladders[k].bridges.size(), best.bridges.size());
}

// The limits are the grid's: a ladder too long for the way its parallel words run, or too
// deep for the way its bridges run, is never offered.
TEST(BestLayoutLadders, KeepsWithinTheLimitsItIsGiven) {
    const auto letters = lettersOf(kLadderList);
    const struct {
        int along, across;
        bool threeBridges; // whether the ABCDE/FGHIJ ladder still fits
        bool any;
    } cases[] = {{5, 3, true, true}, {4, 3, false, false}, {5, 2, false, false}, {3, 5, false, true}};
    for (const auto& c : cases) {
        const std::vector<Ladder> ladders = findLadders(letters, c.along, c.across, 3, 50);
        const std::string where = std::to_string(c.along) + " by " + std::to_string(c.across);
        expectSound(kLadderList, ladders, c.along, c.across);
        EXPECT_EQ(!ladders.empty(), c.any) << where;
        const bool three = !ladders.empty() && ladders.front().bridges.size() == 3;
        EXPECT_EQ(three, c.threeBridges) << where;
    }
}

// Best Layout closes the ladder's loops: every bridge crosses both parallel words, in the
// large grid and in one just big enough for the block, within barely more layouts than the
// twelve orders and six crossing-first passes it always tries first (none of which closes a
// loop here).
TEST(BestLayoutLadders, BestLayoutPlacesTheLadderWithAllItsCrossings) {
    for (const auto& [columns, rows] : {std::pair{25, 20}, std::pair{5, 3}}) {
        LayoutProblem p;
        p.columns = columns;
        p.rows = rows;
        p.words = kLadderList;
        LayoutSearchLimits limits;
        limits.seed = 5;
        limits.layouts = 20;
        const LayoutPlan plan = findBestLayout(p, limits);
        std::vector<CheckedWord> placed;
        for (const WordPlacement& w : plan.placed)
            placed.push_back({p.words[w.entry], w.x, w.y, w.dir});
        const QStringList problems = layoutProblems({p.columns, p.rows, {}}, placed);
        EXPECT_TRUE(problems.isEmpty()) << problems.join("; ").toStdString();
        EXPECT_EQ(plan.placedCount(), 5) << columns << " by " << rows;
        EXPECT_EQ(plan.crossings, 6) << columns << " by " << rows;
    }
}

} // namespace
