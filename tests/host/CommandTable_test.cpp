#include "host/CommandTable.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace qv;

TEST(CommandTable, FindsRowsByNameAndToolIgnoringToolCase) {
    CommandTable t;
    int ran = 0;
    t.add({"FileNew", "Newtool", [&] { return ++ran > 0; }, {}, {}});
    t.add(toolCommand("savetool", [] { return true; }));
    ASSERT_NE(t.find("FileNew"), nullptr);
    EXPECT_EQ(t.findTool("NEWTOOL"), t.find("FileNew"));
    EXPECT_EQ(t.findTool("savetool"), t.find("savetool"));
    EXPECT_EQ(t.find("Newtool"), nullptr); // a tool is not a command name
    EXPECT_EQ(t.findTool("FileNew"), nullptr);
    EXPECT_TRUE(t.findTool("newtool")->run());
    EXPECT_EQ(ran, 1);
}

TEST(CommandTable, ANameOrToolIsTakenOnce) {
    CommandTable t;
    t.add({"FileNew", "Newtool", {}, {}, {}});
    EXPECT_THROW(t.add({"FileNew", {}, {}, {}, {}}), std::logic_error);
    EXPECT_THROW(t.add({"FileOpen", "newTOOL", {}, {}, {}}), std::logic_error);
    EXPECT_THROW(t.add({"", {}, {}, {}, {}}), std::logic_error);
    EXPECT_EQ(t.rows().size(), 1u);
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
        CommandRow row{"X", {}, [] { return true; }, {}, {}};
        if (c.hasState)
            row.enabled = [s = c.state] { return s; };
        if (c.hasReady)
            row.ready = [r = c.ready] { return r; };
        EXPECT_EQ(row.isEnabled(), c.enabled) << c.hasState << c.state << c.hasReady << c.ready;
        EXPECT_EQ(row.isReady(), !c.hasReady || c.ready);
    }
}

// The window's own rows give way to a row a part brings for the same command.
TEST(CommandTable, ADefaultRowGivesWayToAPartsRow) {
    CommandTable t;
    int part = 0, window = 0;
    t.add({"Preferences", "PrefsTool", [&] { return ++part > 0; }, {}, {}});
    t.addDefault({"Preferences", "PrefsTool", [&] { return ++window > 0; }, {}, {}});
    t.addDefault({"EditSize", {}, [&] { return ++window > 0; }, {}, {}});
    ASSERT_EQ(t.rows().size(), 2u);
    t.findTool("prefstool")->run();
    EXPECT_EQ(part, 1);
    EXPECT_EQ(window, 0);
    t.find("EditSize")->run();
    EXPECT_EQ(window, 1);
}
