#include "report/Page.h"

#include "model/Globals.h"
#include "support/RecordingPrint.h"

#include <gtest/gtest.h>

using namespace qv;
using qv::test::RecordingJob;

namespace {

// The worked page: 612 by 792 units at 72 per inch, printer offsets 18 and 18, the puzzle
// report's margins, a quarter-inch header and a 0.3-inch footer.
class PageTest : public ::testing::Test {
protected:
    void SetUp() override { resetGlobals(); }
    void TearDown() override { resetGlobals(); }

    static void workedGeometry(Page& p) {
        p.LeftMargin = 0.3;
        p.RightMargin = 0.3;
        p.TopMargin = 0.4;
        p.BottomMargin = 0.5;
        p.Header.Height = 0.25;
        p.Footer.Height = 0.3;
    }
    // A recording font size whose ascent is `ascent` (the ascent is 0.8 of the size).
    static void setAscent(Page& p, double ascent) { p.g().textStyle.size = ascent / 0.8; }
};

TEST_F(PageTest, WorkedGeometryCutsEachValueOnceAtTheEnd) {
    RecordingJob j;
    Page& p = *j.page;
    workedGeometry(p);
    EXPECT_EQ(p.PrintAreaLeft(), 3);
    EXPECT_EQ(p.PrintAreaTop(), 10);
    EXPECT_EQ(p.PrintAreaWidth(), 568);
    EXPECT_EQ(p.PrintAreaHeight(), 727);
    EXPECT_EQ(p.PrintAreaRight(), 571);
    EXPECT_EQ(p.PrintAreaBottom(), 737);
    EXPECT_EQ(p.HeaderTop(), 10);
    EXPECT_EQ(p.HeaderBottom(), 28);
    EXPECT_EQ(p.BodyTop(), 29);
    EXPECT_EQ(p.BodyBottom(), 714);
    EXPECT_EQ(p.FooterTop(), 715);
    EXPECT_EQ(p.FooterBottom(), 736);
    EXPECT_EQ(p.BodyLastLine(), 711);

    setAscent(p, 9.5); // 12.5 rounds up
    EXPECT_EQ(p.LineHeight(), 13);
    EXPECT_EQ(p.BodyFirstLine(), 42);
    setAscent(p, 9.25);
    EXPECT_EQ(p.LineHeight(), 12);

    // Nothing is cached: a changed margin moves every value from the next read on.
    p.LeftMargin = 0.5;
    EXPECT_EQ(p.PrintAreaLeft(), 18);
    EXPECT_EQ(p.PrintAreaWidth(), 554);
}

TEST_F(PageTest, EmptyBandsAndTheDefaultMargins) {
    RecordingJob j;
    Page& p = *j.page;
    // A fresh page has 1-inch margins: 72 - 18 = 54.
    EXPECT_EQ(p.PrintAreaLeft(), 54);
    EXPECT_EQ(p.PrintAreaTop(), 54);
    EXPECT_EQ(p.PrintAreaWidth(), 468);
    workedGeometry(p);
    p.Header.Height = 0;
    p.Footer.Height = 0;
    EXPECT_EQ(p.HeaderBottom(), p.PrintAreaTop());
    EXPECT_EQ(p.BodyTop(), p.PrintAreaTop() + 1);
    EXPECT_EQ(p.BodyBottom(), p.PrintAreaBottom() - 1);
    EXPECT_EQ(p.FooterBottom(), p.PrintAreaBottom() - 1);
    EXPECT_EQ(p.FooterTop(), p.PrintAreaBottom());
}

TEST_F(PageTest, FontSizeReadsBackTruncated) {
    RecordingJob j;
    j.page->g().textStyle.size = 11.5;
    EXPECT_EQ(j.page->FontSize(), 11);
    j.page->setFontSize(14);
    EXPECT_DOUBLE_EQ(j.page->g().textStyle.size, 14);
}

TEST_F(PageTest, NextLineStaysOnTheSheetUpToTheLastLineAndTurnsAfter) {
    RecordingJob j;
    Page& p = *j.page;
    workedGeometry(p);
    setAscent(p, 9.5);

    p.CurrentLine = 100;
    p.NextLine(0.5);
    EXPECT_EQ(p.CurrentLine, 106);

    p.CurrentLine = 698;
    p.NextLine(1);
    EXPECT_EQ(p.CurrentLine, 711);
    EXPECT_EQ(p.Number(), 1);

    p.CurrentLine = 699;
    p.NextLine(1);
    EXPECT_EQ(p.Number(), 2);
    EXPECT_EQ(j.job().sheets.size(), 2u);
    // The new sheet's three cursors start 20 below its first body line.
    EXPECT_EQ(p.CurrentLine, 62);
    EXPECT_EQ(p.CurrentLineAcross, 62);
    EXPECT_EQ(p.CurrentLineDown, 62);
}

TEST_F(PageTest, NextLineOnAFreshPageCountsFromZero) {
    RecordingJob j;
    Page& p = *j.page;
    workedGeometry(p);
    setAscent(p, 9.5);
    p.NextLine(1);
    EXPECT_EQ(p.CurrentLine, 13);
    // Only Draw places a cursor of 0 on the first body line.
    RecordingJob k;
    workedGeometry(*k.page);
    setAscent(*k.page, 9.5);
    k.page->DrawLeft("x");
    EXPECT_EQ(k.page->CurrentLine, 42);
}

TEST_F(PageTest, AStoppedJobTurnsNoSheet) {
    RecordingJob j;
    Page& p = *j.page;
    workedGeometry(p);
    setAscent(p, 9.5);
    j.platform->cancel = true;
    p.CurrentLine = 705;
    p.NextLine(1);
    EXPECT_EQ(p.CurrentLine, 705);
    EXPECT_EQ(p.Number(), 1);
    EXPECT_FALSE(p.isRunning());
    EXPECT_FALSE(j.printer->isPrinting());
}

// Draws "sheet n" on each of four sheets, turning with Print and NextPage.
void drawFourSheets(Page& p) {
    for (int n = 1; n <= 4; ++n) {
        p.CurrentLine = 100;
        p.DrawLeft(QStringLiteral("sheet %1").arg(n));
        p.Print();
        p.NextPage();
    }
}

TEST_F(PageTest, SheetsBeforeTheRangeAreThrownAwayAndDrawingStopsAfterIt) {
    globals().printborder = true;
    RecordingJob j(2, 3);
    Page& p = *j.page;
    workedGeometry(p);
    p.Footer.TextCenter = QStringLiteral("Page *PageNumber*");
    drawFourSheets(p);

    // Sheet 1 went to the throwaway; sheets 2 and 3 are the two sheets sent.
    ASSERT_EQ(j.job().sheets.size(), 2u);
    const QStringList first = j.job().textsOn(0);
    const QStringList second = j.job().textsOn(1);
    EXPECT_TRUE(first.contains("sheet 2")) << first.join('|').toStdString();
    EXPECT_TRUE(first.contains("Page 2"));
    EXPECT_FALSE(first.contains("sheet 1"));
    EXPECT_TRUE(second.contains("sheet 3"));
    EXPECT_TRUE(second.contains("Page 3"));
    EXPECT_FALSE(second.contains("sheet 4"));
    // The surface was released when sheet 3 was done: the job went to the printer and the
    // sheet number stayed.
    EXPECT_TRUE(j.job().finished);
    EXPECT_FALSE(p.hasSurface());
    EXPECT_EQ(p.Number(), 3);

    // Every later draw does nothing, a direct sheet step included.
    const size_t ops = j.job().sheets.back()->ops.size();
    p.DrawCenter("late");
    p.g().drawLine(0, 0, 10, 10);
    p.g().nextSheet();
    p.DrawHeaderAndFooter();
    EXPECT_EQ(j.job().sheets.size(), 2u);
    EXPECT_EQ(j.job().sheets.back()->ops.size(), ops);
}

// A renderer's own sheet step counts as the next page and keeps to the chosen range.
TEST_F(PageTest, NextSheetCountsThePageAndKeepsToTheRange) {
    const struct {
        int first, last;
        size_t sent;
        QStringList onSent;
    } cases[] = {
        {1, INT_MAX, 3, {"on 1", "on 2", "on 3"}},
        {2, 2, 1, {"on 2"}},
    };
    for (const auto& c : cases) {
        RecordingJob j(c.first, c.last);
        Page& p = *j.page;
        const int line = p.CurrentLine;
        for (int n = 1; n <= 3; ++n) {
            if (n > 1)
                p.NextSheet();
            p.g().drawString(QStringLiteral("on %1").arg(p.Number()), 10, 100);
        }
        EXPECT_EQ(p.CurrentLine, line);
        ASSERT_EQ(j.job().sheets.size(), c.sent);
        QStringList drawn;
        for (size_t s = 0; s < c.sent; ++s)
            drawn << j.job().textsOn(s);
        EXPECT_EQ(drawn, c.onSent);
    }
}

// A sheet a renderer turns on the surface itself (an answer sheet, the second sheet of a
// pair) is a sheet of the printout: the chosen range takes it or leaves it as it does the
// page's own sheets, and the page number stays.
TEST_F(PageTest, ASurfaceStepKeepsToTheRangeAndLeavesThePageNumber) {
    const struct {
        int first, last;
        QStringList onSent; // the texts of each sheet sent, joined by "|"
        int number;         // the page number at the end
    } cases[] = {
        {1, INT_MAX, {"sheet 1", "sheet 2", "own 3", "own 4|sheet 4"}, 2},
        {1, 1, {"sheet 1"}, 1},
        {2, 2, {"sheet 2"}, 2},
        {3, 3, {"own 3"}, 2},
        {3, 4, {"own 3", "own 4|sheet 4"}, 2},
        {4, 4, {"own 4|sheet 4"}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("sheets %1 to %2").arg(c.first).arg(c.last).toStdString());
        RecordingJob j(c.first, c.last);
        Page& p = *j.page;
        // Two sheets turned by the page, then two the renderer turns itself, the last of
        // which the page writes on too.
        p.CurrentLine = 100;
        p.DrawLeft(QStringLiteral("sheet 1"));
        p.Print();
        p.NextPage();
        p.CurrentLine = 100;
        p.DrawLeft(QStringLiteral("sheet 2"));
        for (int n = 3; n <= 4; ++n) {
            p.g().nextSheet();
            p.g().drawString(QStringLiteral("own %1").arg(n), 10, 100);
        }
        p.CurrentLine = 200;
        p.DrawLeft(QStringLiteral("sheet 4"));
        QStringList sent;
        for (size_t s = 0; s < j.job().sheets.size(); ++s)
            sent << j.job().textsOn(s).join('|');
        EXPECT_EQ(sent, c.onSent);
        EXPECT_EQ(p.Number(), c.number);
    }
}

TEST_F(PageTest, AlignedOneLineDraws) {
    RecordingJob j;
    Page& p = *j.page;
    workedGeometry(p);
    p.g().textStyle.size = 100.4 / 6; // ten characters are 100.4 units wide
    p.CurrentLine = 200;
    p.DrawCenter("ABCDEFGHIJ");
    p.DrawRight("ABCDEFGHIJ");
    p.DrawLeft("ABCDEFGHIJ");
    const auto texts = j.job().sheets[0]->opsOf("text");
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_DOUBLE_EQ(texts[0].rect.x(), 236);
    EXPECT_DOUBLE_EQ(texts[1].rect.x(), 468);
    EXPECT_DOUBLE_EQ(texts[2].rect.x(), 3);
    for (const auto& t : texts)
        EXPECT_DOUBLE_EQ(t.rect.y(), 200); // the first baseline on the cursor; it does not move
    EXPECT_EQ(p.CurrentLine, 200);
}

TEST_F(PageTest, ACondensedDrawKeepsATooWideTextOnOneShortenedLine) {
    RecordingJob j;
    Page& p = *j.page;
    workedGeometry(p);
    p.g().textStyle.size = 10; // 6 units a character
    p.CurrentLine = 200;
    p.DrawLeft(QString(120, u'W')); // 720 units in a 568-unit area
    const auto texts = j.job().sheets[0]->opsOf("text");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_TRUE(texts[0].text.endsWith(QChar(0x2026)));
    EXPECT_LE(texts[0].rect.width(), 568);
    EXPECT_GT(texts[0].rect.width(), 560);
}

TEST_F(PageTest, AShortenedLineNeverEndsOnHalfACharacter) {
    // Letters outside the first plane take two units each; here the longest start that fits
    // is 93 units, and a cut between the two halves would print a broken mark before the "…".
    for (const QString& letter : {QString::fromUtf8("\U0001F600"), QString::fromUtf8("\U0001D400")}) {
        RecordingJob j;
        Page& p = *j.page;
        workedGeometry(p);
        p.g().textStyle.size = 10; // 6 units a unit of text, in a 568-unit area
        p.CurrentLine = 200;
        p.DrawLeft(letter.repeated(100));
        const auto texts = j.job().sheets[0]->opsOf("text");
        ASSERT_EQ(texts.size(), 1u);
        ASSERT_TRUE(texts[0].text.endsWith(QChar(0x2026)));
        EXPECT_EQ(texts[0].text.chopped(1), letter.repeated(46));
    }
    // A flag is two such letters: here the 93rd unit ends the first of a flag's two.
    const QString flag = QString::fromUtf8("\U0001F1EB\U0001F1F7");
    RecordingJob j;
    Page& p = *j.page;
    workedGeometry(p);
    p.g().textStyle.size = 10;
    p.CurrentLine = 200;
    p.DrawLeft("xxx" + flag.repeated(50));
    const auto texts = j.job().sheets[0]->opsOf("text");
    ASSERT_EQ(texts.size(), 1u);
    ASSERT_TRUE(texts[0].text.endsWith(QChar(0x2026)));
    EXPECT_EQ(texts[0].text.chopped(1), "xxx" + flag.repeated(22));
}

TEST_F(PageTest, DrawBorderFramesThePrintAreaAndTheFooterBox) {
    struct Case {
        bool border, footer, colour;
        int frames, boxes;
        double frameHeight;
    };
    const Case cases[] = {
        {true, false, false, 1, 0, 723},
        {true, true, false, 1, 1, 716},
        {false, true, true, 0, 1, 0},
        {false, false, true, 0, 0, 0},
    };
    for (const Case& c : cases) {
        resetGlobals();
        Globals& g = globals();
        g.printborder = c.border;
        g.printfooter = c.footer;
        g.printpuzzcolour = c.colour;
        g.BorderColour = QColor(10, 20, 30);
        RecordingJob j;
        Page& p = *j.page;
        workedGeometry(p);
        p.g().penWidth = 3;
        p.DrawBorder(2);
        const auto& rec = *j.job().sheets[0];
        const auto frames = rec.opsOf("roundrect");
        ASSERT_EQ(frames.size(), size_t(c.frames));
        if (c.frames) {
            EXPECT_EQ(frames[0].rect, QRectF(3, 10, 568, c.frameHeight));
            EXPECT_EQ(frames[0].penWidth, 2);
            EXPECT_EQ(frames[0].colour, QColor(0, 0, 0)); // colour printing off
        }
        const auto fills = rec.opsOf("fillrect");
        const auto outlines = rec.opsOf("rect");
        ASSERT_EQ(fills.size(), size_t(c.boxes));
        ASSERT_EQ(outlines.size(), size_t(c.boxes));
        if (c.boxes) {
            const QRectF box(103, p.FooterTop() + 15, 371, 15);
            EXPECT_EQ(fills[0].rect, box);
            EXPECT_EQ(fills[0].colour, QColor(255, 255, 255));
            EXPECT_EQ(outlines[0].rect, box);
            EXPECT_EQ(outlines[0].colour, c.colour ? QColor(10, 20, 30) : QColor(0, 0, 0));
        }
        if (!c.border && !c.footer) {
            EXPECT_EQ(p.g().penWidth, 3); // nothing drawn, nothing changed
        }
    }
}

TEST_F(PageTest, TheFooterLineShowsTheSheetNumberAndTheStateComesBack) {
    globals().printborder = true;
    RecordingJob j;
    Page& p = *j.page;
    workedGeometry(p);
    p.Footer.TextLeft = QStringLiteral("Quiz *PageNumber*");
    p.Footer.TextRight = QStringLiteral("*PageNumber*/*PageNumber*");
    p.Footer.FontSize = 9;
    p.g().textStyle = TextStyle{"Times", 13.5, true, true, true};
    p.CurrentLine = 300;
    p.Print();
    p.NextPage();
    p.Print();
    p.NextPage();
    ASSERT_EQ(j.job().sheets.size(), 3u);
    const QStringList third = j.job().textsOn(2);
    EXPECT_TRUE(third.contains("Quiz 3"));
    EXPECT_TRUE(third.contains("3/3"));
    const auto footerTexts = j.job().sheets[2]->opsOf("text");
    ASSERT_FALSE(footerTexts.empty());
    EXPECT_DOUBLE_EQ(footerTexts[0].rect.y(), p.FooterBottom() - 9);
    EXPECT_EQ(footerTexts[0].style.size, 9);
    EXPECT_EQ(p.ReplaceConstants("no marker"), "no marker");

    // Border and footer leave the cursor and the font as they found them.
    p.CurrentLine = 321;
    p.DrawHeaderAndFooter();
    EXPECT_EQ(p.CurrentLine, 321);
    EXPECT_EQ(p.FontName(), "Times");
    EXPECT_EQ(p.FontSize(), 13);
    EXPECT_TRUE(p.FontBold());
    EXPECT_TRUE(p.FontItalic());
    EXPECT_TRUE(p.FontUnderline());
}

TEST_F(PageTest, ColumnsAreLaidSideBySideFromThePrintAreasLeftEdge) {
    RecordingJob j;
    Page& p = *j.page;
    workedGeometry(p);
    p.AddColumn("", 0.5, 0);
    p.AddColumn("Across", 3.3, 0.1);
    p.AddColumn("", 0.45, 0);
    p.AddColumn("Down", 3.3, 0.1);
    ASSERT_EQ(p.Column.size(), 5u);
    EXPECT_EQ(p.Column[1].Width, 36);
    EXPECT_EQ(p.Column[1].Pad, 0);
    EXPECT_EQ(p.Column[2].Width, 237);
    EXPECT_EQ(p.Column[2].Pad, 7);
    EXPECT_EQ(p.Column[3].Width, 32);
    EXPECT_EQ(p.ColumnLeft(1), 3);
    EXPECT_EQ(p.ColumnLeft(2), 39);
    EXPECT_EQ(p.ColumnLeft(3), 276);
    EXPECT_FALSE(p.ColumnExists(0));
    EXPECT_TRUE(p.ColumnExists(4));
    EXPECT_FALSE(p.ColumnExists(5));

    p.g().textStyle.size = 10; // 6 units a character
    p.Column[1].Alignment = 2;
    p.CurrentLineAcross = 400;
    p.CurrentLineDown = 500;
    p.CurrentLine = 300;
    p.DrawColumn(2, "clue");
    EXPECT_EQ(p.ColumnWidthPixels, 223); // the band 46 to 269
    p.DrawColumn(1, "12");               // 12 units wide, right-aligned: 39 - 12 - 2
    p.DrawColumn(4, "down");
    p.DrawColumn(9, "none");
    const auto texts = j.job().sheets[0]->opsOf("text");
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].rect.topLeft(), QPointF(46, 400));
    EXPECT_EQ(texts[1].rect.topLeft(), QPointF(25, 400));
    EXPECT_EQ(texts[2].rect.topLeft(), QPointF(315, 500)); // 276 + 32 + pad 7, on the Down cursor

    // Centred: band 46 to 269, a text 100.6 units wide lands at 46 + 111 - 50.
    p.Column[2].Alignment = 1;
    p.g().textStyle.size = 100.6 / 6;
    p.DrawColumn(2, "ABCDEFGHIJ");
    EXPECT_DOUBLE_EQ(j.job().sheets[0]->opsOf("text").back().rect.x(), 107);
    // Any other alignment draws at the surface's left edge.
    p.Column[2].Alignment = 7;
    p.DrawColumn(2, "x");
    EXPECT_DOUBLE_EQ(j.job().sheets[0]->opsOf("text").back().rect.x(), 0);

    p.RemoveColumn(1);
    EXPECT_EQ(p.Column[1].Name, "Across");
    EXPECT_EQ(p.ColumnLeft(2), 3 + 237);
    p.RemoveColumn(7);
    EXPECT_EQ(p.Column.size(), 4u);
}

