// What a print leaves in the puzzle for the windows, Save and the preferences file: the sheets
// only draw, and the few stored values a print of a kind has always changed are changed once,
// by the kind's preparation at the start of the job, exactly as before.

#include "kinds/CrosswordReport.h"

#include "support/PuzzleFixtures.h"
#include "support/ReportHarness.h"
#include "support/SheetSetups.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace qv::test;

namespace {

void printOnce() {
    ReportHarness<CrosswordReport> h;
    h.run();
    ASSERT_NE(h.report->page(), nullptr);
}

TEST(PrintLeavesPuzzle, EachKindLeavesTheStoredValuesItAlwaysLeft) {
    struct Case {
        PuzzleKind kind;
        bool answers;
        int wordlisttype; // as the print leaves it
    };
    const Case cases[] = {
        {PuzzleKind::WordJumble, true, 5},    {PuzzleKind::ClueJumble, true, 5},
        {PuzzleKind::CartoonJumble, true, 5}, {PuzzleKind::WordMatch, true, 1},
        {PuzzleKind::WordMatch, false, 2},    {PuzzleKind::WordDefinitions, true, 1},
        {PuzzleKind::WordDefinitions, false, 1},
    };
    for (const Case& c : cases) {
        const FreshGlobals fresh;
        setUpSheet({c.kind, false}, WordSet::Ordinary);
        Globals& g = globals();
        g.wordlisttype = 3;
        g.printsolution = c.answers;
        g.flettercase = 0;
        printOnce();
        setRandomSource(nullptr);
        EXPECT_EQ(g.wordlisttype, c.wordlisttype) << kindCode(c.kind) << c.answers;
        // The list is saved in the game's letter case after a print.
        EXPECT_EQ(g.flist(1), QStringLiteral("elephant")) << kindCode(c.kind);
    }
}

TEST(PrintLeavesPuzzle, CrosswordsKeepTheGridSizeAndNumberTheirClues) {
    for (const PuzzleKind kind : {PuzzleKind::StandardCrossword, PuzzleKind::CommunicativeCrossword,
                                  PuzzleKind::NoPeekyCrossword}) {
        const FreshGlobals fresh;
        setUpSheet({kind, false}, WordSet::Ordinary);
        Globals& g = globals();
        g.blackouts = 2;
        g.oldxzone = 15;
        g.oldyzone = 15;
        g.ac = 0; // no numbering yet: the print numbers the grid
        printOnce();
        setRandomSource(nullptr);
        EXPECT_EQ(g.oldxzone, 25) << kindCode(kind);
        EXPECT_EQ(g.oldyzone, 20) << kindCode(kind);
        EXPECT_GT(g.ac, 0) << kindCode(kind);
        EXPECT_GT(g.clnum(g.listx(1), g.listy(1)), 0) << kindCode(kind);
        // The no-peeky sheet leaves grid style 1 for the options windows and preferences.
        EXPECT_EQ(g.blackouts, kind == PuzzleKind::NoPeekyCrossword ? 1 : 2) << kindCode(kind);
    }
}

} // namespace
