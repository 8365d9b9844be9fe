#include "render/crossword/CrosswordGrid.h"
#include "render/PrintPreparation.h"

#include "render/crossword/SheetFixture.h"

#include <algorithm>

using namespace qv;
using namespace qv::test;

namespace {

// A page with one-inch margins on a 612 by 792 sheet whose printable area starts 18 in:
// the print area runs from x = 54, 468 wide. The grid hangs from line 200.
class CrosswordGridTest : public SheetFixture {
protected:
    CrosswordGridTest() {
        page().CurrentLine = 200;
        g.puzzlefont = QStringLiteral("Arial");
    }
    RecordingJob j;
    Page& page() { return *j.page; }
    const RecordingSurface& sheet() { return *j.job().sheets.front(); }
    Ops ops(const QString& kind) { return sheet().opsOf(kind); }

    void draw(int x = 0) { printGrid(j, x); }
    // The grid as a print job draws it: the job's preparation of the puzzle, then the sheet.
    void printGrid(RecordingJob& k, int x) {
        prepareCrosswordPrint(g);
        DrawCrossword(*k.page, k.page->g(), globals(), x);
    }
    void printNoPeeky(RecordingJob& k, int x) {
        prepareNoPeekyPrint(g);
        DrawCrosswordNoPeeky(*k.page, k.page->g(), globals(), x);
    }

    // The 21 by 21 outlines drawn, by their top-left corners.
    std::vector<QPointF> boxes() {
        std::vector<QPointF> out;
        for (const auto& op : ops("rect"))
            if (op.rect.size() == QSizeF(21, 21))
                out.push_back(op.rect.topLeft());
        return out;
    }
    // Filled 21 by 21 squares of one colour.
    std::vector<QPointF> fills(const QColor& c) {
        std::vector<QPointF> out;
        for (const auto& op : ops("fillrect"))
            if (op.rect.size() == QSizeF(21, 21) && op.colour == c)
                out.push_back(op.rect.topLeft());
        return out;
    }
    // Texts in the puzzle font (hint letters and hyphens), sorted.
    QStringList letters() {
        QStringList out;
        for (const auto& op : ops("text"))
            if (op.style.font == g.puzzlefont)
                out << op.text;
        out.sort();
        return out;
    }
    // The common corner: "CAT" across and "COW" down from cell (2, 2) of a 25 by 20 grid.
    void catAndCow() {
        put(QStringLiteral("CAT"), 2, 2, 2);
        put(QStringLiteral("COW"), 2, 2, 1);
    }
};

TEST_F(CrosswordGridTest, CropsTheEmptyEdgesAndCentresTheRestAcrossThePrintArea) {
    struct Word {
        QString text;
        int x, y, d;
    };
    struct Case {
        const char* name;
        std::vector<Word> words;
        int columns, rows;
    };
    const Case cases[] = {
        {"whole grid", {{QString(25, u'A'), 1, 1, 2}, {QString(20, u'B'), 25, 1, 1}, {QString(25, u'C'), 1, 20, 2}}, 25, 20},
        {"columns 4 to 18, rows 2 to 15", {{QString(15, u'A'), 4, 2, 2}, {QString(14, u'B'), 18, 2, 1}}, 15, 14},
        {"one short word", {{QStringLiteral("CAT"), 10, 10, 2}}, 3, 1},
    };
    g.blackouts = 3; // outlines only
    for (const Case& c : cases) {
        for (int x = 0; x <= 25; ++x)
            for (int y = 0; y <= 20; ++y)
                g.letter(x, y).clear();
        g.totalwords = 0;
        RecordingJob k;
        k.page->CurrentLine = 200;
        for (const Word& w : c.words)
            put(w.text, w.x, w.y, w.d);
        printGrid(k, 0);

        const int L = 54 + (468 - 20 * c.columns) / 2;
        EXPECT_EQ(k.page->handoff.blankRowsAbove + k.page->handoff.blankRowsBelow, 20 - c.rows) << c.name;
        EXPECT_EQ(blankEdges(g).columnsLeft + blankEdges(g).columnsRight, 25 - c.columns) << c.name;
        std::vector<QPointF> corners;
        for (const auto& op : k.job().sheets.front()->opsOf("rect"))
            corners.push_back(op.rect.topLeft());
        ASSERT_FALSE(corners.empty()) << c.name;
        const auto [minX, maxX] = std::minmax_element(corners.begin(), corners.end(),
                                                      [](QPointF a, QPointF b) { return a.x() < b.x(); });
        const auto [minY, maxY] = std::minmax_element(corners.begin(), corners.end(),
                                                      [](QPointF a, QPointF b) { return a.y() < b.y(); });
        // The first column and row in use start at L and 15 above the line cursor.
        EXPECT_EQ(minX->x(), L) << c.name;
        EXPECT_EQ(minY->y(), 185) << c.name;
        EXPECT_EQ(maxX->x(), L + 20 * (c.columns - 1)) << c.name;
        EXPECT_EQ(maxY->y(), 185 + 20 * (c.rows - 1)) << c.name;
        EXPECT_EQ(k.page->CurrentLine, 200) << "the line cursor stays";
    }
}

TEST_F(CrosswordGridTest, GridStylesDrawLetterCellsAndBlocksInTheirColours) {
    catAndCow();
    const QColor white(255, 255, 255), shadow(50, 50, 50), grey(100, 100, 100), black(0, 0, 0);
    // The block cells: the empty cells of the 3 by 3 area in use.
    const std::vector<QPointF> blocks{{278, 205}, {298, 205}, {278, 225}, {298, 225}};
    auto sorted = [](std::vector<QPointF> v) {
        std::sort(v.begin(), v.end(), [](QPointF a, QPointF b) { return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x()); });
        return v;
    };

