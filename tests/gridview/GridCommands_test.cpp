/*
 * Drives the grid view's picture commands (load, remove, export) and the placing of a waiting word
 * by a click in the grid. A test sets up the puzzle state in g, queues dialog answers in alerts
 * and host, calls one method of view, then checks g, the messages shown and the host's log. Clicks
 * are given in pixels, so the grid picture has to be rebuilt before a cell's position can be
 * worked out. Several tests check that a refused or cancelled command leaves the state alone.
 */
#include "gridview/GridTestSupport.h"
#include "text/App.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace qv;
using qv::test::GridViewFixture;

namespace {

class GridCommands : public GridViewFixture {
protected:
    GridCommands() {
        EXPECT_TRUE(dir.isValid());
        QImage img(40, 30, QImage::Format_RGB32);
        img.fill(Qt::darkGreen);
        picturePath = dir.filePath("picture.png");
        img.save(picturePath, "PNG");
        brokenPath = dir.filePath("broken.png");
        // Text under a picture's name, so only reading the content can show that it is no picture.
        // The file is closed when f goes out of scope, so the text is on disk before a test reads
        // it.
        QFile f(brokenPath);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("this is no picture");
    }

    // A shape applied over the whole grid, with one placed word and a "~" filler cell.
    void applyShape() {
        g.applyshape = 1;
        g.grid.setAll(2);
        g.grid(0, 0) = 1;
        // The fillers sit at the last column and row and in column 0, so a clearing loop that
        // stops short of the borders leaves one behind.
        g.letter(25, 20) = "~";
        g.letter(0, 3) = "~";
        put("CAT", 3, 3, 2);
        g.shapegrid(3, 3) = 2;
    }

    // Waiting for the word to be placed by hand, as the manual placement window leaves it.
    void waitForManualPlacement(const QString& word, int direction) {
        g.manualmode = 1;
        // Refused clicks count too, so each wait starts from zero to have its full three tries.
        g.manualtries = 0;
        g.currword = word;
        // Direction 1 runs down and 2 runs across: CAT put at (1, 1) with 2 fills columns 1 to 3
        // of row 1.
        g.pdir = direction;
        // The rebuild must come before centreOf is used, which reads the positions it leaves in
        // the screen. The log is emptied after it, so that what a test finds there comes from the
        // click.
        view.rebuildGridPicture();
        host.log.clear();
    }

    // The pixel at the centre of a cell of the last rebuild.
    QPoint centreOf(int column, int row) const {
        const GridScreen& screen = view.screen();
        return QPoint(screen.gridx(column, row) + screen.xbox / 2, screen.gridy(column, row) + screen.ybox / 2);
    }

    QTemporaryDir dir;
    QString picturePath;
    QString brokenPath;
};

} // namespace

// --- Add Graphic -----------------------------------------------------------------------------

TEST_F(GridCommands, LoadgraphicPutsThePictureInAndTakesTheShapeOff) {
    applyShape();
    // Anything but 0, so that the reset checked below can be seen.
    g.gposition = 3;
    host.chosenFile = picturePath;
    // Answers are used up in the order the messages appear, so the warning needs an entry of its
    // own or "Stretch" would go to it.
    alerts.answer(AlertButton::None);      // the shape warning
    alerts.answer(AlertButton::Alternate); // "Stretch"
    view.Loadgraphic();

    ASSERT_EQ(alerts.shown.size(), 2u);
    EXPECT_EQ(alerts.shown[0].message, "Shape Crossword Error");
    EXPECT_EQ(alerts.shown[1].message, "Keep the background graphic proportional?");
    EXPECT_EQ(alerts.shown[1].explanation, "Or stretch it to fit the area?");
    EXPECT_EQ(alerts.shown[1].actionCaption, "Proportional");
    EXPECT_EQ(alerts.shown[1].alternateCaption, "Stretch");
    EXPECT_FALSE(alerts.shown[1].cancelVisible);
    EXPECT_EQ(host.dialogStart, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));

    EXPECT_TRUE(g.stretch);
    // The picture keeps its own size even when stretched; stretching is only a flag here.
    EXPECT_EQ(g.Clipart.size(), QSize(40, 30));
    EXPECT_EQ(g.applyshape, 0);
    // Both bounds are inclusive: index 0 counts as well, and (0, 0) held 1 where the other cells
    // held 2.
    for (int c = 0; c <= 25; ++c)
        for (int r = 0; r <= 20; ++r)
            ASSERT_EQ(g.grid(c, r), 0) << c << "," << r;
    EXPECT_EQ(g.letter(25, 20), "");
    EXPECT_EQ(g.letter(0, 3), "");
    EXPECT_EQ(g.letter(3, 3), "C"); // placed words stay
    EXPECT_EQ(g.shapegrid(3, 3), 2);
    EXPECT_EQ(g.newbmp, 1);
    EXPECT_EQ(g.gposition, 0);
    EXPECT_FALSE(g.showgrid);
    EXPECT_TRUE(host.pictureInGrid);
    EXPECT_TRUE(g.srego);
    EXPECT_TRUE(g.gsavecrossword);
    EXPECT_EQ(g.currentgdir, picturePath);
    EXPECT_TRUE(host.log.contains("repaintNow"));

    // The next dialog starts at the picture chosen last; Proportional keeps proportions.
    alerts.answer(AlertButton::Action);
    // One queued answer is enough now: the first call set applyshape to 0, so no shape warning
    // comes before the question.
    view.Loadgraphic();
    EXPECT_EQ(host.dialogStart, picturePath);
    EXPECT_FALSE(g.stretch);
}

