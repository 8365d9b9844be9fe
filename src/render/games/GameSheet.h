#pragma once

#include "model/Globals.h"
#include "platform/DrawingSurface.h"

#include <QColor>

#include <algorithm>
#include <cmath>

namespace qv {

// What the word game sheets share: whole-unit positions, the three colour roles of a puzzle
// sheet and the text settings they switch between.
namespace gamesheet {

inline int cut(double v) { return static_cast<int>(std::trunc(v)); }

inline const QColor& black() {
    static const QColor c(0, 0, 0);
    return c;
}

// The colours of a puzzle sheet: the preferences' colours with colour printing on, else black.
struct Roles {
    QColor heading;
    QColor list;
    QColor box;
    static Roles ofPuzzleSheet(const Globals& gl) {
        if (!gl.printpuzzcolour)
            return {black(), black(), black()};
        return {gl.WordlistHeadingColour, gl.WordlistColour, gl.PuzzleColour};
    }
};

// The puzzle font at a size, with bold and underline set outright.
inline void setText(DrawingSurface& g, const Globals& gl, double size, bool bold = false, bool underline = false) {
    g.textStyle.font = gl.puzzlefont;
    g.textStyle.size = size;
    g.textStyle.bold = bold;
    g.textStyle.underline = underline;
}

// The height the sheets leave for one row of entry text below the last entry before the
// secret clue: one line at the current settings, whatever an earlier build left in the
// shown-form table.
inline double oneRowHeight(const DrawingSurface& g) { return g.textHeight(); }

// The step between the `count` letter cells of a row starting at `left`: `pitch` while the
// row ends at least 10 units inside the sheet's right edge, else as much less as a long
// word needs to keep every cell on the sheet.
inline int rowPitch(const DrawingSurface& g, int left, int count, int pitch) {
    const double room = g.width() - 10 - left;
    if (count <= 0 || pitch * count <= room)
        return pitch;
    return std::max(4, cut(room / count));
}

// The text size for a letter in a cell `cell` units wide where the cell is usually `usual`
// wide: `size` in a usual cell, as much smaller as a long word's narrowed cell is.
inline double cellTextSize(int cell, int usual, double size) {
    return cell >= usual || usual <= 0 ? size : std::max(4.0, size * cell / usual);
}

} // namespace gamesheet
} // namespace qv
