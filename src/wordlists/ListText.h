#pragma once

#include "documents/PuzzleFile.h" // oneLine: a word or clue is one line
#include "model/PuzzleKind.h"
#include "platform/TextLines.h"
#include "text/LongWords.h"
#include "text/WordsPastLimit.h"

#include <QCollator>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace qv {

class Globals;
struct PreviewRow;

// The text rules every word list reader shares, as pure functions over lines and texts.

// True when some entry of `list` equals `word` without regard to letter case.
bool checkforduplicates(const QStringList& list, const QString& word);
// True when the text holds nothing but the ASCII letters (the empty text included).
bool AlphaNumeric(const QString& text);

// The words each reader takes from the lines of a word list file, sorted where they are in
// the alphabetical order of print language `language`. Each reads its lines from
// a source and stops as soon as it has every word it can take, so a huge file is not read
// further than its first usable words (LoadFlist, which keeps the first words in sorted
// order, reads to the end but holds no more than twice its limit at any time). A word is at
// most kLongestListWord characters long, measured in capitals, and is taken once however
// often it comes.
// Each reader puts into `leftOut`, when given, the words it leaves out for their length, the
// words it met again and, where it names them, the lines that give no word.
// Loadlist: upper-cased, marks removed, 2 to 25 characters without a blank, the first 200;
// sorted when the kind is 1 or 4, then longest first. A word/clue line gives the word before
// its first separator (TAB or colon), trimmed; such a line that gives no word is named.
QStringList loadlistWords(const QString& language, LineSource& lines, PuzzleKind worksheet,
                          ListLeftOut* leftOut = nullptr);
QStringList loadlistWords(const QString& language, const QStringList& lines, PuzzleKind worksheet);
// Launchlist: trimmed one-field lines of 2 to 25 characters; a line of several fields
// raises the wrong-format alert once (`wrongFormat` says whether it was due) and its fields
// are taken from the next such line on; at most 200, sorted.
// Given `leftOut`, it reads on past the first 200 to name the words the limit leaves out.
QStringList launchlistWords(const QString& language, LineSource& lines, bool* wrongFormat,
                            ListLeftOut* leftOut = nullptr);
QStringList launchlistWords(const QString& language, const QStringList& lines, bool* wrongFormat);
// The command line's reading of a list that gives some of its words a clue and others none,
// as its help describes a list: every line with text is a word, followed by its clue after the
// list's first separator (kTabSeparator or kColonSeparator) where it has one; the clue keeps
// any later separator. A line whose word no plain list may hold (2 to 25 characters, measured
// upper-cased, without a blank), such as a heading "Week 3: animals", is left out and named; a
// word without a blank that is only too long is named as such. The rows are those the import's
// OK would take of them, the first 199 by word, so no more than twice that many are held at a
// time.
// The words of the rows past those go to `leftOut`, when given, with the rest it leaves out.
std::vector<PreviewRow> mixedWordClueRows(const Globals& g, LineSource& lines, int separator,
                                          ListLeftOut* leftOut = nullptr);
// LoadFlist: trimmed, marks removed, 2 to 25 characters (inner blanks stay), sorted, at
// most 199. A word/clue line gives its word as Loadlist's does.
// `tick` is called now and then while the lines are read.
QStringList loadFlistWords(const QString& language, LineSource& lines, const std::function<void()>& tick = {},
                           ListLeftOut* leftOut = nullptr);
QStringList loadFlistWords(const QString& language, const QStringList& lines);
// The most words each reader takes.
constexpr int kLoadlistMost = 200;
constexpr int kLoadFlistMost = 199;

// Keeps the first `most` of a stream of texts in print language `language`'s alphabetical order
// (equal texts in the order they came), holding at most twice that many at any time.
class FirstInOrder {
public:
    FirstInOrder(const QString& language, qsizetype most);
    void add(const QString& text);
    // The texts kept, sorted; the keeper is empty afterwards.
    QStringList take();

private:
    void trim();
    qsizetype most_;
    QCollator order_;
    QStringList kept_;
    QString last_; // the last of the first `most`, once that many have come
};

// The clipboard import: marks and digits removed, cut into candidates, at most 200 distinct
// words of 2 to 25 characters, unsorted.
QStringList clipboardWords(const QString& text, LongWords* tooLong = nullptr);

// The lines of a word/clue list that hold a separator, trimmed, blank lines ignored, and
// the separator they use: 0 TAB when any of them is separated by a TAB (tabSeparates), else 1
// colon; -1 when no line holds either.
struct WordClueLines {
    QStringList lines;
    int separator = -1;
};
WordClueLines collectWordClueLines(const QStringList& lines);

// One word and its clue as Export Word/Clue List writes them: each on one line, joined by a
// colon or a TAB. A TAB in a clue (a definition taken from a dictionary may hold one) would
// make a third field, and the import passes such a line over, word and all: in a TAB list it
// goes as the blank the puzzle file makes of it.
QString wordClueExportLine(const QString& word, const QString& clue, bool colon);
} // namespace qv