    // Drop shadow: an under-box and a shadow 3 down and right of every letter cell; no blocks.
    g.blackouts = 0;
    draw();
    EXPECT_EQ(fills(shadow).size(), 5u);
    EXPECT_EQ(fills(shadow).front(), QPointF(258 + 3, 185 + 3));
    EXPECT_EQ(fills(white).size(), 10u); // under-box and box of each letter cell
    EXPECT_TRUE(fills(grey).empty());
    EXPECT_EQ(boxes().size(), 5u);

    // Blackouts + grid: grey blocks framed in black, letters over white under-boxes.
    for (auto [style, fill] : {std::pair{1, grey}, std::pair{2, black}}) {
        RecordingJob k;
        k.page->CurrentLine = 200;
        g.blackouts = style;
        printGrid(k, 0);
        std::vector<QPointF> filled;
        for (const auto& op : k.job().sheets.front()->opsOf("fillrect"))
            if (op.colour == fill)
                filled.push_back(op.rect.topLeft());
        EXPECT_EQ(sorted(filled), blocks) << style;
        int shadows = 0;
        for (const auto& op : k.job().sheets.front()->opsOf("fillrect"))
            shadows += op.colour == shadow;
        EXPECT_EQ(shadows, 0) << style;
    }

    // In colour the blocks take the box fill colour (style 1) or the puzzle colour (style 2).
    g.printpuzzcolour = true;
    g.PuzzleColour = QColor(1, 2, 3);
    g.BoxfillColour = QColor(4, 5, 6);
    for (auto [style, fill] : {std::pair{1, QColor(4, 5, 6)}, std::pair{2, QColor(1, 2, 3)}}) {
        RecordingJob k;
        k.page->CurrentLine = 200;
        g.blackouts = style;
        printGrid(k, 0);
        int filled = 0, framed = 0;
        for (const auto& op : k.job().sheets.front()->opsOf("fillrect"))
            filled += op.colour == fill;
        for (const auto& op : k.job().sheets.front()->opsOf("rect"))
            framed += op.colour == QColor(1, 2, 3);
        EXPECT_EQ(filled, 4) << style;
        EXPECT_EQ(framed, 9) << style; // every letter cell and every block
    }

