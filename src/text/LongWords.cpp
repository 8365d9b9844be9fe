#include "text/LongWords.h"

#include "platform/TextLines.h"
#include "text/App.h"

namespace qv {

QString namedInMessage(const QString& word) {
    if (word.size() <= LongWords::kNamedLength)
        return word;
    // Cut between whole characters, so no half of an emoji is left at the end.
    return word.left(wholeCharacterCut(word, LongWords::kNamedLength)) + QChar(0x2026);
}

void LongWords::add(const QString& word) {
    ++count_;
    if (named_.size() < kNamed)
        named_ << namedInMessage(word);
}

QString LongWords::explanation() const {
    if (count_ == 0)
        return {};
    QString words = named_.join(QStringLiteral(", "));
    if (count_ > named_.size())
        words += App::kLeftOutMore().arg(count_ - named_.size());
    return count_ == 1 ? App::kLongWordLeftOutOne().arg(most_).arg(words)
                       : App::kLongWordsLeftOutMany().arg(count_).arg(most_).arg(words);
}

} // namespace qv
