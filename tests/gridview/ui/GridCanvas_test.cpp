/*
 * Drives a real GridCanvas widget with Qt events and checks what reaches the grid view, the puzzle
 * state and the drop targets. The fixture joins them in a ring: the view asks CanvasHost for sizes
 * and repaints, the host passes these on to the canvas, and a paint of the canvas has the view
 * rebuild its picture. Puzzle state lives in the shared globals(), which the fixture resets before
 * and after its tests. Tests that paint or click first show the canvas and wait until it is
 * exposed or active. The last test takes the program's own MainWindow instead.
 */
#include "host/OpenDocument.h"
#include "support/StubWindow.h"
#include "gridview/GridReading.h"
#include "gridview/GridView.h"
#include "gridview/ui/GridCanvas.h"
#include "mainwindow/ui/MainWindow.h"
#include "model/Globals.h"
#include "support/ScriptedAlerts.h"
#include "text/App.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using namespace qv;

namespace {

// A window around a lone canvas: repaint requests go to the canvas itself.
class CanvasHost : public qv::test::StubWindow {
public:
    // Null until the fixture has built the canvas, which needs the view, which in turn needs this
    // host. Only canvasSize() allows for null, so nothing may ask for a repaint or clear the tip
    // before the pointer is set.
    GridCanvas* canvas = nullptr;
    QSize canvasSize() const override { return canvas ? canvas->size() : QSize(); }
    int windowWidth() const override { return 800; }
    void repaintGridLater() override { canvas->repaintLater(); }
    void repaintGridNow() override { canvas->repaintNow(); }
    void clearCanvasTip() override { canvas->setToolTip(QString()); }
};

// Stands in for all three drop targets at once and keeps the word lists it is told to open, in
// order.
class NoDocuments : public qv::test::StubWindow {
public:
    void Launchlist(const QString& f) override { lists << f; }
    QStringList lists;
};

class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            ++paints;
        // False lets the event go on to the canvas, so counting a paint does not prevent it.
        return false;
    }
};

class GridCanvasTest : public ::testing::Test {
protected:
    GridCanvasTest() {
        resetGlobals();
        globals().applyStartValues();
        globals().newbmp = 0;
        canvas = std::make_unique<GridCanvas>(view, DropTargets{docs, docs, docs});
        host.canvas = canvas.get();
        // This size fixes the cells the click tests count with: 508 / 25 - 1 = 19 pixels wide and
        // 464 / 20 = 23 high.
        canvas->resize(508, 464);
    }
    ~GridCanvasTest() override {
        // The canvas goes before the globals are reset, so no widget is left to paint from a state
        // that has just been emptied.
        canvas.reset();
        resetGlobals();
    }
    // Letters and word entry have to agree: C, A and T stand in columns 3 to 5 of row 3, and entry
    // 1 gives the same start with direction 2, Across. The entries count from 1, and pick selects
    // this one.
    void placeCat() {
        Globals& g = globals();
        for (int i = 0; i < 3; ++i)
            g.letter(3 + i, 3) = QString("CAT").mid(i, 1);
        g.totalwords = 1;
        g.list(1) = "CAT";
        g.listx(1) = 3;
        g.listy(1) = 3;
        g.listd(1) = 2;
        g.pick = 1;
    }

    test::ScriptedAlerts alerts;
    CanvasHost host;
    GridView view{host, globals()};
    NoDocuments docs;
    std::unique_ptr<GridCanvas> canvas;
};

// The caller owns the result; the tests hold it in a unique_ptr that outlives the drop.
QMimeData* fileDrag(const QStringList& paths) {
    auto* data = new QMimeData;
    QList<QUrl> urls;
    for (const QString& p : paths)
        urls << QUrl::fromLocalFile(p);
    data->setUrls(urls);
    return data;
}

// A drag entering the widget and dropped there; the handling runs once the drop is over.
void sendDrop(QWidget* target, QMimeData* data) {
    const QPoint at(5, 5);
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    // Runs the handling that the drop left queued; without it the callers would check their
    // results too early.
    QApplication::processEvents();
}

} // namespace

TEST_F(GridCanvasTest, APaintBeforeTheFirstRebuildDrawsNothing) {
    canvas->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(canvas.get()));
    // No rebuild has been asked for yet, so the picture must still be null after this paint, and
    // no alert may appear.
    canvas->repaint();
    EXPECT_TRUE(view.screen().Buffpicture.isNull());
    EXPECT_TRUE(alerts.plain.empty());
}

