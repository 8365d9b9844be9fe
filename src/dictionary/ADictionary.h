#pragma once

// Folder dictionary/: The dictionaries: the encrypted word databases, searching them, the
// import preview of word/clue lists, and (ui/) the dictionary search and extra-words windows.
// Folders are layered; it may use platform, text, model, report, controls, host, gridview,
// render, documents (tests/Layering_test.cpp keeps the order).

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUtf8StringView>

#include <array>
#include <cstdint>
#include <memory>

namespace qv {

class Globals;
class PuzzleDocument;

// The in-memory dictionary: words (upper case) with one definition each, and the list of
// its words in the order they were first met. A language holds a quarter of a million rows,
// so the store keeps their text packed in one block with a compact index over it rather
// than strings and hash nodes per row. Built from the lines staged in the state's
// `tempwc`, each "word:definition".
class ADictionary {
public:
    // The loading constructor: builds the store from `state.tempwc` (the file only names
    // the source) and lists its words in `state.dictwordlist`. With no line staged, or none
    // that gives a word, it shows "Dictionary Error" and stays empty.
    ADictionary(Globals& state, const QString& file);
    // An empty dictionary; words added to it keep the word list in alphabetical order.
    ADictionary();

    // An empty store to be filled row by row with takeLoadedRow, as the loading constructor
    // fills one from lines. Touches no shared state, so a load can run off the interface thread.
    // `expectedTextBytes` sizes the store's text ahead (a little more than the rows' text).
    static std::shared_ptr<ADictionary> forLoading(qsizetype expectedTextBytes = 0);
    // Takes one database row as the loading constructor takes the line "word : meaning",
    // without building the line: the first entry of a word wins. The last row taken is in
    // the store once finishLoading has run.
    void takeLoadedRow(QUtf8StringView word, QUtf8StringView meaning);
    // Sizes the index of an empty store for about `rows` words, sparing its growth steps.
    void expectRows(qsizetype rows);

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
    // `isWord`: `newText` renames the entry; otherwise it becomes the entry's definition.
    bool EditDictionaryEntry(const QString& word, const QString& newText, bool isWord);
    // Lists the words the search pattern matches, in store order. Throws RegexPatternError
    // for a pattern holding a character outside letters, digits and "{}.,*", or one that
    // yields no valid expression.
    // Empties `state.dictclues`; the Chinese print language (`state.PrintLanguage`) lists
    // every word.
    bool FindInDictionary(Globals& state, const QString& pattern, QStringList& found) const;

    // The expression FindInDictionary builds for a pattern (PrintLanguage "cn" aside).
    static QString patternExpression(const QString& pattern);

    bool contains(const QString& word) const { return findRecord(word.toUpper()) != kNoRecord; }
    int count() const { return static_cast<int>(live); }
    // Every word in store order. Built on each call: the store keeps no string per word.
    QStringList words() const;
    // Ends a row-by-row load: gives back what the store reserved beyond its rows.
    void finishLoading();

    bool DictionaryChanged = false;

private:
    // Each entry is one record in `text`: the byte lengths of its word and its definition
    // (seven bits a byte, the last byte below 128), then the word (upper case) and the
    // definition, as UTF-8. A record is named by its offset. Records follow one another in
    // store order until the first edit.
    struct Record {
        QByteArrayView word;
        QByteArrayView meaning;
        std::uint32_t end;  // where the next record starts
    };
    // One place of the open-addressing index over the words: the word's hash and its record
    // plus one (0 for a place never used, kRemovedSlot for one whose word was removed).
    struct Slot {
        std::uint32_t hash;
        std::uint32_t record;
    };
    static constexpr std::uint32_t kNoRecord = 0xFFFFFFFFu;
    static constexpr std::uint32_t kRemovedSlot = 0xFFFFFFFFu;
    static constexpr qsizetype kLastOffset = 0xFFFFFFF0;
    static constexpr qsizetype kMaxLengthBytes = 5;

    QByteArray text;
    // Reused by the rows whose word needs decoding to be trimmed and upper-cased.
    QString scratchWord;
    QByteArray scratchBytes;
    qsizetype used = 0;      // the bytes of `text` that hold records; the rest is room
    qsizetype live = 0;      // words stored
    // The last row of a load, appended but not yet checked against the index.
    std::uint32_t pendingRecord = 0xFFFFFFFFu;
    std::uint32_t pendingHash = 0;
    // Store order as records, once a word was added, removed or edited one by one; until
    // then the order is that of the records in `text`, and a load keeps no list of its own.
    QList<std::uint32_t> order;
    bool ownOrder = false;
    QList<Slot> index;        // size a power of two, or empty
    qsizetype indexUsed = 0;  // places holding a record or a removal
    // Running counts by letter number (A = 1 .. Z = 26) of the words added one by one.
    std::array<std::int64_t, 1001> wordIndex{};
    bool NeedsSorted = true;

    char* appendSpace(qsizetype bytes);
    Record recordAt(std::uint32_t record) const;
    QString wordOf(std::uint32_t record) const;
    QString meaningOf(std::uint32_t record) const;
    template <class Take>
    void forEachRecord(Take&& take) const;
    // The record of an upper-cased word, or kNoRecord.
    std::uint32_t findRecord(const QString& key) const;
    std::uint32_t findRecord(QByteArrayView key, std::uint32_t hash) const;
    // Appends and indexes a record unless its word is empty or stored already (kNoRecord).
    // `upperAscii`: the word is ASCII and still to be upper-cased.
    std::uint32_t storeRecord(QByteArrayView word, bool upperAscii, QByteArrayView meaning);
    // Appends a record without indexing it, giving its word's hash (kNoRecord: nothing appended).
    std::uint32_t appendRecord(QByteArrayView word, bool upperAscii, QByteArrayView meaning, std::uint32_t& hash);
    // Indexes the last record appended, or drops it when its word is stored already.
    bool keepLastRecord(std::uint32_t record, std::uint32_t hash);
    // A load's row: appended now, indexed when the next row comes.
    void takeLoadedRecord(QByteArrayView word, bool upperAscii, QByteArrayView meaning);
    void takePendingRow();
    void indexRecord(std::uint32_t record, std::uint32_t hash);
    void growIndex(qsizetype words);
    void unindex(std::uint32_t record);
    // Switches from the order of the records to an order list of its own, ahead of an edit.
    void takeOwnOrder();
    // Calls `matches` with each word in store order (as UTF-16, no string built) and lists
    // the words it accepts.
    template <class Matches>
    void listMatching(Matches&& matches, QStringList& found) const;

    static int letterNumber(const QString& word);
    // Takes one "word:definition" line (a line without a colon names no word).
    void takeLine(QStringView line);
    // Stores `word` (trimmed, upper-cased, not empty) with `definition` unless it is stored.
    void takeEntry(const QString& word, const QString& definition);
};

// The alert of a load that gave no line at all.
void showEmptyDictionaryError(const PuzzleDocument& doc);

} // namespace qv
