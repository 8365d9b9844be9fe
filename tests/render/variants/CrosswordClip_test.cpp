#include "render/variants/CrosswordClip.h"

#include "render/PrintPreparation.h"

#include "support/PuzzleFixture.h"
#include "support/PuzzleFixtures.h"
#include "support/RecordingSurface.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace qv;
using namespace qv::test;

namespace {

using Op = RecordingSurface::Op;

class CrosswordClipTest : public PuzzleFixture {
protected:
    CrosswordClipTest() {
        g.numbersize = 8;
        g.puzzlefont = QStringLiteral("Arial");
        g.lettercase = 1;
        g.preview = 0;
        g.scaletofit = 0;
        g.hints = 0;
        g.blackouts = 0;
        g.newbmp = 2;
        g.printpuzzcolour = false;
        g.PuzzleColour = QColor(200, 0, 0);
        g.BoxfillColour = QColor(0, 0, 200);
    }

    // CAT across and ANT down from the top-left cell, TOP across from the foot of ANT.
    void threeWords(int width = 15, int height = 10) {
        g.xzone = width;
        g.yzone = height;
        put("CAT", 1, 1, 2);
        put("ANT", 2, 1, 1);
        put("TOP", 2, 3, 2);
    }

    static std::vector<Op> at(const std::vector<Op>& ops, const QRectF& r) {
        std::vector<Op> out;
        std::copy_if(ops.begin(), ops.end(), std::back_inserter(out), [&](const Op& op) { return op.rect == r; });
        return out;
    }
    static QStringList texts(const RecordingSurface& s) {
        QStringList out;
        for (const Op& op : s.opsOf("text"))
            out << op.text;
        return out;
    }

    // As the copy command draws it: prepared as a crossword print is, then drawn.
    void drawClip() {
        prepareCrosswordPrint(g);
        DrawCrosswordClip(s, globals(), 0);
    }

