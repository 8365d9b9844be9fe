// A job says the sheet it starts on in its `solution`: 0 the puzzle sheet, any other the
// answer sheet.

#include "model/PrintSheets.h"

#include "model/Globals.h"
#include "model/PrintJob.h"

#include <gtest/gtest.h>

using namespace qv;

namespace {

TEST(PrintSheets, AJobStartsOnTheSheetItsSolutionSays) {
    const std::pair<int, PrintedSheet> cases[] = {
        {0, PrintedSheet::Puzzle}, {1, PrintedSheet::Answers}, {2, PrintedSheet::Answers}};
    for (const auto& [solution, sheet] : cases) {
        PrintJob job;
        job.solution = solution;
        EXPECT_EQ(startingSheet(job), sheet) << solution;
    }
}

// A web page export says which sheet it draws, and gives an untitled puzzle the export's
// title on the puzzle's page only.
TEST(BeginWebPage, AWebPuzzlePageGivesAnUntitledPuzzleTheExportsTitleOnly) {
    struct Case {
        PrintedSheet sheet;
        QString title, titleIfNone, expected;
        int solution;
    } cases[] = {
        {PrintedSheet::Puzzle, "", "Web Title", "Web Title", 0},
        {PrintedSheet::Puzzle, "Mine", "Web Title", "Mine", 0},
        {PrintedSheet::Puzzle, "", "", "", 0},
        {PrintedSheet::Answers, "", "Web Title", "", 1},
    };
    for (const Case& c : cases) {
        Globals g;
        g.Puzzletitle = c.title;
        g.solution = 1 - c.solution;
        beginWebPage(g, c.sheet, c.titleIfNone);
        EXPECT_EQ(g.Puzzletitle, c.expected) << c.title.toStdString() << "/" << c.titleIfNone.toStdString();
        EXPECT_EQ(g.solution, c.solution);
    }
}

} // namespace
