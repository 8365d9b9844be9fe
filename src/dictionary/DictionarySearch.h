#pragma once

#include <QString>
#include <QStringList>

namespace qv {

class Globals;
class RandomSource;

// The largest number of words a dictionary window lists: its field reads "Max Words (200)",
// but a search lists at most 199.
constexpr int kMaxFoundWords = 199;

// The maximum typed in a dictionary window's count field, read as a number truncated toward
// zero ("12.9" gives 12, text that is no number 0); outside 1..199 it becomes 199.
struct MaxWordsReading {
    int value = kMaxFoundWords;
    bool corrected = false;  // the field is to show "199"
};
MaxWordsReading readMaxWords(const QString& text);

// Picks `count` distinct words of `found` (which holds more than `count`) at random, each
// draw an index trunc(R * n). With the Chinese dictionary the first ten picks prefer words
// of more than five characters, as long as an unpicked one is left. Words come in pick order.
QStringList pickAtRandom(const QStringList& found, int count, bool chinese, RandomSource& source);

enum class SearchResult { Found, NoMatch, Failed };

// What one Search of a dictionary window gives its window to show.
struct DictionarySearchOutcome {
    SearchResult result = SearchResult::Failed;
    QStringList rows;          // the words to list, sorted; empty unless Found
    bool maxCorrected = false; // the count field is to show "199"
    bool patternDefaulted = false; // the pattern field is to show ".*"
};

// The Search of the dictionary windows: the once-per-run notice, the maximum (left in
// MaxWords), the pattern search over myDictionary and the random pick when more words match
// than the maximum. Shows its own notice and alerts: "Dictionary Error" with the loading text
// when nothing matches, with "Invalid search syntax, try again." when the pattern is refused,
// and with the language and the reason when the language chosen has no dictionary.
DictionarySearchOutcome runDictionarySearch(Globals& g, const QString& maxText, const QString& pattern);

// Ascending text order of `g.PrintLanguage` without regard to case; equal texts keep their
// order.
void sortFoundWords(const Globals& g, QStringList& words);

} // namespace qv
