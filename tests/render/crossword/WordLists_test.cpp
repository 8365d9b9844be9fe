#include "render/crossword/WordLists.h"

#include "render/crossword/CrosswordGrid.h"
#include "render/crossword/SheetFixture.h"
#include "render/crossword/SheetState.h"

#include <algorithm>

using namespace qv;
using namespace qv::test;

namespace {

// Word list blocks on a 576 by 756 job (a 612 by 792 sheet less 18 all round).
class WordListBlockTest : public SheetFixture {
protected:
    void words(const QStringList& ws) {
        g.totalwords = 0;
        for (const QString& w : ws)
            g.list(++g.totalwords) = w;
    }
    // Word texts of one sheet (the heading and the rest), sorted by baseline then x.
    static std::vector<RecordingSurface::Op> rowsOf(const RecordingSurface& s, int size) {
        std::vector<RecordingSurface::Op> out;
        for (const auto& op : s.opsOf("text"))
            if (op.style.size == size)
                out.push_back(op);
        return out;
    }
};

TEST_F(WordListBlockTest, TheWidestWordChoosesFourOrThreeColumns) {
    // At size 10 a letter is 6 wide: 15 letters are 90, so columns of 120 and four of them.
    // At size 9 a letter is 5.4 wide: 17 letters are 91.8, columns of 121 and three.
    const struct {
        int size;
        QString widest;
        int count;
        int left;
        int pitch;
    } cases[] = {
        {10, QString(15, u'W'), 4, 20 + (576 - 480) / 2, 120},
        {9, QString(17, u'W'), 3, static_cast<int>(20 + (576 - 363) / 2.0), 121},
    };
    for (const auto& c : cases) {
        g.cluesize = c.size;
        words({"ANT", "BEE", "CAT", "DOG", c.widest});
        RecordingJob k;
        k.page->CurrentLine = 300;
        WordlistPuzzle1(*k.page, *k.printer, globals());
        const auto row = rowsOf(*k.job().sheets[0], c.size);
        ASSERT_GE(row.size(), static_cast<size_t>(c.count));
        for (int i = 0; i < c.count; ++i) {
            EXPECT_EQ(row[i].rect.x(), c.left + i * c.pitch) << c.size << " column " << i;
            EXPECT_EQ(row[i].rect.y(), row[0].rect.y());
        }
        // The next word starts the second row at the left edge.
        ASSERT_GT(row.size(), static_cast<size_t>(c.count));
        EXPECT_EQ(row[c.count].rect.x(), c.left);
        EXPECT_GT(row[c.count].rect.y(), row[0].rect.y());
    }

    // Short words never make columns narrower than 80.
    RecordingSurface s;
    s.textStyle.size = 10;
    EXPECT_EQ(wordColumnsFor({"A", "BE"}, s, 576).width, 80);
    EXPECT_EQ(wordColumnsFor({}, s, 576).count, 4);
}

TEST_F(WordListBlockTest, LongWordsTakeFewerColumnsAndOnlyAWordWiderThanTheRoomASmallerSize) {
    // At size 12 a letter is 7.2 wide. Every entry must start at or right of 0 and end at or
    // left of the room, the last column's widest entry included.
    const struct {
        int letters;
        double room;
        int count;
        bool shrinks;
    } cases[] = {
        {8, 576, 4, false},   // ordinary words: the usual four columns, as before
        {15, 576, 3, false},  // 108 wide: three columns of 138 still fit
        {25, 576, 2, false},  // 180 wide: three would start left of the edge
        {25, 559, 2, false},  // A4's width
        {25, 300, 1, false},  // a narrow room holds one column
        {60, 300, 1, true},   // 432 wide: no column can hold it at size 12
    };
    for (const auto& c : cases) {
        RecordingSurface s;
        s.textStyle.size = 12;
        const QStringList entries{"ANT", QString(c.letters, u'W'), "BEE"};
        const WordColumns cols = wordColumnsFor(entries, s, c.room);
        EXPECT_EQ(cols.count, c.count) << c.letters << " in " << c.room;
        EXPECT_EQ(cols.textSize > 0, c.shrinks) << c.letters << " in " << c.room;
        if (cols.textSize > 0)
            s.textStyle.size = cols.textSize;
        const double widest = s.stringWidth(entries[1]);
        EXPECT_GE(cols.left, 0) << c.letters << " in " << c.room;
        EXPECT_LE(cols.left + (cols.count - 1) * cols.pitch + widest, c.room) << c.letters << " in " << c.room;
        EXPECT_GE(cols.pitch, widest) << "columns must not overlap: " << c.letters;
    }
}

TEST_F(WordListBlockTest, ALongPlacedWordKeepsTheBlockOnTheSheet) {
    words({"ANT", "THYROPARATHYROIDECTOMIZED", "BEE", "CAT", "DOG", "EMU", "FOX"});
    g.cluesize = 12;
    RecordingJob k;
    k.page->CurrentLine = 300;
    WordlistPuzzle1(*k.page, *k.printer, globals());
    const auto row = rowsOf(*k.job().sheets[0], 12);
    ASSERT_EQ(row.size(), 7u);
    for (const auto& op : row) {
        EXPECT_GE(op.rect.x(), 0) << op.text.toStdString();
        EXPECT_LE(op.rect.x() + op.rect.width(), k.job().width()) << op.text.toStdString();
    }
}

TEST_F(WordListBlockTest, HeadingAndAlphabeticalRowsBelowTheLowerClueCursor) {
    words({"tiger", "ant", "Zebra", "mole", "bee"});
    RecordingJob k;
    Page& p = *k.page;
    p.g().textStyle.size = 10; // a page line of 11
    p.CurrentLine = 300;
    p.CurrentLineAcross = 350;
    p.CurrentLineDown = 400;
    WordlistPuzzle1(p, *k.printer, globals());

    const RecordingSurface& s = *k.job().sheets[0];
    const Found heading = find(s, "WORDLIST");
    ASSERT_EQ(heading.count, 1);
    // 20 below the lower cursor and one line more; centred on the surface; 14 and underlined.
    EXPECT_EQ(heading.op.rect.y(), 400 + 20 + 11);
    EXPECT_EQ(heading.op.rect.x(), static_cast<int>((576 - 8 * 8.4) / 2));
    EXPECT_EQ(heading.op.style.size, 14);
    EXPECT_TRUE(heading.op.style.underline);
    QStringList order;
    for (const auto& op : rowsOf(s, 10))
        order << op.text;
    EXPECT_EQ(order, QStringList({"ANT", "BEE", "MOLE", "TIGER", "ZEBRA"}));
    const auto rows = rowsOf(s, 10);
    EXPECT_EQ(rows[0].rect.y(), 431 + 20);
    EXPECT_FALSE(rows[0].style.underline);
    EXPECT_EQ(rows[4].rect.y(), 451 + 11);
    EXPECT_EQ(rows[4].rect.x(), rows[0].rect.x());
    // The placed words keep their placement order.
    EXPECT_EQ(g.list(1), "tiger");
    EXPECT_EQ(p.CurrentLine, 462 + 11);
    // Black and white printing: black.
    EXPECT_EQ(heading.op.colour, QColor(0, 0, 0));
    EXPECT_EQ(rows[0].colour, QColor(0, 0, 0));

    // In colour: the heading and word colours.
    g.printpuzzcolour = true;
    g.WordlistHeadingColour = QColor(1, 2, 3);
    g.WordlistColour = QColor(4, 5, 6);
    RecordingJob c;
    c.page->CurrentLine = 300;
    WordlistPuzzle1(*c.page, *c.printer, globals());
    EXPECT_EQ(find(*c.job().sheets[0], "WORDLIST").op.colour, QColor(1, 2, 3));
    EXPECT_EQ(find(*c.job().sheets[0], "ANT").op.colour, QColor(4, 5, 6));

    // Anagram or mystery clues change nothing here.
    g.wordlisttype = 3;
    RecordingJob m;
    m.page->CurrentLine = 300;
    WordlistPuzzle1(*m.page, *m.printer, globals());
    EXPECT_EQ(find(*m.job().sheets[0], "TIGER").count, 1);
}

TEST_F(WordListBlockTest, RowsThatPassTheBodyGoOnTheNextSheetWithoutTheHeading) {
    QStringList ws;
    for (int k = 0; k < 80; ++k)
        ws << QStringLiteral("W%1").arg(k, 2, 10, QChar(u'0'));
    words(ws);
    RecordingJob k;
    Page& p = *k.page;
    p.g().textStyle.size = 10;
    p.CurrentLine = 600;
    WordlistPuzzle1(p, *k.printer, globals());

    ASSERT_EQ(k.job().sheets.size(), 2u);
    EXPECT_EQ(find(k.job(), "WORDLIST").count, 1);
    const auto first = rowsOf(*k.job().sheets[0], 10);
    const auto second = rowsOf(*k.job().sheets[1], 10);
    EXPECT_EQ(first.size() + second.size(), 80u);
    for (const auto& op : first)
        EXPECT_LE(op.rect.y(), p.BodyLastLine());
    EXPECT_EQ(second.front().rect.y(), p.SheetFirstLine());
    EXPECT_EQ(second.front().text, QStringLiteral("W%1").arg(first.size(), 2, 10, QChar(u'0')));
}

TEST_F(WordListBlockTest, WithNoPlacedWordsOnlyTheHeading) {
    words({});
    RecordingJob k;
    k.page->g().textStyle.size = 10;
    k.page->CurrentLine = 300;
    WordlistPuzzle1(*k.page, *k.printer, globals());
    EXPECT_EQ(k.job().sheets[0]->opsOf("text").size(), 1u);
    EXPECT_EQ(k.page->CurrentLine, 331 + 20);
}

// With clues off, the report calls the block right after the grid, while the clue cursors
// still stand where the column set-up left them at the top of the sheet.
TEST_F(WordListBlockTest, WithCluesOffTheBlockStartsBelowTheGrid) {
    g.worksheet = PuzzleKind::StandardCrossword;
    g.printclues = false;
    g.printwordlist = true;
    g.cluecolumns = 2;
    g.instructions = QStringLiteral("Fill in the grid.");
    put(QStringLiteral("ELEPHANT"), 3, 4, 2);
    put(QStringLiteral("EAGLE"), 3, 4, 1);
    put(QStringLiteral("TIGER"), 10, 4, 1);
    ReportHarness<> h(table);
    h.run();
    const RecordingSurface& s = *h.job().sheets[0];
    double gridBottom = 0;
    for (const auto& op : s.opsOf("rect"))
        if (op.rect.size() == QSizeF(21, 21))
            gridBottom = std::max(gridBottom, op.rect.bottom());
    ASSERT_GT(gridBottom, 0);
    const Found heading = find(s, "WORDLIST");
    ASSERT_EQ(heading.count, 1);
    EXPECT_GT(heading.op.rect.y() - 14 * 0.8, gridBottom + 3); // clear of the boxes and shadows
    for (const char* word : {"EAGLE", "ELEPHANT", "TIGER"})
        EXPECT_GT(find(s, word).op.rect.y(), heading.op.rect.y()) << word;
}

// --- The word list block drawn straight on a surface --------------------------------------

TEST_F(WordListBlockTest, SurfaceBlockSitsAtFixedPlacesBelowTheGrid) {
    g.yzone = 20;
    g.cluesize = 10;
    words({"owl", "ant", "cat", "dog", "eel", "fox", "gnu"});
    RecordingPrintSurface job(612, 792);
    Wordlist(job, globals());

    const RecordingSurface& s = *job.sheets[0];
    const Found heading = find(s, "WORDLIST");
    EXPECT_EQ(heading.op.rect.y(), 520);
    EXPECT_TRUE(heading.op.style.underline);
    // Four columns 125 apart from (612 - 4 x 80) / 2 + 20; rows 14 apart (2 + a line of 12).
    const int left = (612 - 320) / 2 + 20;
    const struct {
        const char* word;
        double x, y;
    } cells[] = {{"ANT", left, 550}, {"CAT", left + 125, 550}, {"DOG", left + 250, 550}, {"EEL", left + 375, 550},
                 {"FOX", left, 564},  {"GNU", left + 125, 564}, {"OWL", left + 250, 564}};
    for (const auto& c : cells)
        EXPECT_EQ(find(s, c.word).op.rect.topLeft(), QPointF(c.x, c.y)) << c.word;
    EXPECT_EQ(job.sheets.size(), 1u);
    EXPECT_EQ(sheetState().pagebottom, 762);

    // Blank writing lines for style 4, one a word.
    g.wordlisttype = 4;
    RecordingPrintSurface lines(612, 792);
    Wordlist(lines, globals());
    EXPECT_EQ(find(*lines.sheets[0], QString(16, u'_')).count, 7);
}

TEST_F(WordListBlockTest, SurfaceBlockContinuesOnOnePageAtMost) {
    g.yzone = 20;
    g.cluesize = 10;
    g.printborder = true;
    QStringList ws;
    for (int k = 0; k < 200; ++k)
        ws << QStringLiteral("LONGWORDNUMBER%1").arg(k, 3, 10, QChar(u'0')); // 17 letters: 3 columns
    words(ws);
    RecordingPrintSurface job(612, 792);
    Wordlist(job, globals());

    ASSERT_EQ(job.sheets.size(), 2u);
    // First page: 16 rows of three from 550, 14 apart, until a row ends past 762.
    EXPECT_EQ(rowsOf(*job.sheets[0], 10).size(), 16u * 3);
    const RecordingSurface& next = *job.sheets[1];
    EXPECT_EQ(next.opsOf("roundrect").size(), 1u);
    const Found cont = find(next, "WORDLIST Cont.");
    EXPECT_EQ(cont.op.rect.y(), 70);
    // At 12 points from y = 100 and x = 46, rows 16 apart, going on past the foot.
    const auto rows = rowsOf(next, 12);
    EXPECT_EQ(rows.size(), 200u - 48);
    EXPECT_EQ(rows.front().rect.topLeft(), QPointF(46, 100));
    EXPECT_EQ(rows[1].rect.x(), 46 + 125);
    EXPECT_EQ(rows[3].rect.y(), 116);
    EXPECT_GT(rows.back().rect.y(), 762);
}

} // namespace
