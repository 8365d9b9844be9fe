// What a print leaves in the puzzle for the windows, Save and the preferences file: the sheets
// only draw, and the few stored values a print of a kind has always changed are changed once,
// by the kind's preparation at the start of the job, exactly as before.

#include "kinds/PuzzleReport.h"

#include "support/PuzzleFixtures.h"
#include "support/ReportHarness.h"
#include "support/SheetSetups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace qv;
using namespace qv::test;

namespace {

void printOnce() {
    ReportHarness<PuzzleReport> h;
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

// The code of one job: entries 1..26 of the handoff's code.
std::vector<int> codeOf(const ReportHarness<PuzzleReport>& h) {
    std::vector<int> code;
    for (int n = 1; n <= 26; ++n)
        code.push_back(h.report->page()->handoff.code(n));
    return code;
}

bool isEveryNumberOnce(std::vector<int> code) {
    std::sort(code.begin(), code.end());
    for (size_t i = 0; i < code.size(); ++i)
        if (code[i] != static_cast<int>(i) + 1)
            return false;
    return true;
}

QString sortedLetters(QString word) {
    std::sort(word.begin(), word.end());
    return word;
}

// The code kinds leave what their sheets always left in the puzzle, while the code itself is
// the job's: every print draws another one, and both sheets of a job read it from the job.
TEST(PrintLeavesPuzzle, TheCodeKindsLeaveTheirStoredValuesAndDrawACodePerJob) {
    {
        const FreshGlobals fresh;
        setUpSheet({PuzzleKind::CluelessCrossword, true}, WordSet::Ordinary);
        Globals& g = globals();
        g.scalecrossy = 0;
        ReportHarness<PuzzleReport> first;
        first.run();
        ASSERT_NE(first.report->page(), nullptr);
        // The crossword is left copied into the second data set, numbered, at print scale 1.
        EXPECT_EQ(g.scalecrossy, 1.0);
        EXPECT_EQ(g.flist(1), g.list(1));
        EXPECT_FALSE(g.fletter(g.listx(1), g.listy(1)).isEmpty());
        EXPECT_EQ(g.fletter(g.listx(1), g.listy(1)), g.letter(g.listx(1), g.listy(1)));
        EXPECT_GT(g.clnum(g.flistx(1), g.flisty(1)), 0);
        EXPECT_TRUE(isEveryNumberOnce(codeOf(first)));
        ReportHarness<PuzzleReport> second;
        second.run();
        ASSERT_NE(second.report->page(), nullptr);
        EXPECT_TRUE(isEveryNumberOnce(codeOf(second)));
        EXPECT_NE(codeOf(first), codeOf(second));
        setRandomSource(nullptr);
    }
    {
        const FreshGlobals fresh;
        setUpSheet({PuzzleKind::CodeWords, false}, WordSet::Ordinary);
        Globals& g = globals();
        g.wordlisttype = 3;
        ReportHarness<PuzzleReport> h;
        h.run();
        ASSERT_NE(h.report->page(), nullptr);
        setRandomSource(nullptr);
        // Word-list style 5, the entries picked for the secret word and their anagrams stay.
        EXPECT_EQ(g.wordlisttype, 5);
        ASSERT_FALSE(g.Jumbleword.isEmpty());
        ASSERT_FALSE(g.Jword(1).isEmpty());
        EXPECT_TRUE(g.Jword(1).contains(g.Jumbleword.at(0), Qt::CaseInsensitive));
        EXPECT_EQ(sortedLetters(g.anagram(1)), sortedLetters(g.Jword(1)));
        EXPECT_TRUE(isEveryNumberOnce(codeOf(h)));
    }
}

} // namespace
