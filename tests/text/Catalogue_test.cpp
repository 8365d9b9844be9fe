#include "text/App.h"
#include "text/Catalogue.h"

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

class CatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        qunsetenv("QUORVANE_RESOURCES");
        Catalogue::reload();
        Catalogue::setInterfaceLanguage(QString());
    }
    void TearDown() override { SetUp(); }
};

// The texts a printed sheet, the formatted clue list or an exported web page looks up in the
// print language; every shipped table translates them all, so no sheet mixes two languages.
const QStringList kPrintedKeys = [] {
    QStringList keys{"kWordList", "kWordListSolution", "kSolution", "kAcross", "kDown", "kContinued", "kAcrossAnswers",
                     "kDownAnswers1", "kLevel", "kWSCodeCracker", "kWSCodeCracker1", "kWSCodeCracker2", "kInstruct",
                     // headings and lines of the word games, the clue find-a-word and the word lists
                     "kPuzzleClues", "kPuzzleCluesPage", "kCont", "kJumbleWords", "kJumbleClues", "kSecretJumbleClue",
                     "kNoClueAvailable", "kNoClueAvailable2", "kSolution2", "kScrambledWords", "kScrambleClues",
                     "kExtraCodeWords", "kCodeWordClues", "kSecretCodeClue", "kCodeTable", "kColumnA", "kColumnB",
                     // the direction hint joined to a find-a-word's instructions
                     "kHint", "kDirections",
                     // the names a web page gives its grid, letter boxes, clues and frames
                     "kWebBoxWord", "kWebBoxPlace", "kWebGrid", "kWebClues", "kWebMessagesFrame", "kWebPuzzleFrame"};
    for (int i = 1; i <= 16; ++i)
        keys << QStringLiteral("kInstruct%1").arg(i);
    return keys;
}();

const QStringList kShipped{"de", "es", "fr", "it", "nl", "pl", "pt", "sv", "tr"};

struct Shape {
    qsizetype lineEnds;
    bool endsWithLineEnd, endsWithBlank, beginsWithBlank;
    QStringList placeholders; // %1, %2 ... in order of their number
    bool operator==(const Shape&) const = default;
};
void PrintTo(const Shape& s, std::ostream* os) {
    *os << s.lineEnds << " line end(s)" << (s.endsWithLineEnd ? ", ends with one" : "")
        << (s.endsWithBlank ? ", ends with a blank" : "") << (s.beginsWithBlank ? ", begins with a blank" : "")
        << ", placeholders [" << s.placeholders.join(u' ').toStdString() << "]";
}
Shape shapeOf(const QString& t) {
    QStringList placeholders;
    for (const QRegularExpressionMatch& m : QRegularExpression(QStringLiteral("%\\d+")).globalMatch(t))
        placeholders << m.captured();
    std::sort(placeholders.begin(), placeholders.end(),
              [](const QString& a, const QString& b) { return a.mid(1).toInt() < b.mid(1).toInt(); });
    return {t.count(u'\n'), t.endsWith(u'\n'), t.endsWith(u' '), t.startsWith(u' '), placeholders};
}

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
        // A key the table lacks falls back to English while its neighbours are translated.
        {"de", "", App::kFileSave, "Save"},
        {"", "es", App::kCancel, "Cancel"},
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

