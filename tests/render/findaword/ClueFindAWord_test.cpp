#include "render/findaword/ClueFindAWord.h"
#include "render/PrintPreparation.h"

#include "render/crossword/SheetState.h"
#include "render/findaword/FindAWordFixture.h"
#include "report/Page.h"

#include <stdexcept>

using namespace qv;
using namespace qv::test;

namespace {

class ClueFindAWordTest : public FindAWordFixture {
protected:
    ClueFindAWordTest() {
        g.fxzone = 18;
        g.fyzone = 18;
        g.xzone = 25;
        g.yzone = 20;
    }
    // The answer-line numbers drawn beside the grid, top to bottom.
    static QStringList lineNumbers(const RecordingSurface& s) {
        QStringList out;
        for (const auto& op : s.opsOf("text"))
            if (op.text.endsWith(u'.'))
                out << op.text;
        return out;
    }
};

// A job whose surface fails on its first frame, as a broken printer driver would.
class FailingPrintSurface : public RecordingPrintSurface {
public:
    void drawRect(double, double, double, double) override { throw std::runtime_error("printer gone"); }
};

// The answer lines carry the numbers of the printed clues: a placed word without a clue has
// neither a clue nor a line.
TEST_F(ClueFindAWordTest, AnswerLinesAreNumberedAsThePrintedClues) {
    const QStringList clues = {"one", "", "three", "four", "", "six"};
    for (int i = 0; i < clues.size(); ++i)
        place(QStringLiteral("W%1").arg(i), 1, i + 1, 2, clues[i]);
    g.fwcnt = 6;
    g.misscnt = 2;
    g.wordlisttype = 4;
    RecordingJob j;
    Page& p = *j.page;
    DrawClueFword(p, p.g(), globals(), 56);
    PrintFclueClues(p, p.g(), globals());
    EXPECT_EQ(lineNumbers(*j.job().sheets[0]), QStringList({"1.", "3.", "4.", "6."}));
    QStringList printed;
    for (const auto& op : j.job().sheets[0]->opsOf("text"))
        if (op.text.endsWith(QStringLiteral(". ")))
            printed << op.text.trimmed();
    EXPECT_EQ(printed, QStringList({"1.", "3.", "4.", "6."}));
    // One line per clue, 21 apart from the print area's top + 111, 100 long.
    const auto lines = j.job().sheets[0]->opsOf("line");
    ASSERT_EQ(lines.size(), 4u);
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].rect, QRectF(p.PrintAreaRight() - 115, p.PrintAreaTop() + 111 + 21 * static_cast<int>(i), 100, 0));
}

TEST_F(ClueFindAWordTest, UnderAWordListTheLinesCountTheListWordsWithClues) {
    const struct {
        int fwcnt, misscnt;
        int lines;
    } cases[] = {{35, 0, 30}, {12, 12, 0}, {8, 3, 5}};
    for (const auto& c : cases) {
        g.wordlisttype = 2;
        g.fwcnt = c.fwcnt;
        g.misscnt = c.misscnt;
        RecordingJob j;
        DrawClueFword(*j.page, j.page->g(), globals(), 56);
        const QStringList numbers = lineNumbers(*j.job().sheets[0]);
        ASSERT_EQ(numbers.size(), c.lines);
        if (c.lines > 0) {
            EXPECT_EQ(numbers.back(), QStringLiteral("%1.").arg(c.lines));
        }
    }
}

TEST_F(ClueFindAWordTest, GridsAreEighteenSquareAtTheirPlaces) {
    place("DOG", 18, 18, 3);
    g.lettercase = 0;
    g.printpuzzcolour = true;
    g.PuzzleColour = QColor(1, 2, 3);
    RecordingJob j;
    Page& p = *j.page;
    DrawClueFword(p, p.g(), globals(), 56);
    const auto rects = j.job().sheets[0]->opsOf("rect");
    ASSERT_EQ(rects.size(), 324u);
    EXPECT_EQ(rects.front().rect, QRectF(56, p.PrintAreaTop() + 80, 21, 21));
    EXPECT_EQ(rects.back().rect, QRectF(56 + 340, p.PrintAreaTop() + 80 + 340, 21, 21));
    EXPECT_EQ(rects.front().colour, QColor(1, 2, 3));
    const auto texts = j.job().sheets[0]->opsOf("text");
    ASSERT_EQ(texts.size(), 324u);
    EXPECT_EQ(texts.back().text, "d");
    EXPECT_EQ(texts.front().text, "q");

    RecordingJob k;
    DrawClueFwordSol(k.page->g(), globals(), 56);
    const auto solRects = k.job().sheets[0]->opsOf("rect");
    ASSERT_EQ(solRects.size(), 324u);
    EXPECT_EQ(solRects.front().rect, QRectF(126, 90, 21, 21));
    EXPECT_EQ(solRects.front().colour, QColor(0, 0, 0));
    QStringList shown;
    for (const auto& op : k.job().sheets[0]->opsOf("text"))
        shown << op.text;
    EXPECT_EQ(shown, QStringList({"g", "o", "d"}));
}

