/*
 * Drives the stored interface language from storing to choosing: a code is stored, comes back at
 * the head of the list of preferred languages, and the catalogue picks from that list. The last
 * test is separate and turns message variables into a list of languages without touching the
 * stored one. The others create a TempConfigFolder before they read or store a code, and the first
 * relies on nothing being stored at that point.
 */
#include "text/InterfaceLanguage.h"

#include "text/App.h"
#include "text/Catalogue.h"
#include "support/TempConfigFolder.h"
#include "support/TranslationTables.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qv;
using namespace qv::test;

TEST(InterfaceLanguage, AKeptLanguageComesBeforeTheSystemsLanguages) {
    TempConfigFolder config;
    EXPECT_EQ(storedInterfaceLanguage(), "");
    EXPECT_EQ(preferredInterfaceLanguages({"de-DE", "en"}), QStringList({"de-DE", "en"}));
    // The code is folded to lower case on storing, so "FR" reads back as "fr" everywhere below.
    ASSERT_TRUE(storeInterfaceLanguage("FR"));
    EXPECT_EQ(storedInterfaceLanguage(), "fr");
    EXPECT_EQ(preferredInterfaceLanguages({"de-DE", "en"}), QStringList({"fr", "de-DE", "en"}));
    // Kept in the settings file beside the preferences.
    const QSettings settings(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/QVX6Settings.ini",
                             QSettings::IniFormat);
    EXPECT_EQ(settings.value("Interface/Language").toString(), "fr");
}

TEST(InterfaceLanguage, OnlyALanguageTheProgramShipsIsKept) {
    TempConfigFolder config;
    ASSERT_TRUE(Catalogue::shippedLanguages().contains("de"));
    EXPECT_TRUE(storeInterfaceLanguage("en"));
    // Two of these contain the shipped code "de" with extra characters, so the match has to be on
    // the whole code.
    for (const char* code : {"zz", "", "zh", "../de", "de\"x"}) {
        EXPECT_FALSE(storeInterfaceLanguage(QString::fromUtf8(code))) << code;
        // A refused code must leave the earlier choice in place, not clear it.
        EXPECT_EQ(storedInterfaceLanguage(), "en") << code;
    }
}

TEST(InterfaceLanguage, TheKeptLanguageIsChosenAtStartOverTheSystemsWhenItsTableCoversTheInterface) {
    TempConfigFolder config;
    // A resource folder whose German table translates every text.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const TranslationTables tables(dir.path());
    ASSERT_TRUE(tables.write("de", TranslationTables::everyEntry("x ")));
    ASSERT_TRUE(tables.listComplete({"de"}));
    // Set before the reload, so that the catalogue is read again with the temporary folder named.
    qputenv("QUORVANE_RESOURCES", dir.path().toUtf8());
    Catalogue::reload();

    // With nothing stored, en-US stands first, and the empty result means English even though the
    // German table is complete.
    EXPECT_EQ(Catalogue::chooseInterfaceLanguage(preferredInterfaceLanguages({"en-US", "de-DE"})), "");
    ASSERT_TRUE(storeInterfaceLanguage("de"));
    EXPECT_EQ(Catalogue::chooseInterfaceLanguage(preferredInterfaceLanguages({"en-US", "de-DE"})), "de");

    qunsetenv("QUORVANE_RESOURCES");
    Catalogue::reload();
}

// The usual variables name the languages of messages, as gettext reads them: LANGUAGE's list
// first, unless the messages' locale is C; then the first of LC_ALL, LC_MESSAGES and LANG.
TEST(InterfaceLanguage, TheSystemsLanguagesComeFromTheUsualVariables) {
    const struct {
        QHash<QString, QString> set;
        QStringList languages;
    } cases[] = {
        {{}, {"C"}},
        {{{"LANG", "de_DE.UTF-8"}}, {"de_DE"}},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, {"fr_FR"}},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "sv_SE.UTF-8@euro"}}, {"sv_SE"}},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "pl:tr_TR"}}, {"pl", "tr_TR", "de_DE"}},
        {{{"LANGUAGE", "pl"}}, {"C"}},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "C.UTF-8"}, {"LANGUAGE", "pl"}}, {"C"}},
        {{{"LANG", "POSIX"}}, {"C"}},
    };
    for (const auto& c : cases) {
        // A variable missing from the case reads as an empty string, and the real environment
        // plays no part. LANGUAGE=pl alone still gives C, because no variable names a locale for
        // it to refine.
        const QStringList got = messageLanguagesFrom([&](const char* name) { return c.set.value(QLatin1String(name)); });
        EXPECT_EQ(got, c.languages) << c.set.keys().join(u',').toStdString();
    }
}
