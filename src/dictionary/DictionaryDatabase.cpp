#include "dictionary/DictionaryDatabase.h"
#include "dictionary/SqliteSupport.h"

#include "text/Catalogue.h"
#include "model/Globals.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <memory>

namespace qv {

namespace {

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
    sqlite::DbHandle opened;
    const bool keyed = sqlite::openKeyedDatabase(path, SQLITE_OPEN_READONLY, key, opened);
    std::shared_ptr<sqlite3> db(std::move(opened));
    if (!keyed)
        return DictionaryReadResult::CannotConnect;
    // A wrong key or a damaged file shows only when the first page is read.
    sqlite::StmtHandle query = sqlite::prepare(db.get(), "SELECT * FROM MyDict");
    if (!query)
        return DictionaryReadResult::CannotConnect;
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
