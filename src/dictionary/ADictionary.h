#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace qv {

// The in-memory dictionary: words (upper case) with one definition each, and the list of
// its words in the order they were first met. Built from the lines staged in
// globals().tempwc, each "word:definition".
class ADictionary {
public:
    // The loading constructor: builds the store from globals().tempwc (the file only names
    // the source). With no line staged it shows "Dictionary Error" and stays empty.
    explicit ADictionary(const QString& file);
    // An empty dictionary; words added to it keep the word list in alphabetical order.
    ADictionary();

    // Adds a word that holds at least one letter and is not yet stored.
    bool AddToDictionary(const QString& word, const QString& definition);
    // The pattern itself as the expression, anchored at the word's start; every word of the
    // list is tested. Throws RegexPatternError for an empty pattern or a character outside
    // letters and "{}.,*".
    bool FindInDictionary3(const QString& pattern, QStringList& found) const;
    // The definition of `word` (any letter case), or the word followed by
    // " is not in this Dictionary".
    QString GetDefinition(const QString& word) const;
    // Writes every word with its definition, one "WORD : definition" line ended by a carriage
    // return, when the store changed since it was built or saved. Throws std::runtime_error
    // when the file cannot be written; the store then stays marked as changed.
    void SaveCustomDictionary(const QString& file);
    bool RemoveFromDictionary(const QString& word);
    // `isWord`: `text` renames the entry; otherwise it becomes the entry's definition.
    bool EditDictionaryEntry(const QString& word, const QString& text, bool isWord);
    // Lists the words the search pattern matches, in store order. Throws RegexPatternError
    // for a pattern holding a character outside letters, digits and "{}.,*", or one that
    // yields no valid expression.
    bool FindInDictionary(const QString& pattern, QStringList& found) const;

    // The expression FindInDictionary builds for a pattern (PrintLanguage "cn" aside).
    static QString patternExpression(const QString& pattern);

    bool contains(const QString& word) const { return ourDict.contains(word.toUpper()); }
    int count() const { return static_cast<int>(wordList.size()); }
    const QStringList& words() const { return wordList; }

    bool DictionaryChanged = false;

protected:
    QHash<QString, QString> ourDict;
    QStringList wordList;
    // Running counts by letter number (A = 1 .. Z = 26) of the words added one by one.
    std::array<std::int64_t, 1001> wordIndex{};
    bool NeedsSorted = true;

private:
    static int letterNumber(const QString& word);
};

} // namespace qv
