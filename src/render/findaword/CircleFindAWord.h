#pragma once

#include "model/PrintSheets.h"

#include <QColor>
#include <QString>

namespace qv {

class DrawingSurface;
class Globals;
class Page;
class PrintSurface;

// The circle find-a-word: the 20 by 8 letter grid printed as eight rings of twenty letters
// (column j is position j around every ring, row 1 the outer ring), crossed by twenty spokes
// over nine coloured bands. The circle is centred on the print area; the band offset the
// print dispatch passes is not used.

// The circle's grid: its rings (rows, the outer first) and the positions around each ring
// (columns). A circle print lays the ring strings `circlet` out from it before its sheets
// (Setcircle in the print preparation).
constexpr int kCircleRings = 8;
constexpr int kCirclePositions = 20;

// The puzzle page's rings, one line below the page's line.
void DrawPCircle(Page& page, PrintSurface& g, const Globals& gl, int x);
// The answer page's rings at a fixed height, only the placed letters.
void DrawPCircleSol(Page& page, PrintSurface& g, const Globals& gl, int x);

// Draws the first twenty characters of `s` around a circle of `radius` about (cx, cy), at
// evenly spaced angles from `startAngle` to `endAngle` degrees clockwise from straight up;
// on the answer page (`sheet`) the positions of grid row `ring` that hold no placed letter
// stay blank.
void ShowTextAroundPCircle(const QString& s, int cx, int cy, int radius, int startAngle, int endAngle,
                           DrawingSurface& g, const Globals& gl, int ring, PrintedSheet sheet);
// Draws the twenty spokes from (cx, cy), each `radius` + 10 long.
void ShowPspokes(int cx, int cy, int radius, DrawingSurface& g, const Globals& gl);

// The circle's answer word list is placed as under a 20-row grid.
constexpr int kRowsUnderCircle = 20;

// A print colour lightened for a band: each channel times 1.6, at most 255.
QColor lightenedBand(const QColor& c);

} // namespace qv
