/*
 * Draws the blank crossword for the solver, with clue numbers, hyphens and whichever letters the
 * hint setting reveals. One routine crops empty edges and centres what remains, with an optional
 * picture, shadows and several styles for unused cells. The other frames every position alike and
 * does not crop. Both start 15 units above the page's current line and leave that line where it
 * is. Within a cell the painting order matters, as fills would cover frames, numbers and letters
 * drawn earlier.
 */
#include "render/crossword/CrosswordGrid.h"

#include "gridview/GridGeometry.h"
#include "gridview/GridPicture.h"
#include "model/Globals.h"
#include "platform/DrawingSurface.h"
#include "report/Page.h"

#include "render/crossword/SheetStyle.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

using namespace sheetstyle;

const QColor kCellPass(200, 200, 200);

// The two visible kinds differ only in the baseline standardBaseline picks for them.
enum class Hint { None, FirstLetter, Other };

// Which hint rule shows a cell's letter.
Hint hintFor(int hints, int clueNumber, const QString& letter) {
    if (letter.isEmpty())
        return Hint::None;
    // Setting 1 shows letters in numbered cells. Settings 2 and 3 show vowels or the remaining
    // letters, but only in cells without a number: with 2, an E in a numbered cell stays hidden.
    switch (hints) {
    case 1:
        return clueNumber > 0 ? Hint::FirstLetter : Hint::None;
    case 2:
        return clueNumber == 0 && letter != kMarker && kVowels.contains(letter, Qt::CaseInsensitive) ? Hint::Other
                                                                                                      : Hint::None;
    case 3:
        return clueNumber == 0 && letter != kMarker && !kVowels.contains(letter, Qt::CaseInsensitive) ? Hint::Other
                                                                                                       : Hint::None;
    default:
        return Hint::None;
    }
}

// A hint letter or hyphen of a printed grid cell whose box starts at (X, Y): centred across
// the 20-unit pitch by the width of the letter as stored, its baseline `k` below the letter's
// measured height. `k` comes from the caller.
void drawCellLetter(DrawingSurface& g, const Globals& gl, const QString& letter, int X, int Y, int k) {
    g.textStyle.font = gl.puzzlefont;
    const int size = gl.scaletofit == 0 ? 10 : 12;
    g.textStyle.size = size;
    // Font and size must be set by now. A measured height of 14 at size 12 puts the baseline at Y
    // + 12 + k.
    const int h = cut(g.stringHeight(letter, 30) - (size == 12 ? 2 : 1));
    const double w = g.stringWidth(letter);
    // A letter 8 units wide starts (20 - 8) / 2 + 1 = 7 units into the cell.
    const int dx = cut((20 - w) / 2 + 1);
    g.drawString(gl.lettercase == 1 ? letter : letter.toLower(), X + dx, Y + h + k);
}

// The baseline offset of the standard grid's hint letters and hyphens.
int standardBaseline(const Globals& gl, Hint kind) {
    const bool upper = gl.lettercase == 1;
    if (gl.preview != 1)
        return upper ? 7 : 6;
    if (!upper)
        return 7;
    // The kind of hint matters only here, for upper case in the preview.
    return kind == Hint::FirstLetter ? 6 : 5;
}

void drawClueNumber(DrawingSurface& g, int number, int numbersize, int X, int Y) {
    g.textStyle.font = QStringLiteral("Times");
    g.textStyle.size = numbersize;
    g.drawString(QString::number(number), X + 3, Y + numbersize);
}

} // namespace

// The result is a separate image, so the puzzle's own picture keeps its colours.
QImage greyCopy(const QImage& picture) {
    if (picture.isNull())
        return picture;
    return picture.convertToFormat(QImage::Format_Grayscale8);
}

// The row counts are stored in the handoff before any drawing, so they are set even for a puzzle
// without words.
BlankEdges beginCroppedGrid(Page& page, const Globals& gl) {
    const BlankEdges edges = blankEdges(gl);
    page.handoff.blankRowsAbove = edges.rowsAbove;
    page.handoff.blankRowsBelow = edges.rowsBelow;
    return edges;
}

