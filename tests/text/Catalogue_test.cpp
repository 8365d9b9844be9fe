#include "TranslationFiles.h"
#include "text/App.h"
#include "text/Catalogue.h"
#include "support/EnglishCatalogue.h"
#include "support/TranslationTables.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>

using namespace qv;

namespace {

using CatalogueTest = test::EnglishCatalogueTest;

// The texts a printed sheet, the formatted clue list or an exported web page looks up in the
// print language.
const QStringList& kPrintedKeys = translations::printedEntryNames();

} // namespace

TEST_F(CatalogueTest, LooksTextsUpInTheRightLanguage) {
    struct Case {
        const char* interface;
        const char* language;
        std::function<QString(const QString&)> entry;
        QString expected;
    };
    const Case cases[] = {
        // English interface, empty language, and "Default" whatever the interface.
        {"", "", App::kFileSave, "Save"},
        {"", "Default", App::kFileSave, "Save"},
        {"de", "Default", App::kSolution, "Solution"},
        {"tr", "Default", App::kAcross, "Across"},
        // The empty language follows the interface; an explicit one overrides it.
        {"de", "", App::kSolution, "Lösung"},
        {"", "sv", App::kAcross, "Vågrätt"},
        {"fr", "pl", App::kDown, "Pionowo"},
        // No table for the language: English throughout.
        {"", "cn", App::kSolution, "Solution"},
        {"", "xx", App::kInstruct, "Instructions: Fill in each answer by using the clues below."},
        {"xx", "", App::kWordList, "Wordlist"},
        // Edge blanks, line ends and the tab come back exactly as stored.
        {"", "", App::kClueToolMsg, "You haven't entered any clues yet!\n"},
        {"", "", App::kClueError1, " clue is missing. Do you want to continue printing?"},
        {"", "", App::kReportTime, "Time: "},
        {"", "", App::kImportTitle3, "Word\tClue"},
        {"", "", App::kWorksheetMsgPT21,
         "A simple but challenging puzzle. Given the clues and the answer letters as a numerical code, the user "
         "has to unravel the puzzle.\n\nAn optional secret code clue is given below based on the coded words "
         "above.\n\n"},
        {"", "", App::kPrintJumble10,
         "Not all words in the list will satisfy the conditions to create the Cartoon Jumble. Use the \"Test "
         "Word\" button to check and then click OK. "},
        {"", "Default", App::kBlackWhitePrinting, "Black && White Printing"},
        // An entry nothing shows still answers.
        {"", "", App::kHelpQuorvane, "Quorvane"},
    };
    for (const Case& c : cases) {
        Catalogue::setInterfaceLanguage(QString::fromUtf8(c.interface));
        EXPECT_EQ(c.entry(QString::fromUtf8(c.language)), c.expected)
            << "interface '" << c.interface << "', language '" << c.language << "'";
    }
}

