#pragma once

// The puzzles the open crossword formats (ipuz and the .puz binary) carry, as plain values:
// what the writers take from the shared state and what the readers hand back before anything
// of the open document changes.

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace qv {

class Globals;

// A crossword grid as other crossword programs know it: every cell a letter, a block or a
// cell outside the applied shape; the numbers our sheet prints; the entries by direction.
struct OpenCrossword {
    enum class Cell { Letter, Block, Outside };
    struct Entry {
        int number = 0;
        QString answer;
        QString clue;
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

    int index(int column, int row) const { return row * width + column; } // both from 0
};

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

// The crossword of the main grid as the sheet numbers it (numbers the clues afresh).
OpenCrossword openCrosswordFromState(Globals& g);
// The find-a-word of the second data set as its sheet prints it, in the sheet's letter case.
OpenWordSearch openWordSearchFromState(const Globals& g);

// Whether File > Export offers the crossword formats (a placed word, and a current kind whose
// record exports its grid as a crossword), and the word search (a laid-out find-a-word).
bool crosswordExportOffered(const Globals& g);
bool wordSearchExportOffered(const Globals& g);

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
};

// The most an open-format file may hold; a larger one is refused before it is parsed.
inline constexpr qint64 kOpenFormatMostBytes = 1024 * 1024;

// What an open-format file gives the program: the words and clues that become the word list
// (the grid itself is laid out again by the engine), and the texts that come across.
struct ImportedPuzzle {
    QStringList words;
    QStringList clues;
    QString title;
    QString author;
    QString intro;
    bool wordSearch = false;
};

struct ImportRead {
    std::optional<ImportedPuzzle> puzzle;
    OpenFormatFault fault = OpenFormatFault::None;
    bool ok() const { return puzzle.has_value(); }
};

inline ImportRead importRefused(OpenFormatFault fault) { return ImportRead{std::nullopt, fault}; }

// The refusal's reason in the user's words.
QString openFormatFaultText(OpenFormatFault fault);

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
// repeated with the same clue taken once. NoWords when nothing is left. The title and intro are
// made one line as openFormatText makes it and trimmed; the author as openFormatAuthor takes it.
ImportRead importFromEntries(const QStringList& words, const QStringList& clues, const ImportTexts& texts,
                             bool wordSearch);

// Reads an .ipuz or .puz file by its ending, refusing one over kOpenFormatMostBytes unread.
ImportRead readOpenFormatFile(const QString& path);
// Whether a file name has an ending readOpenFormatFile reads.
bool isOpenFormatFileName(const QString& fileName);

} // namespace qv
