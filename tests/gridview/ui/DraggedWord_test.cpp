#include "gridview/ui/GridCanvas.h"
#include "mainwindow/ui/MainWindowFixture.h"
#include "wordlists/ui/WordListViews.h"
#include "wordlists/ui/WordListsAttach.h"

#include <QDropEvent>
#include <QMimeData>

namespace qv::test {
namespace {

// The real window with no manual placement window built: a word dragged out of the unused
// list onto the grid is placed as itself by the next click.
class DraggedWord : public MainWindowTest {
protected:
    DraggedWord() {
        subsystems().gridEditing.showManualWnd = nullptr;
        showActive();
    }

    // Drags the unused row holding `word` onto the grid view, as the user does.
    void dragToGrid(const QString& word) {
        const int row = static_cast<int>(unusedRows().indexOf(word));
        ASSERT_GE(row, 0) << word.toStdString();
        mainWindowWordLists()->unused()->ListBox2_DragRow(row); // finishes at once offscreen
        QMimeData data;
        data.setText(word);
        const QPoint at(5, 5);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w->Canvas1(), &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w->Canvas1(), &drop);
        QApplication::processEvents();
    }

    // The first cell from which `length` letters Down touch no letter, nor any neighbour.
    static QPoint freeColumnStart(int length) {
        const Globals& g = globals();
        for (int x = 2; x < g.xzone; ++x) {
            for (int y = 2; y + length < g.yzone; ++y) {
                bool free = true;
                for (int cx = x - 1; cx <= x + 1; ++cx)
                    for (int cy = y - 1; cy <= y + length; ++cy)
                        free = free && g.letter(cx, cy).isEmpty();
                if (free)
                    return QPoint(x, y);
            }
        }
        return QPoint();
    }

    void clickCell(const QPoint& cell) {
        w->drawgrid4();
        const Globals& g = globals();
        const QPoint at(g.gridx(cell.x(), cell.y()) + g.xbox / 2, g.gridy(cell.x(), cell.y()) + g.ybox / 2);
        QTest::mouseClick(w->Canvas1(), Qt::LeftButton, {}, at);
    }

    static QStringList unusedWords() {
        QStringList out;
        for (int k = 1; k <= globals().ucnt; ++k)
            out << globals().ulist(k);
        return out;
    }
};

TEST_F(DraggedWord, IsPlacedAsItselfOnceAndTheListsFollowTheGrid) {
    Globals& g = globals();
    type("HORSE", "Steed");
    type("HOUSE", "Home");
    type("JAZZ", "Music style"); // shares no letter with the placed words: unused
    type("LYNX", "Wild cat");   // unused too, and the word the engine handled last
    ASSERT_EQ(unusedWords(), QStringList({"JAZZ", "LYNX"}));
    const int placedBefore = g.totalwords;
    g.pdir = 2;
    g.manualtries = 3; // clicks of a placement given up before

    dragToGrid("JAZZ");
    EXPECT_EQ(g.manualmode, 1);
    EXPECT_EQ(g.manualtries, 0);
    EXPECT_EQ(unusedRows(), QStringList({"LYNX"})); // the word has left the unused list
    EXPECT_TRUE(alerts.shown.empty());

    const QPoint cell = freeColumnStart(4);
    ASSERT_FALSE(cell.isNull());
    clickCell(cell);

    // JAZZ, Down from the clicked cell, with its own clue.
    QString down;
    for (int i = 0; i < 4; ++i)
        down += g.letter(cell.x(), cell.y() + i);
    EXPECT_EQ(down, "JAZZ");
    EXPECT_EQ(g.manualmode, 0);
    EXPECT_TRUE(alerts.shown.empty());
    ASSERT_EQ(g.totalwords, placedBefore + 1);
    EXPECT_EQ(g.list(g.totalwords), "JAZZ");
    EXPECT_EQ(g.clist(g.totalwords), "Music style");
    EXPECT_EQ(placedWords().count("JAZZ"), 1);
    EXPECT_EQ(wordList().count("JAZZ"), 1);
    EXPECT_EQ(wordList().size(), 4);
    // The lists show the grid's words.
    EXPECT_EQ(placedRows(), placedWords());
    EXPECT_EQ(unusedRows(), unusedWords());
    EXPECT_EQ(unusedWords(), QStringList({"LYNX"}));
    EXPECT_EQ(w->TabPanel1()->tabText(1), "Unused (1)");
    EXPECT_EQ(g.pick, g.totalwords);

    // The next dragged word starts its own count of clicks.
    dragToGrid("LYNX");
    EXPECT_EQ(g.manualtries, 0);
    EXPECT_TRUE(unusedRows().isEmpty());
    EXPECT_EQ(w->TabPanel1()->tabText(1), "Unused (0)");
}

TEST_F(DraggedWord, NotTheWordHandledLastNorInItsDirection) {
    Globals& g = globals();
    type("HORSE", "Steed");
    type("JAZZ", "Music style");
    type("LYNX", "Wild cat"); // handled last, and unused like JAZZ
    g.pdir = 2;
    dragToGrid("JAZZ");
    const QPoint cell = freeColumnStart(4);
    ASSERT_FALSE(cell.isNull());
    clickCell(cell);
    EXPECT_EQ(g.letter(cell.x(), cell.y()), "J");
    EXPECT_EQ(g.letter(cell.x(), cell.y() + 3), "Z");
    EXPECT_EQ(g.letter(cell.x() + 1, cell.y()), ""); // Down, not Across
    EXPECT_EQ(placedWords(), QStringList({"HORSE", "JAZZ"}));
    EXPECT_EQ(placedRows(), placedWords());
    EXPECT_EQ(unusedRows(), QStringList({"LYNX"}));
    EXPECT_EQ(unusedWords(), QStringList({"LYNX"}));
}

} // namespace
} // namespace qv::test
