/*
 * Drives the crossword size window through its own fields and buttons, then reads the outcome from
 * the puzzle state in globals(), the main window and the recorded alerts. Tests that press OK go
 * through setSize, which opens the window, fills it in and waits until it is gone; the others open
 * it with choose or the toolbar action. Puzzle state and alerts carry over from one table case to
 * the next, so each loop sets up what its checks depend on and clears the alerts just before
 * resizing.
 */
#include "dialogs/ui/GridEditingFixture.h"

namespace qv::test {
namespace {

class GridSizeWindow : public GridEditingTest {
protected:
    // Opens the window from the Edit menu, types both fields as the user does and presses OK.
    void setSize(const QString& columns, const QString& rows) {
        choose("EditSize");
        SetSizeWnd* s = sizeWnd();
        // A failed ASSERT returns from this helper alone, so the calling test carries on with its
        // own checks.
        ASSERT_NE(s, nullptr);
        // Clearing first means an empty argument really leaves the field empty, which the "empty
        // fields" case needs.
        s->ColumnsField()->clear();
        QTest::keyClicks(s->ColumnsField(), columns);
        s->RowsField()->clear();
        QTest::keyClicks(s->RowsField(), rows);
        QTest::keyClick(s->RowsField(), Qt::Key_Return);
        settle();
        EXPECT_EQ(sizeWnd(), nullptr);
    }
};

TEST_F(GridSizeWindow, OpensPresetWithTheColumnsSelected) {
    globals().xzone = 17;
    globals().yzone = 9;
    choose("EditSize");
    SetSizeWnd* s = sizeWnd();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(s->windowModality(), Qt::WindowModal);
    EXPECT_EQ(s->windowTitle(), "Crossword Size");
    EXPECT_EQ(s->size(), QSize(412, 160));
    EXPECT_EQ(s->ColumnsField()->text(), "17");
    EXPECT_EQ(s->RowsField()->text(), "9");
    EXPECT_EQ(s->ColumnsField()->selectedText(), "17");
    EXPECT_EQ(s->ColumnsField()->maxLength(), 2);
    EXPECT_EQ(s->focusWidget(), s->ColumnsField());
    // Only digits go in, two of them.
    QTest::keyClicks(s->ColumnsField(), "4x56");
    EXPECT_EQ(s->ColumnsField()->text(), "45");
    const QImage shot = s->grab().toImage();
    shot.save("/tmp/quorvane-setsizewnd.png");
    for (QLabel* l : s->findChildren<QLabel*>()) {
        if (!l->text().isEmpty()) {
            EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width()) << l->text().toStdString();
        }
    }
}

TEST_F(GridSizeWindow, TheSizeTable) {
    struct Case {
        const char* name;
        const char* columns;
        const char* rows;
        int longest;  // letters of the longest word, 0 = no word
        int wantColumns;
        int wantRows;
        bool alert;
    };
    // Sizes are held between 5 x 5 and 25 x 20. A word longer than a side stretches that side:
    // with 8 letters, 10 x 5 becomes 10 x 8. The rows stop at 20 even for 23 letters, so there
    // only the columns reach 23. Clamping alone, as with 99 and 99, gives no alert.
    const Case cases[] = {
        {"10 x 5, an 8-letter word", "10", "5", 8, 10, 8, true},
        {"5 x 10, a 7-letter word", "5", "10", 7, 7, 10, true},
        {"empty fields", "", "", 0, 5, 5, false},
        {"99 and 99", "99", "99", 0, 25, 20, false},
        {"a 23-letter word", "10", "10", 23, 23, 20, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Globals& g = globals();
        g.ClearWords();
        // The loop is bounded by wcnt, so the count can be zeroed only after the entries are
        // emptied.
        for (int k = 1; k <= g.wcnt; ++k)
            g.words(k).clear();
        g.wcnt = 0;
        // The words are first placed in the full 25 x 20 grid, so the 23-letter word fits and no
        // size is left over from the previous case.
        g.xzone = 25;
        g.yzone = 20;
        g.startpos = 2;
        g.totalwords = 0;
        w->clearPlacedRows();
        if (c.longest > 0) {
            type(QString("ABCDEFGHIJKLMNOPQRSTUVWXYZ").left(c.longest), "Letters");
            type("CAB");
        }
        alerts.shown.clear();
        setSize(QString::fromLatin1(c.columns), QString::fromLatin1(c.rows));
        EXPECT_EQ(g.xzone, c.wantColumns);
        EXPECT_EQ(g.yzone, c.wantRows);
        EXPECT_EQ(w->SizeEF()->text(), QString::number(c.wantColumns) + " x " + QString::number(c.wantRows));
        EXPECT_EQ(alertTexts(), c.alert ? QStringList{"Puzzle Size Error / The grid size has been adjusted to fit your largest word."}
                                        : QStringList{});
        // Starting from 2 tells the two outcomes apart: an adjusted size resets startpos to 0, an
        // accepted one leaves it alone.
        EXPECT_EQ(g.startpos, c.alert ? 0 : 2);
        EXPECT_TRUE(g.gsavecrossword);
        EXPECT_EQ(g.pick, g.totalwords);
        EXPECT_EQ(g.oldpick, g.totalwords);
        if (c.longest > 0) {
            // Every word laid out again in the new grid, the last one selected.
            EXPECT_EQ(placedWords().size() + unusedWords().size(), 2);
            EXPECT_EQ(placedRows(), placedWords());
            EXPECT_EQ(w->PlacedList()->currentRow(), w->PlacedList()->count() - 1);
            EXPECT_EQ(w->focusWidget(), w->PlacedList());
            for (int k = 1; k <= g.totalwords; ++k) {
                // listd of 1 means the word runs along y, otherwise along x. The last cell is
                // start plus length minus one: 8 letters from row 1 end at row 8, which just fits
                // 8 rows.
                const int end = (g.listd(k) == 1 ? g.listy(k) : g.listx(k)) + static_cast<int>(g.list(k).size()) - 1;
                EXPECT_LE(end, g.listd(k) == 1 ? g.yzone : g.xzone) << g.list(k).toStdString();
            }
        }
    }
}

TEST_F(GridSizeWindow, AShapeThatNoLongerFitsGoesAfterTheSizeAlert) {
    Globals& g = globals();
    struct Case {
        const char* columns;
        const char* longest; // the longest word of the list
        QStringList alerts;
    };
    // In the first case 22 letters fit the 24 columns but not the 20 rows, so the size alert comes
    // first, and 24 x 20 is then too small for the shape. The second case keeps the full grid, and
    // its 20 letters just fit the rows.
    const Case cases[] = {
        {"24", "ABCDEFGHIJKLMNOPQRSTUV", // 22 letters: longer than the 20 rows
         {"Puzzle Size Error / The grid size has been adjusted to fit your largest word.",
          "Shape Size Error / The puzzle size is smaller than 25x20, the shape will be removed."}},
        {"25", "ABCDEFGHIJKLMNOPQRST", {}}, // 20 letters
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.columns);
        g.wcnt = 1;
        g.words(1) = c.longest;
        g.applyshape = 1;
        g.grid.setAll(0);
        // grid is indexed by column then row and shapegrid by row then column; (2, 2) is the same
        // cell in both.
        g.grid(2, 2) = 2;
        g.shapegrid(2, 2) = 2;
        alerts.shown.clear();
        setSize(c.columns, "20");
        EXPECT_EQ(alertTexts(), c.alerts);
        const bool removed = !c.alerts.isEmpty();
        EXPECT_EQ(g.applyshape, removed ? 0 : 1);
        EXPECT_EQ(g.grid(2, 2), removed ? 0 : 2);
        // Removing the shape clears it from grid but leaves the drawn mask in shapegrid.
        EXPECT_EQ(g.shapegrid(2, 2), 2);
        EXPECT_EQ(g.xzone, QString(c.columns).toInt());
        EXPECT_EQ(g.yzone, 20);
    }
}

TEST_F(GridSizeWindow, CancelEscapeAndTheCloseBoxChangeNothing) {
    Globals& g = globals();
    type("HORSE");
    g.xzone = 15;
    g.yzone = 12;
    g.regen = 0;
    // Typing a word may already have marked the puzzle as changed, so the flag is lowered here to
    // make a later change visible.
    g.gsavecrossword = false;
    const QString size = w->SizeEF()->text();
    for (int way = 0; way < 3; ++way) {
        choose("EditSize");
        SetSizeWnd* s = sizeWnd();
        ASSERT_NE(s, nullptr);
        // 6 x 6 differs from 15 x 12 on both sides, so values applied by mistake would show up
        // below.
        s->ColumnsField()->setText("6");
        s->RowsField()->setText("6");
        if (way == 0)
            s->CancelBtn()->click();
        else if (way == 1)
            QTest::keyClick(s->ColumnsField(), Qt::Key_Escape);
        else
            s->close();
        settle();
        EXPECT_EQ(sizeWnd(), nullptr) << way;
        EXPECT_EQ(g.xzone, 15) << way;
        EXPECT_EQ(g.yzone, 12) << way;
        EXPECT_EQ(g.regen, 0) << way;
        EXPECT_FALSE(g.gsavecrossword) << way;
        EXPECT_EQ(w->SizeEF()->text(), size) << way;
        EXPECT_EQ(placedWords(), QStringList{"HORSE"}) << way;
    }
}

TEST_F(GridSizeWindow, TheToolOpensItForTheStandardCrosswordOnly) {
    globals().worksheet = PuzzleKind::CluelessCrossword;
    w->Toolbar12_Action("sizetool");
    EXPECT_EQ(alertTexts(), QStringList{"Error Alert / Relocation Error"});
    EXPECT_EQ(sizeWnd(), nullptr);
    alerts.shown.clear();
    globals().worksheet = PuzzleKind::StandardCrossword;
    w->Toolbar12_Action("sizetool");
    EXPECT_TRUE(alerts.shown.empty());
    ASSERT_NE(sizeWnd(), nullptr);
    sizeWnd()->close();
    // The closed window has to be gone before the menu is tried, or the last check could be met by
    // this one.
    settle();
    // The menu item opens it for any kind.
    globals().worksheet = PuzzleKind::CluelessCrossword;
    w->Event_EnableMenuItems();
    EXPECT_TRUE(item("EditSize")->isEnabled());
    choose("EditSize");
    EXPECT_NE(sizeWnd(), nullptr);
}

TEST_F(GridSizeWindow, APictureIsLaidOutAgainUnderTheNewGrid) {
    Globals& g = globals();
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::green);
    g.Clipart = picture;
    g.newbmp = 1;
    setSize("12", "12");
    EXPECT_FALSE(g.showgrid);
    EXPECT_TRUE(w->pictureInGrid());
    // Only newbmp is changed here; the test leaves Clipart alone and enters the same 12 x 12. The
    // grid lines still return, so OK redoes the layout even when the size stays the same.
    g.newbmp = 0;
    setSize("12", "12");
    EXPECT_TRUE(g.showgrid);
    EXPECT_FALSE(w->pictureInGrid());
}

} // namespace
} // namespace qv::test