TEST_F(GridCanvasTest, EachPaintRebuildsThePictureAndAsksForNoFurtherPaint) {
    placeCat();
    view.rebuildGridPicture();
    canvas->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(canvas.get()));
    canvas->resize(600, 500);
    QApplication::processEvents();
    PaintCounter counter;
    // Installed only after the paints caused by showing and resizing have been worked off, so that
    // the count starts with the update below.
    canvas->installEventFilter(&counter);
    canvas->update();
    // Twenty rounds give a paint that requests another one time to show itself: such a loop would
    // push the count past 1.
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents();
    // The highlight at the end of the rebuild asks for a repaint of the canvas being painted.
    EXPECT_EQ(counter.paints, 1);
    // Nothing rebuilt the picture by hand after the resize, so the new size proves that the paint
    // did. The cell width follows it: 600 / 25 - 1 = 23.
    EXPECT_EQ(view.screen().Buffpicture.size(), QSize(600, 500));
    EXPECT_EQ(view.screen().xbox, 600 / 25 - 1);
    EXPECT_EQ(globals().OldL, 3);

    // Outside a paint a request is honoured.
    counter.paints = 0;
    // The same call that is ignored during a paint must lead to exactly one paint here, which
    // shows that the suppression ends with the paint.
    view.highlightword();
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents();
    EXPECT_EQ(counter.paints, 1);
}

TEST_F(GridCanvasTest, DragsAcceptedAndTheFirstFileTaken) {
    std::unique_ptr<QMimeData> three(fileDrag({"/tmp/a.txt", "/tmp/b.qv6", "/tmp/c.png"}));
    const DroppedItem item = GridCanvas::droppedItem(three.get());
    EXPECT_TRUE(item.hasFile);
    EXPECT_EQ(item.file, "/tmp/a.txt");
    EXPECT_TRUE(GridCanvas::acceptsDrag(three.get()));

    struct Case {
        const char* name;
        bool accepted;
    };
    // Endings match in any case, as x.JPG shows, and a name without an ending is refused.
    for (const Case& k : {Case{"x.JPG", true}, Case{"x.jpeg", true}, Case{"x.png", true}, Case{"x.qvxtext", true},
                          Case{"x.qvy", true}, Case{"x.qvs", true}, Case{"x.dicttext", true}, Case{"x.htm", true},
                          Case{"x.pdf", false}, Case{"x.gif", false}, Case{"x", false}}) {
        std::unique_ptr<QMimeData> d(fileDrag({QString("/tmp/") + k.name}));
        EXPECT_EQ(GridCanvas::acceptsDrag(d.get()), k.accepted) << k.name;
    }
    QMimeData text;
    text.setText("WOMBAT");
    // Plain text is let in as a drag although it holds no file; the refusal comes only when it is
    // dropped.
    EXPECT_TRUE(GridCanvas::acceptsDrag(&text));
    EXPECT_FALSE(GridCanvas::droppedItem(&text).hasFile);
    QMimeData picture;
    picture.setImageData(QImage(4, 4, QImage::Format_RGB32));
    EXPECT_TRUE(GridCanvas::acceptsDrag(&picture));
}

TEST_F(GridCanvasTest, ADropOnTheCanvasRunsTheDropHandling) {
    canvas->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(canvas.get()));
    std::unique_ptr<QMimeData> data(fileDrag({"/tmp/first.txt", "/tmp/second.txt"}));
    sendDrop(canvas.get(), data.get());
    // Two files were dropped, but only the first is opened.
    EXPECT_EQ(docs.lists, QStringList{"/tmp/first.txt"});

    QMimeData text;
    text.setText("WOMBAT");
    sendDrop(canvas.get(), &text);
    // A count of one also shows that the file drop before it raised no alert.
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].message, "File Error");
}

TEST_F(GridCanvasTest, AClickPlacesTheWaitingWordAndTheTipShowsWhileItWaits) {
    canvas->show();
    canvas->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(canvas.get()));
    view.rebuildGridPicture();
    Globals& g = globals();
    // Mode 1 means a word is waiting for a click: currword is what gets placed, and pdir 2 lays it
    // Across.
    g.manualmode = 1;
    g.currword = "EMU";
    g.pdir = 2;

    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(canvas.get(), &enter);
    EXPECT_EQ(canvas->toolTip(), "Click the grid to place the word");

    // Cell (4, 2) of the 19 x 23 cells from (16, 2).
    QTest::mouseClick(canvas.get(), Qt::LeftButton, {}, QPoint(16 + 3 * 19 + 9, 2 + 23 + 11));
    EXPECT_EQ(g.letter(4, 2), "E");
    // The click at pixel (82, 36) falls in column 4, which spans 73 to 91, and row 2, which spans
    // 25 to 47. EMU therefore ends in column 6.
    EXPECT_EQ(g.letter(6, 2), "U");
    EXPECT_EQ(g.manualmode, 0);
    EXPECT_TRUE(canvas->toolTip().isEmpty());
}

