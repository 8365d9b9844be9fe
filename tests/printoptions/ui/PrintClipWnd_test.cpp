/*
 * Drives the clipboard options window and checks the size of the picture it leaves on the
 * clipboard. Most tests open the window without a modal loop, press its buttons directly and then
 * read the globals or the clipboard; the last one goes through the real modal sheet. The
 * magnification lives in g.ScaleCrossClip, which outlasts the window, so the order of copies
 * within a test matters. A crossword picture measures 21 * scale * cells + 15 along each side,
 * while a solution has a size that depends on the scale alone.
 */
#include "printoptions/ui/PrintClipWnd.h"

#include "printoptions/ui/PrintOptionsFixture.h"
#include "support/PuzzleFixtures.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace qv;
using namespace qv::test;

namespace {

// The clipboard and the single window instance are shared by the whole process, so the fixture
// empties the one before each test and closes the other after it. The exists() check comes first
// because instance() builds a window when there is none.
class PrintClipTest : public PrintOptionsFixture {
protected:
    PrintClipTest() { QGuiApplication::clipboard()->clear(); }
    ~PrintClipTest() override {
        if (PrintClipWnd::exists())
            PrintClipWnd::instance(globals())->close();
        flushDeletes();
    }

    // The kind of picture must be in the globals before Event_Open runs, since the opening code
    // picks the size button and enables the groups from it.
    PrintClipWnd* openFor(int solution) {
        g.solution = solution;
        PrintClipWnd* w = PrintClipWnd::instanceOn(mainWindow.get(), globals());
        w->Event_Open();
        return w;
    }
    // The size button that shows selected, 1..3; 0 for none.
    static int selectedSize(PrintClipWnd* w) {
        return w->SizeBtn1->isChecked() ? 1 : w->SizeBtn2->isChecked() ? 2 : w->SizeBtn3->isChecked() ? 3 : 0;
    }
    // Copying destroys the window once deferred deletes are flushed, so the pointer passed in is
    // dead afterwards and the caller has to open a new window for the next copy.
    QSize copy(PrintClipWnd* w) {
        w->OKBtn->click();
        flushDeletes();
        EXPECT_FALSE(PrintClipWnd::exists());
        return QGuiApplication::clipboard()->image().size();
    }
};

// Event_Open is not called here, so these are the states the constructor leaves, before any option
// is read from the globals.
TEST_F(PrintClipTest, LayoutAsBuilt) {
    PrintClipWnd* w = PrintClipWnd::instance(globals());
    EXPECT_EQ(w->windowTitle(), "Printing Options");
    EXPECT_EQ(w->size(), QSize(402, 283));
    EXPECT_EQ(w->IntroText->text(), "Make your Clipboard selections and then click COPY.");
    EXPECT_EQ(w->OKBtn->text(), "Copy");
    EXPECT_TRUE(w->OKBtn->isDefault());
    EXPECT_EQ(w->SizeGBox->title(), "Size");
    EXPECT_EQ(w->SizeBtn1->text(), "x1");
    EXPECT_TRUE(w->SizeBtn3->isChecked());
    EXPECT_EQ(w->GridStylePopup->currentText(), "Drop Shadow");
    EXPECT_FALSE(w->ColourBtn->isChecked());
    for (QRadioButton* b : {w->FirstLetterBtn, w->VowelsBtn, w->ConsonantsBtn, w->NoHintBtn})
        EXPECT_FALSE(b->isChecked());
    EXPECT_EQ(QRect(w->SizeBtn2->mapTo(w, QPoint(0, 0)), w->SizeBtn2->size()), QRect(81, 195, 43, 20));
    EXPECT_EQ(QRect(w->NoHintBtn->mapTo(w, QPoint(0, 0)), w->NoHintBtn->size()), QRect(230, 189, 128, 20));
}

// A crossword stores the number on the button, a solution stores one more: "x1" gives 2, "x2"
// gives 3, "x3" gives 4. A stored 0 opens the crossword at "x3".
TEST_F(PrintClipTest, MagnificationChosenAtOpening) {
    struct Case {
        int solution, scaleBefore, button, scaleAfter;
    } cases[] = {
        {0, 0, 3, 3}, {0, 1, 1, 1}, {0, 2, 2, 2}, {0, 3, 3, 3},
        {0, 4, 3, 4}, // left by an "x3" solution: shows "x3" but keeps 4
        {1, 0, 1, 2}, {1, 4, 1, 2}, // the solution always opens at "x1"
    };
    for (const Case& c : cases) {
        g.ScaleCrossClip = c.scaleBefore;
        PrintClipWnd* w = openFor(c.solution);
        EXPECT_EQ(selectedSize(w), c.button) << c.solution << " " << c.scaleBefore;
        EXPECT_EQ(g.ScaleCrossClip, c.scaleAfter) << c.solution << " " << c.scaleBefore;
        // The size buttons read the kind of picture when clicked.
        w->SizeBtn2->click();
        EXPECT_EQ(g.ScaleCrossClip, c.solution ? 3 : 2);
        w->close();
        flushDeletes();
    }
}

TEST_F(PrintClipTest, CopyPutsAPictureOfTheRightSizeOnTheClipboard) {
    threeWords();
    g.xzone = 25;
    g.yzone = 20;
    // The first crossword copy of the run: "x3" on a 25 by 20 grid.
    EXPECT_EQ(copy(openFor(0)), QSize(1590, 1275));

    g.xzone = 15;
    g.yzone = 10;
    PrintClipWnd* w = openFor(0);
    w->SizeBtn1->click();
    EXPECT_EQ(copy(w), QSize(330, 225));

    // The solution at "x1" is drawn at 2; at "x2" at 3, which the crossword then opens with.
    EXPECT_EQ(copy(openFor(1)), QSize(515, 420));
    w = openFor(1);
    w->SizeBtn2->click();
    EXPECT_EQ(copy(w), QSize(765, 620));
    w = openFor(0);
    EXPECT_EQ(selectedSize(w), 3);
    EXPECT_EQ(copy(w), QSize(21 * 3 * 15 + 15, 21 * 3 * 10 + 15));

    // After an "x3" solution (4), the crossword copied without touching the sizes is at 4.
    w = openFor(1);
    w->SizeBtn3->click();
    EXPECT_EQ(copy(w), QSize(1015, 820));
    g.xzone = 25;
    g.yzone = 20;
    // The kept 4 shows in the result: 21 * 4 * 25 + 15 = 2115 and 21 * 4 * 20 + 15 = 1695.
    EXPECT_EQ(copy(openFor(0)), QSize(2115, 1695));

    // A background picture gives the full grid's size whatever the grid, and fixes the colour.
    g.xzone = 10;
    g.yzone = 10;
    g.newbmp = 1;
    g.Clipart = testPicture(20, 20);
    g.blackouts = 2;
    w = openFor(0);
    // The popup shows its first entry without writing that back, so the user's style of 2 survives
    // in the globals.
    EXPECT_EQ(w->GridStylePopup->currentIndex(), 0);
    EXPECT_EQ(g.blackouts, 2);
    EXPECT_FALSE(w->ColourBtn->isEnabled());
    w->SizeBtn2->click();
    // Reckoned with 25 by 20 cells at scale 2, not the 10 by 10 set above: 21 * 2 * 25 + 15 = 1065
    // and 21 * 2 * 20 + 15 = 855.
    EXPECT_EQ(copy(w), QSize(1065, 855));
    EXPECT_EQ(g.worksheet, PuzzleKind::StandardCrossword);
    EXPECT_TRUE(printedFor.empty());
}

TEST_F(PrintClipTest, OptionsWriteAtOnceAndCancelCopiesNothing) {
    threeWords();
    g.worksheet = PuzzleKind::NoPeekyCrossword;
    g.hints = 2;
    g.blackouts = 1;
    g.printpuzzcolour = true;
    g.printsolution = false;
    g.printborder = true;
    PrintClipWnd* w = openFor(0);
    EXPECT_TRUE(w->VowelsBtn->isChecked());
    EXPECT_EQ(w->GridStylePopup->currentIndex(), 1);
    EXPECT_TRUE(w->ColourBtn->isChecked());
    EXPECT_TRUE(w->ColourBtn->isEnabled());
    EXPECT_TRUE(w->AnswerGBox->isEnabled());
    EXPECT_TRUE(w->PuzzleGBox->isEnabled());
    w->ConsonantsBtn->click();
    w->GridStylePopup->setCurrentIndex(3);
    w->ColourBtn->click();
    EXPECT_EQ(g.hints, 3);
    EXPECT_EQ(g.blackouts, 3);
    EXPECT_FALSE(g.printpuzzcolour);
    // Cancel restores only these two flags. The hint and grid style chosen above were written as
    // they were clicked, and they stay.
    g.printsolution = true; // changed elsewhere while open: Cancel puts the opening value back
    g.printborder = false;
    QTest::keyClick(w, Qt::Key_Escape);
    flushDeletes();
    EXPECT_FALSE(PrintClipWnd::exists());
    EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull());
    EXPECT_FALSE(g.printsolution);
    EXPECT_TRUE(g.printborder);
    EXPECT_EQ(g.worksheet, PuzzleKind::StandardCrossword);
    EXPECT_EQ(g.hints, 3);
    EXPECT_EQ(g.blackouts, 3);

