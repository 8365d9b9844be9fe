#pragma once

// The puzzles the open crossword formats (ipuz and the .puz binary) carry, as plain values:
// what the writers take from the shared state and what the readers hand back before anything
// of the open document changes.

#include "model/DocumentLife.h"
#include "text/LongWords.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace qv {

class Globals;
class PuzzleDocument;

// A crossword grid as other crossword programs know it: every cell a letter, a block or a
// cell outside the applied shape; the numbers our sheet prints; the entries by direction.
struct OpenCrossword {
    enum class Cell { Letter, Block, Outside };
    struct Entry {
        int number = 0;
        QString answer; // one run of letters, without blanks
        QString clue;
        // The lengths of the words of an answer of several words, "3,5" for ICE CREAM; empty
        // for an answer of one word.
        QString enumeration;
    };

    int width = 0;
    int height = 0;
    // Row by row, width times height each.
    std::vector<Cell> cells;
    std::vector<QString> letters;
    std::vector<int> numbers;
    // Each in number order.
    std::vector<Entry> across;
    std::vector<Entry> down;
    QString title;
    QString author;
    QString copyright;
    QString intro;
    // The grid was laid out again for the file, as it holds answers of several words: the
    // sheet's grid gives each blank between words a square, which no crossword file has.
    bool laidOutAgain = false;
    // The placed words that the grid laid out again could not hold.
    QStringList leftOut;

    int index(int column, int row) const { return row * width + column; } // both from 0
};

// The entries of a grid as crossword files number them: in reading order, a cell starts an
// across (down) entry when the cell before it is a block or the edge and the one after it is
// not; across comes before down at the same number. `open` says whether a cell (column, row,
// from 0, either of them possibly outside the grid) is a letter.
struct GridEntry {
    int cell = 0; // row * width + column
    bool across = true;
    int number = 0;
};
std::vector<GridEntry> gridEntries(int width, int height, const std::function<bool(int, int)>& open);

// An entry as crossword files carry it: an answer of several words (ICE CREAM) as one run of
// letters (ICECREAM), with the lengths of its words (3,5) as its enumeration.
OpenCrossword::Entry crosswordEntry(int number, const QString& answer, const QString& clue);

// The clue as crossword files give it: an answer of several words with its enumeration after
// it, "Cold treat (3,5)".
QString clueWithEnumeration(const OpenCrossword::Entry& entry);

// An answer as a crossword file writes it, without the blanks between its words (ICECREAM),
// and its clue with the enumeration a file gives it, "Cold treat (3,5)", or the enumeration
// ipuz gives beside the clue ("3,5"): the answer as the word list keeps it, a blank between
// its words (ICE CREAM), and the clue without an enumeration that came after it. An enumeration
// whose lengths do not add up to the answer's, or of one word, changes nothing.
void takeEnumeration(QString& answer, QString& clue, const QString& given = QString());

// A find-a-word grid: every cell's letter (filler letters included) and where each hidden word
// lies, cell by cell from its first letter, as (column, row) from 1.
struct OpenWordSearch {
    struct Word {
        QString text;
        std::vector<std::pair<int, int>> cells;
    };
    int width = 0;
    int height = 0;
    std::vector<QString> letters; // row by row
    std::vector<Word> words;
    QString title;
    QString author;
    QString intro;
};

// The crossword of the main grid as the sheet numbers it (numbers the clues afresh). When an
// answer has several words, whose blanks the sheet gives squares of their own, the placed words
// are laid out again without them, as one run of letters each, by the Best Layout search (the
// same crossword always gives the same grid), and numbered as crossword files number a grid.
OpenCrossword openCrosswordFromState(Globals& g);
// The find-a-word of the second data set as its sheet prints it, in the sheet's letter case.
OpenWordSearch openWordSearchFromState(const PuzzleDocument& doc);

// Whether File > Export offers the crossword formats (a placed word, and a current kind whose
// record exports its grid as a crossword), and the word search (a laid-out find-a-word).
bool crosswordExportOffered(const PuzzleDocument& doc);
bool wordSearchExportOffered(const PuzzleDocument& doc);

// Why a file in an open format was refused.
enum class OpenFormatFault {
    None,
    Unreadable,     // the file could not be read
    TooLarge,       // over kOpenFormatMostBytes
    NotJson,        // no JSON document
    NotObject,      // JSON that is no object
    UnknownKind,    // a puzzle kind this program cannot read, or no kind at all
    BadDimensions,  // missing, not positive, or not the size of the rows given
    BadCell,        // a cell value the format does not allow
    Truncated,      // the file ends before what its header announces
    NotPuzFile,     // no .puz header
    BadChecksum,    // a checksum does not match the contents
    Scrambled,      // the solution is locked
    ClueCount,      // the clue count does not match the grid
    NoWords,        // no word of two letters or more
    BadRebus,       // rebus squares whose table does not give their answers
    NoSolution,     // an answer whose letters the file does not give
    UnmappedClue,   // a clue that names no single answer of the grid (the detail names it)
    ClueSets,       // clues in a direction other than Across and Down, or two sets of one (named)
};

// The most an open-format file may hold; a larger one is refused before it is parsed.
inline constexpr qint64 kOpenFormatMostBytes = 1024 * 1024;

// What an open-format file gives the program: the words and clues that become the word list
// (the grid itself is laid out again by the engine), and the texts that come across.
struct ImportedPuzzle : ImportedCrossword {
    bool wordSearch = false;
    // The words too long for the word list, and those met again, to be named.
    ListLeftOut leftOut;
};

struct ImportRead {
    std::optional<ImportedPuzzle> puzzle;
    OpenFormatFault fault = OpenFormatFault::None;
    // What the refusal names, as the file holds it (a clue number, a set of clues).
    QString detail;
    bool ok() const { return puzzle.has_value(); }
};

inline ImportRead importRefused(OpenFormatFault fault, const QString& detail = QString()) {
    return ImportRead{std::nullopt, fault, detail};
}

// The refusal's reason in the user's words, naming what `detail` gives.
QString openFormatFaultText(OpenFormatFault fault, const QString& detail = QString());

// A text as the formats carry it: one line, with no control characters or byte-order marks.
QString openFormatText(const QString& value);

// The most characters of an author's name an import takes. It is a name, not a text to read:
// a file that holds pages of it is not to carry them into every export and puzzle file made
// from it.
inline constexpr qsizetype kOpenFormatAuthorMost = 100;
// An author's name as an import takes it: one line, as openFormatText makes it, trimmed and cut
// to kOpenFormatAuthorMost between whole letters.
QString openFormatAuthor(const QString& author);

// The texts a file carries beside its words and clues, as it holds them.
struct ImportTexts {
    QString title;
    QString author;
    QString intro;
};

// Words and clues read from a file, made into an import: each word upper-cased, at most the
// word list's size, words shorter than two letters or holding a control character or a blank
// (other than, in a crossword, the plain ones between the words of an answer) left out, a word
// longer than kLongestListWord left out and named, a word met again with the same clue taken
// once and named. NoWords when nothing is left. The title and intro are
// made one line as openFormatText makes it and trimmed; the author as openFormatAuthor takes it.
ImportRead importFromEntries(const QStringList& words, const QStringList& clues, const ImportTexts& texts,
                             bool wordSearch);

// Reads an .ipuz or .puz file by its ending, refusing one over kOpenFormatMostBytes unread.
ImportRead readOpenFormatFile(const QString& path);
// Whether a file name has an ending readOpenFormatFile reads.
bool isOpenFormatFileName(const QString& fileName);

} // namespace qv
