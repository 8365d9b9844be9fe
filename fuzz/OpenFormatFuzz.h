#pragma once

// What the two open-format fuzz targets share: the promises every accepted import keeps, and
// the plainest crossword that carries an import's words and clues for the round trip.

#include "FuzzSupport.h"

#include "documents/OpenPuzzle.h"
#include "model/Globals.h"
#include "platform/TextLines.h"

#include <QSet>

#include <algorithm>

namespace qv::fuzz {

// Whatever a reader accepts is a word list the program can take.
inline void checkImport(const ImportRead& read) {
    check(read.ok() == (read.fault == OpenFormatFault::None), "a result both refused and read");
    if (!read.ok())
        return;
    const ImportedPuzzle& p = *read.puzzle;
    check(!p.words.isEmpty() && p.words.size() < WordTable<QString>::upper(), "a word count the list cannot hold");
    // The author goes into the puzzle file as one of its lines.
    check(p.author.size() <= kOpenFormatAuthorMost && p.author == p.author.trimmed() &&
              p.author == openFormatText(p.author),
          "an author too long, or with a line break or control character");
    check(p.words.size() == p.clues.size(), "words and clues out of step");
    QSet<QString> seen;
    for (qsizetype i = 0; i < p.words.size(); ++i) {
        const QString& w = p.words[i];
        check(w.size() >= 2 && w.size() <= kLongestListWord && w == w.toUpper() && w == w.trimmed(),
              "a word the list refuses");
        check(!w.contains(QStringLiteral("  ")), "two blanks in a row in a word");
        const QString entry = w + u'\n' + p.clues.value(i);
        check(!seen.contains(entry), "an entry taken twice");
        seen.insert(entry);
        // A crossword's answer of several words keeps the plain blanks between them; a word
        // search's word is one run of letters.
        QString joined = w;
        if (!p.wordSearch)
            joined.remove(u' ');
        check(!hasBlankOrControl(joined), "a word with a blank or control character");
    }
}

// Each word on a row of its own, a row of blocks between: every word an across entry with
// its clue, numbered from 1 in list order, an answer of several words written as the exports
// write it (one run of letters, its enumeration beside the clue). Nullopt for words one cell
// cannot hold letter by letter (a surrogate pair, the block mark) or a grid past `most` rows
// or columns.
inline std::optional<OpenCrossword> stackedCrossword(const ImportedPuzzle& p, int most) {
    OpenCrossword c;
    std::vector<OpenCrossword::Entry> entries;
    for (qsizetype i = 0; i < p.words.size(); ++i) {
        entries.push_back(crosswordEntry(static_cast<int>(i) + 1, p.words[i], p.clues[i]));
        const QString& w = entries.back().answer;
        c.width = std::max(c.width, static_cast<int>(w.size()));
        for (const QChar ch : w)
            if (ch.isSurrogate() || ch == u'#' || ch == u'.')
                return std::nullopt;
    }
    c.height = static_cast<int>(p.words.size()) * 2 - 1;
    if (c.width > most || c.height > most)
        return std::nullopt;
    const auto size = static_cast<std::size_t>(c.width * c.height);
    c.cells.assign(size, OpenCrossword::Cell::Block);
    c.letters.assign(size, QString());
    c.numbers.assign(size, 0);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int row = static_cast<int>(i) * 2;
        const QString& answer = entries[i].answer;
        for (qsizetype k = 0; k < answer.size(); ++k) {
            const auto at = static_cast<std::size_t>(c.index(static_cast<int>(k), row));
            c.cells[at] = OpenCrossword::Cell::Letter;
            c.letters[at] = answer.mid(k, 1);
        }
        c.numbers[static_cast<std::size_t>(c.index(0, row))] = static_cast<int>(i) + 1;
        c.across.push_back(entries[i]);
    }
    c.title = p.title;
    c.author = p.author;
    c.intro = p.intro;
    return c;
}

// `carried` is a text as the writer puts it into the format: what the round trip gives back.
template <typename Carried>
inline void checkSameImport(const ImportRead& again, const ImportedPuzzle& p, Carried carried) {
    check(again.ok(), "an exported crossword refused");
    check(again.puzzle->words == p.words, "the words changed on the round trip");
    QStringList clues;
    for (const QString& clue : p.clues)
        clues << carried(clue);
    check(again.puzzle->clues == clues, "the clues changed on the round trip");
    check(again.puzzle->title == carried(p.title) && again.puzzle->intro == carried(p.intro),
          "the texts changed on the round trip");
    // A mark the format carries as several (an ellipsis as three full stops) may lengthen the
    // author past what an import takes.
    check(again.puzzle->author == openFormatAuthor(carried(p.author)), "the author changed on the round trip");
}

inline void checkSameImport(const ImportRead& again, const ImportedPuzzle& p) {
    checkSameImport(again, p, [](const QString& text) { return text; });
}

} // namespace qv::fuzz