TEST_F(PageTest, ARightAlignedNumberOfFractionalWidthIsCut) {
    RecordingJob j;
    Page& p = *j.page;
    workedGeometry(p);
    p.AddColumn("", 0.5, 0);
    p.Column[1].Alignment = 2;
    p.g().textStyle.size = 12.6 / 1.2; // two characters 12.6 wide
    p.CurrentLineAcross = 400;
    p.DrawColumn(1, "12");
    EXPECT_DOUBLE_EQ(j.job().sheets[0]->opsOf("text")[0].rect.x(), 24);
}

TEST_F(PageTest, RowStepsOfTheTwoLists) {
    globals().cluecolumns = 2;
    RecordingJob j;
    Page& p = *j.page;
    workedGeometry(p);
    p.CurrentLine = 300;
    p.PrintAcross = true;
    p.PrintDown = true;
    // Across cannot draw while Down still can: Across waits, no line step.
    p.NextLineAColumn("x");
    EXPECT_FALSE(p.PrintAcross);
    EXPECT_TRUE(p.PrintDown);
    EXPECT_EQ(p.CurrentLine, 300);
    // Then Down cannot either: one line step and both lists open again.
    p.NextLineDColumn("x");
    EXPECT_GT(p.CurrentLine, 300);
    EXPECT_TRUE(p.PrintAcross);
    EXPECT_TRUE(p.PrintDown);

    // NextLineColumn grows only the cursor of an open list.
    p.AddColumn("", 0.5, 0);
    p.AddColumn("A", 3.3, 0.1);
    p.DrawColumn(2, "w"); // sets the wrap width
    p.CurrentLineDown = 400;
    p.PrintDown = false;
    p.NextLineColumn("Down", "Test");
    EXPECT_EQ(p.CurrentLineDown, 400);
    p.PrintDown = true;
    p.NextLineColumn("Down", "Test");
    EXPECT_EQ(p.CurrentLineDown, 400 + static_cast<int>(p.g().textHeight()));

    // One list: every step is a line; other column counts do nothing but NextLineDColumn.
    globals().cluecolumns = 1;
    const int line = p.CurrentLine;
    p.NextLineAColumn("x");
    EXPECT_EQ(p.CurrentLine, line + p.LineHeight());
    globals().cluecolumns = 0;
    p.NextLineAColumn("x");
    EXPECT_EQ(p.CurrentLine, line + p.LineHeight());
}

