/*
 * Rewrites the shared `anagram` table in place, by style, with forms that randomOrder and
 * mysteryForm build one word at a time.
 */
#include "render/games/Scramble.h"

#include "model/Globals.h"
#include "render/games/ScrambleCross.h"

#include <algorithm>

namespace qv {

void Scramble() {
    Globals& g = globals();
    const int total = std::clamp(g.ftotalwords, 0, WordTable<QString>::upper());
    // Style 5 stops here too when ftotalwords is 0, though its words come from Jword.
    if (total < 1)
        return;
    switch (g.wordlisttype) {
    case 2:
        for (int k = 1; k <= total; ++k)
            g.anagram(k).clear();
        for (int k = 1; k <= total; ++k)
            g.anagram(k) = randomOrder(g.flist(k));
        break;
    case 3:
        for (int k = 1; k <= total; ++k)
            g.anagram(k) = mysteryForm(g.flist(k));
        break;
    case 5: {
        // Clears 1..total but fills 1..n: with total 10 and n 6, entries 7..10 end empty.
        for (int k = 1; k <= total; ++k)
            g.anagram(k).clear();
        const int n = std::min(static_cast<int>(g.Jumbleword.size()), g.Jword.upper());
        for (int k = 1; k <= n; ++k)
            g.anagram(k) = randomOrder(g.Jword(k));
        break;
    }
    default:
        break;
    }
}

} // namespace qv