    RecordingSurface s{2000, 2000};
};

TEST_F(CrosswordClipTest, CellBoxesShareTheirLinesFromAFixedMarginAtEveryScale) {
    g.xzone = 25;
    g.yzone = 20;
    put("ABCDEFGHIJKLMNOPQRSTUVWXY", 1, 1, 2);
    put("AZZZZZZZZZZZZZZZZZZZ", 1, 1, 1);
    g.ScaleCrossClip = 1;
    drawClip();
    // Column 25 starts at 485; its box ends at 506 and its shadow at 510.
    EXPECT_EQ(at(s.opsOf("rect"), QRectF(485, 5, 21, 21)).size(), 1u);
    const auto shadow = at(s.opsOf("fillrect"), QRectF(489, 9, 21, 21));
    ASSERT_EQ(shadow.size(), 2u); // white, then the grey shadow over it
    EXPECT_EQ(shadow[0].colour, QColor(255, 255, 255));
    EXPECT_EQ(shadow[1].colour, QColor(50, 50, 50));
    EXPECT_EQ(at(s.opsOf("rect"), QRectF(5, 385, 21, 21)).size(), 1u); // row 20

    s.ops.clear();
    g.ScaleCrossClip = 3;
    drawClip();
    EXPECT_EQ(at(s.opsOf("rect"), QRectF(5, 5, 63, 63)).size(), 1u);
    EXPECT_EQ(at(s.opsOf("rect"), QRectF(67, 5, 63, 63)).size(), 1u);
    EXPECT_EQ(at(s.opsOf("rect"), QRectF(5 + 24 * 62, 5, 63, 63)).size(), 1u);
    EXPECT_EQ(g.oldxzone, 25);
    EXPECT_EQ(g.oldyzone, 20);
}

TEST_F(CrosswordClipTest, NumbersAndHintLettersAtTheMagnification) {
    threeWords();
    g.ScaleCrossClip = 2;
    g.hints = 1;
    drawClip();
    // The clues are numbered before drawing: 1 CAT, 2 ANT, 3 TOP.
    EXPECT_EQ(g.clnum(1, 1), 1);
    EXPECT_EQ(g.clnum(2, 3), 3);
    const auto all = s.opsOf("text");
    ASSERT_EQ(texts(s), QStringList({"1", "C", "2", "A", "3", "T"}));
    // Numbers in Times at numbersize·s, their baseline the line height less s below the top.
    EXPECT_EQ(all[0].style.font, "Times");
    EXPECT_EQ(all[0].style.size, 16);
    EXPECT_EQ(all[0].rect.topLeft(), QPointF(5 + 3, 5 + 17)); // trunc(19.2 - 2)
    // Letters in the puzzle font at 10·s, centred by their width, 8·s below their height.
    EXPECT_EQ(all[1].style.font, "Arial");
    EXPECT_EQ(all[1].style.size, 20);
    EXPECT_EQ(all[1].rect.topLeft(), QPointF(5 + 15, 5 + 23 + 16));
    EXPECT_EQ(all[1].colour, QColor(0, 0, 0));

    struct Case {
        int hints;
        QStringList letters;
    } cases[] = {
        {0, {}},
        {2, {"O"}},           // vowels outside numbered cells only
        {3, {"T", "N", "P"}}, // consonants outside numbered cells only
        {7, {}},
    };
    for (const Case& c : cases) {
        s.ops.clear();
        g.hints = c.hints;
        drawClip();
        QStringList letters = texts(s);
        letters.removeIf([](const QString& t) { return t[0].isDigit(); });
        EXPECT_EQ(letters, c.letters) << c.hints;
    }
}

TEST_F(CrosswordClipTest, MarkersNeverShowAndHyphensAlwaysDo) {
    threeWords();
    g.ScaleCrossClip = 1;
    g.letter(6, 6) = "-";
    g.letter(8, 6) = "~";
    g.hints = 0;
    drawClip();
    EXPECT_EQ(texts(s).filter("-").size(), 1);
    EXPECT_EQ(texts(s).filter("~").size(), 0);
    // The marker cell is still a letter cell: boxed and framed.
    EXPECT_EQ(at(s.opsOf("rect"), QRectF(5 + 7 * 20, 5 + 5 * 20, 21, 21)).size(), 1u);

    s.ops.clear();
    g.hints = 3; // a hyphen counts as a consonant, and is drawn once more for itself
    drawClip();
    EXPECT_EQ(texts(s).filter("-").size(), 2);
    EXPECT_EQ(texts(s).filter("~").size(), 0);

    s.ops.clear();
    g.lettercase = 0;
    drawClip();
    EXPECT_TRUE(texts(s).contains("n"));
    EXPECT_FALSE(texts(s).contains("N"));
}

TEST_F(CrosswordClipTest, GridStylesColoursAndShapes) {
    threeWords(4, 3);
    g.ScaleCrossClip = 1;
    const QRectF empty12(5, 25, 21, 21); // (1, 2) is empty

    struct Case {
        int blackouts;
        bool colour;
        std::vector<QColor> fills; // of the empty cell (1, 2), in order
        std::vector<QColor> frames;
    } cases[] = {
        {0, false, {}, {}},
        {3, false, {}, {}},
        {1, false, {QColor(100, 100, 100)}, {QColor(0, 0, 0)}},
        {1, true, {QColor(0, 0, 200)}, {QColor(200, 0, 0)}},
        {2, false, {QColor(100, 100, 100)}, {QColor(100, 100, 100)}},
        {2, true, {QColor(200, 0, 0)}, {QColor(200, 0, 0)}},
    };
    for (const Case& c : cases) {
        s.ops.clear();
        g.blackouts = c.blackouts;
        g.printpuzzcolour = c.colour;
        drawClip();
        std::vector<QColor> fills, frames;
        for (const Op& op : at(s.opsOf("fillrect"), empty12))
            fills.push_back(op.colour);
        for (const Op& op : at(s.opsOf("rect"), empty12))
            frames.push_back(op.colour);
        EXPECT_EQ(fills, c.fills) << c.blackouts << c.colour;
        EXPECT_EQ(frames, c.frames) << c.blackouts << c.colour;
        // Plain style: letter cells get no shadow square at all.
        if (c.blackouts == 3) {
            EXPECT_TRUE(at(s.opsOf("fillrect"), QRectF(9, 9, 21, 21)).empty());
        }
    }

    // In colour the letter-cell frames alternate, carrying over from row to row.
    s.ops.clear();
    g.blackouts = 0;
    g.printpuzzcolour = true;
    drawClip();
    std::vector<QColor> frames;
    for (const Op& op : s.opsOf("rect"))
        frames.push_back(op.colour);
    const QColor red(200, 0, 0), black(0, 0, 0);
    // C A T | N | T O P
    EXPECT_EQ(frames, std::vector<QColor>({red, black, red, black, red, black, red}));

    // A shape: letter cells framed only inside it, with no white face; empty shape cells filled.
    s.ops.clear();
    g.printpuzzcolour = false;
    g.applyshape = 1;
    for (int x = 1; x <= 4; ++x)
        for (int y = 1; y <= 3; ++y)
            g.grid(x, y) = x == 1 ? 1 : 2;
    drawClip();
    EXPECT_TRUE(at(s.opsOf("rect"), QRectF(5, 5, 21, 21)).empty());     // C, outside the shape
    EXPECT_EQ(at(s.opsOf("rect"), QRectF(25, 5, 21, 21)).size(), 1u);  // A, inside
    EXPECT_TRUE(at(s.opsOf("fillrect"), QRectF(25, 5, 21, 21)).empty()); // no white face
    EXPECT_TRUE(at(s.opsOf("fillrect"), empty12).empty());              // empty, outside
    const auto inside = at(s.opsOf("fillrect"), QRectF(45, 25, 21, 21)); // (3, 2): empty, inside
    ASSERT_EQ(inside.size(), 1u);
    EXPECT_EQ(inside[0].colour, QColor(100, 100, 100));
}

TEST_F(CrosswordClipTest, BackgroundPictureStretchedOverTheGridUnlessBlackoutsAndGrid) {
    threeWords(10, 8);
    g.ScaleCrossClip = 2;
    g.newbmp = 1;
    g.Clipart = testPicture(40, 30);
    drawClip();
    const auto pictures = s.opsOf("picture");
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].rect, QRectF(0, 0, 215 * 2, 173 * 2));
    EXPECT_EQ(s.ops.front().kind, "picture"); // under everything

    s.ops.clear();
    g.blackouts = 1;
    drawClip();
    EXPECT_TRUE(s.opsOf("picture").empty());

    // With no word placed only the picture is drawn.
    s.ops.clear();
    g.blackouts = 0;
    g.totalwords = 0;
    drawClip();
    ASSERT_EQ(s.ops.size(), 1u);
    EXPECT_EQ(s.ops[0].kind, "picture");

    s.ops.clear();
    g.Clipart = QImage();
    drawClip();
    EXPECT_TRUE(s.ops.empty());
}