    // Plain: only the white box and its outline.
    g.printpuzzcolour = false;
    RecordingJob k;
    k.page->CurrentLine = 200;
    g.blackouts = 3;
    printGrid(k, 0);
    const auto plainFills = k.job().sheets.front()->opsOf("fillrect");
    EXPECT_EQ(plainFills.size(), 5u);
    for (const auto& op : plainFills)
        EXPECT_EQ(op.colour, white);
}

TEST_F(CrosswordGridTest, AnAppliedShapeFramesOnlyItsCellsAndBlocksItsEmptyOnes) {
    g.applyshape = 1;
    for (int c = 1; c <= 25; ++c)
        for (int r = 1; r <= 20; ++r)
            g.grid(c, r) = (c >= 2 && c <= 4 && r >= 2 && r <= 4) ? 2 : 1;
    catAndCow();
    g.letter(5, 2) = QStringLiteral("~"); // outside the shape: no frame, no hint
    g.hints = 3;
    g.blackouts = 0;
    draw();
    // No white boxes, under-boxes or shadows.
    EXPECT_TRUE(fills(QColor(255, 255, 255)).empty());
    EXPECT_TRUE(fills(QColor(50, 50, 50)).empty());
    // Five letter cells framed, four empty shape cells blocked whatever the style.
    EXPECT_EQ(boxes().size(), 5u + 4u);
    EXPECT_EQ(fills(QColor(100, 100, 100)).size(), 4u);
    // Consonants of unnumbered cells; the marker never shows.
    EXPECT_EQ(letters(), QStringList({"T", "W"}));
}

TEST_F(CrosswordGridTest, HintLettersByHintSetting) {
    // TOE across and TAB down from (2, 2); X-Y across from (2, 6); a marker cell.
    put(QStringLiteral("TOE"), 2, 2, 2);
    put(QStringLiteral("TAB"), 2, 2, 1);
    put(QStringLiteral("X-Y"), 2, 6, 2);
    g.letter(10, 10) = QStringLiteral("~");
    const struct {
        int hints;
        QStringList shown;
    } cases[] = {
        {0, {"-"}},
        {1, {"-", "T", "X"}},
        {2, {"-", "A", "E", "O"}},
        // The hyphen counts as a consonant and is drawn twice at one place.
        {3, {"-", "-", "B", "Y"}},
    };
    for (const auto& c : cases) {
        RecordingJob k;
        k.page->CurrentLine = 200;
        g.hints = c.hints;
        printGrid(k, 0);
        QStringList shown;
        for (const auto& op : k.job().sheets.front()->opsOf("text"))
            if (op.style.font == g.puzzlefont)
                shown << op.text;
        shown.sort();
        EXPECT_EQ(shown, c.shown) << c.hints;
    }
}

