/*
 * Builds small keyed SQLite files in a temporary resource folder and checks what the dictionary
 * loader makes of them: rows read back as text lines, rows read straight into a store, and files
 * that are damaged, oversized or under another key. Language loads leave their result in the
 * shared globals and their complaints in the fixture's alerts, so the order of loads within a test
 * matters. Broken files come from truncation, plain text or raw SQL that bypasses the normal
 * writer. The last test uses no fixture and needs the English database that the build produces.
 */
#include "BuildPaths.h"
#include "dictionary/DictionaryDatabase.h"

#include "text/Catalogue.h"
#include "dictionary/ADictionary.h"
#include "dictionary/DictionaryLoading.h"
#include "dictionary/DictionarySearch.h"
#include "text/App.h"
#include "support/PuzzleFixture.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#ifndef SQLITE_HAS_CODEC
// The header declares sqlite3_key only under this macro, so it has to be defined before the
// include; the two raw SQLite helpers below would not compile otherwise.
#define SQLITE_HAS_CODEC 1
#endif
#include <sqlite3.h>

namespace qv {
namespace {

// Small databases made here, in a resource folder of the test's own.
class DictionaryDatabases : public test::PuzzleFixture {
protected:
    // SQLite does not create folders, so this one must exist before make() writes into it. The
    // variable then points the dictionary lookup at the same place, which is how a file made by
    // name is found again by name.
    DictionaryDatabases() {
        QDir(tmp.path()).mkpath(QStringLiteral("dictionaries"));
        qputenv("QUORVANE_RESOURCES", tmp.path().toUtf8());
    }
    // The variable goes first, so the reload no longer looks in the test's folder. That folder is
    // still on disk here; tmp deletes it after this body has run.
    ~DictionaryDatabases() override {
        qunsetenv("QUORVANE_RESOURCES");
        Catalogue::reload();
    }
    // A failed write is reported but does not stop the test, since a fatal assertion cannot be
    // used in a function that returns a value. The path comes back either way. Making the same
    // name twice replaces the earlier rows.
    QString make(const QString& name, const std::vector<DictionaryRow>& rows, const QString& key) {
        const QString path = dictionaryDatabasePath(name);
        QString error;
        EXPECT_TRUE(writeDictionaryDatabase(path, key, rows, &error)) << qPrintable(error);
        return path;
    }
    QTemporaryDir tmp;
};

// The statement each database's table was made with, read back through SQLite itself.
QString tableStatement(const QString& path, const QString& key) {
    // Stays null if the open fails outright; the result is then an empty string rather than an
    // error, and the caller's comparison is what fails.
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    const QByteArray k = key.toUtf8();
    // The key has to be given before the first statement touches the file. Its length is counted
    // in UTF-8 bytes, so a key with accented letters is longer here than its QString.
    sqlite3_key(db, k.constData(), static_cast<int>(k.size()));
    sqlite3_stmt* s = nullptr;
    QString sql;
    // sqlite3_key does not check the key, so a wrong one first surfaces as a failed prepare, and
    // the step is then skipped. The column text belongs to the statement and is copied into the
    // QString before the finalize below.
    if (sqlite3_prepare_v2(db, "SELECT sql FROM sqlite_master WHERE name = 'MyDict'", -1, &s, nullptr) == SQLITE_OK &&
        sqlite3_step(s) == SQLITE_ROW)
        sql = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    sqlite3_finalize(s);
    sqlite3_close_v2(db);
    return sql;
}

// The four rows probe padding and line breaks, upper-casing beyond ASCII, a word that occurs
// twice, and text that would break a statement glued together from strings. Duplicates survive at
// this level; they are dropped later, when a dictionary is built from the lines.
TEST_F(DictionaryDatabases, RowsAreStoredCleanAndReadBackInOrder) {
    const QString key = QStringLiteral("a passphrase of the test");
    const QString path = make(QStringLiteral("Dictionary_English_Crypto.sqlite"),
                              {{QStringLiteral("  cat "), QStringLiteral(" a small\nfeline \r\n animal ")},
                               {QString::fromUtf8("déjà"), QStringLiteral("already")},
                               {QStringLiteral("cat"), QStringLiteral("second row")},
                               {QStringLiteral("O'NEIL"), QStringLiteral("it's; DROP TABLE MyDict")}},
                              key);
    EXPECT_EQ(tableStatement(path, key),
              QStringLiteral("CREATE TABLE MyDict(id INTEGER PRIMARY KEY AUTOINCREMENT, word TEXT, meaning TEXT)"));
    QStringList lines;
    ASSERT_EQ(readDictionaryDatabase(globals(), path, key, lines), DictionaryReadResult::Read);
    // Outer blanks are gone and inner ones are kept. Between "feline" and "animal" stand a space,
    // a CR LF pair and a space, which come back as three spaces: the pair counts as one break, and
    // runs are not collapsed.
    EXPECT_EQ(lines, (QStringList{QStringLiteral("CAT : a small feline   animal"),
                                  QString::fromUtf8("DÉJÀ : already"), QStringLiteral("CAT : second row"),
                                  QStringLiteral("O'NEIL : it's; DROP TABLE MyDict")}));
    // Reading into lines also leaves its connection in the shared state, unlike
    // readDictionaryStore, which hands it back in the result.
    EXPECT_TRUE(g.mDBSQLite);
}

// Writes `sql` into a new database at `path` under `key`, as an outside tool would.
void writeRaw(const QString& path, const QString& key, const char* sql) {
    // Without the removal an existing database would be opened instead of created, and the new
    // CREATE statement would run against its old content.
    QFile::remove(path);
    sqlite3* db = nullptr;
    // A failure here leaves this helper only; the calling test carries on with whatever is at the
    // path.
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                              nullptr),
              SQLITE_OK);
    const QByteArray k = key.toUtf8();
    // With an empty key the call is skipped and the file stays ordinary, unencrypted SQLite. The
    // Spanish case below depends on that.
    if (!k.isEmpty())
        sqlite3_key(db, k.constData(), static_cast<int>(k.size()));
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    // The message is null on success, hence the fallback text. SQLite allocated it, so it is
    // released with sqlite3_free, which accepts null.
    EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close_v2(db);
}