TEST_F(ClueFindAWordTest, TheCrosswordSizeComesBackOnEveryWayOut) {
    RecordingJob j;
    FailingPrintSurface failing;
    EXPECT_THROW(DrawClueFword(*j.page, failing, globals(), 56), std::runtime_error);
    EXPECT_EQ(g.xzone, 25);
    EXPECT_EQ(g.yzone, 20);
    EXPECT_THROW(DrawClueFwordSol(failing, globals(), 56), std::runtime_error);
    EXPECT_EQ(g.xzone, 25);
    EXPECT_EQ(g.yzone, 20);
    // The print job keeps the crossword's size for the clue-less layout before the sheet.
    g.oldxzone = g.oldyzone = 15;
    prepareClueFindAWordPrint(g);
    DrawClueFword(*j.page, j.page->g(), globals(), 56);
    EXPECT_EQ(g.xzone, 25);
    EXPECT_EQ(g.oldxzone, 25);
    EXPECT_EQ(g.oldyzone, 20);
}

TEST_F(ClueFindAWordTest, WordListUnderTheGridRunsInRowsOfThree) {
    for (const char* w : {"GGG", "AAA", "FFF", "BBB", "EEE", "CCC", "DDD"})
        place(QString::fromLatin1(w), 1, 1, 2);
    g.wordlisttype = 3;
    RecordingJob j;
    PrintSurface& s = j.page->g();
    WordlistCF(*j.page, s, globals());
    const auto* heading = textOp(*j.job().sheets[0], "WORDLIST");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->rect.y(), 480);
    EXPECT_EQ(heading->style.size, 14);
    EXPECT_EQ(heading->rect.x(), static_cast<int>((s.width() - 115 - 8 * 14 * 0.6) / 2));
    const auto forms = textsWithSize(*j.job().sheets[0], 12);
    ASSERT_EQ(forms.size(), 7u);
    const int x0 = static_cast<int>(20 + (s.width() - 520) / 2);
    const QStringList expected = {"A__A", "B__B", "C__C", "D__D", "E__E", "F__F", "G__G"};
    for (size_t i = 0; i < forms.size(); ++i) {
        EXPECT_EQ(forms[i].text, expected[static_cast<int>(i)]);
        EXPECT_EQ(forms[i].rect.x(), x0 + 125 * static_cast<int>(i % 3));
        // Rows are the wrapped height of the row's last form plus 2 apart: 14.4 + 2 at 12.
        EXPECT_EQ(forms[i].rect.y(), 500 + 16 * static_cast<int>(i / 3));
    }
}

// Long words as an 18 by 18 grid takes them: their forms never run into the next column's or
// past the frame, and each row stands below the one before it.
TEST_F(ClueFindAWordTest, WideFormsUnderTheGridKeepClearOfEachOther) {
    const struct {
        int style;
        int letters;
    } cases[] = {{3, 12}, {3, 15}, {3, 18}, {2, 16}, {2, 18}};
    for (const auto& c : cases) {
        g.ftotalwords = 0;
        for (int k = 0; k < 30; ++k)
            place(QString(c.letters, QChar(u'A' + k % 26)), 1, 1, 2);
        g.wordlisttype = c.style;
        RecordingJob j;
        WordlistCF(*j.page, j.page->g(), globals());
        const auto forms = textsWithSize(*j.job().sheets[0], 12);
        ASSERT_EQ(forms.size(), 30u) << c.style << " " << c.letters;
        for (size_t i = 0; i < forms.size(); ++i) {
            const QRectF& f = forms[i].rect;
            EXPECT_LE(f.x() + f.width(), j.page->PrintAreaRight()) << c.style << " " << c.letters << " " << i;
            if (i == 0)
                continue;
            const QRectF& before = forms[i - 1].rect;
            if (f.y() == before.y())
                EXPECT_GE(f.x(), before.x() + before.width() + 10) << c.style << " " << c.letters << " " << i;
            else
                EXPECT_GT(f.y(), before.y()) << c.style << " " << c.letters << " " << i;
        }
    }
}