TEST_F(GridCommands, LoadgraphicCancelledOrUnreadableChangesNothing) {
    applyShape();
    // A size other than the 40 by 30 of the good picture, so a replaced picture would show in the
    // size check.
    const QImage before(5, 5, QImage::Format_RGB32);
    g.Clipart = before;
    g.newbmp = 0;
    // Text named as a picture, and hostile pictures whose structure gives them away.
    const QString data = QStringLiteral(QV_TEST_DATA_DIR "/pictures/");
    // The empty name stands for a dialog closed without a choice.
    for (const QString& chosen : {QString(), brokenPath, data + "text-chunk-too-long.png", data + "truncated.jpg",
                                  data + "not-a-picture.png"}) {
        SCOPED_TRACE(chosen.toStdString());
        alerts.shown.clear();
        host.chosenFile = chosen;
        view.Loadgraphic();
        // The shape warning always comes first; a file that gives no picture is refused.
        ASSERT_EQ(alerts.shown.size(), chosen.isEmpty() ? 1u : 2u);
        EXPECT_EQ(alerts.shown[0].message, "Shape Crossword Error");
        if (!chosen.isEmpty()) {
            EXPECT_EQ(alerts.shown[1].message, "File Error");
        }
        // The warning is shown before the file is chosen, but the shape may go only once a picture
        // has been read.
        EXPECT_EQ(g.applyshape, 1);
        EXPECT_EQ(g.grid(5, 5), 2);
        EXPECT_EQ(g.letter(25, 20), "~");
        EXPECT_EQ(g.Clipart.size(), before.size());
        EXPECT_EQ(g.newbmp, 0);
        EXPECT_FALSE(g.gsavecrossword);
        EXPECT_FALSE(g.srego);
        EXPECT_FALSE(host.pictureInGrid);
        EXPECT_TRUE(g.currentgdir.isEmpty());
    }
}

// --- Remove Graphic --------------------------------------------------------------------------

TEST_F(GridCommands, RemovegraphicFreesEveryCellAndDropsThePicture) {
    put("CAT", 3, 3, 2);
    g.Clipart = QImage(5, 5, QImage::Format_RGB32);
    g.newbmp = 1;
    g.grid.setAll(1);
    host.pictureInGrid = true;
    view.removegraphic();
    EXPECT_TRUE(alerts.shown.empty());
    for (int c = 0; c <= 25; ++c)
        for (int r = 0; r <= 20; ++r)
            ASSERT_EQ(g.grid(c, r), 0);
    EXPECT_TRUE(g.Clipart.isNull());
    EXPECT_EQ(g.newbmp, 0);
    EXPECT_TRUE(g.showgrid);
    EXPECT_TRUE(g.srego);
    EXPECT_TRUE(g.gsavecrossword);
    EXPECT_FALSE(host.pictureInGrid);
    EXPECT_EQ(host.log, QStringList{"repaintNow"});
    EXPECT_EQ(g.letter(3, 3), "C");

    // Without a picture (again, or the placeholder of a new puzzle): a notice, no change.
    for (int state : {0, 2}) {
        g.newbmp = state;
        // The removal above set this mark, so it is cleared to show that the notice alone does not
        // set it.
        g.gsavecrossword = false;
        alerts.shown.clear();
        view.removegraphic();
        ASSERT_EQ(alerts.shown.size(), 1u);
        EXPECT_EQ(alerts.shown[0].message, "Error Alert");
        EXPECT_EQ(alerts.shown[0].explanation, "There is no graphic to remove.");
        EXPECT_EQ(g.newbmp, state);
        EXPECT_FALSE(g.gsavecrossword);
    }
}

