#pragma once

#include <QCollator>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

namespace qv {

// The locale whose rules a printed sheet follows: that of the print language (a catalogue
// language code such as "fr"; "Default" is English; empty is the interface language).
QLocale printLocale(const QString& printLanguage);

// Compares texts the way a reader of the print language orders them: an accented letter
// sorts with its plain letter (ÉCLAIR before TEA), and letter case makes no difference.
QCollator printCollator(const QString& printLanguage);

// Sorts a printed list ascending in the print language's order (or in `order`, a collator
// already made for it); texts that compare equal keep their order.
void sortForPrint(QStringList& texts, const QString& printLanguage);
void sortForPrint(QStringList& texts, const QCollator& order);

// Sorts `items` ascending in `order` by the text `textOf` gives each, stably; of items whose
// texts compare equal, `tieBefore` says which comes first. A collation compare costs many
// times a plain one and a sort makes each item's text take part in many, so each text's
// collation key is worked out once and the keys are compared.
template <class List, class TextOf, class TieBefore>
void sortInOrder(List& items, const QCollator& order, TextOf textOf, TieBefore tieBefore) {
    std::vector<QCollatorSortKey> keys;
    keys.reserve(static_cast<size_t>(items.size()));
    for (const auto& item : items)
        keys.push_back(order.sortKey(textOf(item)));
    std::vector<size_t> at(keys.size());
    std::iota(at.begin(), at.end(), size_t{0});
    std::stable_sort(at.begin(), at.end(), [&](size_t a, size_t b) {
        const int c = keys[a].compare(keys[b]);
        return c != 0 ? c < 0 : tieBefore(items[a], items[b]);
    });
    List sorted;
    sorted.reserve(items.size());
    for (const size_t i : at)
        sorted.push_back(std::move(items[i]));
    items = std::move(sorted);
}

} // namespace qv