// Capitals as each print language writes them: Turkish dots its capital i.
TEST_F(CatalogueTest, CapitalsFollowTheRulesOfTheLanguage) {
    const struct {
        const char* language;
        QString text;
        QString capitals;
    } cases[] = {
        {"tr", QStringLiteral("Kelime Listesi \u00c7\u00f6z\u00fcm\u00fc"),
         QStringLiteral("KEL\u0130ME L\u0130STES\u0130 \u00c7\u00d6Z\u00dcM\u00dc")},
        {"Default", QStringLiteral("Wordlist"), QStringLiteral("WORDLIST")},
        {"", QStringLiteral("Wordlist"), QStringLiteral("WORDLIST")},
        {"fr", QStringLiteral("Liste de mots"), QStringLiteral("LISTE DE MOTS")},
        {"pl", QStringLiteral("Lista s\u0142\u00f3w"), QStringLiteral("LISTA S\u0141\u00d3W")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Catalogue::capitalsIn(QLatin1String(c.language), c.text), c.capitals) << c.language;
}

TEST_F(CatalogueTest, DefaultIsEnglishInEveryInterfaceLanguage) {
    QStringList english;
    for (const QString& key : kPrintedKeys)
        english << App::entry(key);
    for (const QString& ui : Catalogue::shippedLanguages()) {
        Catalogue::setInterfaceLanguage(ui);
        for (qsizetype i = 0; i < kPrintedKeys.size(); ++i)
            EXPECT_EQ(App::entry(kPrintedKeys[i], QStringLiteral("Default")), english[i])
                << ui.toStdString() << " " << kPrintedKeys[i].toStdString();
        EXPECT_EQ(App::kFileSave("Default"), "Save");
    }
}

TEST_F(CatalogueTest, MultiLineTextsGiveOnePopupRowPerLine) {
    const QStringList shadow = App::kDropShadow().split(u'\n');
    ASSERT_EQ(shadow.size(), 4);
    EXPECT_EQ(shadow[2], "Blackouts");
    EXPECT_EQ(App::kUppercase().split(u'\n'), (QStringList{"Lowercase", "Uppercase"}));
    EXPECT_EQ(App::kDefnLines1().split(u'\n').size(), 4);
    EXPECT_EQ(App::kOpenDictBtn5().split(u'\n').size(), 13); // no empty last row
}

TEST_F(CatalogueTest, EntryByNameMatchesTheEntryOperation) {
    bool found = false;
    EXPECT_EQ(App::entry("kFileSave", QString(), &found), App::kFileSave());
    EXPECT_TRUE(found);
    EXPECT_EQ(App::entry("kSolution", "it"), App::kSolution("it"));
    EXPECT_NE(App::kSolution("it"), "Solution");
    EXPECT_EQ(App::entry("kNoSuchEntry", QString(), &found), QString());
    EXPECT_FALSE(found);
    EXPECT_EQ(App::entry("kfilesave", QString(), &found), QString()); // names are case-sensitive
    EXPECT_FALSE(found);
}

// Guards the transcription of the catalogue tables: the properties below are what callers and
// translators rely on.
TEST_F(CatalogueTest, CatalogueHoldsEveryEntryWithItsStatedShape) {
    int n = 0;
    const App::Entry* all = App::entries(&n);
    // The tables' 569 entries come first; texts the program added later follow them.
    constexpr int kTableEntries = 569;
    ASSERT_GE(n, kTableEntries);
    EXPECT_STREQ(all[kTableEntries - 1].name, "kWindowsUsers");
    const QRegularExpression nameForm(QStringLiteral("^k[A-Za-z0-9]+$"));
    QSet<QString> names;
    int withLineEnd = 0, endingWithLineEnd = 0, endingWithBlank = 0, beginningWithBlank = 0;
    QStringList withTab;
    for (int i = 0; i < n; ++i) {
        const QString name = QString::fromLatin1(all[i].name);
        const QByteArray raw(all[i].englishDefault);
        EXPECT_TRUE(nameForm.match(name).hasMatch()) << all[i].name;
        EXPECT_FALSE(names.contains(name)) << all[i].name << " twice";
        names.insert(name);
        EXPECT_FALSE(raw.isEmpty()) << all[i].name;
        EXPECT_FALSE(raw.contains('\r')) << all[i].name;
        // Every entry answers by name with its own default.
        EXPECT_EQ(App::entry(name, QStringLiteral("Default")), QString::fromUtf8(raw)) << all[i].name;
        if (i >= kTableEntries)
            continue;
        const bool plainAscii = std::all_of(raw.begin(), raw.end(), [](char c) {
            return c != 0 && static_cast<unsigned char>(c) < 128;
        });
        EXPECT_TRUE(plainAscii) << all[i].name;
        withLineEnd += raw.contains('\n');
        endingWithLineEnd += raw.endsWith('\n');
        endingWithBlank += raw.endsWith(' ');
        beginningWithBlank += raw.startsWith(' ');
        if (raw.contains('\t'))
            withTab << name;
    }
    EXPECT_EQ(names.size(), n);
    EXPECT_EQ(withLineEnd, 47);
    EXPECT_EQ(endingWithLineEnd, 34);
    EXPECT_EQ(withTab, QStringList{"kImportTitle3"});
    EXPECT_EQ(endingWithBlank, 14);
    EXPECT_EQ(beginningWithBlank, 2);
}

// A table that lacks a key answers it in English while its neighbours are translated (the
// shipped tables are made whole by their translators, so a table of the test's own shows it).
TEST_F(CatalogueTest, AKeyTheTableLacksFallsBackToEnglish) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString resources = dir.path() + "/resources";
    ASSERT_TRUE(test::TranslationTables(resources).write("de", {{"kSolution", "Lösung"}}));
    qputenv("QUORVANE_RESOURCES", resources.toUtf8());
    Catalogue::reload();

    EXPECT_EQ(App::kSolution("de"), "Lösung");
    EXPECT_EQ(App::kFileSave("de"), "Save");
    EXPECT_EQ(App::kCancel("de"), "Cancel");
}