TEST_F(CrosswordGridTest, HintLettersAreCentredByTheStoredLetterAndSetByCaseAndPreview) {
    put(QStringLiteral("TOE"), 1, 1, 2);
    g.hints = 1;
    const int X = 54 + (468 - 60) / 2; // 258
    const int Y = 185;
    const struct {
        int preview, lettercase, hints, scaletofit;
        const char* text;
        double x, y;
    } cases[] = {
        // Size 10: a letter 6 wide and 12 high: h = 11, dx = 8.
        {0, 1, 1, 0, "T", X + 8, Y + 11 + 7},
        {0, 0, 1, 0, "t", X + 8, Y + 11 + 6},
        {1, 1, 1, 0, "T", X + 8, Y + 11 + 6},
        {1, 1, 2, 0, "O", X + 20 + 8, Y + 11 + 5},
        {1, 0, 2, 0, "o", X + 20 + 8, Y + 11 + 7},
        // Size 12: 7.2 wide and 14.4 high: h = 12, dx = 7.
        {0, 1, 1, 1, "T", X + 7, Y + 12 + 7},
    };
    for (const auto& c : cases) {
        RecordingJob k;
        k.page->CurrentLine = 200;
        g.preview = c.preview;
        g.lettercase = c.lettercase;
        g.hints = c.hints;
        g.scaletofit = c.scaletofit;
        printGrid(k, 0);
        const Found f = find(*k.job().sheets.front(), QString::fromLatin1(c.text));
        ASSERT_EQ(f.count, 1) << c.text;
        EXPECT_EQ(f.op.rect.topLeft(), QPointF(c.x, c.y)) << c.preview << c.lettercase << c.hints;
        EXPECT_EQ(f.op.style.size, c.scaletofit ? 12 : 10);
        EXPECT_EQ(f.op.colour, QColor(0, 0, 0));
    }
    // The clue number in Times at its size, 3 in and its size down.
    g.numbersize = 10;
    RecordingJob k;
    k.page->CurrentLine = 200;
    printGrid(k, 0);
    const Found number = find(*k.job().sheets.front(), "1");
    EXPECT_EQ(number.op.rect.topLeft(), QPointF(X + 3, Y + 10));
    EXPECT_EQ(number.op.style.font, "Times");
    EXPECT_EQ(number.op.style.size, 10);
}

TEST_F(CrosswordGridTest, TheBandEdgeChangesNothing) {
    catAndCow();
    g.blackouts = 1;
    g.hints = 2;
    RecordingJob a, b;
    a.page->CurrentLine = b.page->CurrentLine = 200;
    printGrid(a, 0);
    printGrid(b, 333);
    const auto& x = a.job().sheets.front()->ops;
    const auto& y = b.job().sheets.front()->ops;
    ASSERT_EQ(x.size(), y.size());
    for (size_t i = 0; i < x.size(); ++i) {
        EXPECT_EQ(x[i].kind, y[i].kind);
        EXPECT_EQ(x[i].rect, y[i].rect);
    }
    EXPECT_EQ(a.page->handoff.blankRowsAbove, b.page->handoff.blankRowsAbove);
    EXPECT_EQ(a.page->handoff.blankRowsBelow, b.page->handoff.blankRowsBelow);
    EXPECT_EQ(g.oldxzone, 25);
}

TEST_F(CrosswordGridTest, BackgroundPictureUnderTheGrid) {
    catAndCow();
    g.newbmp = 1;
    g.Clipart = QImage(40, 20, QImage::Format_RGB32);
    g.Clipart.fill(QColor(200, 0, 0));
    const QRectF area(258, 185, 20 * 3 + 5, 20 * 3 + 5);

    g.stretch = false;
    draw();
    ASSERT_EQ(ops("picture").size(), 1u);
    EXPECT_EQ(ops("picture")[0].rect, area);
    // Drawn first, and not framed.
    EXPECT_EQ(sheet().ops.front().kind, "picture");
    for (const auto& op : ops("rect"))
        EXPECT_NE(op.rect.size(), QSizeF(66, 66));

    // Stretched: framed in black one unit left of it.
    g.stretch = true;
    RecordingJob k;
    k.page->CurrentLine = 200;
    printGrid(k, 0);
    const auto rects = k.job().sheets.front()->opsOf("rect");
    const auto frame = std::find_if(rects.begin(), rects.end(), [](const auto& op) { return op.rect.size() == QSizeF(66, 66); });
    ASSERT_NE(frame, rects.end());
    EXPECT_EQ(frame->rect.topLeft(), QPointF(257, 185));
    EXPECT_EQ(frame->colour, QColor(0, 0, 0));

    // "Blackouts + Grid" never shows it.
    g.blackouts = 1;
    RecordingJob m;
    m.page->CurrentLine = 200;
    printGrid(m, 0);
    EXPECT_TRUE(m.job().sheets.front()->opsOf("picture").empty());

    // Black and white printing takes a grey copy of the same size.
    const QImage grey = greyCopy(g.Clipart);
    EXPECT_EQ(grey.size(), g.Clipart.size());
    EXPECT_TRUE(grey.isGrayscale());
}

