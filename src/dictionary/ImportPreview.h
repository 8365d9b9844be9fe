#pragma once

#include "dictionary/DictionaryDatabase.h"
#include "platform/TextLines.h"
#include "text/LongWords.h"
#include "text/WordsPastLimit.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

struct sqlite3;

namespace qv {

class Globals;

// The widget-free side of the word/clue list import preview: reading the waiting lines
// into word and clue rows, taking the rows into the word list, and the two dictionary files
// the preview can write (a dictionary text and an encrypted dictionary database).

struct PreviewRow {
    QString word;
    QString clue;
    bool operator==(const PreviewRow&) const = default;
};

// One reading of the waiting lines.
struct PreviewReading {
    std::vector<PreviewRow> rows;
    // A TAB list met a word longer than kLongestListWord characters, or one holding a blank:
    // the reading stopped at that line (its row, with the word as written, is the last one)
    // and the list must not be imported.
    bool refused = false;
    // A colon list holds a word with a blank; the rows are kept but the user is warned once.
    bool warn = false;
    // Words met again: the first row of each is kept, the others give no row.
    RepeatedWords repeated;
};

// Separator codes as the import command sets them.
constexpr int kTabSeparator = 0;
constexpr int kColonSeparator = 1;

// True when a word/clue line is separated by a TAB: its first separator is a TAB. A TAB list
// is one with such a line; a TAB after the colon is part of a colon list's clue.
bool tabSeparates(const QString& line);

// Reads `lines` by the rules of `separator` (see readPreviewLine), each word once, in the
// alphabetical order of `g.PrintLanguage`. Any other code reads nothing.
PreviewReading readPreviewLines(const Globals& g, const QStringList& lines, int separator);

// The alert's text when OK refuses a list: "Import aborted.", and for a TAB list that a word
// refused, which word and why. The preview sorts its rows, so the word that stopped the
// reading cannot be picked out there.
QString importAbortedText(const PreviewReading& reading);

// What one line gives by the rules of a separator. The first separator parts the word from
// its clue; a clue keeps any later separator (a TAB in a TAB list's clue becomes a blank). A TAB line gives a
// row of its trimmed word and clue, and a line without a TAB a word without a clue; a word of
// more than kLongestListWord characters, or with a blank, refuses the whole list. A colon
// line gives a row of its word as written and its trimmed clue; a word with a blank is read
// (the reading warns), a longer one is left out for its length, and a line without a colon
// gives nothing. Lengths count the word in capitals. Either way a word of fewer than two
// characters leaves its line unread.
enum class PreviewLine { Nothing, Row, Refusal, TooLong, Unread };
PreviewLine readPreviewLine(const QString& line, int separator, PreviewRow& row);

// The count line: "2 words successfully imported"; when the list has more rows than OK
// takes, how many were read and how many will be taken.
QString previewCountText(qsizetype rows);
// The detected-format line ("Plain Text, TAB delimiter detected" ...); a list that was not
// UTF-8 says it was read as Windows-1252.
QString previewFormatLabel(int textformat, int separator, bool windows1252 = false);
// The raw text area's text: every line followed by a carriage return.
QString previewRawText(const QStringList& lines);
// The plain text of an RTF list split at every line feed; empty pieces are lines too.
QStringList rtfPreviewLines(const QString& plainText);
// Orders rows by word, ascending in `g.PrintLanguage`; equal words keep their order.
void sortPreviewRows(const Globals& g, std::vector<PreviewRow>& rows);

// The word list holds at most this many imported rows.
constexpr int kMaxImportedRows = 199;
// The word a row gives the word list: upper-cased, as a list's answer.
QString importedWord(const PreviewRow& row);
// The rows OK takes: the first 199 at most, words and clues upper-cased and trimmed, each word
// once. The words of the rows past those go to `leftOut`'s words past the limit, when given.
std::vector<PreviewRow> importedRows(const std::vector<PreviewRow>& rows, ListLeftOut* leftOut = nullptr);
// OK: the rows OK takes become the word list and the crossword is laid out from it afresh,
// as a changed, unsaved document.
void takeImportedRows(Globals& g, const std::vector<PreviewRow>& rows, ListLeftOut* leftOut = nullptr);

// The lines of a word/clue list file that hold a separator, sorted. A list of up to a thousand
// such lines is handed over whole; of a longer one only the lines whose rows OK would take
// (the first 199 words in the preview's order) and the line that refuses a TAB list when there
// is one, so that the preview of a list of any size shows what OK takes while only a few
// thousand lines are held at a time.
struct WordClueSelection {
    QStringList lines;         // in ascending text order, as the preview reads them
    int separator = -1;        // 0 TAB when any line is separated by a TAB, else 1 colon; -1
                               // when no line holds a separator
    qsizetype linesFound = 0;  // lines holding a separator in the whole file
    qsizetype rowsLeftOut = 0; // rows of the whole file that are not among `lines`, each word once
    // What the whole file leaves out by the list's separator: the words of a colon list too
    // long for it (a TAB list refuses such a word itself), the lines that give no word and the
    // words of the rows that are not among `lines` (none when the whole list is handed over).
    // The words met again are the preview's to name, as it reads the lines.
    ListLeftOut leftOut{kMaxImportedRows};
};
// `tick` is called now and then while the lines are read. Lines and words sort in the
// alphabetical order of `g.PrintLanguage`.
WordClueSelection selectWordClueLines(const Globals& g, LineSource& lines,
                                      const std::function<void()>& tick = {});

// Dictionary text: for each waiting line that makes an entry, "WORD:Meaning In Title Case".
// A line is left out without a colon, with a key word (the text before the first colon,
// upper-cased and trimmed) of fewer than two characters or holding a blank, or with a
// meaning equal to the key word. White space around both parts is kept; the meaning ends
// at a second colon.
QStringList dictionaryTextLines(const QStringList& lines);
// Each word of `text` with its first letter upper-cased and the others lower-cased.
QString titleCase(const QString& text);
// Writes `lines` as UTF-8, one per line, replacing `path` only once the whole text is
// written; on failure nothing is left at `path` but what was there before.
bool writeDictionaryText(const QString& path, const QStringList& lines);

// The rows a dictionary database is built from: per waiting line, the text before the first
// colon upper-cased and trimmed, and the text between the first and second colon trimmed
// (empty when the line has no colon).
std::vector<DictionaryRow> dictionaryRowsFromLines(const QStringList& lines);

// A new in-memory database holding MyDict with `rows`, inserted through bound parameters.
// Null, with SQLite's message in `error`, when any step fails.
std::shared_ptr<sqlite3> buildDictionaryInMemory(const std::vector<DictionaryRow>& rows, QString* error);

// Copies the database `db` into a new file at `path` encrypted under `key`; path and key go
// to SQLite as bound parameters. A file already at `path` is replaced only once the copy is
// complete; on failure no new file is left and `error` holds the reason.
bool exportDictionaryDatabase(sqlite3* db, const QString& path, const QString& key, QString* error);

// The entries of a custom dictionary file: its lines, at CR or LF, empty ones dropped.
QStringList dictionaryFileLines(const QString& text);

} // namespace qv