TEST_F(PageTest, TheDividerBetweenTheTwoLists) {
    struct Case {
        int sheet;
        bool heading, printclues;
        bool drawn;
        QLineF line;
    };
    const Case cases[] = {
        {1, false, true, true, QLineF(276, 290, 276, 410)},
        {2, false, true, true, QLineF(276, 49, 276, 420)},
        {1, true, true, false, {}},
        {2, false, false, false, {}},
    };
    for (const Case& c : cases) {
        resetGlobals();
        globals().printclues = c.printclues;
        globals().printborder = false;
        RecordingJob j;
        Page& p = *j.page;
        workedGeometry(p);
        p.AddColumn("", 0.5, 0);
        p.AddColumn("A", 3.3, 0.1);
        if (c.sheet == 2) {
            p.Print();
            p.NextPage();
        }
        ASSERT_EQ(p.Number(), c.sheet);
        p.CurrentLine = 300;
        p.CurrentLineAcross = 420;
        p.CurrentLineDown = 380;
        p.heading = c.heading;
        p.DrawColumnLine(2, 1, "x");
        const auto lines = j.job().sheets.back()->opsOf("line");
        ASSERT_EQ(lines.size(), c.drawn ? 1u : 0u);
        if (c.drawn) {
            const QRectF r = lines[0].rect;
            EXPECT_EQ(QLineF(r.topLeft(), r.topLeft() + QPointF(r.width(), r.height())), c.line);
        }
    }
}

