#pragma once

#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

struct sqlite3;

namespace qv {

class ADictionary;
class Globals;

// The language dictionary databases: one SQLCipher file per language in the resource
// folder, holding the table MyDict(id, word, meaning). The key goes to SQLCipher only
// through sqlite3_key; it never appears in statement text or in any message.

// The passphrase the shipped databases are built with (chosen when the program is built).
QString defaultDictionaryKeyText();
// The passphrase the program opens databases with: the setting "Dictionaries/KeyText" of
// QVX6Settings.ini when it is set, else the build's passphrase.
QString dictionaryKeyText();

struct DictionaryRow {
    QString word;
    QString meaning;
};

// Writes a new database at `path` (a file there is replaced only once the new one is
// complete): the table, then every row through one prepared statement in one transaction.
// Words are stored upper-cased and trimmed, meanings on one line and trimmed. On failure
// `error` holds SQLite's message and nothing is left at `path`.
bool writeDictionaryDatabase(const QString& path, const QString& key, const std::vector<DictionaryRow>& rows,
                             QString* error = nullptr);

enum class DictionaryReadResult { Read, CannotConnect };

// Why a database could not be read.
enum class DictionaryProblem {
    None,
    CannotOpen, // no such file, or the file cannot be opened for reading
    WrongKey,   // the key does not decipher the file
    Damaged,    // deciphered, but no readable table of words
    TooLarge,   // more rows or more text than any dictionary holds
    Stopped,    // the reader was told to stop before the end
};

// The ceiling of one read: well above the largest shipped dictionary (German, about 270,000
// rows and 10 MB of text), so that a database whose table is an endless view or holds
// millions of rows stops with a message instead of filling the memory.
struct DictionaryReadLimits {
    std::int64_t maxRows = 1'000'000;
    std::int64_t maxTextBytes = std::int64_t(64) << 20;
    // Set from another thread when the words are no longer wanted: the read stops at its next
    // row (or within a long step) and reports Stopped.
    const std::atomic<bool>* stop = nullptr;
};

// What one read of a database gave. Touches no shared state, so it can run on any thread.
struct DictionaryRead {
    DictionaryProblem problem = DictionaryProblem::None;
    std::shared_ptr<ADictionary> store;    // set when problem is None
    std::shared_ptr<sqlite3> connection;   // the open connection, set when problem is None
    std::int64_t rows = 0;                 // rows read
    std::int64_t textBytes = 0;            // bytes of word and meaning text read
};

// Opens an existing database with `key` (never creating one) and reads the two columns of
// every row of MyDict, in table order, straight into a new store, as the loading constructor
// builds one from "word : meaning" lines. Stops at the limits.
DictionaryRead readDictionaryStore(const QString& path, const QString& key, const DictionaryReadLimits& limits = {});

// Opens an existing database with `key` (never creating one), checks that the key opens it
// and reads every row of MyDict into `lines` as "word : meaning", in table order, within the
// default limits. On success the connection becomes `g.mDBSQLite`. On failure nothing
// shared changes, `lines` is left untouched and `problem` (when given) says why.
DictionaryReadResult readDictionaryDatabase(Globals& g, const QString& path, const QString& key, QStringList& lines,
                                            DictionaryProblem* problem = nullptr);

// The resource folder's database file of a language ("Dictionary_English_Crypto.sqlite").
QString dictionaryDatabasePath(const QString& fileName);

} // namespace qv
