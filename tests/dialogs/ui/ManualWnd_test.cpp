/*
 * Drives the manual placement window and the wait that follows it. A word is typed into the field
 * or dragged from the unused list, OK hands it over and sets manualmode to 1, and a click on the
 * grid then places it or is refused and counted in manualtries. The checks read the shared globals
 * (pdir, manualmode, manualtext, the word and clue lists) alongside what the main window shows.
 * Order matters: the alerts are cleared just before the step under test, and settle() runs before
 * the state left by a closing window is checked.
 */
#include "dialogs/ui/GridEditingFixture.h"
#include "support/ScriptedFileDialogs.h"

#include <QTemporaryDir>

#include <functional>

namespace qv::test {
namespace {

class ManualPlacementWindow : public GridEditingTest {
protected:
    // Three words that cross nothing placed: they wait on the unused list.
    void threeUnusedWords() {
        // HORSE has to come first, as it is the word that gets placed. JAZZ, LYNX and QUIZ have
        // none of the letters H, O, R, S, E, so they find no crossing.
        type("HORSE", "Steed");
        type("JAZZ", "Music style");
        type("LYNX", "Wild cat");
        type("QUIZ", "Test");
        // A failed ASSERT leaves this helper only; the calling test carries on.
        ASSERT_EQ(unusedRows(), QStringList({"JAZZ", "LYNX", "QUIZ"}));
    }

