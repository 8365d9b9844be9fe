/*
 * Draws the current crossword at fixed places of a surface, as a puzzle or as a small solved grid,
 * both scaled by one magnification and limited to 25 columns by 20 rows. In the puzzle, applyshape
 * decides how blank cells look before the blackouts mode is consulted; letter cells get their box,
 * then number, hint letter and hyphen. Colour and font set on the surface carry from one step to
 * the next, so the order within a cell matters.
 */
#include "render/variants/CrosswordClip.h"

#include "model/Globals.h"
#include "platform/DrawingSurface.h"

#include "render/crossword/SheetStyle.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

using namespace sheetstyle;

// Whether the hint mode shows the letter of a letter cell. The vowel test ignores case, so a
// puzzle kept in lower case shows the same hints.
bool showsHint(int hints, int clueNumber, const QString& letter) {
    if (letter == kMarker)
        return false;
    // Qt finds an empty string in any string, so an empty letter would count as a vowel; the
    // caller skips empty cells before asking.
    const bool vowel = kVowels.contains(letter, Qt::CaseInsensitive);
    // Modes 2 and 3 split the unnumbered cells between vowels and the rest; numbered cells show in
    // mode 1 alone.
    switch (hints) {
    case 1:
        return clueNumber >= 1;
    case 2:
        return vowel && clueNumber == 0;
    case 3:
        return !vowel && clueNumber == 0;
    default:
        return false;
    }
}

// The baseline step k (in units of the magnification) of a letter drawn in a cell.
int letterStep(const Globals& gl, bool hyphen) {
    const bool upper = gl.lettercase == 1;
    if (gl.preview == 1)
        return upper ? (hyphen ? 5 : 6) : 7;
    return upper ? 8 : 7;
}

// The letter of the cell whose box starts at (L, T), centred across the cell by the width of
// the letter as stored. A hyphen measures its height in the font of the text drawn before it
// and takes the puzzle font only then, as the grid has always drawn it.
void drawCellLetter(DrawingSurface& g, const Globals& gl, const QString& letter, int L, int T, int s, bool hyphen) {
    const bool large = gl.scaletofit != 0;
    if (!hyphen)
        g.textStyle.font = gl.puzzlefont;
    g.textStyle.size = (large ? 12 : 10) * s;
    const int D = cut(g.stringHeight(letter, 30) - (large ? 2 : 1));
    if (hyphen)
        g.textStyle.font = gl.puzzlefont;
    const double W = g.stringWidth(letter);
    // At magnification 2 a letter 16 wide gets (40 - 16) / 2 + 1 = 13.
    const int X = cut((20.0 * s - W) / 2 + 1);
    const QString shown = gl.lettercase == 1 ? letter : letter.toLower();
    g.drawString(shown, L + X, T + D + letterStep(gl, hyphen) * s);
}

} // namespace