TEST_F(GridCommands, ExportAsPictureTellsWhetherItWasSaved) {
    // This file lies beside the test program, not in the temporary folder. It is removed first,
    // because one left by an earlier run would let the first export go ahead, and again at the
    // end.
    const QString iconView = QCoreApplication::applicationDirPath() + "/IconView";
    QFile::remove(iconView);
    view.ExportAsPicture();
    EXPECT_EQ(host.exports, 0);
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].explanation, "Your picture was not saved.");

    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(Qt::yellow);
    // The name has no suffix to tell the format from, so PNG is named outright.
    ASSERT_TRUE(img.save(iconView, "PNG"));
    for (bool saved : {true, false}) {
        host.exportAnswer = saved;
        alerts.shown.clear();
        view.ExportAsPicture();
        ASSERT_EQ(alerts.shown.size(), 1u);
        EXPECT_EQ(alerts.shown[0].message, "Error Alert");
        EXPECT_EQ(alerts.shown[0].explanation, saved ? "Your picture was saved." : "Your picture was not saved.");
    }
    // Only the two passes of the loop reached the host; the call without the icon file stopped
    // before it.
    EXPECT_EQ(host.exports, 2);
    QFile::remove(iconView);
}

// --- Manual placement by click ---------------------------------------------------------------

TEST_F(GridCommands, AClickPlacesTheWaitingWordAtTheCellUnderThePointer) {
    waitForManualPlacement("CAT", 2);
    // Cell (11, 6) at the design size: a 20-unit cell model would have said column 10.
    EXPECT_FALSE(view.PuzzleGrid_MouseDown(16 + 19 * 10 + 5, 2 + 23 * 5 + 5));
    // The click was at x = 16 + 190 + 5 = 211 and y = 2 + 115 + 5 = 122. Cells 19 wide and 23 high
    // put 10 whole columns and 5 whole rows before it, hence (11, 6). With 20-wide cells, 195 / 20
    // gives 9 whole columns, hence column 10.
    EXPECT_EQ(run(11, 6, 2, 3), "CAT");
    EXPECT_EQ(g.manualmode, 0);
    EXPECT_EQ(g.totalwords, 1);
    EXPECT_EQ(g.pick, 1);
    EXPECT_EQ(g.oldpick, 1); // highlighted
    EXPECT_EQ(g.manualtries, 1);
    EXPECT_TRUE(host.log.contains("clearTip"));
    EXPECT_EQ(host.log.back(), "repaintNow");
    EXPECT_GE(observer->first("clearEntry"), 0);
    EXPECT_TRUE(alerts.shown.empty());
}

TEST_F(GridCommands, AClickBesideTheGridTriesTheNearestEdgeCell) {
    // Set before the wait begins, since its rebuild fixes the layout the click is measured
    // against.
    g.xzone = 10;
    g.yzone = 10;
    waitForManualPlacement("DOG", 1);
    view.PuzzleGrid_MouseDown(5, 5); // left of and above the grid
    EXPECT_EQ(run(1, 1, 1, 3), "DOG");

    waitForManualPlacement("EMU", 2);
    view.PuzzleGrid_MouseDown(500, 5); // right of the grid: the last column, where EMU cannot fit
    // These are DOG's letters alone: EMU going across from column 25 would need columns 26 and 27.
    // A word that does not fit goes on waiting for another click.
    EXPECT_EQ(letterCount(), 3);
    EXPECT_EQ(g.manualmode, 1);
}

