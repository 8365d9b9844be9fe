#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace qv {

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

// Opens an existing database with `key` (never creating one), checks that the key opens it
// and reads every row of MyDict into `lines` as "word : meaning", in table order. On success
// the connection becomes globals().mDBSQLite. On failure nothing shared changes and `lines`
// is left untouched.
DictionaryReadResult readDictionaryDatabase(const QString& path, const QString& key, QStringList& lines);

// The resource folder's database file of a language ("Dictionary_English_Crypto.sqlite").
QString dictionaryDatabasePath(const QString& fileName);

} // namespace qv
