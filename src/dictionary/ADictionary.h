#pragma once

// Folder dictionary/: The dictionaries: the encrypted word databases, searching them, the
// import preview of word/clue lists, and (ui/) the dictionary search and extra-words windows.
// Folders are layered; it may use platform, text, model, report, controls, host, gridview,
// render, documents (tests/Layering_test.cpp keeps the order).

#include <QHash>
#include <QString>
#include <QStringList>
#include <QUtf8StringView>

#include <array>
#include <cstdint>
#include <memory>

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

    // An empty store to be filled row by row with takeLoadedRow, as the loading constructor
    // fills one from lines. Touches no shared state, so a load can run off the interface thread.
    // `expectedRows` sizes the store ahead, sparing the growth steps of a large load.
    static std::shared_ptr<ADictionary> forLoading(qsizetype expectedRows = 0);
    // Takes one database row as the loading constructor takes the line "word : meaning",
    // without building the line: the first entry of a word wins.
    void takeLoadedRow(QUtf8StringView word, QUtf8StringView meaning);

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
    // Takes one "word:definition" line (a line without a colon names no word).
    void takeLine(QStringView line);
    // Stores `word` (trimmed, upper-cased, not empty) with `definition` unless it is stored.
    void takeEntry(QString word, QString definition);
};

// The alert of a load that gave no line at all.
void showEmptyDictionaryError();

} // namespace qv
