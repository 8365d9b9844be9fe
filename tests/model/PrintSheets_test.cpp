// A job says the sheet it starts on in its `solution`: 0 the puzzle sheet, any other the
// answer sheet.

#include "model/PrintSheets.h"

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

} // namespace