TEST_F(CrosswordGridTest, WithNoPlacedWordsOnlyThePictureIsDrawn) {
    g.letter(3, 3) = QStringLiteral("A"); // a letter without a placed word
    g.blackouts = 2;
    g.newbmp = 1;
    g.Clipart = QImage(10, 10, QImage::Format_RGB32);
    draw();
    EXPECT_TRUE(ops("rect").empty());
    EXPECT_TRUE(ops("fillrect").empty());
    EXPECT_TRUE(ops("text").empty());
    ASSERT_EQ(ops("picture").size(), 1u);
    // The letter still counts for the crop: one column and row in use.
    EXPECT_EQ(ops("picture")[0].rect, QRectF(54 + (468 - 20) / 2, 185, 25, 25));
}

// --- No-peeky grid --------------------------------------------------------------------------

TEST_F(CrosswordGridTest, NoPeekyGridDrawsEveryCellOpenInItsBand) {
    g.xzone = 15;
    g.yzone = 10;
    put(QStringLiteral("TOE"), 2, 2, 2);
    put(QStringLiteral("TAB"), 2, 2, 1);
    put(QStringLiteral("X-Y"), 5, 8, 2);
    g.blackouts = 2;
    g.applyshape = 1; // ignored
    g.hints = 2;
    g.newbmp = 1;
    g.Clipart = QImage(10, 10, QImage::Format_RGB32);
    printNoPeeky(j, 56);

    EXPECT_EQ(g.blackouts, 1);
    EXPECT_EQ(g.oldxzone, 15);
    EXPECT_EQ(g.oldyzone, 10);
    EXPECT_TRUE(ops("picture").empty());
    // 150 open boxes from x = 56 + 100, y = 185.
    const auto b = boxes();
    ASSERT_EQ(b.size(), 150u);
    EXPECT_EQ(b.front(), QPointF(156, 185));
    EXPECT_EQ(b.back(), QPointF(156 + 20 * 14, 185 + 20 * 9));
    // A white square 4 further down and right under each box, then the box's own.
    EXPECT_EQ(ops("fillrect")[0].rect.topLeft(), QPointF(160, 189));
    EXPECT_EQ(ops("fillrect")[1].rect.topLeft(), QPointF(156, 185));
    for (const auto& op : ops("fillrect"))
        EXPECT_EQ(op.colour, QColor(255, 255, 255));
    // Vowels in unnumbered cells and the hyphen; baseline 8 + h below the top.
    EXPECT_EQ(letters(), QStringList({"-", "A", "E", "O"}));
    const Found o = find(sheet(), "O");
    EXPECT_EQ(o.op.rect.topLeft(), QPointF(156 + 40 + 8, 185 + 20 + 8 + 11));

    // Lower case one unit higher; hints by first letter; frames in the puzzle colour.
    RecordingJob k;
    k.page->CurrentLine = 200;
    g.lettercase = 0;
    g.hints = 1;
    g.printpuzzcolour = true;
    g.PuzzleColour = QColor(9, 8, 7);
    printNoPeeky(k, 56);
    const Found t = find(*k.job().sheets.front(), "t");
    EXPECT_EQ(t.op.rect.topLeft(), QPointF(156 + 20 + 8, 185 + 20 + 7 + 11));
    EXPECT_EQ(t.op.colour, QColor(0, 0, 0));
    EXPECT_EQ(k.job().sheets.front()->opsOf("rect").front().colour, QColor(9, 8, 7));
}

TEST_F(CrosswordGridTest, NoPeekyGridWithoutWordsDrawsNothingButSetsItsState) {
    g.xzone = 10;
    g.blackouts = 3;
    printNoPeeky(j, 0);
    EXPECT_TRUE(sheet().ops.empty());
    EXPECT_EQ(g.blackouts, 1);
    EXPECT_EQ(g.oldxzone, 10);
}

} // namespace
