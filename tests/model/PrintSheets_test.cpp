// The sheet a print, a picture copy or a web page draws is the job's to say, and what a sheet
// changes for its own length comes back when it ends, however it ends.

#include "model/PrintSheets.h"

#include "model/Globals.h"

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

TEST(PrintSheets, APictureCopyDrawsItsSheetWithNumbersAtTenAndKeepsTheUsersSize) {
    struct Case {
        PrintedSheet sheet;
        int solution;
        int exporttype; // an answer sheet is copied as the copy exports it; a puzzle keeps the type
    } cases[] = {{PrintedSheet::Puzzle, 0, 3}, {PrintedSheet::Answers, 1, 1}};
    for (const Case& c : cases) {
        PrintJob job;
        job.numbersize = 6;
        job.exporttype = 3;
        job.solution = 1 - c.solution;
        {
            const PictureCopy copy(job, c.sheet);
            EXPECT_EQ(job.numbersize, 10);
            EXPECT_EQ(job.solution, c.solution);
            EXPECT_EQ(job.exporttype, c.exporttype);
        }
        EXPECT_EQ(job.numbersize, 6);
        EXPECT_EQ(job.solution, c.solution); // the job stays on the sheet it drew
    }
}

TEST(PrintSheets, AWebPuzzlePageGivesAnUntitledPuzzleTheExportsTitleOnly) {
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
