/*
 * Checks that a chosen interface language is stored in lower case, goes ahead of the system's
 * languages, and lands in the settings file. A code that is refused leaves the stored one as it
 * was. Both tests create a TempConfigFolder before they read or store anything.
 */
#include "app/InterfaceLanguage.h"

#include "app/Catalogue.h"
#include "support/TempConfigFolder.h"

#include <QSettings>
#include <QStandardPaths>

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
    // With "en" stored first, a refusal that cleared or overwrote the setting would show; starting
    // from nothing, a cleared setting would go unnoticed.
    for (const char* code : {"zz", "", "zh", "../de", "de\"x"}) {
        EXPECT_FALSE(storeInterfaceLanguage(QString::fromUtf8(code))) << code;
        EXPECT_EQ(storedInterfaceLanguage(), "en") << code;
    }
}