// The rows depend on the count alone, so a test can call this again to work out what a file holds
// without reading it. Row 0 is WORD0 with "meaning number 0 of a long list".
std::vector<DictionaryRow> manyRows(int count) {
    std::vector<DictionaryRow> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back({QStringLiteral("WORD%1").arg(i), QStringLiteral("meaning number %1 of a long list").arg(i)});
    return rows;
}

// One broken file and what is expected of it. The reason is a sentence fragment that has to read
// well in two alerts: after "The French dictionary" when the load fails, and after "it" when a
// search follows.
struct FailedLoadCase {
    const char* file;
    const char* language;
    DictionaryProblem problem;
    const char* reason;
};

// Every round loads one broken file over a working English dictionary, searches, then returns to
// English. That return matters: it gives the next round the same starting state, so the cases do
// not depend on one another.
TEST_F(DictionaryDatabases, AFailedLoadLeavesTheLanguageWithoutADictionary) {
    const QString key = defaultDictionaryKeyText();
    make(QStringLiteral("Dictionary_English_Crypto.sqlite"), {{QStringLiteral("CAT"), QStringLiteral("feline")}}, key);
    make(QStringLiteral("Dictionary_French_Crypto.sqlite"), {{QStringLiteral("CHAT"), QStringLiteral("cat")}},
         QStringLiteral("another passphrase"));
    // A database cut short after its first pages: the key opens it, the rows are gone.
    const QString italian = make(QStringLiteral("Dictionary_Italian_Crypto.sqlite"), manyRows(3000), key);
    QFile cut(italian);
    ASSERT_TRUE(cut.open(QIODevice::ReadWrite));
    // The cut leaves 8192 bytes, and resize() would lengthen a shorter file instead. Requiring
    // more than 12288 bytes beforehand makes sure that pages are really lost.
    ASSERT_GT(cut.size(), 3 * 4096);
    ASSERT_TRUE(cut.resize(2 * 4096));
    cut.close();
    // A text file in a database's place.
    QFile text(dictionaryDatabasePath(QStringLiteral("Dictionary_Portuguese_Crypto.sqlite")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("GATO : cat\n");
    text.close();
    // A database written without any key, and one without the table of words.
    writeRaw(dictionaryDatabasePath(QStringLiteral("Dictionary_Spanish_Crypto.sqlite")), QString(),
             "CREATE TABLE MyDict(id INTEGER PRIMARY KEY, word TEXT, meaning TEXT);"
             "INSERT INTO MyDict(word, meaning) VALUES('GATO', 'cat');");
    writeRaw(dictionaryDatabasePath(QStringLiteral("Dictionary_Dutch_Crypto.sqlite")), key,
             "CREATE TABLE Other(word TEXT); INSERT INTO Other VALUES('KAT');");
    // A view that never yields a row would keep the read going for ever.
    writeRaw(dictionaryDatabasePath(QStringLiteral("Dictionary_Turkish_Crypto.sqlite")), key,
             "CREATE VIEW MyDict AS WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r) "
             "SELECT n AS id, 'KEDI' AS word, 'cat' AS meaning FROM r WHERE n < 0;");
    // An endless view that yields rows: the same word again and again, with a long meaning.
    writeRaw(dictionaryDatabasePath(QStringLiteral("Dictionary_Swedish_Crypto.sqlite")), key,
             "CREATE VIEW MyDict AS WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r) "
             "SELECT n AS id, 'KATT' AS word, hex(zeroblob(2000)) AS meaning FROM r;");

    // A database under another key is told apart from one with no key at all: the first gives
    // WrongKey, the second counts as Damaged, like the text file. The two endless views give
    // TooLarge for different reasons: the Turkish one never delivers a row, while each Swedish row
    // adds 4000 characters, two hex digits for each of 2000 bytes.
    const FailedLoadCase cases[] = {
        {"Dictionary_French_Crypto.sqlite", "French", DictionaryProblem::WrongKey,
         "does not open with this program's key"},
        {"Dictionary_Italian_Crypto.sqlite", "Italian", DictionaryProblem::Damaged, "is damaged"},
        {"Dictionary_Portuguese_Crypto.sqlite", "Portuguese", DictionaryProblem::Damaged, "is damaged"},
        {"Dictionary_Spanish_Crypto.sqlite", "Spanish", DictionaryProblem::Damaged, "is damaged"},
        {"Dictionary_Dutch_Crypto.sqlite", "Dutch", DictionaryProblem::Damaged, "is damaged"},
        {"Dictionary_Turkish_Crypto.sqlite", "Turkish", DictionaryProblem::TooLarge,
         "is larger than any dictionary and was not read"},
        {"Dictionary_Swedish_Crypto.sqlite", "Swedish", DictionaryProblem::TooLarge,
         "is larger than any dictionary and was not read"},
    };
    ASSERT_TRUE(loadDictionaryLanguage(globals(), QStringLiteral("Dictionary_English_Crypto.sqlite")));
    // Both pointers are kept to compare identity later. Equal content would not be enough, because
    // a second read of the same file could produce it too.
    const auto english = g.myDictionary;
    const auto connection = g.mDBSQLite;
    // A marker in the shared line list: a failed load that wrote even part of its rows there would
    // replace or extend it.
    g.tempwc = {QStringLiteral("KEPT : lines of an earlier read")};
    // Keeps the search from announcing the default dictionary first, which would add a second
    // entry to the alerts counted below.
    g.initmsg = 1;
    for (const FailedLoadCase& c : cases) {
        SCOPED_TRACE(c.file);
        const QString file = QString::fromLatin1(c.file);
        if (c.problem != DictionaryProblem::TooLarge) { // those are slow on purpose: read once below
            EXPECT_EQ(readDictionaryStore(dictionaryDatabasePath(file), key).problem, c.problem);
        }
        // The expectations compare complete lists, so alerts of the previous round must not carry
        // over.
        alerts.plain.clear();
        alerts.shown.clear();
        EXPECT_FALSE(loadDictionaryLanguage(globals(), file));
        const QString reason = QString::fromLatin1(c.reason);
        EXPECT_EQ(alerts.plain, std::vector<QString>{QStringLiteral("Error connecting to the database\nThe %1 "
                                                                    "dictionary %2.")
                                                         .arg(QLatin1String(c.language), reason)});
        // No dictionary answers under the language's name; what was read before stays.
        EXPECT_FALSE(g.myDictionary);
        EXPECT_EQ(g.mDBSQLite, connection);
        EXPECT_EQ(g.tempwc, QStringList{QStringLiteral("KEPT : lines of an earlier read")});
        // The search repeats the load's reason instead of the general message that no dictionary
        // is loaded.
        const DictionarySearchOutcome out = runDictionarySearch(globals(), QStringLiteral("30"), QStringLiteral("{4}"));
        EXPECT_EQ(out.result, SearchResult::Failed);
        ASSERT_EQ(alerts.shown.size(), 1u);
        EXPECT_EQ(alerts.shown[0].message, QStringLiteral("Dictionary Error"));
        EXPECT_EQ(alerts.shown[0].explanation, QStringLiteral("The %1 dictionary is not available: it %2.")
                                                   .arg(QLatin1String(c.language), reason));
        // The language read before comes back at once, without a new read.
        EXPECT_TRUE(loadDictionaryLanguage(globals(), QStringLiteral("Dictionary_English_Crypto.sqlite")));
        // The same object as before the failed load, so the store was kept and not rebuilt from
        // the file.
        EXPECT_EQ(g.myDictionary, english);
        EXPECT_EQ(g.mDBSQLite, connection);
        EXPECT_TRUE(dictionaryUnavailable().isEmpty());
    }
    // The lookup ignores case: the stored word is CAT.
    EXPECT_EQ(g.myDictionary->GetDefinition(QStringLiteral("cat")), QStringLiteral("feline"));
}

// A store that was read before may be reused only while its file is unchanged. The second make()
// writes other rows under the same name, and the load has to notice.
TEST_F(DictionaryDatabases, AChangedFileIsReadAgain) {
    make(QStringLiteral("Dictionary_English_Crypto.sqlite"), {{QStringLiteral("CAT"), QStringLiteral("feline")}},
         defaultDictionaryKeyText());
    ASSERT_TRUE(loadDictionaryLanguage(globals(), QStringLiteral("Dictionary_English_Crypto.sqlite")));
    const auto first = g.myDictionary;
    make(QStringLiteral("Dictionary_English_Crypto.sqlite"),
         {{QStringLiteral("OWL"), QStringLiteral("bird")}, {QStringLiteral("EMU"), QStringLiteral("bird too")}},
         defaultDictionaryKeyText());
    ASSERT_TRUE(loadDictionaryLanguage(globals(), QStringLiteral("Dictionary_English_Crypto.sqlite")));
    // Holding `first` keeps the old dictionary alive, so the new one cannot be allocated at the
    // same address and make this comparison fail by chance.
    EXPECT_NE(g.myDictionary, first);
    EXPECT_EQ(g.myDictionary->words(), (QStringList{QStringLiteral("OWL"), QStringLiteral("EMU")}));
    EXPECT_TRUE(g.dictwordlist.isEmpty()); // no stale copy of the first file's words
}

// Both limits are inclusive: a file that meets them exactly is read whole, and one row or one byte
// beyond either gives TooLarge.
TEST_F(DictionaryDatabases, TheReadStopsAtItsLimits) {
    const QString path = make(QStringLiteral("Dictionary_English_Crypto.sqlite"), manyRows(50), defaultDictionaryKeyText());
    struct LimitCase {
        std::int64_t rows;
        std::int64_t text;
        DictionaryProblem problem;
    };
    // Text is counted in UTF-8 bytes over words and meanings together. For 50 rows the words take
    // 10 * 5 + 40 * 6 = 290 bytes and the meanings 10 * 31 + 40 * 32 = 1590, so the budget is
    // 1880.
    std::int64_t allText = 0;
    for (const DictionaryRow& r : manyRows(50))
        allText += r.word.toUtf8().size() + r.meaning.toUtf8().size();
    const LimitCase cases[] = {
        {50, allText, DictionaryProblem::None},
        {49, allText, DictionaryProblem::TooLarge},
        {50, allText - 1, DictionaryProblem::TooLarge},
        {1, 1, DictionaryProblem::TooLarge},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " rows, " << c.text << " bytes");
        const DictionaryRead read = readDictionaryStore(path, defaultDictionaryKeyText(), {c.rows, c.text});
        EXPECT_EQ(read.problem, c.problem);
        // A read is all or nothing: when a limit stops it, neither a partly filled store nor an
        // open connection is returned.
        EXPECT_EQ(read.store != nullptr, c.problem == DictionaryProblem::None);
        EXPECT_EQ(read.connection != nullptr, c.problem == DictionaryProblem::None);
        if (read.store) {
            EXPECT_EQ(read.store->count(), 50);
        }
    }
    // A single value larger than any meaning stops the read too.
    writeRaw(path, defaultDictionaryKeyText(),
             "CREATE VIEW MyDict AS SELECT 1 AS id, 'HUGE' AS word, hex(zeroblob(3000000)) AS meaning;");
    // hex() gives two digits per byte, so this meaning is 6000000 characters long. The view has a
    // single row, so the row limit cannot be what ends the read.
    EXPECT_EQ(readDictionaryStore(path, defaultDictionaryKeyText()).problem, DictionaryProblem::TooLarge);
    EXPECT_EQ(readDictionaryStore(tmp.filePath(QStringLiteral("none.sqlite")), defaultDictionaryKeyText()).problem,
              DictionaryProblem::CannotOpen);
    // None of the reads above touched the shared connection, the successful one included; it
    // travels in the result until a load adopts it.
    EXPECT_FALSE(g.mDBSQLite);
}

// There are two ways into a dictionary: rows turned into lines and parsed by ADictionary, or rows
// put straight into the store. Both must yield the same words, in the same order, with the same
// definitions.
TEST_F(DictionaryDatabases, RowsReadStraightIntoTheStoreMatchTheirLines) {
    // Rows of every shape the line form treats in its own way.
    const QString key = defaultDictionaryKeyText();
    const QString path = dictionaryDatabasePath(QStringLiteral("Dictionary_English_Crypto.sqlite"));
    writeRaw(path, key,
             "CREATE TABLE MyDict(id INTEGER PRIMARY KEY AUTOINCREMENT, word TEXT, meaning TEXT);"
             "INSERT INTO MyDict(word, meaning) VALUES"
             "('CAT', 'feline'), ('  dog ', '   barks  '), ('cat', 'second'), ('', 'no word'),"
             "(NULL, 'null word'), ('OWL', NULL), ('TWO:PARTS', 'joined'), (':', 'colon only'),"
             "('d\xC3\xA9j\xC3\xA0', 'already'), ('\xC3\xA9t\xC3\xA9', 'summer'),"
             "('TAB', char(9) || 'tabbed' || char(9));");
    QStringList lines;
    ASSERT_EQ(readDictionaryDatabase(globals(), path, key, lines), DictionaryReadResult::Read);
    // ADictionary takes its lines from g.tempwc, so they have to be in place before the
    // constructor runs.
    g.tempwc = lines;
    const ADictionary fromLines(globals(), path);
    const DictionaryRead read = readDictionaryStore(path, key);
    ASSERT_EQ(read.problem, DictionaryProblem::None);
    ASSERT_TRUE(read.store);
    // Counts rows read, not words kept. Four of the eleven add no word: the second CAT, the empty
    // word, the NULL word and the lone colon.
    EXPECT_EQ(read.rows, 11);
    EXPECT_EQ(read.store->words(), fromLines.words());
    EXPECT_EQ(read.store->words(), (QStringList{QStringLiteral("CAT"), QStringLiteral("DOG"), QStringLiteral("OWL"),
                                                QStringLiteral("TWO"), QString::fromUtf8("DÉJÀ"),
                                                QString::fromUtf8("ÉTÉ"), QStringLiteral("TAB")}));
    for (const QString& w : fromLines.words())
        EXPECT_EQ(read.store->GetDefinition(w), fromLines.GetDefinition(w)) << qPrintable(w);
    // The line form is "TWO:PARTS : joined" and is split at its first colon, so the word ends
    // there and the rest moves into the meaning.
    EXPECT_EQ(read.store->GetDefinition(QStringLiteral("two")), QStringLiteral("PARTS : joined"));
    // Blanks before the meaning are dropped, but those after it stay.
    EXPECT_EQ(read.store->GetDefinition(QStringLiteral("dog")), QStringLiteral("barks  "));
}

// English is loaded first on purpose, so there is a dictionary that could wrongly stay behind and
// answer for Chinese.
TEST_F(DictionaryDatabases, ChineseIsNotAvailable) {
    make(QStringLiteral("Dictionary_English_Crypto.sqlite"), {{QStringLiteral("CAT"), QStringLiteral("feline")}},
         defaultDictionaryKeyText());
    ASSERT_TRUE(loadDictionaryLanguage(globals(), QStringLiteral("Dictionary_English_Crypto.sqlite")));
    g.PrintLanguage = QStringLiteral("cn");
    g.initmsg = 1;
    EXPECT_FALSE(loadDictionaryLanguage(globals(), QStringLiteral("Dictionary_Chinese_Crypto.sqlite")));
    const QString text = QStringLiteral("The Chinese dictionary is not available.");
    // This refusal goes to the titled alerts, whereas a file that fails to load is reported
    // through the plain ones.
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].message, QStringLiteral("Dictionary Error"));
    EXPECT_EQ(alerts.shown[0].explanation, text);
    EXPECT_FALSE(g.myDictionary);
    // The search names the language and lists no English word under it.
    const DictionarySearchOutcome out = runDictionarySearch(globals(), QStringLiteral("30"), QStringLiteral(".*"));
    EXPECT_EQ(out.result, SearchResult::Failed);
    EXPECT_TRUE(out.rows.isEmpty());
    ASSERT_EQ(alerts.shown.size(), 2u);
    EXPECT_EQ(alerts.shown[1].explanation, text);
}

