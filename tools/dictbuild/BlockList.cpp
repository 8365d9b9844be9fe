/*
 * Loads a word list into an upper-cased set and answers by lookup, so every query upper-cases its
 * text first. Text is cut into runs of letters, and a definition is filtered part by part with
 * that same scan.
 */
#include "BlockList.h"

#include <QFile>

namespace qv {

std::optional<BlockList> BlockList::read(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    BlockList list;
    for (const QByteArray& raw : f.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        list.words_.insert(line.toUpper());
    }
    return list;
}

QString BlockList::pathFor(const QString& folder, const QString& code) {
    return folder + u'/' + code + QStringLiteral(".txt");
}

bool BlockList::blocksWord(const QString& word) const { return words_.contains(word.toUpper()); }

bool BlockList::blocksText(const QString& text) const {
    qsizetype start = -1;
    // Runs one step past the end, where letter is false, so a word that ends the text is still
    // looked up: "a cat" checks "A" at i = 1 and "CAT" at i = 5.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool letter = i < text.size() && text.at(i).isLetter();
        if (letter && start < 0)
            start = i;
        if (!letter && start >= 0) {
            if (words_.contains(text.mid(start, i - start).toUpper()))
                return true;
            start = -1;
        }
    }
    return false;
}

QString BlockList::withoutBlockedParts(const QString& definition) const {
    if (!blocksText(definition))
        return definition;
    QStringList kept;
    for (const QString& part : definition.split(u','))
        if (!blocksText(part) && !part.trimmed().isEmpty())
            kept << part.trimmed();
    return kept.join(QStringLiteral(", "));
}

} // namespace qv
