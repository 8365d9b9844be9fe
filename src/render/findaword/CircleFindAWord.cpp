/*
 * Paints the circular find-a-word in layers, for the puzzle page and the answer page. Both entry
 * points work out a left reference and a top, then lay down filled bands, letters, spokes and the
 * centre disc in that order, since later layers cover earlier ones. The helpers share that pair of
 * offsets and leave their colour, font and pen settings on the surface.
 */
#include "render/findaword/CircleFindAWord.h"

#include "model/Globals.h"
#include "report/Page.h"
#include "report/PrintSurface.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qv {

namespace {

int cut(double v) { return static_cast<int>(std::trunc(v)); }

constexpr int kRings = kCircleRings;
constexpr int kPositions = kCirclePositions;
// One more than the rings: the ninth band is 80 across, the same square the centre disc fills.
constexpr int kBands = 9;

const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kLightGrey(220, 220, 220);

double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// The left reference of the circle: centred on the print area.
int leftReference(Page& page) { return cut(page.PrintAreaLeft() + page.PrintAreaWidth() / 2.0 - 304); }

// Band k (0 outermost) and its bounding square, about the centre (L + 304, T + 190).
QRectF bandSquare(int L, int T, int k) { return QRectF(L + 104 + 20 * k, T - 10 + 20 * k, 400 - 40 * k, 400 - 40 * k); }

void fillBands(DrawingSurface& g, const Globals& gl, int L, int T, bool colour) {
    // Outermost first, because each oval is a full disc and the next smaller one must paint over
    // its middle.
    for (int k = 0; k < kBands; ++k) {
        g.colour = colour ? lightenedBand(gl.ColourPit(k + 1)) : kWhite;
        const QRectF r = bandSquare(L, T, k);
        g.fillOval(r.x(), r.y(), r.width(), r.height());
    }
}

void outlineBands(DrawingSurface& g, int L, int T, const QColor& colour) {
    g.colour = colour;
    for (int k = 0; k < kBands; ++k) {
        const QRectF r = bandSquare(L, T, k);
        g.drawOval(r.x(), r.y(), r.width(), r.height());
    }
}

void drawRings(DrawingSurface& g, const Globals& gl, int L, int cy, PrintedSheet sheet) {
    // Each radius falls midway across its band: ring 1 at 190 lies between 200 and 180, ring 8 at
    // 50 between 60 and 40.
    for (int r = 1; r <= kRings; ++r)
        ShowTextAroundPCircle(gl.circlet(r), L + 300, cy, 210 - 20 * r, 0, 342, g, gl, r, sheet);
}

// The centre disc in `fill`, then, with a pen of 2 in `line`, its outline and the outer one.
void centreAndOutline(DrawingSurface& g, int L, int T, const QColor& fill, const QColor& line) {
    g.colour = fill;
    g.fillOval(L + 264, T + 150, 80, 80);
    g.penWidth = 2;
    g.penHeight = 2;
    g.colour = line;
    g.drawOval(L + 264, T + 150, 80, 80);
    const QRectF outer = bandSquare(L, T, 0);
    g.drawOval(outer.x(), outer.y(), outer.width(), outer.height());
}

} // namespace

QColor lightenedBand(const QColor& c) {
    // Cut first, then capped: 100 becomes 160, while 200 would give 320 and stays at 255.
    auto channel = [](int v) { return std::min(255, cut(v * 1.6)); };
    return QColor(channel(c.red()), channel(c.green()), channel(c.blue()));
}

void ShowTextAroundPCircle(const QString& s, int cx, int cy, int radius, int startAngle, int endAngle,
                           DrawingSurface& g, const Globals& gl, int ring, PrintedSheet sheet) {
    g.textStyle.font = gl.puzzlefont;
    g.textStyle.size = 12;
    g.textStyle.bold = false;
    // A ring number outside the grid's second index would read past the table, so on the answer
    // page such a ring prints blank.
    const bool rowInGrid = ring >= 0 && ring <= CellArray<QString>::upper2();
    for (int i = 1; i <= kPositions; ++i) {
        QString ch = s.mid(i - 1, 1);
        if (sheet == PrintedSheet::Answers && (!rowInGrid || gl.fletter(i, ring).isEmpty()))
            ch = QStringLiteral(" ");
        // Twenty positions span nineteen steps, so 0 to 342 gives 18 degrees each and the last
        // letter stops one step short of the first.
        const double angle = radians(startAngle + (endAngle - startAngle) / 19.0 * (i - 1));
        const int x = cut(cx + radius * std::sin(angle)) - 1;
        const int y = cut(cy - radius * std::cos(angle));
        g.colour = kBlack;
        g.drawString(ch, x, y);
    }
}

void ShowPspokes(int cx, int cy, int radius, DrawingSurface& g, const Globals& gl) {
    g.colour = gl.printcolour ? kLightGrey : kBlack;
    for (int i = 1; i <= kPositions; ++i) {
        // The spokes run between letters: the first is at 98 degrees, past the letter at 90 and
        // before the one at 108.
        const double angle = radians(80 + 18 * i);
        g.drawLine(cx, cy, cut(cx + (radius + 10) * std::sin(angle)), cut(cy - (radius + 10) * std::cos(angle)));
    }
}

void DrawPCircle(Page& page, PrintSurface& g, const Globals& gl, int) {
    page.NextLine(1);
    const int T = page.CurrentLine;
    const int L = leftReference(page);
    fillBands(g, gl, L, T, gl.printcolour);
    drawRings(g, gl, L, T + 195, PrintedSheet::Puzzle);
    ShowPspokes(L + 303, T + 190, 190, g, gl);
    // White bands have no edges of their own, so without colour they need outlines.
    if (!gl.printcolour)
        outlineBands(g, L, T, gl.ColourPit(9));
    // Comes last so that the disc hides the inner ends of the spokes, which start at the centre.
    centreAndOutline(g, L, T, gl.printcolour ? gl.ColourPit(0) : kWhite, gl.ColourPit(9));
}

void DrawPCircleSol(Page& page, PrintSurface& g, const Globals& gl, int) {
    // Fixed, so the page's line cursor is neither read nor moved here.
    constexpr int T = 100;
    const int L = leftReference(page);
    fillBands(g, gl, L, T, false);
    drawRings(g, gl, L, T + 195, PrintedSheet::Answers);
    ShowPspokes(L + 303, T + 190, 190, g, gl);
    outlineBands(g, L, T, kLightGrey);
    centreAndOutline(g, L, T, kWhite, kLightGrey);
}

} // namespace qv
