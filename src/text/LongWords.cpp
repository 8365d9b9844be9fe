#include "text/LongWords.h"

#include "platform/TextLines.h"
#include "text/App.h"

namespace qv {

void LongWords::add(const QString& word) {
    ++count_;
    if (named_.size() >= kNamed)
        return;
    QString shown = word;
    if (shown.size() > kNamedLength) {
        // Cut between whole characters, so no half of an emoji is left at the end.
        shown = shown.left(wholeCharacterCut(shown, kNamedLength)) + QChar(0x2026);
    }
    named_ << shown;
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
