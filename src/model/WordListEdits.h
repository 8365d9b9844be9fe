#pragma once

#include "model/PuzzleDocument.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace qv {

// The edits a teacher makes to the word list, the placed words' clues, the unused list and
// the second data set's lists, whichever window, reader or dictionary they come from. The document is their owner: the windows and
// readers say what happened here, and these keep the tables and their counts in step.

// One entry of the word list: a word and its clue.
struct WordListEntry {
    QString word;
    QString clue;
};

// The word list becomes `entries` in their order, each word with its clue, as far as the
// word table reaches. Nothing of a longer list stays past its end, where the next word typed
// would take its clue. The placed and unused words stay as they are: the caller lays the
// list out again.
void replaceWordList(PuzzleDocument& doc, const std::vector<WordListEntry>& entries);

// Appends `entries` after the last entry of the word list, each word with its clue, as far
// as the word table reaches; answers how many were taken.
int appendToWordList(PuzzleDocument& doc, const std::vector<WordListEntry>& entries);

// Replaces every entry of the word list whose word is `oldWord` (letter case ignored) by
// `newWord`, keeping its clue.
void renameWordListEntries(PuzzleDocument& doc, const QString& oldWord, const QString& newWord);

// The word-list editor took a word out: the first entry of `word` (letter case ignored)
// leaves the word list with its clue, and the placed words are forgotten, to be laid out
// again from the list the editor's OK makes.
void removeWordForRelayout(PuzzleDocument& doc, const QString& word);

// The teacher took placed word `placed` (1..totalwords) off the placed list: the word-list
// entry it stands for (placedEntries) goes, or the first equal word's when none is left; then
// the crossword is laid out again from the list (resetwordsWithinShape), also when `placed`
// names no placed word.
void removePlacedWord(PuzzleDocument& doc, int placed);

// The teacher took the `nth` (from 1) unused copy of `word` off the unused list: that row of
// the unused list and the word-list entry no placed copy claims (unusedEntry) both go.
void removeUnusedWord(PuzzleDocument& doc, const QString& word, int nth);

// Appends `word` to the word list and lays it into the crossword (PuzzleDocument::placeWord).
// A word typed anew starts without a clue: with `clueless`, the placed entry it became, when
// it was placed, has its clue emptied.
PuzzleDocument::WordPlaced placeTypedWord(PuzzleDocument& doc, const QString& word, bool clueless);

// After the words were laid out again in a new grid: a word that found no place there and is
// on neither list (a word longer than a side, which the layout passes over) joins the unused
// list, so that every word of the word list stays in sight.
void keepUnplacedWords(PuzzleDocument& doc);

// Where a placed word's new clue goes: to the placed word only (until the clue window's OK
// gives every placed clue to the word list), or to the word-list entry it stands for too.
enum class ClueReach { PlacedWord, PlacedWordAndEntry };

// The teacher (or the clue dictionary) gave placed word `placed` the clue `clue`. Reaching the
// word list, the clue goes to the entry the placed word stands for (placedEntries): the other
// copies of the word keep their own clues; a copy without an entry of its own (a word placed
// twice from one entry) gives its clue to every entry of the word.
void replacePlacedClue(PuzzleDocument& doc, int placed, const QString& clue, ClueReach reach);
// Every placed word's clue goes to the word-list entry it stands for, as above.
void giveCluesToWordList(PuzzleDocument& doc);
// The placed clues of rows 1..wcnt start as the word list's clues of the same rows, for a
// list laid out in its own order next.
void placedCluesFromWordList(PuzzleDocument& doc);
// Every placed word's clue is emptied, and so is the clue of the entry it stands for.
void clearPlacedClues(PuzzleDocument& doc);

// The placed list was refilled from another list's rows: the placed count follows the rows
// (never past the word tables), the placed words' tables staying as they are.
void countPlacedRows(PuzzleDocument& doc, int rows);

// While the word/clue import's preview shows a file's lines, the word count stands for the
// lines handed to it (never more than the word table holds), the words staying as they were;
// the preview's OK replaces the list, and ending it otherwise gives the count kept at the
// start back through here.
void countPreviewLines(PuzzleDocument& doc, qsizetype lines);

// ---- The second data set ----------------------------------------------------------------

// How the second data set (the find-a-word kinds, the clue-less crossword, the word games)
// starts: from the crossword's placed words or word list, from a word-list file, or from
// the dictionary's found words. The document is its owner; the word source window, the
// readers and the dictionary say where the words come from.

// Which count the placed words set, and whether an earlier set is emptied first.
enum class FromPlacedWords {
    // The words, the list and the word count all become the placed words.
    Counted,
    // Everything an earlier, longer set held is emptied first; the word count stays.
    Fresh,
};
// The placed words in placement order become the second data set: each stands as its word
// and in its list, with the placed word's clue as its clue; the list's count becomes the
// placed count.
void secondSetFromPlacedWords(PuzzleDocument& doc, FromPlacedWords how);

enum class FromWordList {
    WordsOnly,           // the words, the clues and the list's count stay as they were
    WordsCountingPlaced, // the words; the list's count becomes the placed count
    WordsAndClues,       // the words with their clues; the list's count becomes the placed count
};
// The crossword's word list becomes the second data set's words (its word count the list's).
void secondSetFromWordList(PuzzleDocument& doc, FromWordList how);

// A word-list file's words become the second data set's words, with nothing of an earlier set
// left (words, list, clues, the clues shown).
void secondSetFromFile(PuzzleDocument& doc, const QStringList& words);

// The second data set's words become the word game's list as they stand.
void listSecondSetWords(PuzzleDocument& doc);

// The dictionary's found words become the second data set's words. `withClues` gives each its
// clue (an empty one clears it), else the clues stay as they were; `asList` (a word game)
// makes them the list the game prints from too.
void secondSetFromFoundWords(PuzzleDocument& doc, const std::vector<WordListEntry>& found, bool withClues,
                             bool asList);

// The kind chooser was cancelled: the second data set's words, list and clues are emptied as
// far as the placed words reach.
void forgetSecondSetWords(PuzzleDocument& doc);

// ---- Snapshots ---------------------------------------------------------------------------

// The word list, its clues, the placed words and their clues, and both counts, as they stood
// when taken: the word-list editor changes the puzzle only on OK, Cancel puts this back.
class WordListSnapshot {
public:
    // Takes the word list, clues, placed words and counts of `doc`.
    void take(const PuzzleDocument& doc);
    // Puts them back into `doc`.
    void restore(PuzzleDocument& doc) const;

private:
    WordTable<QString> words_;
    WordTable<QString> clues_;
    WordTable<QString> list_;
    WordTable<QString> clist_;
    int wcnt_ = 0;
    int totalwords_ = 0;
};

} // namespace qv