    // The solution window offers the magnification only.
    w = openFor(1);
    EXPECT_FALSE(w->AnswerGBox->isEnabled());
    EXPECT_FALSE(w->PuzzleGBox->isEnabled());
    EXPECT_TRUE(w->SizeGBox->isEnabled());
}

TEST_F(PrintClipTest, ShownAsAWindowModalSheetUntilCopied) {
    threeWords();
    g.ScaleCrossClip = 1;
    bool ran = false;
    whileShown(
        [&] {
            PrintClipWnd* w = PrintClipWnd::instance(globals());
            EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(w->windowModality(), Qt::WindowModal);
            EXPECT_EQ(w->parentWidget(), mainWindow.get());
            EXPECT_TRUE(w->SizeBtn1->isChecked());
            QTest::keyClick(w, Qt::Key_Return); // Return is Copy
            ran = true;
        },
        [&] {
            g.solution = 0;
            PrintClipWnd::showModal(mainWindow.get(), globals());
        });
    // Guards against the callback never running, in which case its checks would be skipped without
    // a failure.
    EXPECT_TRUE(ran);
    EXPECT_FALSE(PrintClipWnd::exists());
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(330, 225));
    // Set QV_KEEP_CLIP_PNG to a file name to keep the picture for looking at.
    const QString keep = qEnvironmentVariable("QV_KEEP_CLIP_PNG");
    if (!keep.isEmpty())
        QGuiApplication::clipboard()->image().save(keep);
}

} // namespace
