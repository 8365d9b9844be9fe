#pragma once

#include <QString>
#include <QStringList>

#include <limits>

namespace qv {

class PuzzleDocument;

// What the sheets that print a clue beside each word would print without one, counted
// before the print starts so the user can choose to print anyway or go back.

// The game's list words flist(1..ftotalwords) that have no clue (word match, definitions).
int gameWordsWithoutClue(const PuzzleDocument& doc);
// The words picked to hide the secret word's letters, each counted once, whose list entry
// has no clue (clue jumble). Read after the word test has picked them.
int jumbleWordsWithoutClue(const PuzzleDocument& doc);

// With `missing` above 0, asks whether to print anyway ("Continue") or go back ("Cancel"),
// saying how many clues are missing; true to print. With none missing, true without asking.
bool printDespiteMissingClues(int missing);

// The words the last find-a-word layout left out: the list words fwords(1..fwcnt) that are
// not in flist(1..ftotalwords), in list order; `listed` gets how many words the list held.
QStringList findAWordLeftOut(const PuzzleDocument& doc, int* listed = nullptr);
// Where the words a layout left out will be missing: from the printed sheets, or from the
// files an export writes.
enum class LeftOutOf { Print, Export };

// Whether a larger grid could still be chosen for the words: the find-a-word's (the one word
// search whose window offers sizes) or the crossword's, while it is smaller than the largest
// grid there is.
bool findAWordGridCanGrow(const PuzzleDocument& doc);
bool crosswordGridCanGrow(const PuzzleDocument& doc);

// The notice for those words: how many of how many, the words themselves (at most
// `shown`, then how many more), what they will be missing from, and what would make room
// (a larger grid only where `gridCanGrow`).
QString leftOutExplanation(const QStringList& leftOut, int listed, bool gridCanGrow, int shown = 20,
                           LeftOutOf of = LeftOutOf::Print);

// The crossword's unused words ulist(1..ucnt), the words its layout left out, in list order.
QStringList crosswordWordsLeftOut(const PuzzleDocument& doc);
// Tells the user, with one OK button, which words the crossword's layout left out, so its
// sheets and exports go without them, naming every one; says nothing when it left none out.
// For where no unused list is shown beside the grid (the command line), printing or exporting.
void noticeCrosswordWordsLeftOut(const PuzzleDocument& doc, LeftOutOf of);

// A notice's `shown` that names every word: the command line names each one, where a window's
// alert names the first 20.
constexpr int kNameEveryWord = std::numeric_limits<int>::max();
constexpr int kNameFirstWords = 20;

// The words a word game drawn from the crossword leaves out: the crossword's unused words,
// while the game's list flist(1..ftotalwords) is the crossword's placed words; none for a
// game with a list of its own. `listed` gets how many words the game and they make.
QStringList gameWordsLeftOut(const PuzzleDocument& doc, int* listed = nullptr);
// The notice for those words: how many of how many, the words (at most `shown`, then how
// many more), and how to have them printed (a larger crossword grid only while there is one).
QString gameLeftOutExplanation(const PuzzleDocument& doc, const QStringList& leftOut, int listed, int shown = 20);
// Tells the user, with one OK button, which words the word game about to print leaves out
// (at most `shown`); says nothing when it leaves none out.
void noticeGameWordsLeftOut(const PuzzleDocument& doc, int shown = 20);

// The words picked to hide the secret word's letters (word jumble, clue jumble, code words),
// each once, in the order they were picked. Read after the word test has picked them.
QStringList jumblePickedWords(const PuzzleDocument& doc);
// The game's list words flist(1..ftotalwords) that those leave off the sheet, in list order.
QStringList jumbleWordsNotUsed(const PuzzleDocument& doc);
// Tells the user, with one OK button, that the sheet hides the secret word in only some of
// the game's words, and names the others; says nothing when it uses every one.
void noticeJumbleWordsNotUsed(const PuzzleDocument& doc);

} // namespace qv
