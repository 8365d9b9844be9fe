#include "dialogs/ui/GridEditingFixture.h"

namespace qv::test {
namespace {

// A word dragged out of the unused list onto the grid opens the manual placement window
// with the word in its field; its OK readies the word, and the next click places it.
class DraggedWord : public GridEditingTest {
protected:
    // Drags the word onto the grid and presses OK in the window the drop opens.
    void dragAndConfirm(const QString& word) {
        dragToGrid(word);
        ManualWnd* m = manualWnd();
        ASSERT_NE(m, nullptr);
        EXPECT_TRUE(m->isVisible());
        EXPECT_EQ(m->ManualEF()->text(), word);
        EXPECT_EQ(m->DirectionPopup()->currentText(), "Down");
        m->OKBtn()->click();
        settle();
        EXPECT_EQ(manualWnd(), nullptr);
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

    void clickCell(const QPoint& cell) { GridEditingTest::clickCell(cell.x(), cell.y()); }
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

    dragAndConfirm("JAZZ");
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
    EXPECT_EQ(w->ListTabs()->tabText(1), "Unused (1)");
    EXPECT_EQ(g.pick, g.totalwords);

    // The next dragged word starts its own count of clicks.
    dragAndConfirm("LYNX");
    EXPECT_EQ(g.manualtries, 0);
    EXPECT_TRUE(unusedRows().isEmpty());
    EXPECT_EQ(w->ListTabs()->tabText(1), "Unused (0)");
}

TEST_F(DraggedWord, NotTheWordHandledLastNorInItsDirection) {
    Globals& g = globals();
    type("HORSE", "Steed");
    type("JAZZ", "Music style");
    type("LYNX", "Wild cat"); // handled last, and unused like JAZZ
    g.pdir = 2;
    dragAndConfirm("JAZZ");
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
