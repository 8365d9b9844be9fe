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

} // namespace qv
