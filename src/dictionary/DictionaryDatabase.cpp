#include "dictionary/DictionaryDatabase.h"
#include "dictionary/SqliteSupport.h"

#include "text/Catalogue.h"
#include "dictionary/ADictionary.h"
#include "model/Globals.h"

#include <QByteArray>
#include <QDir>
#include <QUtf8StringView>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <memory>

namespace qv {

namespace {

// No single word or meaning comes near this; a value built larger by a view stops the read.
constexpr int kMaxValueBytes = 1 << 20;
// Virtual machine steps between two rows after which the query counts as endless (a view that
// sorts or filters an endless series yields no row at all); a table scan takes a few dozen.
constexpr int kProgressInterval = 1000;
constexpr std::int64_t kMaxIntervalsBetweenRows = 10'000;

struct RowWatch {
    std::int64_t intervalsSinceRow = 0;
    const std::atomic<bool>* stop = nullptr;
};

bool stopAsked(const std::atomic<bool>* stop) { return stop && stop->load(std::memory_order_relaxed); }

int watchProgress(void* data) {
    auto* watch = static_cast<RowWatch*>(data);
    return ++watch->intervalsSinceRow > kMaxIntervalsBetweenRows || stopAsked(watch->stop) ? 1 : 0;
}

bool isPlainSqliteFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) && f.read(16) == QByteArray("SQLite format 3", 16);
}

// Why the first statement on a keyed connection failed: SQLCipher answers "not a database"
// when the key does not decipher the first page; an unenciphered file, or one that is no
// whole number of pages (a page holds a power of two of at least 512 bytes), answers the same.
DictionaryProblem prepareProblem(sqlite3* db, const QString& path) {
    const qint64 size = QFileInfo(path).size();
    if (sqlite::api()->sqlite3_errcode(db) == SQLITE_NOTADB && size > 0 && size % 512 == 0 && !isPlainSqliteFile(path))
        return DictionaryProblem::WrongKey;
    return DictionaryProblem::Damaged;
}

DictionaryProblem stepProblem(int step) {
    switch (step) {
    case SQLITE_TOOBIG:
    case SQLITE_INTERRUPT:
    case SQLITE_NOMEM:
        return DictionaryProblem::TooLarge;
    default:
        return DictionaryProblem::Damaged;
    }
}

