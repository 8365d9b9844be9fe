/*
 * Checks how a background picture enters and leaves the puzzle state g that the fixture supplies.
 * Each test presets fields of g, calls the picture functions and reads the fields back. Clipart
 * holds the image, while newbmp tells whether it is in the grid: 1 goes with hidden frames, 0 and
 * 2 with shown ones.
 */
#include "model/BackgroundPicture.h"

#include "support/PuzzleFixture.h"

namespace qv::test {
namespace {

class BackgroundPictureTest : public PuzzleFixture {
protected:
    // Built afresh on each call with the same size, format and fill. QImage compares by content,
    // so a second call can serve as the expected value.
    static QImage picture() {
        QImage p(8, 6, QImage::Format_RGB32);
        p.fill(Qt::darkGreen);
        return p;
    }
};

// A picture put into the grid takes an applied shape off (its blocked cells' marks with it)
// and hides the empty cells' frames; the grid's other letters stay.
TEST_F(BackgroundPictureTest, APictureGoesInAndTakesAShapeOff) {
    for (const bool shape : {true, false}) {
        for (const bool stretched : {true, false}) {
            SCOPED_TRACE(testing::Message() << "shape " << shape << ", stretched " << stretched);
            g.applyshape = shape ? 1 : 0;
            g.grid.setAll(0);
            g.grid(2, 2) = shape ? 1 : 0;
            g.grid(3, 3) = shape ? 2 : 0;
            // With a shape, this cell is marked 1 and must lose its "~"; without one it is 0 and
            // the same letter must survive.
            g.letter(2, 2) = QStringLiteral("~");
            g.letter(3, 3) = QStringLiteral("A");
            // These start values differ from the expected results, so a call that left them alone
            // would fail.
            g.gposition = 3;
            g.newbmp = 0;
            g.showgrid = true;

            putPictureInGrid(g, picture(), stretched);

            EXPECT_EQ(g.applyshape, 0);
            EXPECT_EQ(g.grid(2, 2), 0);
            EXPECT_EQ(g.grid(3, 3), 0);
            EXPECT_EQ(g.letter(2, 2), shape ? QString() : QStringLiteral("~"));
            EXPECT_EQ(g.letter(3, 3), QStringLiteral("A"));
            EXPECT_EQ(g.Clipart, picture());
            EXPECT_EQ(g.stretch, stretched);
            EXPECT_EQ(g.newbmp, 1);
            EXPECT_FALSE(g.showgrid);
            EXPECT_EQ(g.gposition, 0);
        }
    }
}

TEST_F(BackgroundPictureTest, ThePictureGoesAndEveryCellIsFreeAgain) {
    putPictureInGrid(g, picture(), false);
    g.gposition = 1;
    placePictureBlock(g);
    // Proves a cell was really taken; otherwise the sweep below could pass on a grid that was
    // never marked.
    ASSERT_EQ(g.grid(1, 1), 1);
    removePicture(g);
    EXPECT_TRUE(g.Clipart.isNull());
    EXPECT_EQ(g.newbmp, 0);
    EXPECT_TRUE(g.showgrid);
    // Row 0 and column 0 are swept too, though words start at 1.
    for (int c = 0; c <= 25; ++c)
        for (int r = 0; r <= 20; ++r)
            ASSERT_EQ(g.grid(c, r), 0) << c << "," << r;
}

TEST_F(BackgroundPictureTest, ANewDocumentKeepsThePictureItWasGiven) {
    // A null image must leave this 2 untouched, while a real one turns it into 1.
    g.newbmp = 2;
    EXPECT_FALSE(keepPicture(g, QImage()));
    EXPECT_TRUE(g.Clipart.isNull());
    EXPECT_EQ(g.newbmp, 2);
    EXPECT_TRUE(keepPicture(g, picture()));
    EXPECT_EQ(g.Clipart, picture());
    EXPECT_EQ(g.newbmp, 1);
}

// After a word placed by hand the picture comes back only where there is one and no shape.
TEST_F(BackgroundPictureTest, ThePictureShowsAgainOnlyWithoutAShape) {
    const struct {
        int applyshape;
        bool picture;
        bool shows;
    } cases[] = {{0, true, true}, {1, true, false}, {0, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "shape " << c.applyshape << ", picture " << c.picture);
        g.applyshape = c.applyshape;
        g.Clipart = c.picture ? picture() : QImage();
        g.newbmp = 0;
        g.showgrid = true;
        showPictureAgain(g);
        EXPECT_EQ(g.newbmp, c.shows ? 1 : 0);
        EXPECT_EQ(g.showgrid, !c.shows);
    }
}

TEST_F(BackgroundPictureTest, TheFramesShowUnlessAPictureIsInTheGrid) {
    for (const auto& [newbmp, frames] : {std::pair{0, true}, {1, false}, {2, true}}) {
        g.newbmp = newbmp;
        // Starts opposite to the expected value: for newbmp 1 the frames begin shown and must end
        // hidden.
        g.showgrid = !frames;
        settleGridFrames(g);
        EXPECT_EQ(g.showgrid, frames) << newbmp;
    }
}

TEST_F(BackgroundPictureTest, AChosenPictureIsTheBackgroundAndItsFileWhereTheNextChoiceStarts) {
    pictureChosen(g, QStringLiteral("/pictures/zoo.png"), picture());
    EXPECT_EQ(g.currentgdir, QStringLiteral("/pictures/zoo.png"));
    EXPECT_EQ(g.Clipart, picture());
    EXPECT_EQ(g.newbmp, 2); // not in the grid until it is put there
}

} // namespace
} // namespace qv::test