TEST_F(ClueFindAWordTest, ClueListHeadingNumbersAndWrapping) {
    place("ANT", 1, 1, 2, "Small insect");
    for (int size : {14, 15}) {
        g.cluesize = size;
        RecordingJob j;
        Page& p = *j.page;
        PrintFclueClues(p, p.g(), globals());
        const auto* heading = textOp(*j.job().sheets[0], "Puzzle Clues");
        ASSERT_NE(heading, nullptr);
        EXPECT_EQ(heading->rect.y(), p.PrintAreaTop() + 480);
        EXPECT_TRUE(heading->style.underline);
        const auto* number = textOp(*j.job().sheets[0], "1. ");
        ASSERT_NE(number, nullptr);
        const double fortyFour = 2 * size * 0.6;
        EXPECT_DOUBLE_EQ(number->rect.x(), p.PrintAreaLeft() + 50 - fortyFour - (size >= 15 ? 10 : 8));
        EXPECT_EQ(number->rect.y(), p.PrintAreaTop() + 500);
        EXPECT_EQ(number->style.size, size);
        EXPECT_EQ(sheetState().pagebottom, p.FooterTop());
    }
}

// Clues that do not fit above the footer go on sheets of their own whose footer and heading
// show the page number they print as; a clue too tall for any sheet is drawn clipped at the
// top of a fresh one and the list goes on after it.
TEST_F(ClueFindAWordTest, ContinuationSheetsCarryTheirOwnPageNumbers) {
    for (int k = 1; k <= 30; ++k)
        place(QStringLiteral("W%1").arg(k), 1, 1, 2, QStringLiteral("clue number %1").arg(k));
    QStringList tall;
    for (int i = 0; i < 300; ++i)
        tall << QString(40, u'x');
    g.currfclues(12) = tall.join(u' ');
    g.printborder = true;
    RecordingJob j;
    Page& p = *j.page;
    p.Footer.TextCenter = QStringLiteral("Page *PageNumber*");
    p.Footer.FontSize = 9;
    PrintFclueClues(p, p.g(), globals());
    const auto& sheets = j.job().sheets;
    ASSERT_GE(sheets.size(), 4u);
    for (size_t s = 1; s < sheets.size(); ++s) {
        const int number = static_cast<int>(s + 1);
        EXPECT_NE(textOp(*sheets[s], QStringLiteral("Puzzle Clues (Page %1)").arg(number)), nullptr) << s;
        EXPECT_NE(textOp(*sheets[s], QStringLiteral("Page %1").arg(number)), nullptr) << s;
    }
    // The tall clue stands alone on its sheet, clipped above the footer.
    int tallSheet = -1;
    for (size_t s = 0; s < sheets.size(); ++s)
        if (textOp(*sheets[s], "12. "))
            tallSheet = static_cast<int>(s);
    ASSERT_GT(tallSheet, 0);
    const auto clips = sheets[static_cast<size_t>(tallSheet)]->opsOf("clip");
    ASSERT_FALSE(clips.empty());
    EXPECT_EQ(clips.front().rect.bottom(), p.FooterTop());
    EXPECT_EQ(textOp(*sheets[static_cast<size_t>(tallSheet)], "13. "), nullptr);
    int drawn = 0;
    for (const auto& s : sheets)
        for (int k = 1; k <= 30; ++k)
            drawn += textOp(*s, QStringLiteral("%1. ").arg(k)) ? 1 : 0;
    EXPECT_EQ(drawn, 30);
}

TEST_F(ClueFindAWordTest, AClueEndingExactlyOnTheLimitGoesToTheNextSheet) {
    g.cluesize = 10;
    RecordingJob j;
    Page& p = *j.page;
    // One-line clues are 12 + 2 high from the first clue line. A footer height that puts the
    // footer's top exactly where clue k ends.
    const int first = p.PrintAreaTop() + 500;
    int k = 1;
    while ((p.PrintAreaTop() + p.PrintAreaHeight() - first - 14 * k) % 9 != 0)
        ++k;
    p.Footer.Height = (p.PrintAreaTop() + p.PrintAreaHeight() - first - 14 * k) / 72.0;
    ASSERT_EQ(p.FooterTop(), first + 14 * k);
    for (int n = 1; n <= k; ++n)
        place(QStringLiteral("W%1").arg(n), 1, 1, 2, QStringLiteral("c"));
    PrintFclueClues(p, p.g(), globals());
    const auto& sheets = j.job().sheets;
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_NE(textOp(*sheets[0], QStringLiteral("%1. ").arg(k - 1)), nullptr);
    EXPECT_EQ(textOp(*sheets[0], QStringLiteral("%1. ").arg(k)), nullptr);
    EXPECT_NE(textOp(*sheets[1], QStringLiteral("%1. ").arg(k)), nullptr);
}

} // namespace
