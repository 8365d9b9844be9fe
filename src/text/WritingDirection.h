#pragma once

#include <QString>
#include <QStringList>

namespace qv {

// Which way a word list reads. Hebrew and Arabic lists run right to left: their Across words
// start in the rightmost square, their clues are right-aligned and their numbers follow the
// right-to-left reading order. A list that mixes both ways cannot be laid out either way.
enum class WritingDirection { LeftToRight, RightToLeft, Mixed };

// A word's way is that of its first strong letter (digits and marks go either way);
// a word without one reads left to right.
bool isRightToLeftWord(const QString& word);

// The way of the whole list: right to left when every word with a strong letter reads so,
// Mixed when both ways occur, left to right otherwise (an empty list too).
WritingDirection listDirection(const QStringList& words);

// The way a puzzle of these words is laid out: that of most of the words with a strong letter,
// of the first of them on a tie; left to right when none has one. Never Mixed.
WritingDirection prevailingDirection(const QStringList& words);

// Whether `word` reads against `way` (LeftToRight or RightToLeft): a word without a strong
// letter reads either way and never does.
bool readsAgainst(const QString& word, WritingDirection way);

// The message for a list that mixes both ways: its words that read against `way`, the way it is
// laid out (the first few, each cut short, "and 3 more" for the rest), and what becomes of
// them; empty when none does.
QString mixedListExplanation(const QStringList& words, WritingDirection way);

} // namespace qv
