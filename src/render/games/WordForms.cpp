#include "render/games/WordForms.h"

#include "model/Globals.h"
#include "render/games/ScrambleCross.h"

#include <algorithm>

namespace qv {

namespace {

int listCount() { return std::clamp(globals().ftotalwords, 0, WordTable<QString>::upper()); }

} // namespace

QString inGameLetterCase(const QString& word, int flettercase) {
    if (flettercase == 1)
        return word.toUpper();
    if (flettercase == 0)
        return word.toLower();
    return word;
}

void caseListAndSecretWord() {
    Globals& g = globals();
    for (int j = 1; j <= listCount(); ++j)
        g.flist(j) = inGameLetterCase(g.flist(j), g.flettercase);
    g.Jumbleword = inGameLetterCase(g.Jumbleword, g.flettercase);
}

void Scramble() {
    Globals& g = globals();
    const int total = listCount();
    const int style = g.wordlisttype;
    if (style != 2 && style != 3 && style != 5)
        return;
    for (int k = 1; k <= total; ++k)
        g.anagram(k).clear();
    if (total < 1)
        return;
    switch (style) {
    case 2:
        for (int k = 1; k <= total; ++k)
            g.anagram(k) = anagramOf(g.flist(k));
        break;
    case 3:
        for (int k = 1; k <= total; ++k)
            g.anagram(k) = mysteryForm(g.flist(k));
        break;
    case 5: {
        // The entry tables end at 30; the word test refuses a longer secret word.
        const int n = std::min(static_cast<int>(g.Jumbleword.size()), g.Jword.upper());
        for (int k = 1; k <= n; ++k)
            g.anagram(k) = anagramOf(g.Jword(k));
        break;
    }
    default:
        break;
    }
}

} // namespace qv