TEST_F(CatalogueTest, LanguageCodesNeverReachOutsideTheTranslationFolder) {
    // A resource folder whose tables outside translations/ would answer if a code became a path.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString resources = dir.path() + "/resources";
    ASSERT_TRUE(test::TranslationTables(resources).write(
        "de", {{"kSolution", "fixture"}, {"kClueToolMsg", "one\ntwo\\three\t\n"}}));
    ASSERT_TRUE(test::TranslationTables(resources + "/translations/sub").write("de", {{"kSolution", "nested"}}));
    ASSERT_TRUE(test::TranslationTables(dir.path()).write("evil", {{"kSolution", "outside"}}));
    qputenv("QUORVANE_RESOURCES", resources.toUtf8());
    Catalogue::reload();

    EXPECT_EQ(App::kSolution("de"), "fixture");
    EXPECT_EQ(App::kClueToolMsg("de"), "one\ntwo\\three\t\n");
    const QString english = QStringLiteral("Solution");
    for (const char* code : {"../evil", "../translations/evil", "sub/de", "de/../de", "./de", "..", "/tmp/de",
                             "de.qm", "quorvane_de", "de_AT", "de\n"})
        EXPECT_EQ(App::kSolution(QString::fromUtf8(code)), english) << code;
}

TEST_F(CatalogueTest, TheInterfaceRunsInALanguageOnlyWhenItsTableCoversEveryText) {
    // A table that lacks some texts (the shipped ones translate what is printed, and more as
    // translators go on) leaves the interface in English, whatever comes after in the list,
    // while printed texts still follow the print language.
    for (const QString& code : Catalogue::shippedLanguages())
        if (!Catalogue::coversInterface(code)) {
            Catalogue::setInterfaceLanguage(Catalogue::chooseInterfaceLanguage({code + "-XX", code}));
            EXPECT_EQ(App::kWordList() + " (0)", "Wordlist (0)") << code.toStdString();
        }
    EXPECT_EQ(App::kWordList("de"), "Wortliste");
    EXPECT_EQ(Catalogue::chooseInterfaceLanguage({}), "");

    // A table with every text, listed as complete, serves the interface; one the build did not
    // list (it lacks a text) does not.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const test::TranslationTables tables(dir.path());
    QHash<QString, QString> all = test::TranslationTables::everyEntry("x ");
    ASSERT_TRUE(tables.write("de", all));
    all.remove("kSolution");
    ASSERT_TRUE(tables.write("fr", all));
    ASSERT_TRUE(tables.listComplete({"de"}));
    qputenv("QUORVANE_RESOURCES", dir.path().toUtf8());
    Catalogue::reload();
    EXPECT_TRUE(Catalogue::coversInterface("de"));
    EXPECT_FALSE(Catalogue::coversInterface("fr"));
    EXPECT_FALSE(Catalogue::coversInterface("sv")); // listed nowhere, no table
    EXPECT_EQ(Catalogue::chooseInterfaceLanguage({"de-DE"}), "de");
    EXPECT_EQ(Catalogue::chooseInterfaceLanguage({"fr-FR", "de-AT"}), "de");
    EXPECT_EQ(Catalogue::chooseInterfaceLanguage({"fr-FR", "en-US", "de-AT"}), "");
    EXPECT_EQ(Catalogue::chooseInterfaceLanguage({"C", "de"}), "");
    Catalogue::setInterfaceLanguage("de");
    EXPECT_EQ(App::kWordList(), "x Wordlist");
}

// The list of complete languages is read leniently: one plain code a line, remarks and
// anything that could not be a code left out.
TEST_F(CatalogueTest, ReadsTheListOfCompleteLanguages) {
    EXPECT_EQ(Catalogue::parseLanguageList("# remark\nde\r\n\n  fr \nde\n../x\npt_BR\n"),
              (QStringList{"de", "fr", "pt_BR"}));
    EXPECT_EQ(Catalogue::parseLanguageList(""), QStringList());
}
