/*
 * Passes each source word, from the list or the jumble entries, to anagramOf or mysteryForm and
 * stores the result under the same index. The returning overload runs the filling one on a copy,
 * so the globals stay untouched.
 */
#include "render/games/WordForms.h"

#include "model/Globals.h"
#include "platform/TextLines.h"
#include "render/games/ScrambleCross.h"

#include <algorithm>

namespace qv {

namespace {

int listCount(const Globals& g) { return std::clamp(g.ftotalwords, 0, WordTable<QString>::upper()); }

} // namespace

void shownGameForms(const Globals& g, int style, WordTable<QString>& forms) {
    const int total = listCount(g);
    if (style != 2 && style != 3 && style != 5)
        return;
    // Emptied up to the list count, not the count refilled: in style 5, 8 list words and a
    // 5-letter secret word leave entries 6 to 8 empty.
    for (int k = 1; k <= total; ++k)
        forms(k).clear();
    if (total < 1)
        return;
    switch (style) {
    case 2:
        for (int k = 1; k <= total; ++k)
            forms(k) = anagramOf(g.flist(k));
        break;
    case 3:
        for (int k = 1; k <= total; ++k)
            forms(k) = mysteryForm(g.flist(k));
        break;
    case 5: {
        // The entry tables end at 30; the word test refuses a longer secret word.
        const int n = std::min(static_cast<int>(g.Jumbleword.size()), g.Jword.upper());
        for (int k = 1; k <= n; ++k)
            forms(k) = anagramOf(g.Jword(k));
        break;
    }
    default:
        break;
    }
}

WordTable<QString> shownGameForms(const Globals& g, int style) {
    WordTable<QString> forms = g.anagram;
    shownGameForms(g, style, forms);
    return forms;
}

} // namespace qv