// Reads the word and meaning of every row of MyDict and hands each row's two UTF-8 texts to
// `takeRow`, within the limits, after telling `expectRows` how many rows the table's last row
// number promises (a table only; a view promises none). The connection is handed back only
// after a complete read.
template <class ExpectRows, class TakeRow>
DictionaryProblem readRows(const QString& path, const QString& key, const DictionaryReadLimits& limits,
                           DictionaryRead& out, ExpectRows&& expectRows, TakeRow&& takeRow) {
    if (!QFileInfo(path).isFile())
        return DictionaryProblem::CannotOpen;
    sqlite::DbHandle opened;
    const bool keyed = sqlite::openKeyedDatabase(path, SQLITE_OPEN_READONLY, key, opened);
    std::shared_ptr<sqlite3> db(std::move(opened));
    if (!keyed)
        return DictionaryProblem::CannotOpen;
    const sqlite::Api& lib = *sqlite::api(); // loaded: the connection is open
    lib.sqlite3_limit(db.get(), SQLITE_LIMIT_LENGTH, kMaxValueBytes);
    RowWatch watch;
    watch.stop = limits.stop;
    lib.sqlite3_progress_handler(db.get(), kProgressInterval, watchProgress, &watch);
    // A wrong key or a damaged file shows only when the first page is read.
    sqlite::StmtHandle query = sqlite::prepare(db.get(), "SELECT * FROM MyDict");
    if (!query)
        return prepareProblem(db.get(), path);
    int wordColumn = -1;
    int meaningColumn = -1;
    for (int c = 0; c < lib.sqlite3_column_count(query.get()); ++c) {
        const char* name = lib.sqlite3_column_name(query.get(), c);
        if (name && qstricmp(name, "word") == 0)
            wordColumn = c;
        else if (name && qstricmp(name, "meaning") == 0)
            meaningColumn = c;
    }
    if (wordColumn < 0)
        return DictionaryProblem::Damaged;
    if (sqlite::StmtHandle last = sqlite::prepare(db.get(), "SELECT max(rowid) FROM MyDict");
        last && lib.sqlite3_step(last.get()) == SQLITE_ROW && lib.sqlite3_column_type(last.get(), 0) == SQLITE_INTEGER)
        expectRows(std::clamp<std::int64_t>(lib.sqlite3_column_int64(last.get(), 0), 0, limits.maxRows));
    watch.intervalsSinceRow = 0;
    int step = SQLITE_ROW;
    while ((step = lib.sqlite3_step(query.get())) == SQLITE_ROW) {
        watch.intervalsSinceRow = 0;
        if (stopAsked(limits.stop))
            return DictionaryProblem::Stopped;
        const auto* word = reinterpret_cast<const char*>(lib.sqlite3_column_text(query.get(), wordColumn));
        const int wordBytes = lib.sqlite3_column_bytes(query.get(), wordColumn);
        const char* meaning = nullptr;
        int meaningBytes = 0;
        if (meaningColumn >= 0) {
            meaning = reinterpret_cast<const char*>(lib.sqlite3_column_text(query.get(), meaningColumn));
            meaningBytes = lib.sqlite3_column_bytes(query.get(), meaningColumn);
        }
        ++out.rows;
        out.textBytes += wordBytes + meaningBytes;
        if (out.rows > limits.maxRows || out.textBytes > limits.maxTextBytes)
            return DictionaryProblem::TooLarge;
        takeRow(QUtf8StringView(word, word ? wordBytes : 0), QUtf8StringView(meaning, meaning ? meaningBytes : 0));
    }
    if (step != SQLITE_DONE)
        return stopAsked(limits.stop) ? DictionaryProblem::Stopped : stepProblem(step);
    query.reset();
    lib.sqlite3_progress_handler(db.get(), 0, nullptr, nullptr);
    out.connection = std::move(db);
    return DictionaryProblem::None;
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

DictionaryRead readDictionaryStore(const QString& path, const QString& key, const DictionaryReadLimits& limits) {
    DictionaryRead out;
    // A database file holds its rows' text and more (each row's header and number, the page
    // structure), so its size bounds the text a store takes from it.
    const qint64 expected = std::min<qint64>(QFileInfo(path).size(), limits.maxTextBytes + 10 * limits.maxRows);
    auto store = ADictionary::forLoading(static_cast<qsizetype>(std::max<qint64>(expected, 0)));
    // A row takes more than 8 bytes of the file: a damaged table's row number asks for no more.
    const qint64 fileRows = QFileInfo(path).size() / 8;
    out.problem = readRows(
        path, key, limits, out,
        [&](std::int64_t rows) { store->expectRows(static_cast<qsizetype>(std::min<std::int64_t>(rows, fileRows))); },
        [&](QUtf8StringView word, QUtf8StringView meaning) { store->takeLoadedRow(word, meaning); });
    if (out.problem == DictionaryProblem::None) {
        store->finishLoading();
        out.store = std::move(store);
    }
    return out;
}

DictionaryReadResult readDictionaryDatabase(Globals& g, const QString& path, const QString& key, QStringList& lines,
                                            DictionaryProblem* problem) {
    DictionaryRead out;
    QStringList read;
    const QString separator = QStringLiteral(" : ");
    const DictionaryProblem found = readRows(
        path, key, {}, out, [](std::int64_t) {},
        [&](QUtf8StringView word, QUtf8StringView meaning) { read << word.toString() + separator + meaning.toString(); });
    if (problem)
        *problem = found;
    if (found != DictionaryProblem::None)
        return DictionaryReadResult::CannotConnect;
    lines = std::move(read);
    g.mDBSQLite = std::move(out.connection);
    return DictionaryReadResult::Read;
}

QString dictionaryDatabasePath(const QString& fileName) {
    return QDir(resourceDir() + QStringLiteral("/dictionaries")).filePath(fileName);
}

} // namespace qv
