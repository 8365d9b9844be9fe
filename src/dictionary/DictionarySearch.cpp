#include "dictionary/DictionarySearch.h"

#include "text/App.h"
#include "text/Errors.h"
#include "text/Messages.h"
#include "text/PrintOrder.h"
#include "dictionary/ADictionary.h"
#include "dictionary/DictionaryLanguages.h"
#include "dictionary/DictionaryLoading.h"
#include "model/Globals.h"
#include "platform/Random.h"
#include "platform/WaitCursor.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <vector>

namespace qv {

MaxWordsReading readMaxWords(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)"));
    const QRegularExpressionMatch m = number.match(text);
    const double read = m.hasMatch() ? m.captured(0).trimmed().toDouble() : 0.0;
    const double whole = std::trunc(read);
    if (!(whole >= 1 && whole <= kMaxFoundWords))
        return {kMaxFoundWords, true};
    return {static_cast<int>(whole), false};
}

QStringList pickAtRandom(const QStringList& found, int count, bool chinese, RandomSource& source) {
    const int n = static_cast<int>(found.size());
    count = std::min(count, n);
    std::vector<bool> taken(static_cast<size_t>(n), false);
    // Unpicked words of more than five characters; while any is left, the first ten Chinese
    // picks take only those, after that any unpicked word counts.
    int longLeft = 0;
    if (chinese)
        for (const QString& w : found)
            longLeft += w.size() > 5 ? 1 : 0;
    QStringList picked;
    int cnt = 0;
    while (cnt < count) {
        const int i = std::min(n - 1, static_cast<int>(source.next() * n));
        if (taken[static_cast<size_t>(i)])
            continue;
        const bool isLong = found.at(i).size() > 5;
        if (chinese && cnt < 10 && longLeft > 0 && !isLong)
            continue;
        taken[static_cast<size_t>(i)] = true;
        if (chinese && isLong)
            --longLeft;
        ++cnt;
        picked << found.at(i);
    }
    return picked;
}

void sortFoundWords(const Globals& g, QStringList& words) {
    // The dictionary window makes its language the print language, so this is the order a
    // reader of the dictionary's language expects: an accented word with its plain letter.
    sortForPrint(words, g.PrintLanguage);
}

DictionarySearchOutcome runDictionarySearch(Globals& g, const QString& maxText, const QString& typedPattern) {
    DictionarySearchOutcome out;
    if (g.initmsg == 0) {
        g.initmsg = 1;
        const DictionaryNotice notice = searchNotice(g.PrintLanguage);
        MessageOk(notice.message, notice.explanation);
    }
    WaitCursor pointer;
    const MaxWordsReading max = readMaxWords(maxText);
    g.MaxWords = max.value;
    out.maxCorrected = max.corrected;
    out.patternDefaulted = typedPattern.isEmpty();
    const QString pattern = typedPattern.isEmpty() ? QStringLiteral(".*") : typedPattern;

    if (!g.myDictionary) {
        // The pattern is not at fault: say which language has no dictionary, and why.
        pointer.restore();
        MessageOk(App::kDictionaryError(),
                  dictionaryUnavailable().isEmpty()
                      ? App::kNoDictionaryIsLoaded()
                      : dictionaryUnavailable());
        return out;
    }
    QStringList found;
    try {
        if (!g.myDictionary->FindInDictionary(g, pattern, found)) {
            pointer.restore();
            // The dictionary is there; only the pattern found nothing in it.
            MessageOk(App::kDictionaryError(), App::kDictionaryNoMatch().arg(pattern));
            out.result = SearchResult::NoMatch;
            return out;
        }
    } catch (const RegexPatternError&) {
        pointer.restore();
        MessageOk(App::kDictionaryError(), App::kDictionaryError3());
        return out;
    }
    const int n = static_cast<int>(found.size());
    if (n > g.MaxWords) {
        out.rows = pickAtRandom(found, g.MaxWords, isChineseCode(g.PrintLanguage), rng());
    } else {
        g.MaxWords = n;
        out.rows = found;
    }
    sortFoundWords(g, out.rows);
    out.result = SearchResult::Found;
    return out;
}

} // namespace qv