    // The first of the grid's cells holding a letter other than `first`.
    static QPoint cellWithLetterOtherThan(const QString& first) {
        // Goes down one column after another. Grid cells count from 1, so the null point (0, 0)
        // can stand for "none found" and callers can test it with isNull().
        const Globals& g = globals();
        for (int x = 1; x <= g.xzone; ++x)
            for (int y = 1; y <= g.yzone; ++y)
                if (!g.letter(x, y).isEmpty() && g.letter(x, y) != first)
                    return QPoint(x, y);
        return QPoint();
    }
};

TEST_F(ManualPlacementWindow, OpensFromTheMenuAndTheToolWithDownChosen) {
    Globals& g = globals();
    for (const bool fromTool : {false, true}) {
        alerts.shown.clear();
        // Values left over from an earlier placement: opening the window has to bring them back to
        // Down (1) and no tries (0), as checked below.
        g.pdir = 2;
        g.manualtries = 3;
        if (fromTool)
            w->Toolbar12_Action("manualtool");
        else
            choose("EditManualMode");
        // No word is placed yet, which is what brings up the suggestion; the end of the test shows
        // it absent once HORSE is there.
        EXPECT_EQ(alertTexts(), QStringList{"Design Suggestion / Place your first word in a location that allows easy "
                                            "branching, not too close to the edges."});
        ManualWnd* m = manualWnd();
        ASSERT_NE(m, nullptr);
        EXPECT_TRUE(m->isVisible());
        EXPECT_EQ(m->windowModality(), Qt::WindowModal);
        EXPECT_EQ(m->windowTitle(), "Manual Placement");
        EXPECT_EQ(m->size(), QSize(517, 225));
        EXPECT_EQ(m->DirectionPopup()->currentText(), "Down");
        EXPECT_EQ(g.pdir, 1);
        EXPECT_EQ(g.manualtries, 0);
        EXPECT_TRUE(m->ManualEF()->text().isEmpty());
        // The pop-up rows count from 0 and pdir from 1: row 0 is Down, pdir 1, and row 1 is
        // Across, pdir 2. The change takes effect at once, without OK.
        m->DirectionPopup()->setCurrentIndex(1);
        EXPECT_EQ(g.pdir, 2);
        m->DirectionPopup()->setCurrentIndex(0);
        EXPECT_EQ(g.pdir, 1);
        m->close();
        settle();
    }
    // With a placed word there is no suggestion.
    type("HORSE");
    alerts.shown.clear();
    choose("EditManualMode");
    EXPECT_TRUE(alerts.shown.empty());
    EXPECT_NE(manualWnd(), nullptr);
}

TEST_F(ManualPlacementWindow, LooksRight) {
    type("HORSE");
    choose("EditManualMode");
    ManualWnd* m = manualWnd();
    ASSERT_NE(m, nullptr);
    m->ManualEF()->setText("ZEBRA");
    const QImage shot = m->grab().toImage();
    EXPECT_EQ(shot.size(), QSize(517, 225));
    shot.save("/tmp/quorvane-manualwnd.png");
    // Label texts must not be cut off. A wrapping label can grow downwards, so its height at the
    // current width is compared; a single-line label is measured by the width of its text.
    for (QLabel* l : m->findChildren<QLabel*>()) {
        if (l->text().isEmpty())
            continue;
        if (l->wordWrap()) {
            EXPECT_LE(l->heightForWidth(l->width()), l->height());
        } else {
            EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width()) << l->text().toStdString();
        }
    }
}

TEST_F(ManualPlacementWindow, ATypedLowerCaseWordWaitsForTheClick) {
    Globals& g = globals();
    type("HORSE", "Steed");
    // The selection, the clue and the help text are filled in first, so that finding them empty
    // after OK shows that they were cleared.
    w->PlacedList()->setCurrentRow(0);
    w->CurrentClueEF()->setText("Steed");
    w->EFHelp()->setText("typing");
    choose("EditManualMode");
    ManualWnd* m = manualWnd();
    ASSERT_NE(m, nullptr);
    QTest::keyClicks(m->ManualEF(), "zebra");
    // Return in the field does the work of OK: the window closes and the word waits.
    QTest::keyClick(m->ManualEF(), Qt::Key_Return);
    settle();
    EXPECT_EQ(manualWnd(), nullptr);
    EXPECT_EQ(g.currword, "ZEBRA");
    // The word is in the word list, in capitals, while it still waits for its cell; it has no
    // clue, so currentclue must not keep "Steed".
    EXPECT_EQ(wordList(), QStringList({"HORSE", "ZEBRA"}));
    EXPECT_EQ(g.currentclue, "");
    EXPECT_EQ(g.manualmode, 1);
    EXPECT_EQ(g.pick, g.totalwords);
    EXPECT_TRUE(g.gsavecrossword);
    EXPECT_TRUE(w->EFHelp()->text().isEmpty());
    EXPECT_EQ(w->focusWidget(), w->EFHelp());
    EXPECT_TRUE(w->CurrentClueEF()->text().isEmpty());
    EXPECT_TRUE(w->PlacedList()->selectedItems().isEmpty());
    EXPECT_TRUE(alerts.shown.empty());

    // The next click places it Down from a free cell.
    clickCell(3, 3);
    EXPECT_EQ(g.manualmode, 0);
    EXPECT_EQ(placedWords(), QStringList({"HORSE", "ZEBRA"}));
    // From row 3 going Down, the five letters of ZEBRA take rows 3 to 7, so the last one, A, is in
    // row 7.
    EXPECT_EQ(g.letter(3, 7), "A");
    EXPECT_EQ(placedRows(), placedWords());
}

TEST_F(ManualPlacementWindow, AClickWhereTheWordRunsOffTheGridSaysWhy) {
    Globals& g = globals();
    type("HORSE");
    // ZEBRA Down from row 18 would need rows 18 to 22, and QUAY Across from column 23 would need
    // columns 23 to 26. The free cells leave room: ZEBRA takes rows 3 to 7 of column 3, QUAY
    // columns 5 to 8 of row 16.
    const struct {
        const char* word;
        int direction; // pop-up row: 0 Down, 1 Across
        QPoint offGrid;
        QPoint free;
        QString alert;
    } cases[] = {
        {"zebra", 0, {3, 18}, {3, 3},
         "Word Entry Error / ZEBRA does not fit from this square: its 5 letters going Down would run off the grid. "
         "Click a square with room for the whole word."},
        {"quay", 1, {23, 3}, {5, 16},
         "Word Entry Error / QUAY does not fit from this square: its 4 letters going Across would run off the "
         "grid. Click a square with room for the whole word."},
    };
    // Grows with the passes, since ZEBRA is still on the grid when QUAY is tried.
    QStringList placed{"HORSE"};
    for (const auto& c : cases) {
        choose("EditManualMode");
        ManualWnd* m = manualWnd();
        ASSERT_NE(m, nullptr);
        m->ManualEF()->setText(c.word);
        m->DirectionPopup()->setCurrentIndex(c.direction);
        m->OKBtn()->click();
        settle();
        alerts.shown.clear();
        clickCell(c.offGrid.x(), c.offGrid.y());
        // The try is counted and the word still waits; the alert says why nothing was placed.
        EXPECT_EQ(alertTexts(), QStringList{c.alert});
        // The count is 1 in the second pass too, because opening the window starts it again from
        // 0.
        EXPECT_EQ(g.manualtries, 1);
        EXPECT_EQ(g.manualmode, 1);
        EXPECT_EQ(placedWords(), placed);
        clickCell(c.free.x(), c.free.y());
        EXPECT_EQ(g.manualmode, 0);
        placed << QString::fromLatin1(c.word).toUpper();
        EXPECT_EQ(placedWords(), placed);
    }
}

TEST_F(ManualPlacementWindow, OkRefusesWhatTheWordEntryFieldRefuses) {
    Globals& g = globals();
    type("HORSE");
    struct Case {
        const char* text;
        // The word count expected afterwards: 1 is HORSE alone, so a refused text has added
        // nothing.
        int words;
        QString alert; // empty: none
    };
    const Case cases[] = {
        {"", 1, QString()},
        {"two words", 1, "Error Alert / The word you entered has spaces which are not allowed. Please re-enter the word "
                         "with the spaces removed.\n"},
        {"x", 1, "Error Alert / Words must be more than one character."},
    };
    for (const Case& c : cases) {
        alerts.shown.clear();
        choose("EditManualMode");
        ManualWnd* m = manualWnd();
        ASSERT_NE(m, nullptr);
        m->ManualEF()->setText(QString::fromLatin1(c.text));
        m->OKBtn()->click();
        // Empty text is refused silently: no alert, but the window stays open as for the other
        // refusals.
        EXPECT_EQ(alertTexts(), c.alert.isEmpty() ? QStringList{} : QStringList{c.alert}) << c.text;
        EXPECT_NE(manualWnd(), nullptr) << c.text; // still open
        EXPECT_EQ(g.wcnt, c.words) << c.text;
        EXPECT_EQ(g.manualmode, 0) << c.text;
        m->close();
        settle();
    }
    // A full word list: the entry field's notice.
    g.wcnt = 199;
    // Just the counter was raised, not the list filled. ZEBRA is a word that OK accepts in other
    // tests, so the refusal here comes from the count.
    choose("EditManualMode");
    manualWnd()->ManualEF()->setText("ZEBRA");
    manualWnd()->OKBtn()->click();
    // This notice is recorded in alerts.plain, apart from the titled alerts that alertTexts()
    // reports.
    EXPECT_EQ(alerts.plain, std::vector<QString>{"Word Limit Reached"});
    EXPECT_EQ(g.wcnt, 199);
    EXPECT_EQ(g.manualmode, 0);
}

TEST_F(ManualPlacementWindow, ADraggedUnusedWordLeavesTheUnusedListWithItsClue) {
    Globals& g = globals();
    threeUnusedWords();
    dragToGrid("LYNX"); // row 1
    ManualWnd* m = manualWnd();
    ASSERT_NE(m, nullptr);
    // The drop opens the window itself, with the dragged word already in the field.
    EXPECT_EQ(m->ManualEF()->text(), "LYNX");
    m->OKBtn()->click();
    settle();
    EXPECT_EQ(unusedRows(), QStringList({"JAZZ", "QUIZ"}));
    EXPECT_EQ(unusedWords(), QStringList({"JAZZ", "QUIZ"}));
    EXPECT_EQ(w->ListTabs()->tabText(1), "Unused (2)");
    // LYNX moves from third place to the end of the list, and its clue moves with it. The two
    // lists are matched by position, so they have to change together.
    EXPECT_EQ(wordList(), QStringList({"HORSE", "JAZZ", "QUIZ", "LYNX"}));
    EXPECT_EQ(clueList(), QStringList({"Steed", "Music style", "Test", "Wild cat"}));
    EXPECT_EQ(g.currentclue, "Wild cat");
    // Nothing of the drag may remain once OK has taken the word: no picked unused row and no text
    // kept for the field.
    EXPECT_EQ(g.upick, 0);
    EXPECT_TRUE(g.manualtext.isEmpty());
    EXPECT_EQ(g.manualmode, 1);
    EXPECT_EQ(g.currword, "LYNX");
}

// The close box and Escape let a dragged word go: nothing waits for a click afterwards, the word
// stays unused, and the window opened again starts empty.
TEST_F(ManualPlacementWindow, CancelAndTheCloseBoxLetTheDraggedWordGo) {
    Globals& g = globals();
    threeUnusedWords();
    for (const bool closeBox : {true, false}) {
        SCOPED_TRACE(closeBox ? "close box" : "Escape");
        // The second pass drags the same word again, which works only if the first pass left it on
        // the unused list.
        dragToGrid("JAZZ");
        ASSERT_NE(manualWnd(), nullptr);
        if (closeBox)
            manualWnd()->close();
        else
            QTest::keyClick(manualWnd()->ManualEF(), Qt::Key_Escape);
        settle();
        EXPECT_EQ(manualWnd(), nullptr);
        EXPECT_EQ(g.manualmode, 0);
        EXPECT_TRUE(g.manualtext.isEmpty());
        // HORSE and the three unused words: letting the drag go neither removes JAZZ nor adds it
        // twice.
        EXPECT_EQ(wordList().size(), 4);
        EXPECT_EQ(unusedRows(), QStringList({"JAZZ", "LYNX", "QUIZ"}));
    }
    choose("EditManualMode");
    ASSERT_NE(manualWnd(), nullptr);
    EXPECT_EQ(manualWnd()->ManualEF()->text(), QString());
    QTest::keyClick(manualWnd()->ManualEF(), Qt::Key_Escape);
    settle();
}

TEST_F(ManualPlacementWindow, OkShowsThePlainGridOverAPicture) {
    Globals& g = globals();
    type("HORSE");
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::green);
    // The picture state is set directly: newbmp 1 with the grid hidden. OK must turn both round,
    // so that the user can see the cells to click.
    g.Clipart = picture;
    g.newbmp = 1;
    g.showgrid = false;
    choose("EditManualMode");
    manualWnd()->ManualEF()->setText("ZEBRA");
    manualWnd()->OKBtn()->click();
    EXPECT_EQ(g.newbmp, 0);
    EXPECT_TRUE(g.showgrid);
}

