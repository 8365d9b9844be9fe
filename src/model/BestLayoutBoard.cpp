/*
 * Finds where the first word of a layout goes, and measures and centres a finished layout.
 * Coordinates count from 1, and the functions keep no state between calls. A start place is handed
 * back through a reference, while the plan functions build on each other: centring measures the
 * plan first, and measuring relies on the bounding box. Lengths come from the word entries, so a
 * plan must be used with the same words it was made from.
 */
#include "model/BestLayoutBoard.h"

#include <limits>

namespace qv::layoutsearch {

// On success only x, y and dir are set, so the entry is left to the caller; on failure the place
// is untouched.
bool firstPlace(const Board& b, const LayoutProblem& p, const Word& w, int dir, WordPlacement& at) {
    const int n = w.length();
    int cross = 0, first = 0;
    if (p.shape.empty()) {
        int rule = dir;
        // The asked direction gives way only when the word is too long for it and fits the other.
        if (rule == kDown && n > b.rows() && n <= b.columns())
            rule = kAcross;
        else if (rule == kAcross && n > b.columns() && n <= b.rows())
            rule = kDown;
        int x = 0, y = 0;
        if (rule == kDown) {
            x = b.columns() % 2 == 1 ? static_cast<int>(b.columns() / 2.0 + 1) : b.columns() / 2;
            // The cast drops the half: 4 letters in 15 rows give 6.5, so the word starts at 6 and
            // ends at 9.
            y = static_cast<int>((b.rows() - n) / 2.0 + 1);
        } else {
            x = static_cast<int>((b.columns() - n) / 2.0 + 1);
            y = b.rows() % 2 == 1 ? static_cast<int>(b.rows() / 2.0 + 1) : b.rows() / 2;
        }
        if (!b.fits(w, x, y, rule, cross, first))
            return false;
        at.x = x;
        at.y = y;
        at.dir = rule;
        return true;
    }
    // Twice the middle of the shape's cells, in cell units.
    long sumX = 0, sumY = 0, count = 0;
    for (int y = 1; y <= b.rows(); ++y)
        for (int x = 1; x <= b.columns(); ++x)
            if (b.inside(x, y)) {
                sumX += x;
                sumY += y;
                ++count;
            }
    if (count == 0)
        return false;
    bool found = false;
    long bestDistance = std::numeric_limits<long>::max();
    for (int d : {dir, dir == kDown ? static_cast<int>(kAcross) : static_cast<int>(kDown)}) {
        for (int y = 1; y <= b.rows(); ++y) {
            for (int x = 1; x <= b.columns(); ++x) {
                if (!b.fits(w, x, y, d, cross, first))
                    continue;
                const long cx = 2L * x + (d == kDown ? 0 : n - 1);
                const long cy = 2L * y + (d == kDown ? n - 1 : 0);
                // Scaling by the cell count avoids a division. With cells at x 1 to 4 the sum is
                // 10, and a two-letter Across word at x 2 gives 5 * 4 - 20 = 0, exactly central.
                const long dx = cx * count - 2 * sumX, dy = cy * count - 2 * sumY;
                const long distance = std::abs(dx) + std::abs(dy);
                // Strictly less, so the first place met, row by row, wins a tie.
                if (distance < bestDistance) {
                    bestDistance = distance;
                    at.x = x;
                    at.y = y;
                    at.dir = d;
                    found = true;
                }
            }
        }
        // The other direction is tried only when the asked one has no place at all.
        if (found)
            return true;
    }
    return false;
}

Box boxOf(const LayoutProblem& p, const Words& words, const LayoutPlan& plan) {
    // Starts inside out so that the first word sets all four sides; an empty plan returns it that
    // way.
    Box b{p.columns + 1, 0, p.rows + 1, 0};
    for (const WordPlacement& w : plan.placed) {
        const int n = words.entries[static_cast<std::size_t>(w.entry)].length();
        b.minX = std::min(b.minX, w.x);
        b.minY = std::min(b.minY, w.y);
        b.maxX = std::max(b.maxX, w.dir == kDown ? w.x : w.x + n - 1);
        b.maxY = std::max(b.maxY, w.dir == kDown ? w.y + n - 1 : w.y);
    }
    return b;
}

void measure(const LayoutProblem& p, const Words& words, LayoutPlan& plan) {
    if (plan.placed.empty()) {
        plan.boxArea = 0;
        plan.centreOffset = 0;
        return;
    }
    const Box b = boxOf(p, words, plan);
    plan.boxArea = (b.maxX - b.minX + 1) * (b.maxY - b.minY + 1);
    // Counted in half cells: a box from 3 to 9 in 15 columns gives |12 - 16| = 4, two cells off.
    plan.centreOffset = std::abs(b.minX + b.maxX - (p.columns + 1)) + std::abs(b.minY + b.maxY - (p.rows + 1));
}

void centre(const LayoutProblem& p, const Words& words, LayoutPlan& plan) {
    measure(p, words, plan);
    if (plan.placed.empty() || plan.centreOffset == 0)
        return;
    const auto [minX, maxX, minY, maxY] = boxOf(p, words, plan);
    const bool shaped = !p.shape.empty();
    auto allInside = [&](int dx, int dy) {
        if (!shaped)
            return true;
        for (const WordPlacement& w : plan.placed) {
            const int n = words.entries[static_cast<std::size_t>(w.entry)].length();
            for (int k = 0; k < n; ++k) {
                const int x = (w.dir == kDown ? w.x : w.x + k) + dx;
                const int y = (w.dir == kDown ? w.y + k : w.y) + dy;
                if (!p.shape[static_cast<std::size_t>((y - 1) * p.columns + (x - 1))])
                    return false;
            }
        }
        return true;
    };
    int bestDx = 0, bestDy = 0, best = plan.centreOffset;
    // These ranges keep the box within the grid, which also keeps the shape lookups in bounds.
    for (int dy = 1 - minY; dy <= p.rows - maxY; ++dy) {
        for (int dx = 1 - minX; dx <= p.columns - maxX; ++dx) {
            const int offset = std::abs(minX + maxX + 2 * dx - (p.columns + 1)) +
                               std::abs(minY + maxY + 2 * dy - (p.rows + 1));
            // The cheap comparison runs first, and without a better shift the plan stays put.
            if (offset < best && allInside(dx, dy)) {
                best = offset;
                bestDx = dx;
                bestDy = dy;
            }
        }
    }
    for (WordPlacement& w : plan.placed) {
        w.x += bestDx;
        w.y += bestDy;
    }
    plan.centreOffset = best;
}

} // namespace qv::layoutsearch
