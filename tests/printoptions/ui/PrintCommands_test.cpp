// A picture copied for another program draws its sheet with the clue numbers at 10, and the
// user's size comes back however the copy ends.

#include "printoptions/ui/PrintCommands.h"

#include "model/PrintJob.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace qv;

namespace {

TEST(CopySheetPicture, DrawsItsSheetWithNumbersAtTenAndKeepsTheUsersSize) {
    struct Case {
        int solution;
        int exporttype; // an answer sheet is copied as the copy window exports it; a puzzle keeps the type
    } cases[] = {{0, 3}, {1, 1}};
    for (const Case& c : cases) {
        PrintJob job;
        job.numbersize = 6;
        job.exporttype = 3;
        job.solution = 1 - c.solution;
        int calls = 0;
        printCommands::copySheetPicture(job, c.solution, [&] {
            ++calls;
            EXPECT_EQ(job.numbersize, 10);
            EXPECT_EQ(job.solution, c.solution);
            EXPECT_EQ(job.exporttype, c.exporttype);
        });
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(job.numbersize, 6);
        EXPECT_EQ(job.solution, c.solution); // the options stay on the sheet drawn
    }
}

TEST(CopySheetPicture, TheUsersSizeComesBackWhenTheCopyFails) {
    PrintJob job;
    job.numbersize = 7;
    EXPECT_THROW(printCommands::copySheetPicture(job, 1, [] { throw std::runtime_error("copy failed"); }),
                 std::runtime_error);
    EXPECT_EQ(job.numbersize, 7);
}

} // namespace
