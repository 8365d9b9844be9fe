#include "model/Globals.h"

#include "model/SearchCache.h"
#include "platform/TextLines.h"

#include <QStringView>

#include <bit>

namespace qv {

namespace {
// A cell holds a letter when its text is not empty; it holds a given letter when its text
// equals it without regard to case. The blank between the words of an answer such as HOT DOG
// is no letter two answers can share: crossed there, neither would give the other a letter.
inline bool holds(const QString& cell) { return !cell.isEmpty(); }
inline bool holdsLetter(const QString& cell, QStringView ch) {
    return ch != u" " && QStringView(cell).compare(ch, Qt::CaseInsensitive) == 0;
}
} // namespace

// The rules are tested in a fixed order and the first that refuses ends the test, so the
// refusal code always names the earliest broken rule. Nothing is allocated here: the
// crossing searches call this for every candidate position.
void Globals::checkfit(int x, int y) {
    section = 0;
    const QStringView word(currword);
    const int n = static_cast<int>(word.size());
    auto refuse = [this](int code) {
        check = 0;
        section = code;
    };
    auto letterAt = [&word](int p) { return word.mid(p - 1, 1); };

    // A letter of two halves (an emoji) would be split over two cells, each holding half of
    // it: a word with one has no place in the grid, wherever it came from.
    if (hasTwoHalfCharacter(currword)) {
        check = 0;
        section = 0;
        return;
    }

    // Length: only the far end is tested; the start cell is the caller's to keep inside.
    if (pdir == 1) {
        if (y + n - 1 > yzone)
            return refuse(1);
    } else {
        if (x + n - 1 > xzone)
            return refuse(2);
    }

    // Shape: every cell of the word, crossings included, must lie inside the shape.
    if (applyshape == 1) {
        for (int p = 1; p <= n; ++p) {
            const int cx = pdir == 1 ? x : x + p - 1;
            const int cy = pdir == 1 ? y + p - 1 : y;
            if (grid(cx, cy) != 2) {
                check = 0;
                section = 0;
                return;
            }
        }
    }

    // Around the first letter.
    const bool firstIsCrossing = n > 0 && holdsLetter(letter(x, y), letterAt(1));
    if (pdir == 1) {
        if (y > 1 && holds(letter(x, y - 1)))
            return refuse(3);
        if (x > 1 && holds(letter(x - 1, y)) && !firstIsCrossing)
            return refuse(4);
        if (x < xzone && holds(letter(x + 1, y)) && !firstIsCrossing)
            return refuse(5);
    } else {
        if (x > 1 && holds(letter(x - 1, y)))
            return refuse(6);
        if (y > 1 && holds(letter(x, y - 1)) && !firstIsCrossing)
            return refuse(7);
        if (y < yzone && holds(letter(x, y + 1)) && !firstIsCrossing)
            return refuse(8);
    }

    // Letter by letter.
    for (int p = 1; p <= n; ++p) {
        const int cx = pdir == 1 ? x : x + p - 1;
        const int cy = pdir == 1 ? y + p - 1 : y;
        const QString& cell = letter(cx, cy);
        const bool crossing = holdsLetter(cell, letterAt(p));
        if (p >= 2) {
            if (pdir == 2) {
                if (cy > 1 && holds(letter(cx, cy - 1)) && !crossing)
                    return refuse(9);
                if (cy < yzone && holds(letter(cx, cy + 1)) && !crossing)
                    return refuse(10);
            } else {
                if (cx > 1 && holds(letter(cx - 1, cy)) && !crossing)
                    return refuse(11);
                if (cx < xzone && holds(letter(cx + 1, cy)) && !crossing)
                    return refuse(12);
            }
        }
        if (crossing) {
            if (pdir == 1) {
                if (cy < yzone && holds(letter(cx, cy + 1)))
                    return refuse(13);
            } else {
                if (cx < xzone && holds(letter(cx + 1, cy)))
                    return refuse(14);
            }
        } else if (holds(cell)) {
            return refuse(15);
        }
    }

    // After the end, when that cell lies inside the grid.
    const int ex = pdir == 1 ? x : x + n;
    const int ey = pdir == 1 ? y + n : y;
    if (ex >= 1 && ex <= xzone && ey >= 1 && ey <= yzone && holds(letter(ex, ey)))
        return refuse(16);

    check = 1;
}

// The cells of the zone as codes and masks; cells beyond the zone stay empty, as the fit
// rules never read them.
void Globals::deriveCells(SearchCache& c) {
    c.cell.fill(0);
    c.rowLetters.fill(0);
    c.colLetters.fill(0);
    c.rowShape.fill(0);
    c.colShape.fill(0);
    for (int y = 1; y <= yzone; ++y) {
        for (int x = 1; x <= xzone; ++x) {
            const std::uint32_t code = lettercode::ofCell(letter(x, y));
            c.at(x, y) = code;
            if (code != 0) {
                c.rowLetters[static_cast<std::size_t>(y)] |= 1u << x;
                c.colLetters[static_cast<std::size_t>(x)] |= 1u << y;
            }
            if (grid(x, y) == 2) {
                c.rowShape[static_cast<std::size_t>(y)] |= 1u << x;
                c.colShape[static_cast<std::size_t>(x)] |= 1u << y;
            }
        }
    }
}

} // namespace qv