TEST_F(PageTest, CentredInstructionsWrapWhenTooWide) {
    RecordingJob j;
    Page& p = *j.page;
    workedGeometry(p);
    // Widths are 0.6 × size × characters: ten characters at these sizes.
    p.g().textStyle.size = 547.9 / 6;
    p.CurrentLine = 100;
    p.DrawCenterInstruct("ABCDEFGHIJ");
    auto texts = j.job().sheets[0]->opsOf("text");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_DOUBLE_EQ(texts[0].rect.x(), 13); // trunc(284 + 3 - 273.95)

    p.g().textStyle.size = 548.0 / 6;
    p.CurrentLine = 100;
    p.DrawCenterInstruct("ABCDE FGHIJ");
    texts = j.job().sheets[0]->opsOf("text");
    ASSERT_EQ(texts.size(), 3u); // wrapped at 538 units, left-aligned 10 in
    EXPECT_DOUBLE_EQ(texts[1].rect.x(), 13);
    EXPECT_DOUBLE_EQ(texts[2].rect.x(), 13);

    // A one-line block 14 units high on a cursor of 100 leaves it at 116.
    p.g().textStyle.size = 14 / 1.2;
    p.CurrentLine = 100;
    p.DrawCenterInstruct("short");
    EXPECT_EQ(p.CurrentLine, 116);
}

