#pragma once

#include "model/Globals.h"
#include "platform/DrawingSurface.h"

#include <QColor>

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
    static Roles ofPuzzleSheet() {
        const Globals& g = globals();
        if (!g.printpuzzcolour)
            return {black(), black(), black()};
        return {g.WordlistHeadingColour, g.WordlistColour, g.PuzzleColour};
    }
};

// The puzzle font at a size, with bold and underline set outright.
inline void setText(DrawingSurface& g, double size, bool bold = false, bool underline = false) {
    g.textStyle.font = globals().puzzlefont;
    g.textStyle.size = size;
    g.textStyle.bold = bold;
    g.textStyle.underline = underline;
}

// The height the sheets leave for one row of entry text below the last entry before the
// secret clue: one line at the current settings, whatever an earlier build left in the
// shown-form table.
inline double oneRowHeight(const DrawingSurface& g) { return g.textHeight(); }

} // namespace gamesheet
} // namespace qv
