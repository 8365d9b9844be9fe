// A teacher without a mouse places words by hand: Tab reaches the grid, the arrow keys move its
// square cursor, Space turns the waiting word, Return places it and Escape sends it back; Return
// on an unused word does what dragging it to the grid does. A screen reader reads the grid as a
// table of squares.

#include "dialogs/ui/GridEditingFixture.h"
#include "gridview/GridReading.h"

#include <QAccessible>

namespace qv::test {
namespace {

class KeyboardPlacement : public GridEditingTest {
protected:
    // HORSE placed, JAZZ (sharing no letter with it) unused, both typed in the word entry.
    void startPuzzle() {
        for (const char* word : {"HORSE", "JAZZ"}) {
            QTest::keyClicks(w->EFHelp(), QString::fromLatin1(word));
            QTest::keyClick(w->EFHelp(), Qt::Key_Return);
        }
        ASSERT_EQ(placedWords(), QStringList{"HORSE"});
        ASSERT_EQ(unusedRows(), QStringList{"JAZZ"});
        w->rebuildGridPicture();
    }

    // A row with no letter in it or beside it, where a word across from column 1 stands alone.
    static int freeRow() {
        const Globals& g = globals();
        const auto empty = [&g](int row) {
            if (row < 1 || row > g.yzone)
                return true;
            for (int x = 1; x <= g.xzone; ++x)
                if (!g.letter(x, row).isEmpty())
                    return false;
            return true;
        };
        for (int row = 1; row <= g.yzone; ++row)
            if (empty(row - 1) && empty(row) && empty(row + 1))
                return row;
        return 0;
    }

    GridCanvas* grid() const { return w->PuzzleGrid(); }

    // Presses `key` `times` times in `control`.
    static void press(QWidget* control, Qt::Key key, int times = 1) {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(control, key);
    }

    // Takes the grid's cursor from where it is to (column, row) with the arrow keys.
    void moveCursor(int column, int row) {
        const int dx = column - grid()->cursorColumn();
        const int dy = row - grid()->cursorRow();
        press(grid(), dx < 0 ? Qt::Key_Left : Qt::Key_Right, std::abs(dx));
        press(grid(), dy < 0 ? Qt::Key_Up : Qt::Key_Down, std::abs(dy));
        ASSERT_EQ(grid()->cursorColumn(), column);
        ASSERT_EQ(grid()->cursorRow(), row);
    }

    // From the word entry, Tab reaches the grid.
    void tabToGrid() {
        QApplication::setActiveWindow(w);
        w->EFHelp()->setFocus();
        QTest::keyClick(w->EFHelp(), Qt::Key_Tab);
        ASSERT_EQ(w->focusWidget(), grid());
    }

    // The manual placement window, once it shows and has the focus.
    ManualWnd* shownManualWnd() {
        settle();
        ManualWnd* m = manualWnd();
        if (m && m->isVisible()) {
            QApplication::setActiveWindow(m);
            (void)QTest::qWaitForWindowActive(m);
        }
        return m && m->isVisible() ? m : nullptr;
    }

