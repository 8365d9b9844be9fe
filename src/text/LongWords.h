#pragma once

// What the list readers pass over and name to the user (words too long, words met again, lines
// that give no word, words past the most a puzzle takes), and the longest word a list takes.

#include "text/WordsPastLimit.h"

#include <QCollator>
#include <QString>
#include <QSet>
#include <QStringList>

#include <optional>
#include <utility>

namespace qv {

// `word` as a message names it: cut short, between whole characters, after
// NamedWords::kNamedLength characters, since a "word" may be a line of a megabyte.
QString namedInMessage(const QString& word);

// The longest word a list, an import or the word entry takes: what the largest grid, 25
// squares wide, holds across. A word longer than the grid in use waits on the unused list.
inline constexpr int kLongestListWord = 25;

// What a list reader passes over and names to the user: how many, and the first few, each cut
// short, since a list may be huge and a "word" may be a line of a megabyte.
class NamedWords {
public:
    static constexpr int kNamed = 10;
    static constexpr int kNamedLength = 30;

    void add(const QString& word);
    bool isEmpty() const { return count_ == 0; }
    qsizetype count() const { return count_; }
    const QStringList& named() const { return named_; }

protected:
    // The named ones, each between `quote` marks, joined, with " and 3 more" for the rest.
    QString namedList(const QString& quote = QString()) const;

private:
    qsizetype count_ = 0;
    QStringList named_;
};

// The words a list reader leaves out for their length alone, kept to tell the user which:
// the file format sets how long a word of each list may be, and a word dropped without a
// word would simply be missing from the puzzle.
class LongWords : public NamedWords {
public:
    // `most`: the longest word the reader takes.
    explicit LongWords(int most = kLongestListWord) : most_(most) {}
    int most() const { return most_; }
    // "2 words of the list are longer than 25 letters and were left out: A, B"; empty when
    // none was.
    QString explanation() const;

private:
    int most_;
};

// The words a list holds more than once. The word entry takes a word once unless the teacher
// says otherwise, and a list cannot be asked: each is taken once, the first time it comes.
class RepeatedWords : public NamedWords {
public:
    // "1 word is in the list more than once and is taken once: DOG"; empty when none is.
    QString explanation() const;
};

// Keeps a list's words once each: true the first time a word comes, in any letter case;
// false every later time, naming the word once in `repeated`. With `clue`, a word comes again
// only with the same clue.
class WordsOnce {
public:
    bool take(const QString& word, const std::optional<QString>& clue = std::nullopt);
    RepeatedWords repeated;

private:
    QSet<QString> seen_;
    QSet<QString> named_;
};

// The lines of a list that give no word it can hold (nothing before the word/clue separator,
// a single letter, a heading of several words), named as the file holds them.
class UnreadLines : public NamedWords {
public:
    QString explanation() const;
};

// Everything a list reader leaves out or takes once, named together in one notice.
struct ListLeftOut {
    // `most`: how many words of the list the puzzle takes; `order`: the sheets' alphabetical
    // order, in which the words past those are named.
    explicit ListLeftOut(int most = 0, QCollator order = QCollator()) : pastLimit(most, std::move(order)) {}
    LongWords tooLong;
    UnreadLines unread;
    RepeatedWords repeated;
    // The words past the most the puzzle takes; a reader given a record reads on to name them.
    WordsPastLimit pastLimit;
    // Each kind's explanation, a blank line between them; empty when nothing was left out.
    QString explanation() const;
};

} // namespace qv