TEST_F(GridCommands, AClickWithoutAWaitingWordDoesNothing) {
    view.rebuildGridPicture();
    host.log.clear();
    // True means that no word was waiting. Where a word waits, the checked clicks answer false,
    // whether it is placed, refused or given up.
    EXPECT_TRUE(view.PuzzleGrid_MouseDown(100, 100));
    EXPECT_EQ(g.manualtries, 0);
    EXPECT_TRUE(alerts.shown.empty());
    EXPECT_TRUE(host.log.isEmpty());
    EXPECT_EQ(g.totalwords, 0);
}

TEST_F(GridCommands, ThreeTriesThenTheWordIsGivenUp) {
    put("CAT", 1, 1, 2);
    waitForManualPlacement("DOG", 1);
    // Tries 1 and 2: cells holding another letter than D are refused.
    for (int tries = 1; tries <= 2; ++tries) {
        // Try 1 meets the C of CAT and try 2 its A, and neither can begin DOG.
        EXPECT_FALSE(view.PuzzleGrid_MouseDown(centreOf(tries, 1).x(), centreOf(tries, 1).y()));
        ASSERT_EQ(alerts.shown.size(), size_t(tries));
        EXPECT_EQ(alerts.shown.back().message, "Error Alert");
        EXPECT_EQ(alerts.shown.back().explanation, "Click on an empty square!");
        EXPECT_EQ(g.manualmode, 1);
    }
    // Try 3 reaches placement but the word would run off the grid there: the click says so.
    const size_t before = alerts.shown.size();
    view.PuzzleGrid_MouseDown(centreOf(25, 20).x(), centreOf(25, 20).y());
    // A try that fails for lack of room counts like a refused cell; from row 20, the last, DOG
    // would need rows 21 and 22.
    EXPECT_EQ(g.manualtries, 3);
    ASSERT_EQ(alerts.shown.size(), before + 1);
    EXPECT_EQ(alerts.shown.back().message, "Word Entry Error");
    EXPECT_EQ(alerts.shown.back().explanation, "DOG does not fit from this square: its 3 letters going Down would run "
                                               "off the grid. Click a square with room for the whole word.");
    EXPECT_EQ(g.manualmode, 1);
    EXPECT_EQ(g.totalwords, 1);
    // The fourth click gives up wherever it falls.
    EXPECT_FALSE(view.PuzzleGrid_MouseDown(centreOf(10, 10).x(), centreOf(10, 10).y()));
    EXPECT_EQ(alerts.shown.back().explanation, "The word doesn't seem to fit and has been deleted.\n");
    EXPECT_EQ(g.manualmode, 0);
    EXPECT_EQ(g.totalwords, 1);
    EXPECT_TRUE(g.letter(10, 10).isEmpty());
}

TEST_F(GridCommands, TheWordMayStartOnItsOwnFirstLetter) {
    put("CAT", 5, 5, 2);
    waitForManualPlacement("COW", 1);
    // The cell is taken, but its C is also the first letter of COW, so the two words cross there.
    view.PuzzleGrid_MouseDown(centreOf(5, 5).x(), centreOf(5, 5).y());
    EXPECT_TRUE(alerts.shown.empty());
    EXPECT_EQ(run(5, 5, 1, 3), "COW");
    EXPECT_EQ(g.totalwords, 2);
    EXPECT_EQ(g.pick, 2);
}

TEST_F(GridCommands, WithAShapeOnlyShapeCellsAreTaken) {
    g.applyshape = 1;
    // The cell holds no letter, so the refusal below can come only from this value while a shape
    // is applied.
    g.grid(4, 4) = 1;
    waitForManualPlacement("OWL", 2);
    view.PuzzleGrid_MouseDown(centreOf(4, 4).x(), centreOf(4, 4).y());
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].explanation, "Click on an empty square!");
    EXPECT_TRUE(g.letter(4, 4).isEmpty());
}

TEST_F(GridCommands, ATryShowsTheBackgroundPictureAgain) {
    g.Clipart = QImage(5, 5, QImage::Format_RGB32);
    // The picture is held but not showing. Reaching placement turns it on and the grid off, even
    // though EMU has no room from column 25 and nothing is placed.
    g.newbmp = 0;
    g.showgrid = true;
    waitForManualPlacement("EMU", 2);
    view.PuzzleGrid_MouseDown(centreOf(25, 1).x(), centreOf(25, 1).y()); // reaches placement, does not fit
    EXPECT_EQ(g.newbmp, 1);
    EXPECT_FALSE(g.showgrid);
    EXPECT_EQ(g.totalwords, 0);
}
