#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace qv {

// The in-memory dictionary: words (upper case) with one definition each, and the list of
// its words in the order they were first met. Built from the lines staged in
// globals().tempwc, each "word:definition".
class ADictionary {
public:
    // The loading constructor: builds the store from globals().tempwc (the file only names
    // the source). With no line staged it shows "Dictionary Error" and stays empty.
    explicit ADictionary(const QString& file);
    // An empty dictionary.
    ADictionary();

    // The definition of `word` (any letter case), or the word followed by
    // " is not in this Dictionary".
    QString GetDefinition(const QString& word) const;
    bool contains(const QString& word) const { return ourDict.contains(word.toUpper()); }
    int count() const { return static_cast<int>(wordList.size()); }
    const QStringList& words() const { return wordList; }

    bool DictionaryChanged = false;

protected:
    QHash<QString, QString> ourDict;
    QStringList wordList;
    bool NeedsSorted = true;
};

} // namespace qv
