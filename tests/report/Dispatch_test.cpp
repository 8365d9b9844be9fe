#include "report/Renderers.h"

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
    for (const Case& c : cases) {
        resetGlobals();
        Globals& g = globals();
        g.worksheet = kindFromCode(c.kind);
        g.solution = c.solution;
        QStringList calls;
        const Renderers table = recordingRenderers(calls);
        RecordingJob j;
        drawpgrid(*j.page, 56, table);
        EXPECT_EQ(calls, c.calls) << "kind " << c.kind << " solution " << c.solution;
    }
}

TEST_F(DispatchTest, AKindWithoutAPairOrWithoutOneOfItsBodiesDrawsNothing) {
    QStringList calls;
    Renderers table = recordingRenderers(calls);
    table.kinds.erase(PuzzleKind::WordMatch);
    table.kinds[PuzzleKind::CodeWords].answer = nullptr;
    table.kinds[PuzzleKind::WordDefinitions].sheet = nullptr;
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
        calls.clear();
        globals().worksheet = c.kind;
        globals().solution = c.solution;
        RecordingJob j;
        drawpgrid(*j.page, 56, table);
        EXPECT_EQ(calls, c.calls) << kindCode(c.kind) << " " << c.solution;
    }
}

TEST_F(DispatchTest, PairsGetThePageItsSurfaceAndTheBand) {
    for (const int solution : {0, 1}) {
        resetGlobals();
        globals().worksheet = PuzzleKind::ClueFindAWord;
        globals().solution = solution;
        RecordingJob j;
        Renderers r;
        int seenX = 0;
        Page* seenPage = nullptr;
        PrintSurface* seenSurface = nullptr;
        auto seen = [&](Page& page, PrintSurface& g, const Globals&, int x) {
            seenPage = &page;
            seenSurface = &g;
            seenX = x;
        };
        (solution == 0 ? r.kinds[PuzzleKind::ClueFindAWord].sheet : r.kinds[PuzzleKind::ClueFindAWord].answer) = seen;
        drawpgrid(*j.page, 53, r);
        EXPECT_EQ(seenX, 53) << solution;
        EXPECT_EQ(seenPage, j.page.get()) << solution;
        EXPECT_EQ(seenSurface, &j.page->g()) << solution;
    }
}

TEST_F(DispatchTest, NoRendererIsReachedOnceTheSurfaceIsReleased) {
    globals().worksheet = PuzzleKind::StandardCrossword;
    QStringList calls;
    const Renderers table = recordingRenderers(calls);
    RecordingJob j(1, 1);
    j.page->Print(); // the range ends with sheet 1
    ASSERT_FALSE(j.page->hasSurface());
    drawpgrid(*j.page, 56, table);
    globals().solution = 1;
    drawpgrid(*j.page, 56, table);
    EXPECT_TRUE(calls.isEmpty());
}

} // namespace