TEST_F(PageTest, CentredPictureAndEmptySquares) {
    RecordingJob j(1, INT_MAX, {612, 792, 0, 0, 72, 72}); // a surface 612 units wide
    Page& p = *j.page;
    p.CurrentLine = 300;
    p.DrawCenterPic(10, 5); // no picture: nothing
    EXPECT_TRUE(j.job().sheets[0]->opsOf("picture").empty());
    globals().Clipart = QImage(40, 20, QImage::Format_RGB32);
    p.DrawCenterPic(10, 5);
    const auto pics = j.job().sheets[0]->opsOf("picture");
    ASSERT_EQ(pics.size(), 1u);
    EXPECT_EQ(pics[0].rect, QRectF(206, 310, 200, 100));

    p.DrawPuzzle(3, 2);
    const auto squares = j.job().sheets[0]->opsOf("rect");
    ASSERT_EQ(squares.size(), 6u);
    EXPECT_EQ(squares[0].rect, QRectF(276, 310, 21, 21));
    EXPECT_EQ(squares[2].rect, QRectF(316, 310, 21, 21));
    EXPECT_EQ(squares[5].rect, QRectF(316, 330, 21, 21));
    p.DrawPuzzle(0, 4);
    EXPECT_EQ(j.job().sheets[0]->opsOf("rect").size(), 6u);
}

} // namespace

