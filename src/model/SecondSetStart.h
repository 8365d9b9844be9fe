#pragma once

#include "model/WordListEdits.h"

#include <QStringList>

#include <vector>

namespace qv {

class PuzzleDocument;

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

} // namespace qv