// The plain grid stands in for a background picture only while the word waits for its
// click: however the wait ends without placing the word, the picture is shown again, printed
// and saved with the puzzle.
TEST_F(ManualPlacementWindow, APictureComesBackWhenTheWaitEnds) {
    for (const char* entry : {"SaveFW", "SaveFWAs", "OpenFW"})
        fakes.standsFor.remove(entry);
    ScriptedFileDialogs dialogs;
    QTemporaryDir dir;
    const QString pictureFile = dir.filePath(QStringLiteral("garden.png"));
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    ASSERT_TRUE(image.save(pictureFile));
    const QString puzzleFile = dir.filePath(QStringLiteral("garden.qvxtext"));
    Globals& g = globals();
    type("HORSE");
    const struct {
        const char* name;
        std::function<void()> end;
    } ways[] = {
        {"the fourth click",
         [&] {
             // The cell must hold a letter that clashes with the Z of ZEBRA. If HORSE runs Down
             // (listd 1), this is its second cell, the O; otherwise it is its first, the H. Each
             // click is refused, and the fourth ends the wait.
             for (int k = 0; k < 4; ++k)
                 clickCell(g.listx(1), g.listy(1) + (g.listd(1) == 1 ? 1 : 0));
         }},
        {"Escape", [&] { QTest::keyClick(w->EFHelp(), Qt::Key_Escape); }},
        {"Save As",
         [&] {
             // The path is queued before the command, because the file dialog takes its answer
             // while the command runs.
             dialogs.choose(puzzleFile);
             choose("FileSaveAs");
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        // Dropped anew in each pass, so that every way of ending the wait starts with a picture
        // showing.
        dropFiles(w->PuzzleGrid(), {pictureFile});
        ASSERT_EQ(g.newbmp, 1);
        choose("EditManualMode");
        ASSERT_NE(manualWnd(), nullptr);
        manualWnd()->ManualEF()->setText("ZEBRA");
        manualWnd()->OKBtn()->click();
        settle();
        ASSERT_EQ(g.newbmp, 0);
        way.end();
        settle();
        EXPECT_EQ(g.manualmode, 0);
        EXPECT_EQ(g.newbmp, 1);
        EXPECT_FALSE(g.showgrid);
    }
    // The file saved while the word waited holds the picture.
    g.gsavecrossword = false;
    // Save As was the last of the ways, so this file was written from a puzzle whose picture had
    // given way to the plain grid.
    dialogs.choose(puzzleFile);
    choose("FileOpen");
    settle();
    EXPECT_EQ(g.newbmp, 1);
    EXPECT_FALSE(g.Clipart.isNull());
}

TEST_F(ManualPlacementWindow, TheFourthClickDeletesTheWordAsItSays) {
    Globals& g = globals();
    threeUnusedWords();
    // HORSE is the one placed word and has neither Z nor Q, so this cell refuses the first letter
    // of ZEBRA and of QUIZ alike.
    const QPoint taken = cellWithLetterOtherThan("Z");
    ASSERT_FALSE(taken.isNull());

    for (const bool dragged : {false, true}) {
        SCOPED_TRACE(dragged ? "dragged" : "typed");
        // Taken before the word is handed over in each pass, as the lists to compare with after
        // the deletion.
        const QStringList words = wordList();
        const QStringList clues = clueList();
        const QStringList unused = unusedRows();
        if (dragged) {
            dragToGrid("QUIZ");
        } else {
            choose("EditManualMode");
            manualWnd()->ManualEF()->setText("zebra");
        }
        ASSERT_NE(manualWnd(), nullptr);
        manualWnd()->OKBtn()->click();
        settle();
        alerts.shown.clear();
        // Three clicks on a cell that holds another letter: refused, counted.
        for (int k = 0; k < 3; ++k)
            clickCell(taken.x(), taken.y());
        EXPECT_EQ(alertTexts(), QStringList(3, "Error Alert / Click on an empty square!"));
        EXPECT_EQ(g.manualmode, 1);
        clickCell(taken.x(), taken.y());
        // value(3) is the fourth alert, and gives an empty string instead of failing if there are
        // fewer.
        EXPECT_EQ(alertTexts().value(3), "Error Alert / The word doesn't seem to fit and has been deleted.\n");
        EXPECT_EQ(g.manualmode, 0);
        // The word is deleted, as the alert says: a typed word never joined the lists, a
        // dragged one has left the word list and the unused list; the other words stay.
        QStringList wordsAfter = words, cluesAfter = clues, unusedAfter = unused;
        if (dragged) {
            // The clue is at the same position as its word, so the position is looked up once,
            // before either list is shortened.
            const qsizetype at = wordsAfter.indexOf("QUIZ");
            ASSERT_GE(at, 0);
            wordsAfter.removeAt(at);
            cluesAfter.removeAt(at);
            unusedAfter.removeOne("QUIZ");
        }
        EXPECT_EQ(wordList(), wordsAfter);
        EXPECT_EQ(clueList(), cluesAfter);
        EXPECT_EQ(unusedRows(), unusedAfter);
        EXPECT_EQ(unusedWords(), unusedAfter);
        // The tab counts along: 3 after the typed word is deleted, 2 after QUIZ is.
        EXPECT_EQ(w->ListTabs()->tabText(1), QStringLiteral("Unused (%1)").arg(unusedAfter.size()));
        // The next layout agrees (the dragged case comes last: the layout may move letters).
        if (dragged) {
            // Laying the words out again must not bring QUIZ back to the unused list.
            g.resetwordsWithinShape();
            EXPECT_EQ(unusedRows(), unusedAfter);
        }
        // A fifth click does nothing.
        alerts.shown.clear();
        // The wait is over, so a click on the same taken cell no longer counts as a try and raises
        // no alert.
        clickCell(taken.x(), taken.y());
        EXPECT_TRUE(alerts.shown.empty());
    }
}

} // namespace
} // namespace qv::test
