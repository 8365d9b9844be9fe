#include "printoptions/KindPrintSetUp.h"

#include "model/Globals.h"
#include "support/PuzzleFixture.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace qv::test;

namespace {

class KindPrintSetUpTest : public PuzzleFixture {};

// The Solution box of every options window and --answers set the pages alike.
TEST_F(KindPrintSetUpTest, SolutionPageComesWithThePuzzlePage) {
    const struct {
        bool puzzleBefore;
        bool on;
        bool puzzleAfter;
    } cases[] = {
        {false, true, true}, {true, true, true}, {false, false, false}, {true, false, true},
    };
    for (const auto& c : cases) {
        PrintJob job;
        job.printpuzzle = c.puzzleBefore;
        job.printsolution = !c.on;
        job.solution = 1;
        chooseSolutionPage(job, c.on);
        EXPECT_EQ(job.printsolution, c.on) << c.puzzleBefore << c.on;
        EXPECT_EQ(job.printpuzzle, c.puzzleAfter) << c.puzzleBefore << c.on;
        EXPECT_EQ(job.solution, 0);
    }
}

TEST_F(KindPrintSetUpTest, CommunicativeGridStyleOpensOnARowItOffers) {
    // The drop shadow (0) and the grid alone (3) are its rows; the blackout styles open on the
    // drop shadow, and the style found is given back for Cancel.
    const struct {
        int style, opened;
    } cases[] = {{0, 0}, {1, 0}, {2, 0}, {3, 3}};
    for (const auto& c : cases) {
        PrintJob job;
        job.blackouts = c.style;
        EXPECT_EQ(openCommunicativeGridStyle(job), c.style);
        EXPECT_EQ(job.blackouts, c.opened) << c.style;
    }
}

TEST_F(KindPrintSetUpTest, BackgroundPictureOpensOnTheDropShadow) {
    const struct {
        int newbmp, style, opened;
    } cases[] = {{1, 2, 0}, {1, 3, 0}, {0, 2, 2}, {0, 3, 3}};
    for (const auto& c : cases) {
        g.newbmp = c.newbmp;
        g.blackouts = c.style;
        openOnBackgroundPicture(g);
        EXPECT_EQ(g.blackouts, c.opened) << c.newbmp << " " << c.style;
    }
}

// What the command line gives in place of the controls every window's OK reads.
TEST_F(KindPrintSetUpTest, CommandLineChoicesAreWhatTheWindowsOkLeaves) {
    const struct {
        bool border;
        std::optional<QString> title;
        bool answers;
    } cases[] = {
        {true, QStringLiteral("Spelling Week 3"), true},
        {false, std::nullopt, false},
        {true, std::nullopt, false},
    };
    for (const auto& c : cases) {
        g.Puzzletitle = QStringLiteral("The kind's own");
        g.instructions = QStringLiteral("Unscramble the words.");
        g.printborder = c.border;
        g.PrintDate = !c.border;
        g.printpuzzle = false;
        g.printsolution = !c.answers;
        g.preview = 1;
        takeCommandLineChoices(g, c.title, c.answers);
        EXPECT_EQ(g.PrintDate, c.border); // Name: is ticked whenever the border shows
        EXPECT_EQ(g.Puzzletitle, c.title.value_or(QStringLiteral("The kind's own")));
        EXPECT_EQ(g.instructions, QStringLiteral("Unscramble the words."));
        EXPECT_EQ(g.printsolution, c.answers);
        EXPECT_EQ(g.printpuzzle, c.answers);
        EXPECT_EQ(g.preview, 0);
    }
}

} // namespace
