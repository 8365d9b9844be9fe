/*
 * Paints a sheet in two passes on a 20-unit pitch. The first lays down boxes, clue numbers and
 * hyphens; the second starts from numbered cells, looks the number up in the across or down table
 * and writes that answer's letters. It has to wait for the whole grid, because a later cell's
 * white fill would cover letters already written there. Indexes stay those of the full grid; the
 * cropping is absorbed in the origin.
 */
#include "render/variants/CommunicativeSheet.h"

#include "gridview/GridGeometry.h"
#include "model/Globals.h"
#include "model/ReadingWay.h"
#include "platform/DrawingSurface.h"
#include "render/crossword/CrosswordGrid.h"
#include "render/crossword/SheetStyle.h"
#include "report/Page.h"

#include <algorithm>

namespace qv {

namespace {

using namespace sheetstyle;

enum class LetterKind { Hyphen, Across, Down };

// Writes one letter into the cell at (x, y), centred on its own width; `along` moves it
// along its answer.
void writeLetter(DrawingSurface& g, const Globals& gl, const QString& stored, int x, int y, LetterKind kind, int along) {
    const QString t = gl.lettercase == 1 ? stored : stored.toLower();
    const bool twelve = gl.scaletofit != 0;
    g.textStyle.font = gl.puzzlefont;
    g.textStyle.size = twelve ? 12 : 10;
    // Measured after font, size and case are settled, so the printed form is what gets centred: a
    // letter 8 wide gives (20 - 8) / 2 + 1 = 7.
    const int dx = cut((20 - g.stringWidth(t)) / 2 + 1);
    const int a = kind == LetterKind::Hyphen ? (twelve ? 2 : 1) : (twelve ? 4 : 3);
    const int dy = cut(g.stringHeight(t, 30) - a);
    // Lower case uses step 7 for all kinds; capitals use 8, except that preview 1 lifts Down
    // letters and hyphens to 5.
    int k = 7;
    if (gl.lettercase == 1) {
        if (gl.preview == 1)
            k = kind == LetterKind::Across ? 8 : 5;
        else
            k = 8;
    }
    if (kind == LetterKind::Across)
        g.drawString(t, x + dx + along, y + dy + k);
    else if (kind == LetterKind::Down)
        g.drawString(t, x + dx, y + dy + k + along);
    else
        g.drawString(t, x + dx, y + dy + k);
}

// The first entry of a number table holding `number`, or 0.
int entryWithNumber(const WordTable<int>& numbers, int count, int number) {
    // A count larger than the table is cut to its last index. Entries start at 1, which leaves 0
    // free to mean no match.
    const int last = std::min(count, WordTable<int>::upper());
    for (int k = 1; k <= last; ++k)
        if (numbers(k) == number)
            return k;
    return 0;
}

} // namespace

void DrawCrosswordCom(Page& page, DrawingSurface& g, const Globals& gl, int, int part) {
    const BlankEdges edges = beginCroppedGrid(page, gl);

    const int xzone = std::clamp(gl.xzone, 0, CellArray<QString>::upper1());
    const int yzone = std::clamp(gl.yzone, 0, CellArray<QString>::upper2());
    const int columns = xzone - edges.columnsLeft - edges.columnsRight;
    const int rows = yzone - edges.rowsAbove - edges.rowsBelow;
    // With 15 columns of which 3 are cropped, 12 remain, 240 wide; a print area 600 wide puts the
    // grid 180 from its left edge.
    const int L = cut(page.PrintAreaLeft() + (page.PrintAreaWidth() - 20.0 * columns) / 2);
    const int T = page.CurrentLine;
    const bool colour = gl.printpuzzcolour;
    const QColor frame = colour ? gl.PuzzleColour : kBlack;
    const QColor blocked = colour ? gl.BoxfillColour : kBlockGrey;

    // Goes down first so the cells cover it, and before the word count is tested, so an empty
    // puzzle still gets it. The extra 5 reaches the end of the last cell's shadow: -20 + 4 + 21.
    if (gl.newbmp == 1 && gl.blackouts != 1 && !gl.Clipart.isNull())
        g.drawPicture(colour ? gl.Clipart : greyCopy(gl.Clipart), QRectF(L, T, 20.0 * columns + 5, 20.0 * rows + 5));

    // Shifted back by the cropped cells: with 2 columns cropped on the left, column 3 lands at X0
    // + 40, which is L.
    const int X0 = L - 20 * edges.columnsLeft;
    const int Y0 = T - 20 * edges.rowsAbove;
    auto cellX = [X0](int c) { return X0 + 20 * (c - 1); };
    auto cellY = [Y0](int r) { return Y0 + 20 * (r - 1); };
    if (gl.totalwords == 0)
        return;

    const bool shaped = gl.applyshape != 0;
    for (int r = 1; r <= yzone; ++r) {
        for (int c = 1; c <= xzone; ++c) {
            const int x = cellX(c);
            const int y = cellY(r);
            const QString& letter = gl.letter(c, r);
            const bool shapeCell = gl.grid(c, r) == 2;
            if (letter.isEmpty()) {
                if (shaped && shapeCell) {
                    g.colour = blocked;
                    g.fillRect(x, y, 21, 21);
                    g.colour = frame;
                    g.drawRect(x, y, 21, 21);
                }
                continue;
            }
            // The shadow spills 4 right and down, onto cells painted later in this order, so it
            // stays visible only where no letter cell follows.
            if (gl.blackouts == 0 && !shaped) {
                g.colour = kShadow;
                g.fillRect(x + 4, y + 4, 21, 21);
            }
            if (!shaped) {
                g.colour = kWhite;
                g.fillRect(x, y, 21, 21);
            }
            if (!shaped || shapeCell) {
                g.colour = frame;
                g.drawRect(x, y, 21, 21);
            }
            if (gl.clnum(c, r) > 0) {
                g.colour = kBlack;
                g.textStyle.font = QStringLiteral("Times");
                g.textStyle.size = gl.numbersize;
                g.drawString(QString::number(gl.clnum(c, r)), x + 3, y + gl.numbersize);
            }
            if (letter == kHyphen) {
                g.colour = kBlack;
                writeLetter(g, gl, letter, x, y, LetterKind::Hyphen, 0);
            }
        }
    }

    const bool across = part == 1 || part == 3;
    const bool down = part == 2 || part == 4;
    if (across) {
        // A right-to-left crossword's Across words run to the left on its sheet.
        const int step = acrossStep(gl, readsRightToLeft(gl));
        for (int r = 1; r <= yzone; ++r) {
            for (int c = 1; c <= xzone; ++c) {
                const int number = gl.clnum(c, r);
                if (gl.letter(c, r).isEmpty() || number <= 0)
                    continue;
                // A number that starts only a down answer has no across entry and is passed over
                // here.
                const int k = entryWithNumber(gl.aq, gl.ac, number);
                if (k == 0)
                    continue;
                const int n = static_cast<int>(gl.list(gl.acl(k)).size());
                g.colour = frame;
                // The list entry supplies just the length; the letters come from the grid. They
                // are placed relative to the starting cell, so i = 2 with step 1 lands 40 to its
                // right. The bounds check stops the walk at either edge of the array.
                for (int i = 0; i < n && c + i * step >= 1 && c + i * step <= CellArray<QString>::upper1(); ++i)
                    writeLetter(g, gl, gl.letter(c + i * step, r), cellX(c), cellY(r), LetterKind::Across, 20 * i * step);
            }
        }
    } else if (down) {
        for (int c = 1; c <= xzone; ++c) {
            for (int r = 1; r <= yzone; ++r) {
                const int number = gl.clnum(c, r);
                if (gl.letter(c, r).isEmpty() || number <= 0)
                    continue;
                const int k = entryWithNumber(gl.dq, gl.dc, number);
                if (k == 0)
                    continue;
                const int n = static_cast<int>(gl.list(gl.dcl(k)).size());
                g.colour = frame;
                for (int i = 0; i < n && r + i <= CellArray<QString>::upper2(); ++i)
                    writeLetter(g, gl, gl.letter(c, r + i), cellX(c), cellY(r), LetterKind::Down, 20 * i);
            }
        }
    }
}

} // namespace qv
