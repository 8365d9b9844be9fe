// The writer of the dictionary databases; the build tool links it without the rest of the
// program.
#include "dictionary/DictionaryDatabase.h"
#include "dictionary/DictionaryKey.h"
#include "dictionary/SqliteSupport.h"
#include "platform/TextLines.h"

#include <QFile>

namespace qv {

QString defaultDictionaryKeyText() { return QStringLiteral(QV_DICTIONARY_KEY_TEXT); }

bool writeDictionaryDatabase(const QString& path, const QString& key, const std::vector<DictionaryRow>& rows,
                             QString* error) {
    // The database is built under a side name and moved to `path` at the end, so a failure while
    // filling it leaves an existing database there untouched. A leftover from an interrupted run
    // goes first, since SQLITE_OPEN_CREATE would open it rather than start afresh.
    const QString partial = path + QStringLiteral(".partial");
    QFile::remove(partial);
    auto fail = [&](sqlite::DbHandle& db) {
        // The message belongs to the connection, so it is read before the reset that closes it;
        // the file is deleted only after that.
        if (error)
            *error = sqlite::sqliteMessage(db.get());
        db.reset();
        QFile::remove(partial);
        return false;
    };
    {
        // This block ends the connection's life before the rename below, which needs the file
        // closed on Windows.
        sqlite::DbHandle db;
        if (!sqlite::openKeyedDatabase(partial, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, key, db))
            return fail(db);
        // The file is written once, start to end: no journal is needed to protect it.
        bool ok = sqlite::exec(db.get(), "PRAGMA journal_mode=OFF") &&
                  sqlite::exec(db.get(), "PRAGMA synchronous=OFF") &&
                  sqlite::exec(db.get(), sqlite::kCreateDictionaryTable) && sqlite::exec(db.get(), "BEGIN");
        sqlite::StmtHandle insert = ok ? sqlite::prepare(db.get(), sqlite::kInsertDictionaryRow) : nullptr;
        ok = ok && insert;
        for (const DictionaryRow& row : rows) {
            if (!ok)
                break;
            // A stepped statement takes no new bindings until it is reset, so each row ends with a
            // reset.
            ok = sqlite::bindText(insert.get(), 1, oneLine(row.word.toUpper()).trimmed().toUtf8()) &&
                 sqlite::bindText(insert.get(), 2, oneLine(row.meaning).trimmed().toUtf8()) &&
                 sqlite::api()->sqlite3_step(insert.get()) == SQLITE_DONE && sqlite::api()->sqlite3_reset(insert.get()) == SQLITE_OK;
        }
        insert.reset();
        ok = ok && sqlite::exec(db.get(), "COMMIT");
        if (!ok)
            return fail(db);
    }
    // QFile::rename refuses to overwrite, so the old database has to go first.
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
