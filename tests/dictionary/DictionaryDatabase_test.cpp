#include "dictionary/DictionaryDatabase.h"

#include "text/Catalogue.h"
#include "dictionary/ADictionary.h"
#include "dictionary/DictionaryLoading.h"
#include "support/PuzzleFixture.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#ifndef SQLITE_HAS_CODEC
#define SQLITE_HAS_CODEC 1
#endif
#include <sqlite3.h>

namespace qv {
namespace {

// Small databases made here, in a resource folder of the test's own.
class DictionaryDatabases : public test::PuzzleFixture {
protected:
    DictionaryDatabases() {
        QDir(tmp.path()).mkpath(QStringLiteral("dictionaries"));
        qputenv("QUORVANE_RESOURCES", tmp.path().toUtf8());
    }
    ~DictionaryDatabases() override {
        qunsetenv("QUORVANE_RESOURCES");
        Catalogue::reload();
    }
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
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    const QByteArray k = key.toUtf8();
    sqlite3_key(db, k.constData(), static_cast<int>(k.size()));
    sqlite3_stmt* s = nullptr;
    QString sql;
    if (sqlite3_prepare_v2(db, "SELECT sql FROM sqlite_master WHERE name = 'MyDict'", -1, &s, nullptr) == SQLITE_OK &&
        sqlite3_step(s) == SQLITE_ROW)
        sql = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    sqlite3_finalize(s);
    sqlite3_close_v2(db);
    return sql;
}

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
    ASSERT_EQ(readDictionaryDatabase(path, key, lines), DictionaryReadResult::Read);
    EXPECT_EQ(lines, (QStringList{QStringLiteral("CAT : a small feline    animal"),
                                  QString::fromUtf8("DÉJÀ : already"), QStringLiteral("CAT : second row"),
                                  QStringLiteral("O'NEIL : it's; DROP TABLE MyDict")}));
    EXPECT_TRUE(g.mDBSQLite);
}

TEST_F(DictionaryDatabases, AnUnreadableDatabaseLeavesTheDictionaryInUse) {
    const QString english = make(QStringLiteral("Dictionary_English_Crypto.sqlite"),
                                 {{QStringLiteral("CAT"), QStringLiteral("feline")}}, defaultDictionaryKeyText());
    make(QStringLiteral("Dictionary_French_Crypto.sqlite"), {{QStringLiteral("CHAT"), QStringLiteral("cat")}},
         QStringLiteral("another passphrase"));
    QFile damaged(dictionaryDatabasePath(QStringLiteral("Dictionary_German_Crypto.sqlite")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray(4096, 'x'));
    damaged.close();

    ASSERT_TRUE(loadDictionaryLanguage(QStringLiteral("Dictionary_English_Crypto.sqlite")));
    const auto inUse = g.myDictionary;
    const auto connection = g.mDBSQLite;
    const QStringList lines = g.tempwc;
    for (const char* name : {"Dictionary_French_Crypto.sqlite", "Dictionary_German_Crypto.sqlite"}) {
        SCOPED_TRACE(name);
        alerts.plain.clear();
        EXPECT_FALSE(loadDictionaryLanguage(QString::fromLatin1(name)));
        EXPECT_EQ(alerts.plain, std::vector<QString>{QStringLiteral("Error connecting to the database")});
        EXPECT_EQ(g.myDictionary, inUse);
        EXPECT_EQ(g.mDBSQLite, connection);
        EXPECT_EQ(g.tempwc, lines);
    }
    EXPECT_EQ(g.myDictionary->GetDefinition(QStringLiteral("cat")), QStringLiteral("feline"));
}

TEST_F(DictionaryDatabases, AMissingFileIsAnErrorOfItsOwn) {
    EXPECT_FALSE(loadDictionaryLanguage(QStringLiteral("Dictionary_Chinese_Crypto.sqlite")));
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].message, QStringLiteral("Dictionary Error"));
    EXPECT_TRUE(alerts.plain.empty());
    EXPECT_FALSE(SQLRead(QString()));
    EXPECT_EQ(alerts.plain, std::vector<QString>{QStringLiteral("Error found while creating the file")});
    EXPECT_FALSE(g.myDictionary);
}

TEST_F(DictionaryDatabases, TheSettingNamesThePassphrase) {
    // A settings folder of this test's own: other tests read the shared one meanwhile.
    const QByteArray sharedConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", tmp.filePath(QStringLiteral("config")).toUtf8());
    const QString settingsPath =
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/QVX6Settings.ini");
    make(QStringLiteral("Dictionary_English_Crypto.sqlite"), {{QStringLiteral("OWL"), QStringLiteral("bird")}},
         QStringLiteral("deployment passphrase"));
    EXPECT_FALSE(loadDictionaryLanguage(QStringLiteral("Dictionary_English_Crypto.sqlite")));
    {
        QSettings settings(settingsPath, QSettings::IniFormat);
        settings.setValue(QStringLiteral("Dictionaries/KeyText"), QStringLiteral("deployment passphrase"));
    }
    const bool loaded = loadDictionaryLanguage(QStringLiteral("Dictionary_English_Crypto.sqlite"));
    {
        QSettings settings(settingsPath, QSettings::IniFormat);
        settings.remove(QStringLiteral("Dictionaries/KeyText"));
    }
    EXPECT_TRUE(loaded);
    ASSERT_TRUE(g.myDictionary);
    EXPECT_EQ(g.myDictionary->GetDefinition(QStringLiteral("owl")), QStringLiteral("bird"));
    EXPECT_TRUE(dictionaryKeyText() == defaultDictionaryKeyText());
    qputenv("XDG_CONFIG_HOME", sharedConfig);
}

// The shipped English database, as the build makes it.
TEST(ShippedDictionary, EnglishOpensWithTheConfiguredKeyOnly) {
    resetGlobals();
    const QString path = QStringLiteral(QV_RESOURCE_BUILD_DIR "/dictionaries/Dictionary_English_Crypto.sqlite");
    QStringList lines;
    EXPECT_EQ(readDictionaryDatabase(path, QStringLiteral("not the passphrase"), lines),
              DictionaryReadResult::CannotConnect);
    ASSERT_EQ(readDictionaryDatabase(path, dictionaryKeyText(), lines), DictionaryReadResult::Read);
    EXPECT_GT(lines.size(), 50000);
    globals().tempwc = lines;
    const ADictionary d(path);
    for (const char* word : {"CAT", "HOUSE"}) {
        const QString meaning = d.GetDefinition(QString::fromLatin1(word));
        EXPECT_FALSE(meaning.isEmpty()) << word;
        EXPECT_FALSE(meaning.contains(QStringLiteral("is not in this Dictionary"))) << word;
    }
    QStringList found;
    EXPECT_TRUE(d.FindInDictionary(QStringLiteral("{1,}LY"), found));
    EXPECT_TRUE(found.contains(QStringLiteral("ONLY")));
    resetGlobals();
}

} // namespace
} // namespace qv