namespace {

// Paper no smaller than A4's width and US Letter's height is laid out as it is; smaller paper
// is laid out as that much paper and shrunk by one factor, so the print area in layout units
// is the same as on the layout paper and everything drawn lands inside the device.
TEST_F(PageTest, SmallPaperIsLaidOutLargeAndShrunkWhole) {
    const struct {
        const char* name;
        int width;
        int height;
        double scale;
    } papers[] = {
        {"Letter", 612, 792, 1.0},
        {"A4", 595, 842, 1.0},
        {"Legal", 612, 1008, 1.0},
        {"A5", 420, 595, 384.0 / 559.0}, // the width binds: 384 of 559 units
        {"Short", 612, 500, 464.0 / 756.0}, // the height binds
    };
    for (const auto& paper : papers) {
        RecordingJob j(1, INT_MAX, PageSetupMetrics{paper.width, paper.height, -18, -18, 72, 72});
        Page& p = *j.page;
        workedGeometry(p);
        EXPECT_DOUBLE_EQ(p.Scale(), paper.scale) << paper.name;
        // In layout units the page is at least as wide as A4 and as high as Letter.
        EXPECT_GE(p.PrintAreaWidth(), 595 - 2 * 0.3 * 72 - 1) << paper.name;
        EXPECT_GE(p.PrintAreaHeight(), 792 - 0.9 * 72 - 1) << paper.name;
        if (paper.scale == 1.0) {
            EXPECT_EQ(p.PrintAreaWidth(), static_cast<int>(paper.width - 2 * 0.3 * 72)) << paper.name;
            EXPECT_EQ(p.PrintAreaHeight(), static_cast<int>(paper.height - 0.9 * 72)) << paper.name;
        }
        // The border round the print area lies inside the device's sheet.
        p.DrawBorder();
        globals().printborder = true;
        p.DrawBorder();
        for (const auto& op : j.job().sheets[0]->ops) {
            const QRectF r = op.rect.normalized();
            EXPECT_GE(r.left(), 0) << paper.name << " " << op.kind.toStdString();
            EXPECT_GE(r.top(), 0) << paper.name << " " << op.kind.toStdString();
            EXPECT_LE(r.right(), j.job().sheets[0]->width()) << paper.name << " " << op.kind.toStdString();
            EXPECT_LE(r.bottom(), j.job().sheets[0]->height()) << paper.name << " " << op.kind.toStdString();
        }
        globals().printborder = false;
    }
}

} // namespace

