/*
 * Checks how drawSheetBody picks a drawing function from a table of puzzle kinds. g.worksheet
 * selects the record and g.solution selects its sheet body when zero or its answer body otherwise.
 * The tests pass in tables whose bodies only record that they were reached, so nothing depends on
 * real drawing. Kind and solution live in the shared globals, which are reset around each test.
 */
#include "kinds/PuzzleReport.h"

#include "model/Globals.h"
#include "support/ReportHarness.h"

#include <gtest/gtest.h>

#include <vector>

using namespace qv;
using namespace qv::test;

namespace {

class DispatchTest : public ::testing::Test {
protected:
    void SetUp() override { resetGlobals(); }
    void TearDown() override { resetGlobals(); }
};

TEST_F(DispatchTest, EachKindReachesItsPair) {
    struct Case {
        int kind, solution;
        QStringList calls;
    };
    std::vector<Case> cases = {
        {0, 0, {}},  // no kind is current
        {14, 0, {}}, // codes that name no kind
        {14, 1, {}},
        {16, 0, {}},
        {-1, 1, {}},
    };
    for (const PuzzleKind kind : kAllPuzzleKinds) {
        const QString code = QString::number(kindCode(kind));
        cases.push_back({kindCode(kind), 0, {"sheet:" + code}});
        cases.push_back({kindCode(kind), 1, {"answer:" + code}});
        cases.push_back({kindCode(kind), 2, {"answer:" + code}}); // any non-zero value is an answer sheet
    }
    // Comparing the whole list also fails if a second body is reached, not just the wrong one.
    // State, table and job are built afresh for each case, so no call carries over.
    for (const Case& c : cases) {
        resetGlobals();
        Globals& g = globals();
        g.worksheet = kindFromCode(c.kind);
        g.solution = c.solution;
        QStringList calls;
        const auto table = recordingKinds(calls);
        RecordingJob j;
        drawSheetBody(globals(), *j.page, currentPrintJob(globals()), 56, table);
        EXPECT_EQ(calls, c.calls) << "kind " << c.kind << " solution " << c.solution;
    }
}

TEST_F(DispatchTest, AKindWithoutAPairOrWithoutOneOfItsBodiesDrawsNothing) {
    QStringList calls;
    auto table = recordingKinds(calls);
    // Three kinds of gap: WordMatch has no record at all, CodeWords lacks its answer and
    // WordDefinitions lacks its sheet. The other body of an incomplete record must still be
    // reached.
    std::erase_if(table, [](const PuzzleKindDescriptor& k) { return k.kind == PuzzleKind::WordMatch; });
    recordOf(table, PuzzleKind::CodeWords).answer = nullptr;
    recordOf(table, PuzzleKind::WordDefinitions).sheet = nullptr;
    struct Case {
        PuzzleKind kind;
        int solution;
        QStringList calls;
    };
    const Case cases[] = {
        {PuzzleKind::WordMatch, 0, {}},
        {PuzzleKind::WordMatch, 1, {}},
        {PuzzleKind::CodeWords, 0, {"sheet:12"}},
        {PuzzleKind::CodeWords, 1, {}},
        {PuzzleKind::WordDefinitions, 0, {}},
        {PuzzleKind::WordDefinitions, 1, {"answer:13"}},
    };
    for (const Case& c : cases) {
        // The table outlives the loop and keeps writing to this one list, so it is emptied before
        // each case.
        calls.clear();
        globals().worksheet = c.kind;
        globals().solution = c.solution;
        RecordingJob j;
        drawSheetBody(globals(), *j.page, currentPrintJob(globals()), 56, table);
        EXPECT_EQ(calls, c.calls) << kindCode(c.kind) << " " << c.solution;
    }
}

// What the last body reached was handed.
struct Seen {
    Page* page = nullptr;
    PrintSurface* surface = nullptr;
    const Globals* state = nullptr;
    int x = 0;
};
// Kept at namespace scope because noteSeen is a plain function and has nowhere else to leave what
// it was given.
Seen seen;

void noteSeen(Page& page, PrintSurface& g, const Globals& gl, int x) { seen = {&page, &g, &gl, x}; }

TEST_F(DispatchTest, PairsGetThePageItsSurfaceThePuzzleAndTheBand) {
    for (const int solution : {0, 1}) {
        resetGlobals();
        globals().worksheet = PuzzleKind::ClueFindAWord;
        globals().solution = solution;
        RecordingJob j;
        std::vector<PuzzleKindDescriptor> kinds = kindsWithoutBodies();
        PuzzleKindDescriptor& clueFindAWord = recordOf(kinds, PuzzleKind::ClueFindAWord);
        (solution == 0 ? clueFindAWord.sheet : clueFindAWord.answer) = noteSeen;
        // Without this, the second pass could succeed on values left by the first, as x is 53 in
        // both.
        seen = {};
        drawSheetBody(globals(), *j.page, currentPrintJob(globals()), 53, kinds);
        EXPECT_EQ(seen.x, 53) << solution;
        EXPECT_EQ(seen.page, j.page.get()) << solution;
        EXPECT_EQ(seen.surface, &j.page->g()) << solution;
        EXPECT_EQ(seen.state, &globals()) << solution;
    }
}

TEST_F(DispatchTest, NoRendererIsReachedOnceTheSurfaceIsReleased) {
    globals().worksheet = PuzzleKind::StandardCrossword;
    QStringList calls;
    const auto table = recordingKinds(calls);
    // A range of sheet 1 only, so moving on from it leaves the page without a surface. Both bodies
    // are then tried, since neither has anything to draw on.
    RecordingJob j(1, 1);
    j.page->Print(); // the range ends with sheet 1
    ASSERT_FALSE(j.page->hasSurface());
    drawSheetBody(globals(), *j.page, currentPrintJob(globals()), 56, table);
    globals().solution = 1;
    drawSheetBody(globals(), *j.page, currentPrintJob(globals()), 56, table);
    EXPECT_TRUE(calls.isEmpty());
}

} // namespace