TEST_F(DictionaryDatabases, TheSettingNamesThePassphrase) {
    // A settings folder of this test's own: other tests read the shared one meanwhile.
    const QByteArray sharedConfig = qgetenv("XDG_CONFIG_HOME");
    // Must come before the path below is asked for, because QStandardPaths derives the location
    // from this variable.
    qputenv("XDG_CONFIG_HOME", tmp.filePath(QStringLiteral("config")).toUtf8());
    const QString settingsPath =
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/QVX6Settings.ini");
    make(QStringLiteral("Dictionary_English_Crypto.sqlite"), {{QStringLiteral("OWL"), QStringLiteral("bird")}},
         QStringLiteral("deployment passphrase"));
    // The file is under a passphrase other than the default and no setting exists yet, so this
    // load has to fail. It also shows that the later success is due to the setting.
    EXPECT_FALSE(loadDictionaryLanguage(globals(), QStringLiteral("Dictionary_English_Crypto.sqlite")));
    {
        // The inner scope matters: QSettings writes its changes out when destroyed, so the value
        // is on disk before the load reads it.
        QSettings settings(settingsPath, QSettings::IniFormat);
        settings.setValue(QStringLiteral("Dictionaries/KeyText"), QStringLiteral("deployment passphrase"));
    }
    // The result is kept and checked later, so the setting is removed again even when the load
    // fails.
    const bool loaded = loadDictionaryLanguage(globals(), QStringLiteral("Dictionary_English_Crypto.sqlite"));
    {
        QSettings settings(settingsPath, QSettings::IniFormat);
        settings.remove(QStringLiteral("Dictionaries/KeyText"));
    }
    EXPECT_TRUE(loaded);
    ASSERT_TRUE(g.myDictionary);
    EXPECT_EQ(g.myDictionary->GetDefinition(QStringLiteral("owl")), QStringLiteral("bird"));
    // With the setting gone the default applies again, so the key is not remembered from the
    // earlier load. Comparing inside EXPECT_TRUE means a failure prints neither key.
    EXPECT_TRUE(dictionaryKeyText() == defaultDictionaryKeyText());
    qputenv("XDG_CONFIG_HOME", sharedConfig);
}

