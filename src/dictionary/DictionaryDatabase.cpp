#include "dictionary/DictionaryDatabase.h"

#include "text/Catalogue.h"
#include "model/Globals.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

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

bool applyKey(sqlite3* db, const QString& key) {
    const QByteArray k = key.toUtf8();
    return sqlite3_key(db, k.constData(), static_cast<int>(k.size())) == SQLITE_OK;
}

QString columnText(sqlite3_stmt* s, int column) {
    if (column < 0)
        return QString();
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    return text ? QString::fromUtf8(text, sqlite3_column_bytes(s, column)) : QString();
}

} // namespace

QString dictionaryKeyText() {
    // A deployment that ships databases under another passphrase names it in the settings
    // file; the text is read, never written, logged or shown.
    const QString path =
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/QVX6Settings.ini");
    const QSettings settings(path, QSettings::IniFormat);
    const QString configured = settings.value(QStringLiteral("Dictionaries/KeyText")).toString();
    return configured.isEmpty() ? defaultDictionaryKeyText() : configured;
}

DictionaryReadResult readDictionaryDatabase(const QString& path, const QString& key, QStringList& lines) {
    if (!QFileInfo(path).isFile())
        return DictionaryReadResult::CannotConnect;
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    std::shared_ptr<sqlite3> db(raw, CloseDb());
    if (rc != SQLITE_OK || !applyKey(db.get(), key))
        return DictionaryReadResult::CannotConnect;
    // A wrong key or a damaged file shows only when the first page is read.
    sqlite3_stmt* rawStmt = nullptr;
    if (sqlite3_prepare_v2(db.get(), "SELECT * FROM MyDict", -1, &rawStmt, nullptr) != SQLITE_OK)
        return DictionaryReadResult::CannotConnect;
    StmtHandle query(rawStmt);
    int wordColumn = -1;
    int meaningColumn = -1;
    for (int c = 0; c < sqlite3_column_count(query.get()); ++c) {
        const QByteArray name(sqlite3_column_name(query.get(), c));
        if (name.compare("word", Qt::CaseInsensitive) == 0)
            wordColumn = c;
        else if (name.compare("meaning", Qt::CaseInsensitive) == 0)
            meaningColumn = c;
    }
    QStringList read;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(query.get())) == SQLITE_ROW)
        read << columnText(query.get(), wordColumn) + QStringLiteral(" : ") + columnText(query.get(), meaningColumn);
    if (step != SQLITE_DONE)
        return DictionaryReadResult::CannotConnect;
    query.reset();
    lines = std::move(read);
    globals().mDBSQLite = std::move(db);
    return DictionaryReadResult::Read;
}

QString dictionaryDatabasePath(const QString& fileName) {
    return QDir(resourceDir() + QStringLiteral("/dictionaries")).filePath(fileName);
}

} // namespace qv