    // Return on the unused list's first word, then OK in the manual placement window, by keys:
    // the word waits for its square.
    void readyFirstUnusedWord() {
        w->ListTabs()->setCurrentIndex(1);
        press(w->UnusedList(), Qt::Key_Down); // chooses the first row
        press(w->UnusedList(), Qt::Key_Return);
        ManualWnd* m = shownManualWnd();
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->findChild<QLineEdit*>("ManualEF")->text(), unusedRows().value(0));
        press(m, Qt::Key_Return);
        settle();
        ASSERT_TRUE(wordWaits(globals()));
    }
};

TEST_F(KeyboardPlacement, AManualModeWordIsMovedTurnedAndPlacedWithKeys) {
    startPuzzle();
    QTest::keyClick(w->EFHelp(), Qt::Key_M, Qt::ControlModifier);
    ManualWnd* m = shownManualWnd();
    ASSERT_NE(m, nullptr);
    QTest::keyClicks(m->findChild<QLineEdit*>("ManualEF"), "QUIZ");
    press(m, Qt::Key_Return);
    settle();
    ASSERT_TRUE(wordWaits(globals()));
    EXPECT_EQ(globals().waitingword.direction, 1); // down, as the window chose

    tabToGrid();
    press(grid(), Qt::Key_Space);
    EXPECT_EQ(globals().waitingword.direction, 2);
    const int row = freeRow();
    ASSERT_GT(row, 0);
    moveCursor(2, row);
    press(grid(), Qt::Key_Return);
    settle();
    EXPECT_FALSE(wordWaits(globals()));
    EXPECT_EQ(placedWords(), QStringList({"HORSE", "QUIZ"}));
    EXPECT_EQ(globals().listx(2), 2);
    EXPECT_EQ(globals().listy(2), row);
    EXPECT_EQ(globals().listd(2), 2);
    EXPECT_EQ(alertTexts(), QStringList());
}

TEST_F(KeyboardPlacement, ReturnOnAnUnusedWordPlacesItAsADragDoes) {
    startPuzzle();
    readyFirstUnusedWord();
    EXPECT_EQ(globals().waitingword.word, "JAZZ");
    tabToGrid();
    press(grid(), Qt::Key_Space);
    moveCursor(1, freeRow());
    press(grid(), Qt::Key_Return);
    settle();
    EXPECT_EQ(placedWords(), QStringList({"HORSE", "JAZZ"}));
    EXPECT_EQ(unusedRows(), QStringList());
    EXPECT_EQ(wordList(), QStringList({"HORSE", "JAZZ"}));
}

TEST_F(KeyboardPlacement, EscapeSendsTheWaitingWordBack) {
    startPuzzle();
    readyFirstUnusedWord();
    tabToGrid();
    press(grid(), Qt::Key_Escape);
    settle();
    EXPECT_FALSE(wordWaits(globals()));
    EXPECT_EQ(placedWords(), QStringList{"HORSE"});
    EXPECT_EQ(unusedRows(), QStringList{"JAZZ"});
    // Without a waiting word Return and Space place nothing.
    press(grid(), Qt::Key_Space);
    press(grid(), Qt::Key_Return);
    EXPECT_EQ(placedWords(), QStringList{"HORSE"});
}

// Ctrl+Tab in a word list shows the other tab and leaves the focus in its list.
TEST_F(KeyboardPlacement, CtrlTabInAListKeepsTheFocusInTheLists) {
    startPuzzle();
    QApplication::setActiveWindow(w);
    w->PlacedList()->setFocus();
    QTest::keyClick(w->PlacedList(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(w->ListTabs()->currentIndex(), 1);
    EXPECT_EQ(w->focusWidget(), w->UnusedList());
    // A tab chosen from elsewhere still leaves the focus in the word entry.
    w->EFHelp()->setFocus();
    w->ListTabs()->setCurrentIndex(0);
    EXPECT_EQ(w->focusWidget(), w->EFHelp());
}

TEST_F(KeyboardPlacement, AScreenReaderReadsTheGridAsATableOfSquares) {
    startPuzzle();
    const Globals& g = globals();
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(table->text(QAccessible::Name), "Puzzle Grid");
    ASSERT_NE(table->tableInterface(), nullptr);
    EXPECT_EQ(table->tableInterface()->rowCount(), g.yzone);
    EXPECT_EQ(table->tableInterface()->columnCount(), g.xzone);
    EXPECT_EQ(table->childCount(), g.xzone * g.yzone);

    // HORSE's first square: its letter, its clue number, its word and its place.
    const int x = g.listx(1);
    const int y = g.listy(1);
    const QString direction = g.listd(1) == 2 ? "Across" : "Down";
    QAccessibleInterface* square = table->tableInterface()->cellAt(y - 1, x - 1);
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(square->role(), QAccessible::Cell);
    EXPECT_EQ(square->text(QAccessible::Name), "H");
    EXPECT_EQ(square->text(QAccessible::Description),
              QString("1 %1, letter 1 of 5, row %2 column %3").arg(direction).arg(y).arg(x));
    ASSERT_NE(square->tableCellInterface(), nullptr);
    EXPECT_EQ(square->tableCellInterface()->rowIndex(), y - 1);
    EXPECT_EQ(square->tableCellInterface()->columnIndex(), x - 1);
    EXPECT_EQ(table->indexOfChild(square), (y - 1) * g.xzone + x - 1);
    EXPECT_EQ(table->child((y - 1) * g.xzone + x - 1), square); // the same object each time

    // The cursor's square has the focus, and follows the arrow keys.
    tabToGrid();
    moveCursor(x, y);
    EXPECT_EQ(table->focusChild(), square);
    EXPECT_TRUE(square->state().focused);
    press(grid(), Qt::Key_Right);
    EXPECT_NE(table->focusChild(), square);
    EXPECT_FALSE(square->state().focused);

    // The grid names the current word: the selected one, then the one waiting to be placed.
    globals().pick = 1;
    EXPECT_TRUE(table->text(QAccessible::Description).startsWith("Selected word: HORSE, 1 " + direction))
        << qPrintable(table->text(QAccessible::Description));
    readyFirstUnusedWord();
    EXPECT_TRUE(table->text(QAccessible::Description).startsWith("JAZZ waits to be placed going Down"))
        << qPrintable(table->text(QAccessible::Description));
}

} // namespace
} // namespace qv::test
