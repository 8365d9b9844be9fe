/*
 * Checks the two crossword kinds first in the program's own descriptor table, then by running
 * whole reports on a recording job and reading back what was drawn. The report tests fill the
 * shared puzzle `g`, set its print options and run a harness on the fixture's table. They then
 * look at the order, position and number of the drawn texts and rectangles, sheet by sheet.
 */
#include "render/crossword/CrosswordRenderers.h"

#include "render/crossword/SheetFixture.h"

#include <algorithm>

using namespace qv;
using namespace qv::test;

namespace {

class CrosswordRenderersTest : public SheetFixture {
protected:
    // Column 0 and row 0 are cleared too, and the word count goes back to zero, so words placed
    // next are numbered from 1 again.
    void resetGrid() {
        for (int x = 0; x <= 25; ++x)
            for (int y = 0; y <= 20; ++y)
                g.letter(x, y).clear();
        g.totalwords = 0;
    }
    // The three words interlock: TIGER and TOAST share the T at (2, 2), and OWL starts on TOAST's
    // O at (2, 3). The 12 by 8 zone gives the 96 boxes counted in the no-peeky test.
    void smallCrossword() {
        g.xzone = 12;
        g.yzone = 8;
        put(QStringLiteral("TIGER"), 2, 2, 2, QStringLiteral("Big striped cat"));
        put(QStringLiteral("TOAST"), 2, 2, 1, QStringLiteral("Browned bread"));
        put(QStringLiteral("OWL"), 2, 3, 2, QStringLiteral("Night bird"));
    }
};

TEST_F(CrosswordRenderersTest, TheProgramRecordsHoldTheCrosswordSheetsAndLists) {
    for (const PuzzleKind kind : {PuzzleKind::StandardCrossword, PuzzleKind::NoPeekyCrossword}) {
        const PuzzleKindDescriptor* k = findPuzzleKind(puzzleKindDescriptors(), kind);
        // Stops the test before a missing kind is dereferenced.
        ASSERT_TRUE(k) << kindCode(kind);
        EXPECT_TRUE(k->sheet) << kindCode(kind);
        EXPECT_TRUE(k->answer) << kindCode(kind);
        EXPECT_TRUE(k->listBodies.oneClueColumn) << kindCode(kind);
        EXPECT_TRUE(k->listBodies.twoClueColumns) << kindCode(kind);
        EXPECT_TRUE(k->listBodies.wordListBlock) << kindCode(kind);
    }
}

TEST_F(CrosswordRenderersTest, NoPeekySheetPrintsItsOpenGridCluesAndWordList) {
    smallCrossword();
    g.worksheet = PuzzleKind::NoPeekyCrossword;
    g.printclues = true;
    g.cluecolumns = 2;
    g.printwordlist = true;
    g.printsolution = true;
    g.solutiontype = 2;
    ReportHarness<> h(table);
    h.run();
    ASSERT_EQ(h.job().sheets.size(), 2u);
    const RecordingSurface& sheet = *h.job().sheets[0];
    int boxes = 0;
    for (const auto& op : sheet.opsOf("rect"))
        boxes += op.rect.size() == QSizeF(21, 21);
    EXPECT_EQ(boxes, 12 * 8);
    for (const char* text : {"Big striped cat", "Browned bread", "Night bird", "WORDLIST", "OWL", "TIGER", "TOAST"})
        EXPECT_EQ(find(sheet, text).count, 1) << text;
    // The clue lists start below the grid, the word list below them.
    double gridBottom = 0;
    // Takes in every rectangle on the sheet, not only the grid boxes, so the clue has to lie below
    // them all.
    for (const auto& op : sheet.opsOf("rect"))
        gridBottom = std::max(gridBottom, op.rect.bottom());
    EXPECT_GT(find(sheet, "Night bird").op.rect.y(), gridBottom);
    EXPECT_GT(find(sheet, "WORDLIST").op.rect.y(), find(sheet, "Night bird").op.rect.y());
    // The answer sheet in text style.
    EXPECT_EQ(find(*h.job().sheets[1], "ACROSS:").count, 1);
}

// A clue taller than any sheet's body is drawn on a sheet of its own, cut to the lines the
// sheet holds, and the lists go on to their end: in one column and in two.
TEST_F(CrosswordRenderersTest, AClueTallerThanAPageIsCutOnAFreshSheetAndTheListsEnd) {
    QStringList words;
    for (int i = 0; i < 1200; ++i)
        words << QStringLiteral("endless");
    for (int columns : {1, 2}) {
        // `g` outlives each pass, so without this the second pass would add to the first one's
        // words and entry 2 might not be TOAST.
        resetGrid();
        smallCrossword();
        g.clist(2) = words.join(u' '); // TOAST: 1 down
        g.worksheet = PuzzleKind::StandardCrossword;
        g.printclues = true;
        g.cluecolumns = columns;
        ReportHarness<> h(table);
        h.run();
        int cuts = 0;
        int sheetOfCut = -1;
        for (size_t s = 0; s < h.job().sheets.size(); ++s) {
            EXPECT_TRUE(h.job().sheets[s]->opsOf("clip").empty()) << columns;
            for (const auto& op : h.job().sheets[s]->opsOf("text"))
                if (op.text.startsWith("endless") && op.text.endsWith(QChar(0x2026))) {
                    ++cuts;
                    sheetOfCut = static_cast<int>(s);
                }
        }
        EXPECT_EQ(cuts, 1) << columns;
        // Sheets count from 0, so the cut clue may not share the first sheet; the initial -1 fails
        // as well.
        EXPECT_GE(sheetOfCut, 1) << columns;
        EXPECT_EQ(find(h.job(), "Big striped cat").count, 1) << columns;
        EXPECT_EQ(find(h.job(), "Night bird").count, 1) << columns;
        // Bounds the job, so a clue retried on sheet after sheet would fail here.
        EXPECT_LE(h.job().sheets.size(), 4u) << columns;
    }
}

} // namespace