// A Hebrew crossword is seen mirrored: its first column on the right, an Across word from its
// rightmost square leftwards. Left and Right move the cursor the way the reader sees, and a
// click lands on the square under the pointer.
TEST_F(GridCanvasTest, ARightToLeftCrosswordIsSeenAndWalkedFromTheRight) {
    Globals& g = globals();
    const QString bread = QStringLiteral("לחם");
    for (int i = 0; i < 3; ++i)
        g.letter(3 + i, 3) = bread.mid(i, 1);
    g.totalwords = 1;
    g.list(1) = bread;
    g.listx(1) = 3;
    g.listy(1) = 3;
    g.listd(1) = 2;
    g.pick = 1;
    // The word is entered in the word list as well as among the placed words. No reading direction
    // is set here, so the mirroring has to follow from the Hebrew content.
    g.wcnt = 1;
    g.words(1) = bread;
    canvas->show();
    canvas->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(canvas.get()));
    view.rebuildGridPicture();

    // 19 x 23 squares from (16, 2); column 1 is the rightmost of the 25.
    const GridScreen& screen = view.screen();
    // Only the drawing is mirrored; the cells keep their numbers. Column c starts at 16 + (25 - c)
    // * 19, so column 3 is at 434 and column 5 at 396.
    EXPECT_EQ(screen.gridx(1, 1), 16 + 24 * 19);
    EXPECT_EQ(screen.gridx(25, 1), 16);
    EXPECT_GT(screen.gridx(3, 3), screen.gridx(5, 3)); // ל right of ם
    // Read out in its own order: the word's first letter is in its rightmost square.
    const CellArray<int> numbers = clueNumbers(g);
    EXPECT_TRUE(squareDescription(g, numbers, 3, 3).contains(App::kWebBoxWord().arg("1", App::kHorizontal(), "1", "3")));

    canvas->setFocus();
    canvas->moveCursorTo(3, 3);
    // Each step starts where the one before ended, from column 3, so their order matters. Columns
    // count in reading order, which is why Left raises the number and Home goes to 1, at the right
    // edge.
    const struct {
        Qt::Key key;
        int column;
    } steps[] = {{Qt::Key_Left, 4}, {Qt::Key_Left, 5}, {Qt::Key_Right, 4}, {Qt::Key_Home, 1}, {Qt::Key_End, 25}};
    for (const auto& step : steps) {
        QTest::keyClick(canvas.get(), step.key);
        EXPECT_EQ(canvas->cursorColumn(), step.column) << QKeySequence(step.key).toString().toStdString();
    }

    // A word placed by hand with a click on the rightmost square of row 6 starts there and
    // runs leftwards.
    g.manualmode = 1;
    g.currword = QStringLiteral("מלח");
    g.pdir = 2;
    QTest::mouseClick(canvas.get(), Qt::LeftButton, {}, QPoint(16 + 24 * 19 + 9, 2 + 5 * 23 + 11));
    // The click at pixel (481, 128) lies in the rightmost square of row 6, which is column 1. The
    // word then fills columns 1 to 3, leftwards on the screen.
    EXPECT_EQ(g.letter(1, 6), QStringLiteral("מ"));
    EXPECT_EQ(g.letter(3, 6), QStringLiteral("ח"));
}

TEST(MainWindowGrid, TheGridViewIsTheWindowsCanvas) {
    test::ScriptedAlerts alerts;
    MainWindow* w = MainWindow::instance();
    ASSERT_NE(w->PuzzleGrid(), nullptr);
    EXPECT_EQ(w->PuzzleGrid()->parentWidget(), w->RoundRectangle1());
    EXPECT_EQ(w->PuzzleGrid()->objectName(), "Canvas1");
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    Globals& g = globals();
    // A zero xzone means no grid size is set; a state that already has one is left as it is.
    if (g.xzone == 0)
        g.applyStartValues();
    // The rebuild has to come first, since a paint before it would leave the picture null.
    w->rebuildGridPicture();
    w->PuzzleGrid()->repaint();
    const GridScreen& screen = w->gridView().screen();
    EXPECT_EQ(screen.Buffpicture.size(), w->PuzzleGrid()->size());
    // The window's layout decides the canvas size, so the expected cells are worked out from the
    // widget and not from fixed numbers.
    EXPECT_EQ(screen.xbox, w->PuzzleGrid()->width() / 25 - 1);
    EXPECT_EQ(screen.ybox, w->PuzzleGrid()->height() / 20);

    // A drop on the window that carries no file is refused with "File Error".
    QMimeData text;
    text.setText("WOMBAT");
    sendDrop(w, &text);
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].message, "File Error");
    // The window is a shared instance that outlives this test, so it is hidden again.
    w->hide();
}
