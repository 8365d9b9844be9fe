#include "text/InterfaceLanguage.h"

#include "text/App.h"
#include "text/Catalogue.h"
#include "support/TempConfigFolder.h"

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
    for (const char* code : {"zz", "", "zh", "../de", "de\"x"}) {
        EXPECT_FALSE(storeInterfaceLanguage(QString::fromUtf8(code))) << code;
        EXPECT_EQ(storedInterfaceLanguage(), "en") << code;
    }
}

TEST(InterfaceLanguage, TheKeptLanguageIsChosenAtStartOverTheSystemsWhenItsTableCoversTheInterface) {
    TempConfigFolder config;
    // A resource folder whose German table translates every text.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDir(dir.path()).mkpath("translations");
    int count = 0;
    const App::Entry* entries = App::entries(&count);
    QByteArray full;
    for (int i = 0; i < count; ++i)
        full += QByteArray("App.") + entries[i].name + "\tx\n";
    QFile f(dir.filePath("translations/de.tsv"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(full);
    f.close();
    qputenv("QUORVANE_RESOURCES", dir.path().toUtf8());
    Catalogue::reload();

    EXPECT_EQ(Catalogue::chooseInterfaceLanguage(preferredInterfaceLanguages({"en-US", "de-DE"})), "");
    ASSERT_TRUE(storeInterfaceLanguage("de"));
    EXPECT_EQ(Catalogue::chooseInterfaceLanguage(preferredInterfaceLanguages({"en-US", "de-DE"})), "de");

    qunsetenv("QUORVANE_RESOURCES");
    Catalogue::reload();
}