TEST_F(CatalogueTest, ShippedTablesTranslateThePrintedTextsInTheirShape) {
    const QStringList shipped = Catalogue::shippedLanguages();
    for (const QString& code : kShipped)
        EXPECT_TRUE(shipped.contains(code)) << code.toStdString();
    for (const QString& code : shipped) {
        QFile f(resourceDir() + QStringLiteral("/translations/") + code + QStringLiteral(".tsv"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << code.toStdString();
        const QByteArray data = f.readAll();
        EXPECT_FALSE(data.contains('\r')) << code.toStdString();
        EXPECT_EQ(QString::fromUtf8(data).toUtf8(), data) << code.toStdString() << " is not UTF-8";
        const QHash<QString, QString> table = Catalogue::parseTable(data);
        for (auto it = table.begin(); it != table.end(); ++it) {
            const std::string where = code.toStdString() + " " + it.key().toStdString();
            ASSERT_TRUE(it.key().startsWith(QLatin1String("App."))) << where;
            bool found = false;
            const QString english = App::entry(it.key().mid(4), QStringLiteral("Default"), &found);
            ASSERT_TRUE(found) << where << " names no entry";
            EXPECT_FALSE(it.value().trimmed().isEmpty()) << where;
            EXPECT_EQ(shapeOf(it.value()), shapeOf(english)) << where;
        }
        for (const QString& key : kPrintedKeys)
            EXPECT_TRUE(table.contains(QStringLiteral("App.") + key))
                << code.toStdString() << " lacks " << key.toStdString();
    }
}

TEST_F(CatalogueTest, LanguageCodesNeverReachOutsideTheTranslationFolder) {
    // A resource folder whose tables outside translations/ would answer if a code became a path.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto write = [&](const QString& rel, const QByteArray& text) {
        QDir(dir.path()).mkpath(QFileInfo(dir.filePath(rel)).path());
        QFile f(dir.filePath(rel));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    write("translations/de.tsv", "# fixture\r\nApp.kSolution\tfixture\r\nApp.kClueToolMsg\tone\\ntwo\\\\three\\t\n");
    write("evil.tsv", "App.kSolution\toutside\n");
    write("translations/sub/de.tsv", "App.kSolution\tnested\n");
    qputenv("QUORVANE_RESOURCES", dir.path().toUtf8());
    Catalogue::reload();

    EXPECT_EQ(App::kSolution("de"), "fixture");
    EXPECT_EQ(App::kClueToolMsg("de"), "one\ntwo\\three\t");
    const QString english = QStringLiteral("Solution");
    for (const char* code : {"../evil", "sub/de", "de/../de", "./de", "..", "/tmp/de", "de.tsv", "de\n"})
        EXPECT_EQ(App::kSolution(QString::fromUtf8(code)), english) << code;
}

TEST_F(CatalogueTest, TheInterfaceRunsInALanguageOnlyWhenItsTableCoversEveryText) {
    // The shipped tables translate the printed texts only: a German, French or Swedish system
    // gets the English interface, whatever comes after in its list.
    struct Case {
        QStringList preferred;
        QString chosen;
    } shipped[] = {
        {{"de-DE", "de"}, ""},
        {{"fr-FR", "sv-SE", "en-US"}, ""},
        {{"en-GB", "de-DE"}, ""},
        {{}, ""},
    };
    for (const Case& c : shipped)
        EXPECT_EQ(Catalogue::chooseInterfaceLanguage(c.preferred), c.chosen) << c.preferred.join(',').toStdString();
    for (const QString& code : Catalogue::shippedLanguages())
        EXPECT_FALSE(Catalogue::coversInterface(code)) << code.toStdString();
    // So the captions beside the English ones are English too.
    Catalogue::setInterfaceLanguage(Catalogue::chooseInterfaceLanguage({"de-DE", "de"}));
    EXPECT_EQ(App::kWordList() + " (0)", "Wordlist (0)");
    // Printed texts still follow the print language.
    EXPECT_EQ(App::kWordList("de"), "Wortliste");

    // A table with every text serves the interface; one lacking a single text does not.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDir(dir.path()).mkpath("translations");
    int count = 0;
    const App::Entry* entries = App::entries(&count);
    QByteArray full;
    for (int i = 0; i < count; ++i)
        full += QByteArray("App.") + entries[i].name + "\tx " + QByteArray::number(i) + "\n";
    const auto write = [&](const char* name, const QByteArray& text) {
        QFile f(dir.filePath(QStringLiteral("translations/") + QLatin1String(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    write("de.tsv", full);
    write("fr.tsv", full.left(full.lastIndexOf("App.")));
    qputenv("QUORVANE_RESOURCES", dir.path().toUtf8());
    Catalogue::reload();
    EXPECT_TRUE(Catalogue::coversInterface("de"));
    EXPECT_FALSE(Catalogue::coversInterface("fr"));
    EXPECT_EQ(Catalogue::chooseInterfaceLanguage({"de-DE"}), "de");
    EXPECT_EQ(Catalogue::chooseInterfaceLanguage({"fr-FR", "de-AT"}), "de");
    EXPECT_EQ(Catalogue::chooseInterfaceLanguage({"fr-FR", "en-US", "de-AT"}), "");
}
