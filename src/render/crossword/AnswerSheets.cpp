/*
 * Draws a crossword's answers in three forms: a full-size grid, a small grid with the answer text
 * boxed beneath, and a text box alone. The drawing routines only read the puzzle and leave their
 * mark on the surface. Both boxes take their text from the same builder and measure it first, so
 * that the frame grows with the number of answers. Font and size are set ahead of each measurement
 * because the results depend on them.
 */
#include "render/crossword/AnswerSheets.h"

#include "model/Globals.h"
#include "platform/DrawingSurface.h"
#include "text/App.h"

#include "render/crossword/SheetStyle.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

using namespace sheetstyle;

const QColor kDarkGrey(100, 100, 100);
const QChar kReturn(13);

// Case 1 keeps the letter as stored, without upper-casing it; any other value lowers it.
QString cased(const QString& letter, int lettercase) { return lettercase == 1 ? letter : letter.toLower(); }

// Clamped to the cells the loops may visit; positions are still worked out from `xzone` itself.
int columnsOf(const Globals& gl) { return std::clamp(gl.xzone, 0, 25); }
int rowsOf(const Globals& gl) { return std::clamp(gl.yzone, 0, 20); }

QString entries(const Globals& gl, int count, const WordTable<int>& numbers, const WordTable<int>& words) {
    QString out;
    for (int k = 1; k <= std::min(count, 200); ++k) {
        const int w = words(k);
        const QString word = (w >= 0 && w <= 200) ? gl.list(w) : QString();
        out += QString::number(numbers(k)) + u'.' + word.toUpper() + QStringLiteral("   ");
    }
    return out;
}

} // namespace

QString answerListText(const Globals& gl, bool printedHeadings) {
    QString across = App::kAcross(gl.PrintLanguage);
    QString down = App::kDown(gl.PrintLanguage);
    if (printedHeadings) {
        across = across.toUpper() + u':';
        down = down.toUpper();
    }
    return across + kReturn + entries(gl, gl.ac, gl.aq, gl.acl) + kReturn + kReturn + down + kReturn +
           entries(gl, gl.dc, gl.dq, gl.dcl);
}

void DrawCrosswordSol(DrawingSurface& g, const Globals& gl, int x) {
    const int columns = columnsOf(gl);
    const int rows = rowsOf(gl);
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= columns; ++c) {
            g.colour = kBlack;
            const QString& letter = gl.letter(c, r);
            if (gl.totalwords < 1 || letter.isEmpty())
                continue;
            // The full band is 25 columns of 20 units. With `xzone` 15 the grid is 300 wide and
            // starts 10 * 10 = 100 units in, leaving 100 on the right as well.
            const int X = x + 10 * (25 - gl.xzone) + 20 * (c - 1);
            const int Y = 90 + 20 * (r - 1);
            // A 21-unit box at 20-unit pitch overlaps its neighbour by one unit, so adjoining
            // cells share a frame line.
            g.drawRect(X, Y, 21, 21);
            if (gl.clnum(c, r) >= 1) {
                g.textStyle.font = QStringLiteral("Times");
                g.textStyle.size = gl.numbersize;
                g.drawString(QString::number(gl.clnum(c, r)), X + 2, Y + gl.numbersize - 1);
            }
            g.textStyle.font = gl.puzzlefont;
            g.textStyle.size = 12;
            const double w = g.stringWidth(letter);
            g.drawString(cased(letter, gl.lettercase), X + (20 - w) / 2 + 0.5, Y + 18);
        }
    }
}

void DrawCrosswordSolSmall(DrawingSurface& g, const Globals& gl, int) {
    const double W = g.width();
    const int columns = columnsOf(gl);
    const int rows = rowsOf(gl);
    // Half the grid's width left of the middle: W 600 and `xzone` 15 give 300 - 75 = 225.
    const int L = cut(W / 2 - 5 * gl.xzone);
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= columns; ++c) {
            g.colour = kBlack;
            if (gl.totalwords < 1)
                continue;
            const int X = L + 10 * (c - 1);
            const int Y = 90 + 10 * (r - 1);
            const QString& letter = gl.letter(c, r);
            if (!letter.isEmpty()) {
                g.colour = kWhite;
                g.fillRect(X, Y, 11, 11);
                g.colour = kBlack;
                g.drawRect(X, Y, 11, 11);
                g.textStyle.font = QStringLiteral("Times");
                g.textStyle.size = 6;
                const double h = g.textHeight();
                const double w = g.stringWidth(letter);
                g.drawString(cased(letter, gl.lettercase), X + (10 - w) / 2 + 0.5, Y + 10 - h / 2 + 1);
            } else {
                g.colour = kDarkGrey;
                g.fillRect(X, Y, 11, 11);
                g.colour = kBlack;
                g.drawRect(X, Y, 11, 11);
            }
        }
    }

    const QString text = answerListText(gl, false);
    const int B = cut(W / 2 - 125);
    // The grid starts at 90 and takes 10 units a row, so the box begins 10 units below its last
    // row.
    const int T = 100 + 10 * gl.yzone;
    g.textStyle.font = QStringLiteral("Times");
    g.textStyle.size = 12;
    // Wrapped at 240, the same width the text is drawn with below; another width here could give a
    // box of the wrong height.
    const double H = g.stringHeight(text, 240);
    g.drawRoundRect(B, T, 250, cut(H + 50), 20, 20);
    g.drawString(text, B + 10, 115 + 10 * gl.yzone, 240);
}

void DrawCrosswordSolText(DrawingSurface& g, const Globals& gl) {
    const QString text = answerListText(gl, true);
    const double W = g.width();
    // Under the full grid, which ends at 90 + 20 * `yzone`, the box leaves 40 units; 15 rows put
    // it at 430.
    const int T = gl.solutiontype == 0 ? 130 + 20 * gl.yzone : 100;
    // For W 600 the box starts at 40 and is 600 - 100 = 500 wide.
    const int L = cut((W - 520) / 2);
    const int M = cut(W - (L + 60));
    g.textStyle.font = QStringLiteral("Times");
    g.textStyle.size = 12;
    const double H = g.stringHeight(text, M);
    g.drawRoundRect(L, T, M, cut(H + 30), 20, 20);
    g.drawString(text, L + 10, T + 20, W - (L + 70));
}

} // namespace qv
