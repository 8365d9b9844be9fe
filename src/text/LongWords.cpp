/*
 * Gathers what a list reader passes over and turns each kind into one text of a notice. The reader
 * hands in words one at a time; the count goes on rising while only the first few are kept by
 * name. Each explanation then fills a singular or a plural text with that count and those names,
 * and ListLeftOut joins the ones that are not empty.
 */
#include "text/LongWords.h"

#include "platform/TextLines.h"
#include "text/App.h"

namespace qv {

QString namedInMessage(const QString& word) {
    if (word.size() <= NamedWords::kNamedLength)
        return word;
    // Cut between whole characters, so no half of an emoji is left at the end.
    return word.left(wholeCharacterCut(word, NamedWords::kNamedLength)) + QChar(0x2026);
}

void NamedWords::add(const QString& word) {
    ++count_;
    // After 13 words count_ is 13 and named_ holds 10, so namedList ends with the text for 3 more.
    if (named_.size() < kNamed)
        named_ << namedInMessage(word);
}

QString NamedWords::namedList(const QString& quote) const {
    QStringList quoted;
    for (const QString& word : named_)
        quoted << quote + word + quote;
    QString words = quoted.join(QStringLiteral(", "));
    if (count_ > named_.size())
        words += App::kLeftOutMore().arg(count_ - named_.size());
    return words;
}

QString LongWords::explanation() const {
    if (isEmpty())
        return {};
    // The names go in last: a chained arg fills the lowest place mark left in the whole text, so a
    // word holding "%1" must not be there while a number is still to come.
    return count() == 1 ? App::kLongWordLeftOutOne().arg(most_).arg(namedList())
                        : App::kLongWordsLeftOutMany().arg(count()).arg(most_).arg(namedList());
}

QString RepeatedWords::explanation() const {
    if (isEmpty())
        return {};
    return count() == 1 ? App::kRepeatedWordOne().arg(namedList())
                        : App::kRepeatedWordsMany().arg(count()).arg(namedList());
}

bool WordsOnce::take(const QString& word, const std::optional<QString>& clue) {
    const QString upper = word.toUpper();
    // A line end never stands in a word or a clue, so it parts the two.
    const QString key = clue ? upper + u'\n' + *clue : upper;
    if (!seen_.contains(key)) {
        seen_.insert(key);
        return true;
    }
    // The count is of words, not of repeats: DOG, dog and Dog give one named word.
    if (!named_.contains(upper)) {
        named_.insert(upper);
        repeated.add(upper);
    }
    return false;
}

QString UnreadLines::explanation() const {
    if (isEmpty())
        return {};
    const QString quote = QStringLiteral("\"");
    return count() == 1 ? App::kUnreadLineOne().arg(namedList(quote))
                        : App::kUnreadLinesMany().arg(count()).arg(namedList(quote));
}

QString ListLeftOut::explanation() const {
    QStringList parts;
    for (const QString& part :
         {tooLong.explanation(), unread.explanation(), repeated.explanation(), pastLimit.explanation()})
        if (!part.isEmpty())
            parts << part;
    return parts.join(QStringLiteral("\n\n"));
}

} // namespace qv
