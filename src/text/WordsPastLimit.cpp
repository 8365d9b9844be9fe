/*
 * Keeps a count and just the two ends, in the collator's order, of the words past a list's limit,
 * so that a list of any size takes no more room.
 */
#include "text/WordsPastLimit.h"

#include "text/App.h"
#include "text/LongWords.h"

#include <utility>

namespace qv {

WordsPastLimit::WordsPastLimit(int most, QCollator order) : most_(most), order_(std::move(order)) {}

void WordsPastLimit::add(const QString& word) {
    if (count_++ == 0) {
        first_ = last_ = word;
        return;
    }
    if (order_.compare(word, first_) < 0)
        first_ = word;
    else if (order_.compare(word, last_) > 0)
        last_ = word;
}

void WordsPastLimit::add(const WordsPastLimit& other) {
    if (other.isEmpty())
        return;
    // Each add below raises count_ by one, so the sum is taken beforehand and put back: 3 words
    // and 5 words make 8, not 5.
    const qsizetype count = count_ + other.count_;
    add(other.first_);
    add(other.last_);
    count_ = count;
}

QString WordsPastLimit::explanation() const {
    if (count_ == 0)
        return {};
    if (count_ == 1)
        return App::kPastLimitOne().arg(most_).arg(namedInMessage(first_));
    // Both names go in with one call, so a "%" mark in the first is not filled with the second.
    return App::kPastLimitMany().arg(count_).arg(most_).arg(namedInMessage(first_), namedInMessage(last_));
}

} // namespace qv