void DrawCrosswordClip(DrawingSurface& g, const Globals& gl, int) {
    const int s = gl.ScaleCrossClip;
    const int B = 21 * s;
    // One less than the box side, so neighbours share a frame line: at magnification 2 boxes are
    // 42 wide and start at 5, 46, 87.
    const int pitch = 21 * s - 1;
    const bool colour = gl.printpuzzcolour;
    const bool shaped = gl.applyshape != 0;
    const QColor frame = colour ? gl.PuzzleColour : kBlack;
    const QColor blockFill = colour ? gl.BoxfillColour : kBlockGrey;

    if (gl.newbmp == 1 && gl.blackouts != 1 && !gl.Clipart.isNull()) {
        const QImage& picture = gl.Clipart;
        g.drawPicture(picture, QRectF(0, 0, (21.0 * gl.xzone + 5) * s, (21.0 * gl.yzone + 5) * s),
                      QRectF(0, 0, picture.width(), picture.height()));
    }
    // Tested after the picture, so a puzzle without words still shows it.
    if (gl.totalwords < 1)
        return;

    const int columns = std::clamp(gl.xzone, 0, 25);
    const int rows = std::clamp(gl.yzone, 0, 20);
    bool puzzleColourTurn = true; // letter-cell frames alternate while printing in colour
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= columns; ++c) {
            const int L = 5 + (c - 1) * pitch;
            const int T = 5 + (r - 1) * pitch;
            const QString& letter = gl.letter(c, r);
            if (letter.isEmpty()) {
                auto block = [&](const QColor& fill, const QColor& outline) {
                    g.colour = fill;
                    g.fillRect(L, T, B, B);
                    g.colour = outline;
                    g.drawRect(L, T, B, B);
                };
                if (shaped) {
                    if (gl.grid(c, r) == 2)
                        block(blockFill, frame);
                } else if (gl.blackouts == 1) {
                    block(blockFill, frame);
                } else if (gl.blackouts == 2) {
                    // Fill and outline match here, so the block shows no frame line of its own.
                    block(colour ? gl.PuzzleColour : kBlockGrey, colour ? gl.PuzzleColour : kBlockGrey);
                }
                continue;
            }
            if (gl.blackouts != 3 && !shaped) {
                g.colour = kWhite;
                g.fillRect(L + 4, T + 4, B, B);
            }
            // Covers the same rectangle just made white; the cell's own box then hides all but a
            // strip 4 wide at the right and bottom, whatever the magnification.
            if (gl.blackouts == 0 && !shaped) {
                g.colour = kShadow;
                g.fillRect(L + 4, T + 4, B, B);
            }
            if (!shaped) {
                g.colour = kWhite;
                g.fillRect(L, T, B, B);
            }
            if (colour) {
                g.colour = puzzleColourTurn ? gl.PuzzleColour : kBlack;
                // Flips per letter cell, not per column, and carries over rows: letter, blank,
                // letter gives puzzle colour, then black.
                puzzleColourTurn = !puzzleColourTurn;
            } else {
                g.colour = kBlack;
            }
            if (!shaped || gl.grid(c, r) == 2)
                g.drawRect(L, T, B, B);
            g.colour = kBlack;
            const int number = gl.clnum(c, r);
            if (number >= 1) {
                g.textStyle.font = QStringLiteral("Times");
                g.textStyle.size = gl.numbersize * s;
                const double H = g.textHeight();
                // The font and size have to be set first, as the baseline comes from the text
                // height: 20 at magnification 2 puts it 18 below the box top.
                g.drawString(QString::number(number), L + 3, T + cut(H - s));
            }
            if (showsHint(gl.hints, number, letter))
                drawCellLetter(g, gl, letter, L, T, s, false);
            if (letter == kHyphen)
                drawCellLetter(g, gl, letter, L, T, s, true);
        }
    }
}

void DrawCrosswordClipSolSmall(DrawingSurface& g, const Globals& gl, int) {
    const int s = gl.ScaleCrossClip;
    // Wider than the pitch of 10 * s, so boxes overlap by s: at magnification 2 they are 22 wide
    // and 20 apart.
    const int side = 11 * s;
    const int columns = std::clamp(gl.xzone, 0, 25);
    const int rows = std::clamp(gl.yzone, 0, 20);
    for (int r = 1; r <= rows; ++r) {
        const int y = 10 + (r - 1) * 10 * s;
        for (int c = 1; c <= columns; ++c) {
            const int x = 5 + (c - 1) * 10 * s;
            g.colour = kBlack;
            const QString& letter = gl.letter(c, r);
            // Marker cells are left unpainted, and so is the whole grid when there are no words.
            if (gl.totalwords <= 0 || letter == kMarker)
                continue;
            if (!letter.isEmpty()) {
                g.colour = kWhite;
                g.fillRect(x, y, side, side);
                g.colour = kBlack;
                g.drawRect(x, y, side, side);
                g.textStyle.font = QStringLiteral("Times");
                g.textStyle.size = 6 * s;
                const QString shown = gl.lettercase == 1 ? letter : letter.toLower();
                const double h = g.textHeight();
                const double w = g.stringWidth(shown);
                // Centres on the width of the printed form, not the stored one. At magnification 2
                // a width of 8 gives x + 6, and a height of 14 gives y + 20 - 7 + 1 = y + 14.
                g.drawString(shown, x + (10.0 * s - w) / 2, y + 10.0 * s - h / 2 + 1);
            } else {
                g.colour = kBlockGrey;
                g.fillRect(x, y, side, side);
                g.colour = kBlack;
                g.drawRect(x, y, side, side);
            }
        }
    }
}

} // namespace qv
