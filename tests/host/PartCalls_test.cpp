#include "host/PartCalls.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace qv;

namespace {

// Takes the calls it was told to take, with the given answer, and notes every call it sees.
struct TableStandIn : PartStandIn {
    std::string takes;
    bool answer = false;
    std::vector<std::string> seen;
    std::optional<bool> take(const char* entry) override {
        seen.emplace_back(entry);
        if (takes == entry)
            return answer;
        return std::nullopt;
    }
};

// Sets a stand-in for one case and always puts the parts back.
struct StandInFor {
    explicit StandInFor(PartStandIn* s) { setPartStandIn(s); }
    ~StandInFor() { setPartStandIn(nullptr); }
};

} // namespace

TEST(PartCalls, AStandInTakesOnlyTheCallsItIsFor) {
    const struct {
        const char* label;
        bool withStandIn;
        std::string takes;    // the entry the stand-in takes
        bool standInAnswer;
        bool partAnswer;
        bool partRuns;        // the part's own routine ran
        bool answer;          // what the caller receives
    } cases[] = {
        {"no stand-in, the part writes", false, "", false, true, true, true},
        {"no stand-in, the part fails", false, "", true, false, true, false},
        {"stand-in for another entry", true, "SaveFWAs", false, true, true, true},
        {"stand-in answers written", true, "SaveFW", true, false, false, true},
        {"stand-in answers cancelled", true, "SaveFW", false, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TableStandIn standIn;
        standIn.takes = c.takes;
        standIn.answer = c.standInAnswer;
        StandInFor use(c.withStandIn ? &standIn : nullptr);
        bool ran = false;
        const bool answer = callPart("SaveFW", [&] {
            ran = true;
            return c.partAnswer;
        });
        EXPECT_EQ(ran, c.partRuns);
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(standIn.seen.size(), c.withStandIn ? 1u : 0u);
    }
}

TEST(PartCalls, AVoidEntryIsSkippedWhenTakenAndRunsOtherwise) {
    TableStandIn standIn;
    standIn.takes = "showAutoWnd";
    int runs = 0;
    {
        StandInFor use(&standIn);
        callPart("showAutoWnd", [&] { ++runs; });
        EXPECT_EQ(runs, 0);
        callPart("showShapeWnd", [&] { ++runs; });
        EXPECT_EQ(runs, 1);
        EXPECT_EQ(standIn.seen, (std::vector<std::string>{"showAutoWnd", "showShapeWnd"}));
    }
    // With the stand-in gone, the part runs and the stand-in hears nothing more.
    EXPECT_EQ(partStandIn(), nullptr);
    callPart("showAutoWnd", [&] { ++runs; });
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(standIn.seen.size(), 2u);
}
