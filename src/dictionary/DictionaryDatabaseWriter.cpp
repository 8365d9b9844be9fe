// The writer of the dictionary databases; the build tool links it without the rest of the
// program.
#include "dictionary/DictionaryDatabase.h"
#include "dictionary/DictionaryKey.h"

#include <QFile>

// SQLCipher declares sqlite3_key only for builds that ask for the codec.
#ifndef SQLITE_HAS_CODEC
#define SQLITE_HAS_CODEC 1
#endif
#include <sqlite3.h>

#include <memory>

namespace qv {

namespace {

struct CloseDb {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStmt {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using DbHandle = std::unique_ptr<sqlite3, CloseDb>;
using StmtHandle = std::unique_ptr<sqlite3_stmt, FinalizeStmt>;

bool exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

QString oneLine(QString s) {
    for (QChar& c : s)
        if (c == u'\r' || c == u'\n' || c == QChar(0x2028) || c == QChar(0x2029))
            c = u' ';
    return s.trimmed();
}

} // namespace

QString defaultDictionaryKeyText() { return QStringLiteral(QV_DICTIONARY_KEY_TEXT); }

bool writeDictionaryDatabase(const QString& path, const QString& key, const std::vector<DictionaryRow>& rows,
                             QString* error) {
    const QString partial = path + QStringLiteral(".partial");
    QFile::remove(partial);
    auto fail = [&](sqlite3* db) {
        if (error)
            *error = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
        return false;
    };
    const QByteArray keyBytes = key.toUtf8();
    {
        sqlite3* raw = nullptr;
        const int rc = sqlite3_open_v2(QFile::encodeName(partial).constData(), &raw,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        DbHandle db(raw);
        if (rc != SQLITE_OK || sqlite3_key(db.get(), keyBytes.constData(), static_cast<int>(keyBytes.size())) != SQLITE_OK) {
            fail(db.get());
            db.reset();
            QFile::remove(partial);
            return false;
        }
        // The file is written once, start to end: no journal is needed to protect it.
        bool ok = exec(db.get(), "PRAGMA journal_mode=OFF") && exec(db.get(), "PRAGMA synchronous=OFF") &&
                  exec(db.get(),
                       "CREATE TABLE MyDict(id INTEGER PRIMARY KEY AUTOINCREMENT, word TEXT, meaning TEXT)") &&
                  exec(db.get(), "BEGIN");
        sqlite3_stmt* rawStmt = nullptr;
        ok = ok && sqlite3_prepare_v2(db.get(), "INSERT INTO MyDict(word, meaning) VALUES(?1, ?2)", -1, &rawStmt,
                                      nullptr) == SQLITE_OK;
        StmtHandle insert(rawStmt);
        for (const DictionaryRow& row : rows) {
            if (!ok)
                break;
            const QByteArray word = oneLine(row.word.toUpper()).toUtf8();
            const QByteArray meaning = oneLine(row.meaning).toUtf8();
            ok = sqlite3_bind_text(insert.get(), 1, word.constData(), static_cast<int>(word.size()),
                                   SQLITE_TRANSIENT) == SQLITE_OK &&
                 sqlite3_bind_text(insert.get(), 2, meaning.constData(), static_cast<int>(meaning.size()),
                                   SQLITE_TRANSIENT) == SQLITE_OK &&
                 sqlite3_step(insert.get()) == SQLITE_DONE && sqlite3_reset(insert.get()) == SQLITE_OK;
        }
        insert.reset();
        ok = ok && exec(db.get(), "COMMIT");
        if (!ok) {
            fail(db.get());
            db.reset();
            QFile::remove(partial);
            return false;
        }
    }
    QFile::remove(path);
    if (!QFile::rename(partial, path)) {
        QFile::remove(partial);
        if (error)
            *error = QStringLiteral("cannot move the database into place");
        return false;
    }
    return true;
}

} // namespace qv
