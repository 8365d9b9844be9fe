// The writer of the dictionary databases; the build tool links it without the rest of the
// program.
#include "dictionary/DictionaryDatabase.h"
#include "dictionary/DictionaryKey.h"
#include "dictionary/SqliteSupport.h"

#include <QFile>

namespace qv {

namespace {

QString oneLine(const QString& s) {
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == u'\r' && i + 1 < s.size() && s[i + 1] == u'\n')
            continue; // CR LF is one line break: the LF that follows gives the blank
        out += c == u'\r' || c == u'\n' || c == QChar(0x2028) || c == QChar(0x2029) ? QChar(u' ') : c;
    }
    return out.trimmed();
}

} // namespace

QString defaultDictionaryKeyText() { return QStringLiteral(QV_DICTIONARY_KEY_TEXT); }

bool writeDictionaryDatabase(const QString& path, const QString& key, const std::vector<DictionaryRow>& rows,
                             QString* error) {
    const QString partial = path + QStringLiteral(".partial");
    QFile::remove(partial);
    auto fail = [&](sqlite::DbHandle& db) {
        if (error)
            *error = sqlite::sqliteMessage(db.get());
        db.reset();
        QFile::remove(partial);
        return false;
    };
    {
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
            ok = sqlite::bindText(insert.get(), 1, oneLine(row.word.toUpper()).toUtf8()) &&
                 sqlite::bindText(insert.get(), 2, oneLine(row.meaning).toUtf8()) &&
                 sqlite::api()->sqlite3_step(insert.get()) == SQLITE_DONE && sqlite::api()->sqlite3_reset(insert.get()) == SQLITE_OK;
        }
        insert.reset();
        ok = ok && sqlite::exec(db.get(), "COMMIT");
        if (!ok)
            return fail(db);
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
