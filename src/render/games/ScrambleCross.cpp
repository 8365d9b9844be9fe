#include "render/games/ScrambleCross.h"

#include "model/Globals.h"
#include "platform/Random.h"

#include <algorithm>
#include <vector>

namespace qv {

namespace {

// Draws per letter before the letters still in their slots are taken in order: a source
// that keeps returning the same few values would otherwise never empty every slot.
constexpr int kDrawsPerLetter = 1000;

// Fresh orders drawn for an anagram that came out as the word itself.
constexpr int kAnagramDraws = 20;

} // namespace

QString randomOrder(const QString& word) {
    const int n = static_cast<int>(word.size());
    std::vector<QChar> slot(word.begin(), word.end());
    std::vector<bool> taken(static_cast<size_t>(n), false);
    QString form;
    int count = 0;
    const long long limit = static_cast<long long>(kDrawsPerLetter) * (n > 0 ? n : 1);
    long long draws = 0;
    do {
        const int r = rng().upTo(n); // 1..n
        ++draws;
        if (r >= 1 && r <= n && !taken[static_cast<size_t>(r - 1)]) {
            form += slot[static_cast<size_t>(r - 1)];
            taken[static_cast<size_t>(r - 1)] = true;
            ++count;
        }
    } while (count != n && draws < limit);
    for (int i = 0; i < n; ++i)
        if (!taken[static_cast<size_t>(i)])
            form += slot[static_cast<size_t>(i)];
    return form;
}

QString anagramOf(const QString& word) {
    // An answer of several words (ICE CREAM) keeps its blanks where they stand and only its
    // letters change places: a blank carried elsewhere would split the form into words of
    // other lengths than the answer's.
    if (word.contains(u' ')) {
        QString letters = word;
        letters.remove(u' ');
        const QString shuffled = anagramOf(letters);
        QString form = word;
        qsizetype next = 0;
        for (QChar& c : form)
            if (c != u' ')
                c = shuffled.at(next++);
        return form;
    }
    QString form = randomOrder(word);
    if (form != word)
        return form;
    // A word of one repeated letter ("AAA") has no other order.
    bool mixed = false;
    for (const QChar c : word)
        mixed = mixed || c != word.front();
    if (!mixed)
        return form;
    for (int i = 0; i < kAnagramDraws && form == word; ++i)
        form = randomOrder(word);
    // Some turn of the letters differs from the word, as not all of them are the same.
    for (qsizetype shift = 1; form == word && shift < word.size(); ++shift)
        form = word.mid(shift) + word.left(shift);
    return form;
}

QString mysteryForm(const QString& word) {
    if (word.isEmpty())
        return QString();
    QString form = word.left(1);
    // The blank of an answer of several words is no letter to hide: shown as "__" it would read
    // as one more missing letter of one long word.
    for (qsizetype i = 2; i <= word.size(); ++i)
        form += (i % 2 == 1 || word.at(i - 1) == u' ') ? QString(word.at(i - 1)) : QStringLiteral("__");
    return form;
}

void shownCrosswordForms(const Globals& g, WordTable<QString>& forms) {
    const int total = std::clamp(g.totalwords, 0, 200);
    switch (g.wordlisttype) {
    case 2:
        for (int k = 1; k <= total; ++k)
            forms(k).clear();
        for (int k = 1; k <= total; ++k)
            forms(k) = anagramOf(g.list(k));
        break;
    case 3:
        for (int k = 1; k <= total; ++k)
            forms(k) = mysteryForm(g.list(k));
        break;
    case 4:
        for (int k = 1; k <= total; ++k)
            forms(k) = QStringLiteral("________________");
        break;
    default:
        break;
    }
}

WordTable<QString> shownCrosswordForms(const Globals& g) {
    WordTable<QString> forms = g.anagram;
    shownCrosswordForms(g, forms);
    return forms;
}

} // namespace qv
