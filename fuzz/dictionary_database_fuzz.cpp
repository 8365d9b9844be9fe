// libFuzzer target over the dictionary database loader. The input builds a small SQLCipher
// database under a key, and the program's loader then reads it with that key:
//   first byte even: the rest is "word:meaning" lines, written by the program's writer, and
//                    every row must read back;
//   first byte odd:  the rest is SQL run on a fresh keyed database (what a hostile file
//                    could hold: other tables, views, odd types), then loaded;
//   and always:      the input itself as a database file, which must be refused or read.

#include "FuzzSupport.h"

#include "dictionary/DictionaryDatabase.h"
#include "dictionary/ImportPreview.h"
#include "dictionary/SqliteSupport.h"
#include "model/Globals.h"
#include "wordlists/ListText.h"


using namespace qv;

namespace {

// A raw key: SQLCipher takes it as it stands, with no slow key derivation for every input.
const QString kKey = QStringLiteral("x'2DD29CA851E7B56E4697B0E1F08507293D761A05CE4D1B628663F411A8086D99'");

// The SQL of an input runs with no other files reachable (no attached databases, so no
// VACUUM INTO either, and no pragmas) and a bounded amount of work.
int refuseOtherFiles(void*, int action, const char*, const char*, const char*, const char*) {
    return action == SQLITE_ATTACH || action == SQLITE_DETACH || action == SQLITE_PRAGMA ? SQLITE_DENY : SQLITE_OK;
}
int stopLongWork(void* counter) { return ++*static_cast<int*>(counter) > 2000; }

void buildFromSql(const QString& path, const QByteArray& sql) {
    sqlite::DbHandle db;
    if (!sqlite::openKeyedDatabase(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, kKey, db))
        return;
    sqlite3_limit(db.get(), SQLITE_LIMIT_ATTACHED, 0);
    sqlite3_limit(db.get(), SQLITE_LIMIT_LENGTH, 1 << 20);
    sqlite3_set_authorizer(db.get(), refuseOtherFiles, nullptr);
    int work = 0;
    sqlite3_progress_handler(db.get(), 1000, stopLongWork, &work);
    sqlite3_exec(db.get(), sql.constData(), nullptr, nullptr, nullptr);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    if (size == 0)
        return 0;
    const QByteArray rest = fuzz::view(bytes + 1, size - 1).toByteArray();
    const QString path = fuzz::scratchFile(QStringLiteral("dictionary.sqlite"));
    QFile::remove(path);
    resetGlobals();

    QStringList lines;
    if (bytes[0] % 2 == 0) {
        const std::vector<DictionaryRow> rows = dictionaryRowsFromLines(splitLines(QString::fromUtf8(rest)));
        QString error;
        if (writeDictionaryDatabase(path, kKey, rows, &error)) {
            fuzz::check(readDictionaryDatabase(globals(), path, kKey, lines) == DictionaryReadResult::Read,
                        "a database the program wrote does not load");
            fuzz::check(lines.size() == static_cast<qsizetype>(rows.size()), "rows were lost on the way back");
        }
    } else {
        buildFromSql(path, rest);
        (void)readDictionaryDatabase(globals(), path, kKey, lines);
    }
    resetGlobals();

    QFile::remove(path);
    fuzz::writeScratch(path, fuzz::view(bytes, size));
    QStringList fromFile;
    if (readDictionaryDatabase(globals(), path, kKey, fromFile) == DictionaryReadResult::CannotConnect)
        fuzz::check(fromFile.isEmpty(), "a refused database still gave lines");
    resetGlobals();
    return 0;
}