TEST_F(CrosswordClipTest, SmallSolutionSquaresLettersAndGreyCells) {
    g.xzone = 25;
    g.yzone = 20;
    put("ABCDEFGHIJKLMNOPQRSTUVWXY", 1, 20, 2);
    g.letter(1, 1) = "~";
    g.ScaleCrossClip = 2;
    DrawCrosswordClipSolSmall(s, globals(), 0);
    // The last square ends at 507 by 412 inside the 515 by 420 picture.
    const auto last = at(s.opsOf("rect"), QRectF(485, 390, 22, 22));
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(last[0].colour, QColor(0, 0, 0));
    // The marker cell is left out; the other empty cells are grey squares framed in black.
    EXPECT_TRUE(at(s.opsOf("fillrect"), QRectF(5, 10, 22, 22)).empty());
    const auto grey = at(s.opsOf("fillrect"), QRectF(25, 10, 22, 22));
    ASSERT_EQ(grey.size(), 1u);
    EXPECT_EQ(grey[0].colour, QColor(100, 100, 100));
    // Every letter in Times at 6·s, centred by its width.
    const auto letters = s.opsOf("text");
    ASSERT_EQ(letters.size(), 25u);
    EXPECT_EQ(letters[0].text, "A");
    EXPECT_EQ(letters[0].style.font, "Times");
    EXPECT_EQ(letters[0].style.size, 12);
    EXPECT_DOUBLE_EQ(letters[0].rect.x(), 5 + (20 - 7.2) / 2);
    EXPECT_DOUBLE_EQ(letters[0].rect.y(), 390 + 20 - 14.4 / 2 + 1);

    s.ops.clear();
    g.ScaleCrossClip = 4;
    g.lettercase = 0;
    DrawCrosswordClipSolSmall(s, globals(), 0);
    EXPECT_EQ(at(s.opsOf("rect"), QRectF(965, 770, 44, 44)).size(), 1u); // ends at 1009 by 814
    EXPECT_EQ(s.opsOf("text")[0].text, "a");

    s.ops.clear();
    g.totalwords = 0;
    DrawCrosswordClipSolSmall(s, globals(), 0);
    EXPECT_TRUE(s.ops.empty());
}

} // namespace
