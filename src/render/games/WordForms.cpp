#include "render/games/WordForms.h"

#include "model/Globals.h"
#include "render/games/ScrambleCross.h"

#include <algorithm>

namespace qv {

namespace {

int listCount(const Globals& g) { return std::clamp(g.ftotalwords, 0, WordTable<QString>::upper()); }

} // namespace

QString inGameLetterCase(const QString& word, int flettercase) {
    if (flettercase == 1)
        return word.toUpper();
    if (flettercase != 0)
        return word;
    // Lower-casing goes letter by letter, so the capital sigma that ends a Greek word (the
    // lists are kept in capitals) would come out as the sigma written inside a word, and the
    // sheet would print the word misspelt.
    QString lower = word.toLower();
    for (qsizetype i = 1; i < lower.size(); ++i) {
        const bool wordEnds = i + 1 == lower.size() || !lower.at(i + 1).isLetter();
        if (lower.at(i) == u'\u03C3' && lower.at(i - 1).isLetter() && wordEnds)
            lower[i] = u'\u03C2';
    }
    return lower;
}

void shownGameForms(const Globals& g, int style, WordTable<QString>& forms) {
    const int total = listCount(g);
    if (style != 2 && style != 3 && style != 5)
        return;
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