// The shipped English database, as the build makes it.
TEST(ShippedDictionary, EnglishOpensWithTheConfiguredKeyOnly) {
    // There is no fixture to prepare the shared state, so the test resets it before and after;
    // otherwise later tests would inherit tens of thousands of lines.
    resetGlobals();
    const QString path = QStringLiteral(QV_RESOURCE_BUILD_DIR "/dictionaries/Dictionary_English_Crypto.sqlite");
    QStringList lines;
    EXPECT_EQ(readDictionaryDatabase(globals(), path, QStringLiteral("not the passphrase"), lines),
              DictionaryReadResult::CannotConnect);
    ASSERT_EQ(readDictionaryDatabase(globals(), path, dictionaryKeyText(), lines), DictionaryReadResult::Read);
    EXPECT_GT(lines.size(), 50000);
    globals().tempwc = lines;
    const ADictionary d(globals(), path);
    for (const char* word : {"CAT", "HOUSE"}) {
        const QString meaning = d.GetDefinition(QString::fromLatin1(word));
        EXPECT_FALSE(meaning.isEmpty()) << word;
        // An unknown word yields a sentence saying so instead of an empty string, so a non-empty
        // meaning alone would not prove that the word was found.
        EXPECT_FALSE(meaning.contains(QStringLiteral("is not in this Dictionary"))) << word;
    }
    QStringList found;
    // At least one letter followed by LY: ONLY matches with ON in front.
    EXPECT_TRUE(d.FindInDictionary(globals(), QStringLiteral("{1,}LY"), found));
    EXPECT_TRUE(found.contains(QStringLiteral("ONLY")));
    resetGlobals();
}

} // namespace
} // namespace qv
