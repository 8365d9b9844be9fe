/*
 * Checks the command table without any menu or window: lookup by name and by tool, the refusal of
 * clashing rows, and when a row counts as enabled. The row() helper fills in only the names, and
 * each test adds the callbacks it needs.
 */
#include "host/CommandTable.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace qv;

namespace {
// Without a second argument the tool name stays null, and findTool() must not find such a row by
// its command name.
CommandRow row(const char* name, const char* tool = nullptr) {
    CommandRow r;
    r.name = QLatin1String(name);
    r.tool.name = tool;
    return r;
}
} // namespace

TEST(CommandTable, FindsRowsByNameAndToolIgnoringToolCase) {
    int ran = 0;
    CommandRow fileNew = row("FileNew", "Newtool");
    fileNew.run = [&] { return ++ran > 0; };
    const CommandTable t({fileNew, row("savetool", "savetool"), row("EditSize")});
    ASSERT_NE(t.find("FileNew"), nullptr);
    EXPECT_EQ(t.findTool("NEWTOOL"), t.find("FileNew"));
    EXPECT_EQ(t.findTool("savetool"), t.find("savetool"));
    EXPECT_EQ(t.find("Newtool"), nullptr); // a tool is not a command name
    EXPECT_EQ(t.findTool("FileNew"), nullptr);
    EXPECT_EQ(t.findTool("EditSize"), nullptr); // a row without a tool
    // The row found by its tool carries the callback given to fileNew, so the captured counter
    // goes from 0 to 1.
    EXPECT_TRUE(t.findTool("newtool")->run());
    EXPECT_EQ(ran, 1);
    // The rows stay in the order given: the menu bar is built in that order.
    ASSERT_EQ(t.rows().size(), 3u);
    EXPECT_EQ(t.rows()[2].name, "EditSize");
}

TEST(CommandTable, ANameOrToolIsTakenOnce) {
    EXPECT_THROW(CommandTable({row("FileNew", "Newtool"), row("FileNew")}), std::logic_error);
    // Tools clash even when only their case differs, because findTool() could not tell them apart.
    EXPECT_THROW(CommandTable({row("FileNew", "Newtool"), row("FileOpen", "newTOOL")}), std::logic_error);
    EXPECT_THROW(CommandTable({row("")}), std::logic_error);
    EXPECT_NO_THROW(CommandTable({row("FileNew", "Newtool"), row("FileOpen", "opentool")}));
}

TEST(CommandTable, EnabledNeedsTheStateAndThePart) {
    struct Case {
        bool hasState, state, hasReady, ready, enabled;
    } cases[] = {
        {false, false, false, false, true}, {true, true, false, false, true}, {true, false, false, false, false},
        {false, false, true, false, false}, {true, true, true, false, false}, {true, true, true, true, true},
        {true, false, true, true, false},
    };
    for (const Case& c : cases) {
        CommandRow r = row("X");
        // Each case can run, so only the two conditions decide the outcome. A condition that is
        // not set counts as met.
        r.run = [] { return true; };
        if (c.hasState)
            r.enabled = [s = c.state] { return s; };
        if (c.hasReady)
            r.ready = [rd = c.ready] { return rd; };
        EXPECT_EQ(r.isEnabled(), c.enabled) << c.hasState << c.state << c.hasReady << c.ready;
        // Readiness ignores the state: the last case is ready but not enabled.
        EXPECT_EQ(r.isReady(), !c.hasReady || c.ready);
    }
}
