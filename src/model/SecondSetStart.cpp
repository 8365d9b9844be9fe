/*
 * Fills the second data set's tables from one of several sources, copying entry by entry and
 * updating fwcnt or ftotalwords where the source calls for it. Some routines empty earlier entries
 * first while others just overwrite from entry 1 up, so the counts, not the first empty entry,
 * tell where a set ends. Words read by secondSetFromFile reach flist through listSecondSetWords.
 */
#include "model/SecondSetStart.h"

#include "model/PuzzleDocument.h"

#include <algorithm>

namespace qv {

namespace {

// A count read as the last entry of a word table, kept inside the table.
int lastEntry(int count) { return std::clamp(count, 0, WordTable<QString>::upper()); }

} // namespace

void secondSetFromPlacedWords(PuzzleDocument& doc, FromPlacedWords how) {
    doc.ftotalwords = doc.totalwords;
    if (how == FromPlacedWords::Counted) {
        doc.fwcnt = doc.totalwords;
    } else {
        // Nothing of an earlier, longer list may stay behind the new one.
        doc.flist.setAll(QString());
        doc.fwords.setAll(QString());
        doc.fclues.setAll(QString());
    }
    // The clamp bounds the copying alone; the counts above are taken over as they stand. With
    // totalwords at 0 nothing is copied.
    for (int j = 1; j <= lastEntry(doc.totalwords); ++j) {
        doc.flist(j) = doc.list(j);
        doc.fwords(j) = doc.list(j);
        doc.fclues(j) = doc.clist(j);
    }
}

void secondSetFromWordList(PuzzleDocument& doc, FromWordList how) {
    doc.fwcnt = doc.wcnt;
    if (how != FromWordList::WordsOnly)
        doc.ftotalwords = doc.totalwords;
    for (int j = 1; j <= lastEntry(doc.wcnt); ++j) {
        doc.fwords(j) = doc.words(j);
        if (how == FromWordList::WordsAndClues)
            doc.fclues(j) = doc.clues(j);
    }
}

void secondSetFromFile(PuzzleDocument& doc, const QStringList& words) {
    for (int k = 1; k <= WordTable<QString>::upper(); ++k) {
        doc.fwords(k).clear();
        doc.flist(k).clear();
        doc.fclues(k).clear();
        doc.currfclues(k).clear();
    }
    // Words past the table's upper bound are dropped. The source counts from 0 and the table from
    // 1, so words[0] lands in fwords(1).
    doc.fwcnt = std::min(static_cast<int>(words.size()), WordTable<QString>::upper());
    for (int i = 0; i < doc.fwcnt; ++i)
        doc.fwords(i + 1) = words[i];
}

void listSecondSetWords(PuzzleDocument& doc) {
    doc.ftotalwords = doc.fwcnt;
    for (int k = 1; k <= doc.fwcnt; ++k)
        doc.flist(k) = doc.fwords(k);
}

void secondSetFromFoundWords(PuzzleDocument& doc, const std::vector<WordListEntry>& found, bool withClues,
                             bool asList) {
    const int n = std::min(static_cast<int>(found.size()), WordTable<QString>::upper());
    for (int r = 1; r <= n; ++r) {
        const WordListEntry& e = found[static_cast<std::size_t>(r - 1)];
        doc.fwords(r) = e.word;
        if (asList)
            doc.flist(r) = e.word;
        if (withClues)
            doc.fclues(r) = e.clue;
    }
    // After an earlier set of 10, a result of 3 leaves words 4 to 10 in place, outside this count.
    doc.fwcnt = n;
    if (asList)
        doc.ftotalwords = n;
}

void forgetSecondSetWords(PuzzleDocument& doc) {
    // The bound comes from totalwords, not fwcnt: with 12 placed words, entries 0 to 12 are
    // emptied, while later entries and both counts stay.
    const int last = std::min(doc.totalwords, doc.flist.upper());
    for (int i = 0; i <= last; ++i) {
        doc.flist(i).clear();
        doc.fclues(i).clear();
        doc.fwords(i).clear();
    }
}

} // namespace qv
