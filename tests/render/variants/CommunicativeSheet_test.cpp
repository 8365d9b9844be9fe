#include "render/variants/CommunicativeSheet.h"
#include "render/PrintPreparation.h"

#include "render/crossword/SheetFixture.h"

using namespace qv;
using namespace qv::test;

namespace {

class CommunicativeSheetTest : public SheetFixture {
protected:
    CommunicativeSheetTest() {
        g.puzzlefont = QStringLiteral("Arial");
        g.xzone = 10;
        g.yzone = 10;
        // 1 across CAT and 1 down COW from (2, 2); 2 across OX from (2, 3).
        put("CAT", 2, 2, 2);
        put("COW", 2, 2, 1);
        put("OX", 2, 3, 2);
        prepareCrosswordPrint(g); // the print job numbers the clues before its sheets
    }
    RecordingJob job;
    Page& page() { return *job.page; }

    QStringList lettersOn(int part) {
        RecordingSurface s{612, 792};
        DrawCrosswordCom(page(), s, globals(), 999, part);
        QStringList out;
        for (const auto& op : s.opsOf("text"))
            if (op.style.font == g.puzzlefont)
                out << op.text;
        return out;
    }
};

TEST_F(CommunicativeSheetTest, EachSheetWritesInOneDirection) {
    struct Case {
        int part;
        QStringList letters;
    };
    const Case cases[] = {
        {1, {"C", "A", "T", "O", "X"}},
        {3, {"C", "A", "T", "O", "X"}},
        {2, {"C", "O", "W"}},
        {4, {"C", "O", "W"}},
        {5, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lettersOn(c.part), c.letters) << c.part;
    g.lettercase = 0;
    EXPECT_EQ(lettersOn(2), (QStringList{"c", "o", "w"}));
}

// The used part of the grid, centred across the print area from the line cursor.
TEST_F(CommunicativeSheetTest, CroppedGridCentredFromTheLineCursor) {
    page().CurrentLine = 200;
    g.blackouts = 0;
    RecordingSurface s{612, 792};
    DrawCrosswordCom(page(), s, globals(), 0, 1);
    // One empty row above the three in use, six below, left for the line below the grid.
    EXPECT_EQ(page().handoff.blankRowsAbove, 1);
    EXPECT_EQ(page().handoff.blankRowsBelow, 6);
    // Three columns by three rows in use.
    const int L = static_cast<int>(page().PrintAreaLeft() + (page().PrintAreaWidth() - 60) / 2.0);
    const auto frames = s.opsOf("rect");
    ASSERT_EQ(frames.size(), 6u); // C A T O X W
    EXPECT_EQ(frames.front().rect, QRectF(L, 200, 21, 21));
    // The drop shadow of each letter cell, 4 to the right and down.
    const auto fills = s.opsOf("fillrect");
    ASSERT_FALSE(fills.empty());
    EXPECT_EQ(fills.front().rect, QRectF(L + 4, 204, 21, 21));
    EXPECT_EQ(fills.front().colour, QColor(50, 50, 50));

    g.blackouts = 3;
    RecordingSurface plain{612, 792};
    DrawCrosswordCom(page(), plain, globals(), 0, 1);
    for (const auto& op : plain.opsOf("fillrect"))
        EXPECT_EQ(op.colour, QColor(255, 255, 255));
}

TEST_F(CommunicativeSheetTest, NoPlacedWordsDrawsNoGrid) {
    g.totalwords = 0;
    RecordingSurface s{612, 792};
    DrawCrosswordCom(page(), s, globals(), 0, 3);
    EXPECT_TRUE(s.ops.empty());
}

} // namespace
