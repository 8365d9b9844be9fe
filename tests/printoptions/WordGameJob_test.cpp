#include "printoptions/WordGameJob.h"

#include "model/Globals.h"
#include "printoptions/MissingClues.h"
#include "support/PuzzleFixture.h"
#include "support/ScriptedAlerts.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace qv::test;

namespace {

class WordGameJobTest : public PuzzleFixture {
protected:
    // The game's list: each word with its clue, an empty clue for none.
    void setGameList(const QList<std::pair<QString, QString>>& entries) {
        g.flist.setAll(QString());
        g.fclues.setAll(QString());
        int k = 0;
        for (const auto& [word, clue] : entries) {
            ++k;
            g.flist(k) = word;
            g.fclues(k) = clue;
        }
        g.ftotalwords = k;
    }
    ScriptedAlerts alerts;
};

// The word match and the definitions print each clue beside its word: a word without one is
// asked about, and the answer decides; the other games never ask.
TEST_F(WordGameJobTest, AWordWithoutAClueIsAskedAboutWhereTheSheetPrintsClues) {
    setGameList({{"CAT", "a pet"}, {"DOG", ""}});
    const struct {
        PuzzleKind kind;
        AlertButton answer;
        bool asked, prints;
    } cases[] = {
        {PuzzleKind::WordMatch, AlertButton::Action, true, true},
        {PuzzleKind::WordMatch, AlertButton::Cancel, true, false},
        {PuzzleKind::WordDefinitions, AlertButton::Cancel, true, false},
        {PuzzleKind::ClueWordScramble, AlertButton::Cancel, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(kindCode(c.kind));
        alerts.shown.clear();
        alerts.script = {c.answer};
        EXPECT_EQ(finishWordGameJob(globals(), c.kind, kNameFirstWords), c.prints);
        EXPECT_EQ(alerts.shown.size(), c.asked ? 1u : 0u);
    }
}

// A jumble's job prints the puzzle sheet, written into the job handed in, whatever the job
// held before.
TEST_F(WordGameJobTest, AJumbleJobPrintsThePuzzleSheet) {
    setGameList({{"CAT", "a pet"}});
    PrintJob job;
    job.solution = 1;
    job.printpuzzle = false;
    EXPECT_TRUE(finishJumbleJob(globals(), job, PuzzleKind::WordJumble, kNameFirstWords));
    EXPECT_EQ(job.solution, 0);
    EXPECT_TRUE(job.printpuzzle);
    EXPECT_TRUE(alerts.shown.empty());
}

} // namespace