void DrawCrossword(Page& page, DrawingSurface& g, const Globals& gl, int) {
    const BlankEdges edges = beginCroppedGrid(page, gl);

    const int columns = std::clamp(gl.xzone, 0, 25);
    const int rows = std::clamp(gl.yzone, 0, 20);
    // Used size after cropping: `xzone` 15 with 2 blank columns left and 1 right leaves C 12. That
    // is 240 units, which a print area 500 wide centres 130 units in.
    const int C = gl.xzone - edges.columnsLeft - edges.columnsRight;
    const int R = gl.yzone - edges.rowsAbove - edges.rowsBelow;
    const int L = cut(page.PrintAreaLeft() + (page.PrintAreaWidth() - 20.0 * C) / 2);
    const int T = page.CurrentLine - 15;
    const bool colour = gl.printpuzzcolour;
    const QColor outline = colour ? gl.PuzzleColour : kBlack;
    const QColor blockFill = colour ? gl.BoxfillColour : kBlockGrey;
    const QColor solid = colour ? gl.PuzzleColour : kBlack;
    const bool shaped = gl.applyshape != 0;

    // The background picture lies under everything, over the rows and columns in use.
    if (gl.newbmp == 1 && gl.blackouts != 1 && !gl.Clipart.isNull()) {
        // The last cell's shadow reaches 3 + 21 units from its corner, 244 for 12 columns; the 5
        // extra units make the picture 245 wide and cover it.
        const int W = 20 * C + 5;
        const int H = 20 * R + 5;
        // Both branches fill the same rectangle; only the stretched picture gets a frame.
        if (!gl.stretch) {
            QImage fitted = resizepicture(gl.Clipart, W, H);
            if (!colour)
                fitted = greyCopy(fitted);
            if (!fitted.isNull())
                g.drawPicture(fitted, QRectF(L, T, W, H), QRectF(0, 0, fitted.width(), fitted.height()));
        } else {
            const QImage picture = colour ? gl.Clipart : greyCopy(gl.Clipart);
            g.drawPicture(picture, QRectF(L, T, W, H), QRectF(0, 0, picture.width(), picture.height()));
            g.colour = kBlack;
            g.penWidth = 1;
            g.penHeight = 1;
            g.drawRect(L - 1, T, W + 1, H + 1);
        }
    }

    g.colour = kCellPass;
    // A picture already drawn stays on the sheet; only the cells are left out.
    if (gl.totalwords <= 0)
        return;
    // With `xzone` 15, 2 blank columns left and 1 right, columns 3 to 14 are in use.
    auto inUse = [&](int i, int j) {
        return i > edges.columnsLeft && i <= gl.xzone - edges.columnsRight && j > edges.rowsAbove &&
               j <= gl.yzone - edges.rowsBelow;
    };
    auto block = [&](int X, int Y, const QColor& fill, const QColor& frame) {
        g.colour = fill;
        g.fillRect(X, Y, 21, 21);
        g.colour = frame;
        g.drawRect(X, Y, 21, 21);
    };

    for (int j = 1; j <= rows; ++j) {
        for (int i = 1; i <= columns; ++i) {
            // Subtracting the blank columns puts the first used one at L. Positions in the cropped
            // edges fall outside the drawn area, hence the test for empty cells below.
            const int X = L + 20 * (i - 1 - edges.columnsLeft);
            const int Y = T + 20 * (j - 1 - edges.rowsAbove);
            const QString& letter = gl.letter(i, j);
            if (letter.isEmpty()) {
                if (!inUse(i, j))
                    continue;
                // In a shaped puzzle only cells whose grid value is 2 are painted; other empty
                // ones let the background through.
                if (shaped) {
                    if (gl.grid(i, j) == 2)
                        block(X, Y, blockFill, outline);
                } else if (gl.blackouts == 1) {
                    block(X, Y, blockFill, outline);
                } else if (gl.blackouts == 2) {
                    // Other `blackouts` values paint nothing in an unused cell.
                    block(X, Y, solid, solid);
                }
                continue;
            }
            if (gl.blackouts != 3 && !shaped) {
                g.colour = kWhite;
                g.fillRect(X + 3, Y + 3, 21, 21);
            }
            // The shadow goes down 3 units right and below, then the white cell covers all but a
            // narrow strip. Cells run left to right and top to bottom, so a following letter cell
            // hides the strip, which shows only at open edges.
            if (gl.blackouts == 0 && !shaped) {
                g.colour = kShadow;
                g.fillRect(X + 3, Y + 3, 21, 21);
            }
            // Shaped puzzles get no white fill, so a picture beneath stays visible inside the
            // letter cells.
            if (!shaped) {
                g.colour = kWhite;
                g.fillRect(X, Y, 21, 21);
            }
            g.colour = outline;
            if (!shaped || gl.grid(i, j) == 2)
                g.drawRect(X, Y, 21, 21);
            g.colour = kBlack;
            const int number = gl.clnum(i, j);
            if (number > 0)
                drawClueNumber(g, number, gl.numbersize, X, Y);
            const Hint hint = hintFor(gl.hints, number, letter);
            if (hint != Hint::None)
                drawCellLetter(g, gl, letter, X, Y, standardBaseline(gl, hint));
            // Hyphens are printed whatever the hint setting, since they are not letters to solve.
            if (letter == kHyphen)
                drawCellLetter(g, gl, letter, X, Y, standardBaseline(gl, Hint::Other));
        }
    }
}

void DrawCrosswordNoPeeky(Page& page, DrawingSurface& g, const Globals& gl, int x) {
    const int T = page.CurrentLine - 15;
    // Centred in a 25-column band from `x`, with no cropping: 15 columns start at `x` + 100.
    const int L = x + 10 * (25 - gl.xzone);
    const QColor outline = gl.printpuzzcolour ? gl.PuzzleColour : kBlack;
    if (gl.totalwords < 1)
        return;
    const int columns = std::clamp(gl.xzone, 0, 25);
    const int rows = std::clamp(gl.yzone, 0, 20);
    for (int r = 1; r <= rows; ++r) {
        // Cells without a letter get the same white box as the others, so the frames do not give
        // away which positions are used.
        for (int c = 1; c <= columns; ++c) {
            const int X = L + 20 * (c - 1);
            const int Y = T + 20 * (r - 1);
            g.colour = kWhite;
            g.fillRect(X + 4, Y + 4, 21, 21);
            g.fillRect(X, Y, 21, 21);
            g.colour = outline;
            g.drawRect(X, Y, 21, 21);
            g.colour = kBlack;
            const int number = gl.clnum(c, r);
            if (number >= 1)
                drawClueNumber(g, number, gl.numbersize, X, Y);
            const QString& letter = gl.letter(c, r);
            // One offset for hints and hyphens alike, the same in preview and print, unlike the
            // standard grid.
            const int k = gl.lettercase == 1 ? 8 : 7;
            Hint hint = hintFor(gl.hints, number, letter);
            // hintFor leaves out the marker only for settings 2 and 3, so setting 1 needs this
            // test to keep it off the sheet.
            if (gl.hints == 1 && letter == kMarker)
                hint = Hint::None;
            if (hint != Hint::None)
                drawCellLetter(g, gl, letter, X, Y, k);
            if (letter == kHyphen)
                drawCellLetter(g, gl, letter, X, Y, k);
        }
    }
}

} // namespace qv
