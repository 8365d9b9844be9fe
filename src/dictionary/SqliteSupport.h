#pragma once

// The SQLCipher plumbing the dictionary databases share: owning handles, statement helpers
// and opening a connection under a key. Header-only (with SqliteApi), because the database
// build tool compiles the writer without the rest of the program.

#include "dictionary/SqliteApi.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <memory>

namespace qv::sqlite {

struct CloseDb {
    void operator()(sqlite3* db) const { sqlite::api()->sqlite3_close_v2(db); }
};
struct FinalizeStmt {
    void operator()(sqlite3_stmt* s) const { sqlite::api()->sqlite3_finalize(s); }
};
using DbHandle = std::unique_ptr<sqlite3, CloseDb>;
using StmtHandle = std::unique_ptr<sqlite3_stmt, FinalizeStmt>;

// The table every dictionary database holds, and the one statement that fills it.
inline constexpr const char* kCreateDictionaryTable =
    "CREATE TABLE MyDict(id INTEGER PRIMARY KEY AUTOINCREMENT, word TEXT, meaning TEXT)";
inline constexpr const char* kInsertDictionaryRow = "INSERT INTO MyDict(word, meaning) VALUES(?1, ?2)";

inline bool exec(sqlite3* db, const char* sql) {
    return sqlite::api()->sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// SQLite's message for the last failure on `db`; without a connection, either the library could
// not be loaded or opening ran out of memory.
inline QString sqliteMessage(sqlite3* db) {
    if (!sqlite::api())
        return QStringLiteral("the SQLCipher library (%1) could not be loaded").arg(QLatin1String(QV_SQLCIPHER_LIBRARY));
    return db ? QString::fromUtf8(sqlite::api()->sqlite3_errmsg(db)) : QStringLiteral("out of memory");
}

inline bool bindText(sqlite3_stmt* s, int index, const QByteArray& text) {
    return sqlite::api()->sqlite3_bind_text(s, index, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT) == SQLITE_OK;
}

inline StmtHandle prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite::api()->sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK)
        return StmtHandle();
    return StmtHandle(raw);
}

// Opens the file at `path` with `flags` and hands `key` to SQLCipher. The connection is kept in
// `db` even when a step fails, so that SQLite's message can be read from it. A wrong key shows
// only when the first page is read, not here.
inline bool openKeyedDatabase(const QString& path, int flags, const QString& key, DbHandle& db) {
    if (!sqlite::api())
        return false;
    sqlite3* raw = nullptr;
    const int rc = sqlite::api()->sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, flags, nullptr);
    db.reset(raw);
    if (rc != SQLITE_OK)
        return false;
    const QByteArray keyBytes = key.toUtf8();
    return sqlite::api()->sqlite3_key(raw, keyBytes.constData(), static_cast<int>(keyBytes.size())) == SQLITE_OK;
}

} // namespace qv::sqlite