namespace {

// Margins chosen in the print dialog wider than the report's own make the device's edges
// wider than the page's margins. The print area then meets the device's edge on every such
// side, the sheet shrinks by one factor so its layout keeps the layout paper's print area, and
// everything the page draws lies on the device's sheet, within the margins chosen.
TEST_F(PageTest, MarginsWiderThanThePagesOwnKeepTheSheetWithinThem) {
    const struct {
        const char* name;
        PageSetupMetrics setup;
        bool shrinks;
    } devices[] = {
        {"Letter, quarter-inch edges", {612, 792, -18, -18, 72, 72}, false},
        {"A4, 40 mm edges", {595, 842, -113, -113, 72, 72}, true},
        {"Letter, one-inch edges", {612, 792, -72, -72, 72, 72}, true},
        {"A5, 20 mm edges", {420, 595, -57, -57, 72, 72}, true},
        {"Letter landscape, one-inch edges", {792, 612, -72, -72, 72, 72}, true},
        {"Legal, half-inch top and bottom", {612, 1008, -18, -36, 72, 72}, true},
    };
    for (const auto& device : devices) {
        SCOPED_TRACE(device.name);
        RecordingJob j(1, INT_MAX, device.setup);
        Page& p = *j.page;
        workedGeometry(p);
        p.Footer.Height = 0.5; // the puzzle report's, which its footer box fits
        const double before = p.Scale();
        p.KeepMarginsInReach();
        if (!device.shrinks) {
            // Edges within the margins leave the worked geometry as it is.
            EXPECT_EQ(p.Scale(), before);
            EXPECT_EQ(p.PrintAreaLeft(), 3);
            EXPECT_EQ(p.PrintAreaWidth(), 568);
        } else {
            EXPECT_LT(p.Scale(), 1.0);
        }
        // In layout units the print area is at least the layout paper's.
        EXPECT_GE(p.PrintAreaWidth(), 595 - 2 * 0.3 * 72 - 1);
        EXPECT_GE(p.PrintAreaHeight(), 792 - 0.9 * 72 - 1);
        globals().printborder = true;
        globals().printfooter = true;
        p.DrawBorder();
        const auto& sheet = *j.job().sheets[0];
        ASSERT_FALSE(sheet.opsOf("roundrect").empty());
        for (const auto& op : sheet.ops) {
            const QRectF r = op.rect.normalized();
            EXPECT_GE(r.left(), -1) << op.kind.toStdString();
            EXPECT_GE(r.top(), -1) << op.kind.toStdString();
            EXPECT_LE(r.right(), sheet.width() + 1) << op.kind.toStdString();
            EXPECT_LE(r.bottom(), sheet.height() + 1) << op.kind.toStdString();
        }
        globals().printborder = false;
        globals().printfooter = false;
    }
}

} // namespace
