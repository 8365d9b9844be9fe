#pragma once

#include <QString>

namespace qv {

// A word in the letter case the placed and unused word tables hold it in: upper case when
// `lettercase` is 1, lower case otherwise. The result is as long as the word, so a placed
// word matches its run of cells and, case aside, its word-list entry: a letter whose lower
// case is longer (the dotted capital I, whose lower case is an i and a combining dot) keeps
// its capital.
QString wordInLetterCase(const QString& word, int lettercase);

} // namespace qv
