/*
 * Builds a random permutation by rejection: a table of taken numbers filters the draws, and a
 * capped loop hands over to an ascending fill.
 */
#include "render/games/DrawnOrder.h"

#include "platform/Random.h"

namespace qv {

namespace {
constexpr long long kDrawsPerNumber = 1000;
}

std::vector<int> drawnOrder(int n) {
    std::vector<int> order(static_cast<size_t>(n > 0 ? n + 1 : 1), 0);
    if (n <= 0)
        return order;
    std::vector<bool> taken(static_cast<size_t>(n + 1), false);
    int j = 0;
    // For n = 26 this allows 26000 draws; once j reaches n the loop stops early and the fill below
    // adds nothing.
    const long long limit = kDrawsPerNumber * n;
    for (long long draws = 0; j < n && draws < limit; ++draws) {
        const int v = rng().upTo(n);
        if (v < 1 || v > n || taken[static_cast<size_t>(v)])
            continue;
        taken[static_cast<size_t>(v)] = true;
        order[static_cast<size_t>(++j)] = v;
    }
    for (int v = 1; v <= n && j < n; ++v)
        if (!taken[static_cast<size_t>(v)])
            order[static_cast<size_t>(++j)] = v;
    return order;
}

} // namespace qv
