#include "model/KindChoice.h"

#include "support/PuzzleFixture.h"

namespace qv::test {
namespace {

class KindChoiceTest : public PuzzleFixture {};

// A kind's menu command drops the shape sign for the next find-a-word grid; a button of the
// chooser keeps it. Neither changes the puzzle's kind before Continue.
TEST_F(KindChoiceTest, PickingAKindLeavesThePuzzlesKindAlone) {
    for (const ShapeOnPick shape : {ShapeOnPick::Kept, ShapeOnPick::Dropped}) {
        g.worksheet = PuzzleKind::StandardCrossword;
        g.Puzzleshape = 1;
        pickKind(g, PuzzleKind::CircleFindAWord, shape);
        EXPECT_EQ(g.Pworksheet, PuzzleKind::CircleFindAWord);
        EXPECT_EQ(g.Puzzleshape, shape == ShapeOnPick::Kept ? 1 : 0);
        EXPECT_EQ(g.worksheet, PuzzleKind::StandardCrossword);
        confirmPickedKind(g);
        EXPECT_EQ(g.worksheet, PuzzleKind::CircleFindAWord);
        EXPECT_EQ(g.Puzzleshape, 0);
    }
}

// Going back to the standard crossword always restarts its word list in the first style; the
// menu command only picks it for the chooser (dropping the shape sign), a first start makes it
// the puzzle's kind.
TEST_F(KindChoiceTest, BackToTheStandardCrosswordRestartsTheFirstWordListStyle) {
    const struct {
        StandardCrosswordReturn how;
        PuzzleKind picked;
        PuzzleKind current;
        int shape;
    } cases[] = {
        {StandardCrosswordReturn::Picked, PuzzleKind::StandardCrossword, PuzzleKind::ClueFindAWord, 0},
        {StandardCrosswordReturn::Made, PuzzleKind::WordMatch, PuzzleKind::StandardCrossword, 1},
    };
    for (const auto& c : cases) {
        g.worksheet = PuzzleKind::ClueFindAWord;
        g.Pworksheet = PuzzleKind::WordMatch;
        g.Puzzleshape = 1;
        g.wordlisttype = 4;
        backToStandardCrossword(g, c.how);
        EXPECT_EQ(g.Pworksheet, c.picked);
        EXPECT_EQ(g.worksheet, c.current);
        EXPECT_EQ(g.Puzzleshape, c.shape);
        EXPECT_EQ(g.wordlisttype, 1);
    }
}

TEST_F(KindChoiceTest, FoundWordsStartAPuzzleInUpperCaseWithThePictureNowhere) {
    for (const std::optional<PuzzleKind> kind : {std::optional(PuzzleKind::WordMatch), std::optional<PuzzleKind>()}) {
        g.worksheet = PuzzleKind::FindAWord;
        g.lettercase = 0;
        g.gposition = 4;
        startFoundWordsPuzzle(g, kind);
        EXPECT_EQ(g.worksheet, kind.value_or(PuzzleKind::FindAWord));
        EXPECT_EQ(g.lettercase, 1);
        EXPECT_EQ(g.gposition, 0);
    }
}

TEST_F(KindChoiceTest, FoundWordsStartCentredAndMayResetTheOrder) {
    for (const bool reset : {true, false}) {
        g.wordplacement = 2;
        g.startpos = 0;
        layOutFoundWords(g, reset);
        EXPECT_EQ(g.wordplacement, reset ? 0 : 2);
        EXPECT_EQ(g.startpos, 1);
    }
}

} // namespace
} // namespace qv::test
