/*
 * Edits the word list, the placed words' clues, the unused list and the second data set of a
 * PuzzleDocument, whose tables hold their entries from 1 up to a count kept beside them. Incoming
 * lists are cut at the last table index, and counts are changed together with the rows they
 * describe. Clue edits travel from the placed words back to the word list through the owner map
 * that placedEntries draws up, with a search by word for copies that have no owner. The second
 * data set is filled by copying from the crossword, a file or found words. WordListSnapshot copies
 * tables and counts out and back as one unit.
 */
#include "model/WordListEdits.h"

#include "model/LetterCase.h"
#include "model/WordEntries.h"
#include "text/App.h"

#include <QHash>

#include <algorithm>

namespace qv {

namespace {

// Only letter case is ignored: an accent or a stray space still makes two words differ.
bool sameWord(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

constexpr int kLastEntry = WordTable<QString>::upper();

// A count read as the last entry of a word table, kept inside the table.
int lastEntry(int count) { return std::clamp(count, 0, kLastEntry); }

// The entry of a table (1..count) that is the `nth` occurrence of `word` (1-based); the last
// occurrence when there are fewer, 0 when there is none.
int nthEqual(const WordTable<QString>& table, int count, const QString& word, int nth) {
    // With CAT, DOG, cat in the table, asking for the 2nd CAT gives 3, and asking for the 5th also
    // gives 3, because `last` still holds the latest match when the loop runs out.
    int last = 0;
    int seen = 0;
    for (int i = 1; i <= count; ++i) {
        if (!sameWord(table(i), word))
            continue;
        last = i;
        if (++seen == nth)
            return i;
    }
    return last;
}

// Gives placed word `j`'s clue to the word-list entry it stands for (`owners`, taken before
// the clue changed).
void copyToWordList(PuzzleDocument& doc, const PlacedEntries& owners, int j) {
    const std::size_t copy = static_cast<std::size_t>(j);
    // Owner 0 means the placed copy has no entry of its own. The size check covers a placed number
    // beyond the map, which is treated the same way.
    if (const int own = copy < owners.entryOf.size() ? owners.entryOf[copy] : 0; own != 0) {
        doc.clues(own) = doc.clist(j);
        return;
    }
    // Without an owner, the clue goes to every equal word. When several placed words are handled
    // in a row, the last one to write an entry decides its clue.
    for (int k = 1; k <= doc.wcnt; ++k)
        if (sameWord(doc.words(k), doc.list(j)))
            doc.clues(k) = doc.clist(j);
}

} // namespace

void replaceWordList(PuzzleDocument& doc, const std::vector<WordListEntry>& entries) {
    doc.wcnt = std::min(static_cast<int>(entries.size()), kLastEntry);
    for (int i = 1; i <= doc.wcnt; ++i) {
        const WordListEntry& e = entries[static_cast<std::size_t>(i - 1)];
        doc.words(i) = e.word;
        doc.clues(i) = e.clue;
    }
    // Runs to the end of the table rather than to the old count, so the rows past the new end are
    // empty whatever the earlier length was.
    for (int i = doc.wcnt + 1; i <= kLastEntry; ++i) {
        doc.words(i).clear();
        doc.clues(i).clear();
    }
}

int appendToWordList(PuzzleDocument& doc, const std::vector<WordListEntry>& entries) {
    // Room left, bounded by what was offered: with 3 free rows and 5 entries, 3 are taken. A full
    // table gives 0 and leaves the list unchanged.
    const int taken = std::clamp(kLastEntry - doc.wcnt, 0, static_cast<int>(entries.size()));
    for (int i = 0; i < taken; ++i) {
        const WordListEntry& e = entries[static_cast<std::size_t>(i)];
        ++doc.wcnt;
        doc.words(doc.wcnt) = e.word;
        doc.clues(doc.wcnt) = e.clue;
    }
    return taken;
}

void renameWordListEntries(PuzzleDocument& doc, const QString& oldWord, const QString& newWord) {
    for (int i = 1; i <= doc.wcnt; ++i)
        if (sameWord(doc.words(i), oldWord))
            doc.words(i) = newWord;
}

void removeWordForRelayout(PuzzleDocument& doc, const QString& word) {
    for (int i = 1; i <= doc.wcnt; ++i) {
        if (sameWord(doc.words(i), word)) {
            removeTableEntry(doc.words, &doc.clues, doc.wcnt, i);
            // Stops after one removal, so further copies of the word stay in the list.
            break;
        }
    }
    for (int k = 1; k <= doc.totalwords; ++k) {
        doc.list(k).clear();
        doc.clist(k).clear();
    }
    // Zeroed after the loop, which needs the old count to know how many rows to empty.
    doc.totalwords = 0;
}

void removePlacedWord(PuzzleDocument& doc, int placed) {
    if (placed >= 1 && placed <= doc.totalwords) {
        const std::vector<int> entryOf = placedEntries(doc).entryOf;
        const std::size_t copy = static_cast<std::size_t>(placed);
        const int entry = copy < entryOf.size() && entryOf[copy] != 0
                              ? entryOf[copy]
                              : nthEqual(doc.words, doc.wcnt, doc.list(placed), 1);
        removeTableEntry(doc.words, &doc.clues, doc.wcnt, entry);
    }
    doc.resetwordsWithinShape();
}

void removeUnusedWord(PuzzleDocument& doc, const QString& word, int nth) {
    // The word-list entry is looked up while the unused row still stands; that row goes in the
    // next step.
    removeTableEntry(doc.words, &doc.clues, doc.wcnt, unusedEntry(doc, word, nth));
    removeTableEntry(doc.ulist, nullptr, doc.ucnt, nthEqual(doc.ulist, doc.ucnt, word, nth));
}

PuzzleDocument::WordPlaced placeTypedWord(PuzzleDocument& doc, const QString& word, bool clueless) {
    const PuzzleDocument::WordPlaced placed = doc.placeWord(word);
    const int last = doc.totalwords;
    // The newest placed entry must be this very word before its clue is emptied, so another word's
    // clue is not lost. The word list's own clue is not touched here.
    if (clueless && placed == PuzzleDocument::WordPlaced::InGrid && last >= 1 && sameWord(doc.list(last), word))
        doc.clist(last).clear();
    return placed;
}

void keepUnplacedWords(PuzzleDocument& doc) {
    // How often each word stands on the two lists, letter case ignored.
    QHash<QString, int> listed;
    for (int k = 1; k <= doc.totalwords; ++k)
        ++listed[doc.list(k).toUpper()];
    for (int k = 1; k <= doc.ucnt; ++k)
        ++listed[doc.ulist(k).toUpper()];
    bool added = false;
    for (int k = 1; k <= doc.wcnt && doc.ucnt < kLastEntry; ++k) {
        const QString word = doc.words(k).toUpper();
        if (word.trimmed().isEmpty())
            continue;
        // Each listed copy accounts for one entry. With CAT, cat, DOG in the word list and one CAT
        // placed, the first entry uses up the count, and the second and DOG join the unused list.
        if (listed.value(word) > 0) {
            --listed[word];
            continue;
        }
        ++doc.ucnt;
        doc.ulist(doc.ucnt) = wordInLetterCase(doc.words(k), doc.lettercase);
        added = true;
    }
    if (!added)
        return;
    // The rows are rebuilt from the whole unused list, and the caption takes the new count, only
    // when something was added.
    PuzzleObserver& o = doc.observer();
    o.clearUnusedRows();
    for (int k = 1; k <= doc.ucnt; ++k)
        o.appendUnusedRow(doc.ulist(k));
    o.setTabCaption(1, App::kUnused() + QStringLiteral(" (") + QString::number(doc.ucnt) + u')');
}

void replacePlacedClue(PuzzleDocument& doc, int placed, const QString& clue, ClueReach reach) {
    if (reach == ClueReach::PlacedWord) {
        doc.clist(placed) = clue;
        return;
    }
    // The owners are worked out before the clue is overwritten, so the entry is found from the
    // state the document had until now.
    const PlacedEntries owners = placedEntries(doc);
    doc.clist(placed) = clue;
    copyToWordList(doc, owners, placed);
}

void giveCluesToWordList(PuzzleDocument& doc) {
    const PlacedEntries owners = placedEntries(doc);
    for (int j = 1; j <= doc.totalwords; ++j)
        copyToWordList(doc, owners, j);
}

void placedCluesFromWordList(PuzzleDocument& doc) {
    for (int k = 1; k <= lastEntry(doc.wcnt); ++k)
        doc.clist(k) = doc.clues(k);
}

void clearPlacedClues(PuzzleDocument& doc) {
    // One owner map, taken before any clue is emptied, serves the whole loop.
    const PlacedEntries owners = placedEntries(doc);
    for (int k = 1; k <= doc.totalwords; ++k) {
        doc.clist(k).clear();
        copyToWordList(doc, owners, k);
    }
}

void countPlacedRows(PuzzleDocument& doc, int rows) { doc.totalwords = std::clamp(rows, 0, kLastEntry); }

void countPreviewLines(PuzzleDocument& doc, qsizetype lines) {
    // Clamped at full width before narrowing, so a huge line count becomes the table's limit
    // instead of wrapping round in an int.
    doc.wcnt = static_cast<int>(std::clamp<qsizetype>(lines, 0, kLastEntry));
}

// ---- The second data set ----------------------------------------------------------------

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
    // Rows past the word count keep what they held, and `flist` is not written for any choice.
    for (int j = 1; j <= lastEntry(doc.wcnt); ++j) {
        doc.fwords(j) = doc.words(j);
        if (how == FromWordList::WordsAndClues)
            doc.fclues(j) = doc.clues(j);
    }
}

void secondSetFromFile(PuzzleDocument& doc, const QStringList& words) {
    for (int k = 1; k <= kLastEntry; ++k) {
        doc.fwords(k).clear();
        doc.flist(k).clear();
        doc.fclues(k).clear();
        doc.currfclues(k).clear();
    }
    doc.fwcnt = std::min(static_cast<int>(words.size()), kLastEntry);
    // The file's words count from 0 and the table from 1, so word 0 lands in row 1.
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
    const int n = std::min(static_cast<int>(found.size()), kLastEntry);
    for (int r = 1; r <= n; ++r) {
        const WordListEntry& e = found[static_cast<std::size_t>(r - 1)];
        doc.fwords(r) = e.word;
        if (asList)
            doc.flist(r) = e.word;
        if (withClues)
            doc.fclues(r) = e.clue;
    }
    // The counts end at the rows just written; older rows beyond them are not emptied.
    doc.fwcnt = n;
    if (asList)
        doc.ftotalwords = n;
}

void forgetSecondSetWords(PuzzleDocument& doc) {
    const int last = std::min(doc.totalwords, doc.flist.upper());
    // Starts at 0, so the row below the first entry is emptied too, even when no word is placed.
    // The counts are left alone.
    for (int i = 0; i <= last; ++i) {
        doc.flist(i).clear();
        doc.fclues(i).clear();
        doc.fwords(i).clear();
    }
}

// The unused list and the second data set are not part of the snapshot.
void WordListSnapshot::take(const PuzzleDocument& g) {
    words_ = g.words;
    clues_ = g.clues;
    list_ = g.list;
    clist_ = g.clist;
    wcnt_ = g.wcnt;
    totalwords_ = g.totalwords;
}

// Tables and counts go back together, since a count from one moment would not fit tables from
// another. The snapshot keeps its copy, so it can be restored again; before any take it holds zero
// counts.
void WordListSnapshot::restore(PuzzleDocument& g) const {
    g.words = words_;
    g.clues = clues_;
    g.list = list_;
    g.clist = clist_;
    g.wcnt = wcnt_;
    g.totalwords = totalwords_;
}

} // namespace qv
