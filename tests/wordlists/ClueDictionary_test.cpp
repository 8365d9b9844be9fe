/*
 * Checks how crossword clues are looked up in a dictionary, through ClueEntry, which writes what
 * it finds into the puzzle's clues, and through the cluedict functions and ADictionary beneath it.
 * The fixture points the resources at small test dictionaries and places three words before
 * opening the entry. Its tests then share g, the recorded alerts and the entry's current word. A
 * search loads the default dictionary unless one is already in use, so the number of alerts shows
 * whether a load was tried. The last two tests do without the fixture: they stage lines in tempwc
 * for ADictionary and reset the globals before and after.
 */
#include "BuildPaths.h"
#include "wordlists/ClueDictionary.h"

#include "dictionary/ADictionary.h"
#include "documents/PuzzleFile.h"
#include "support/PuzzleFixture.h"
#include "text/App.h"
#include "text/Catalogue.h"
#include "wordlists/ClueEntry.h"

#include <QFile>
#include <QTemporaryDir>

namespace qv {
namespace {

// The clue look-up against a small enciphered dictionary made by the dictionary build tool
// (English: CAT, DOG, GHOST, HOUSE; French: CHAT, CHIEN, ÉTÉ).
class ClueLookUp : public test::PuzzleFixture {
protected:
    // The words are numbered in the order they are placed: cat 1, owl 2, dog 3, and clist() and
    // cluecnt use these numbers. The English test dictionary holds cat and dog but not owl, which
    // gives the searches both hits and a miss. The entry is opened last, once its words are there.
    ClueLookUp() {
        qputenv("QUORVANE_RESOURCES", QByteArray(QV_DICT_FIXTURE_DIR));
        put(QStringLiteral("cat"), 1, 1, 2, QStringLiteral("typed clue"));
        put(QStringLiteral("owl"), 1, 3, 2, QStringLiteral("kept"));
        put(QStringLiteral("dog"), 1, 5, 2);
        entry.open();
    }
    // The variable is removed before the reload, so that the catalogue is read again without the
    // test folder in force and later tests in the same process start clean.
    ~ClueLookUp() override {
        qunsetenv("QUORVANE_RESOURCES");
        Catalogue::reload();
    }
    // Writes the bytes untranslated, so line ends and encodings reach the reader as given. Each
    // call overwrites the same file, and QFile's destructor closes it before the caller opens the
    // path.
    QString userFile(const QByteArray& text) {
        const QString path = tmp.filePath(QStringLiteral("mine.txt"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return path;
    }

    QTemporaryDir tmp;
    ClueEntry entry{globals()};
};

TEST_F(ClueLookUp, SearchFillsTheClueAndShowsTheNoticeOnce) {
    EXPECT_TRUE(entry.search());
    EXPECT_EQ(g.clist(1), QStringLiteral("a small domesticated feline"));
    EXPECT_TRUE(g.dictbuild);
    EXPECT_EQ(g.initmsg, 1);
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].message, QStringLiteral("The default dictionary is English"));
    EXPECT_EQ(alerts.shown[0].explanation, QStringLiteral("Click Dictionary to change"));
    // Search marks the puzzle changed.
    EXPECT_TRUE(g.gsavecrossword && g.srego);

    // cluecnt counts from 1, so this moves to owl. A miss returns false and puts its sentence in
    // result, leaving the word's own clue alone.
    entry.cluecnt = 2;
    EXPECT_FALSE(entry.search());
    EXPECT_EQ(entry.result, QStringLiteral("owl is not in this Dictionary"));
    EXPECT_EQ(g.clist(2), QStringLiteral("kept"));
    EXPECT_EQ(alerts.shown.size(), 1u); // no second notice, no second load
}

TEST_F(ClueLookUp, SearchAllCountsTheMisses) {
    g.list(2) = QStringLiteral("ghost"); // its definition says it is not in the dictionary
    entry.searchAll();
    EXPECT_EQ(entry.result, QStringLiteral("1 clues not found!"));
    EXPECT_EQ(g.clist(1), QStringLiteral("a small domesticated feline"));
    EXPECT_EQ(g.clist(2), QStringLiteral("kept"));
    EXPECT_EQ(g.clist(3), QStringLiteral("a domesticated canid"));
    EXPECT_TRUE(g.gsavecrossword);

    // With ghost replaced, all three words have a meaning, and the closing sentence takes the
    // place of the count.
    g.list(2) = QStringLiteral("HOUSE");
    entry.searchAll();
    EXPECT_EQ(entry.result, QStringLiteral("Definitions were found for all your words. Edit as needed."));
}

TEST_F(ClueLookUp, FrenchDictionaryAndItsNotice) {
    cluedict::loadDefault(globals(), QStringLiteral("FR"));
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].message, QStringLiteral("The default dictionary is French"));
    EXPECT_EQ(alerts.shown[0].explanation, QStringLiteral("Le dictionnaire par d\u00e9faut est le fran\u00e7ais"));
    // The dictionary holds the word as ÉTÉ, so ignoring letter case has to work for accented
    // letters too.
    EXPECT_EQ(cluedict::lookUp(globals(), QStringLiteral("\u00e9t\u00e9")), QStringLiteral("summer"));
    EXPECT_EQ(cluedict::lookUp(globals(), QStringLiteral("chien")), QStringLiteral("dog"));
}

TEST_F(ClueLookUp, DefaultRowsByLanguage) {
    struct Case {
        const char* code;
        const char* file;
        const char* message;
    } cases[] = {
        {"FR", "Dictionary_French_Crypto.txt", "The default dictionary is French"},
        {"TR", "Dictionary_Turkish_Crypto..txt", "The default dictionary is English"},
        {"PT_BR", "Default Dictionary_Crypto.txt", "The default dictionary is English"},
        {"ZH", "Default Dictionary_Crypto.txt", "The default dictionary is English"},
        {"NL", "Dictionary_Dutch_Crypto.txt", "The default dictionary is Dutch"},
    };
    // File and notice are checked separately because they need not go together: TR names a file of
    // its own but has the English notice.
    for (const Case& c : cases) {
        const cluedict::DefaultDictionary d = cluedict::defaultFor(QString::fromLatin1(c.code));
        EXPECT_EQ(d.fileName, QString::fromLatin1(c.file)) << c.code;
        EXPECT_EQ(d.message, QString::fromLatin1(c.message)) << c.code;
    }
}

TEST_F(ClueLookUp, AMissingDefaultFileIsNotTriedAgain) {
    cluedict::loadDefault(globals(), QStringLiteral("TR")); // no Turkish file among the fixture's
    ASSERT_EQ(alerts.shown.size(), 2u);
    EXPECT_EQ(alerts.shown[1].message, App::kDictionaryError());
    EXPECT_EQ(alerts.shown[1].explanation, App::kDictionaryError2());
    EXPECT_FALSE(g.myDictionary);
    // With no dictionary at all every word counts as not found.
    entry.searchAll();
    EXPECT_EQ(entry.result, QStringLiteral("3 clues not found!"));
    EXPECT_EQ(alerts.shown.size(), 2u);
    // The English test dictionary has cat, so this miss shows that a failed Turkish load does not
    // fall back to it.
    EXPECT_FALSE(entry.search());
    EXPECT_EQ(entry.result, QStringLiteral("cat is not in this Dictionary"));
}

TEST_F(ClueLookUp, AnOpenedDictionaryStaysInUse) {
    // Only the first colon parts word from meaning, so owl gets "wise: bird", and the blanks
    // around cat's colon are dropped.
    entry.openDictionary(userFile("cat : a pet\r\nowl:wise: bird\n"));
    EXPECT_TRUE(g.TheirDict);
    EXPECT_TRUE(entry.search());
    EXPECT_EQ(g.clist(1), QStringLiteral("a pet"));
    EXPECT_FALSE(g.dictbuild); // the default was never loaded over it
    EXPECT_TRUE(alerts.shown.empty());
    entry.cluecnt = 2;
    EXPECT_TRUE(entry.search());
    EXPECT_EQ(g.clist(2), QStringLiteral("wise: bird"));
}

// A dictionary file of the user's own, kept by an old editor: a page break inside a meaning and
// the DOS end-of-file mark after the last one. The clues looked up hold neither, and the
// puzzle saved with them opens again.
TEST_F(ClueLookUp, MeaningsFromAUserFileHoldNoControlCharacter) {
    // The page break becomes a blank, while the other two control characters vanish. In such
    // literals a hex escape takes in every hex digit after it, so the character that follows must
    // not be one.
    entry.openDictionary(userFile("cat : a small\fpet\r\nowl:wise bird\r\ndog:loyal\x01 friend\x1a"));
    EXPECT_TRUE(entry.search());
    EXPECT_EQ(g.clist(1), QStringLiteral("a small pet"));
    entry.searchAll();
    EXPECT_EQ(g.clist(2), QStringLiteral("wise bird"));
    EXPECT_EQ(g.clist(3), QStringLiteral("loyal friend"));
    const PuzzleReadResult back = readPuzzleFile(writePuzzleFile(g));
    ASSERT_TRUE(back.ok()) << back.problem.toStdString();
    EXPECT_EQ(back.content->clist(3), QStringLiteral("loyal friend"));
}

// The same dictionary of the user's own, saved as UTF-8 (with and without its mark) and by an
// older editor in Windows-1252: each gives the same words and meanings, accents and all.
TEST_F(ClueLookUp, AUserFileKeepsItsAccentsWhateverItsEncoding) {
    // é is the two bytes C3 A9 in UTF-8 but the single byte E9 in Windows-1252, where the t after
    // it makes the text invalid as UTF-8.
    const struct {
        const char* encoding;
        QByteArray bytes;
    } files[] = {
        {"UTF-8", QByteArray("\xC3\xA9t\xC3\xA9 : saison o\xC3\xB9 il fait chaud\r\ncat : petit f\xC3\xA9lin\r\n")},
        {"UTF-8 with its mark",
         QByteArray("\xEF\xBB\xBF\xC3\xA9t\xC3\xA9 : saison o\xC3\xB9 il fait chaud\r\ncat : petit f\xC3\xA9lin\r\n")},
        {"Windows-1252", QByteArray("\xE9t\xE9 : saison o\xF9 il fait chaud\r\ncat : petit f\xE9lin\r\n")},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.encoding);
        entry.cluecnt = 1;
        entry.openDictionary(userFile(file.bytes));
        ASSERT_TRUE(g.myDictionary);
        // Words are upper-cased, accents included, and keep the file's order. A byte-order mark
        // left in place would show up here as part of the first word.
        EXPECT_EQ(g.myDictionary->words(), (QStringList{QStringLiteral("\u00C9T\u00C9"), QStringLiteral("CAT")}));
        EXPECT_EQ(g.myDictionary->GetDefinition(QStringLiteral("\u00E9t\u00E9")),
                  QStringLiteral("saison o\u00F9 il fait chaud"));
        EXPECT_TRUE(entry.search());
        EXPECT_EQ(g.clist(1), QStringLiteral("petit f\u00E9lin"));
    }
    EXPECT_TRUE(alerts.shown.empty());
}

TEST_F(ClueLookUp, AUserFileWithoutColonIsRefused) {
    entry.search(); // the default dictionary is in use
    const auto before = g.myDictionary;
    entry.openDictionary(userFile("cat a pet\n"));
    EXPECT_EQ(g.myDictionary, before);
    // The first alert is the default dictionary's notice, the second the refusal.
    ASSERT_EQ(alerts.shown.size(), 2u);
    EXPECT_EQ(alerts.shown[1].message, App::kDictionaryError());
}

TEST(ADictionary, LoadsFromStagedLines) {
    resetGlobals();
    test::ScriptedAlerts alerts;
    Globals& g = globals();
    // Five lines give three words: the second CAT is passed over and the first meaning kept, and
    // the line without a colon is skipped. "A:B:C" becomes A with "B:C". A meaning loses its
    // leading blanks but keeps its trailing ones.
    g.tempwc = {QStringLiteral("cat : a small animal"), QStringLiteral("CAT : feline"),
                QStringLiteral("  ice cream :  frozen dessert  "), QStringLiteral("A:B:C"), QStringLiteral("no colon")};
    ADictionary d(globals(), QStringLiteral("f"));
    EXPECT_EQ(d.words(), QStringList({"CAT", "ICE CREAM", "A"}));
    EXPECT_EQ(g.dictwordlist, d.words());
    EXPECT_EQ(d.GetDefinition(QStringLiteral("cat")), QStringLiteral("a small animal"));
    EXPECT_EQ(d.GetDefinition(QStringLiteral("Ice Cream")), QStringLiteral("frozen dessert  "));
    EXPECT_EQ(d.GetDefinition(QStringLiteral("a")), QStringLiteral("B:C"));
    EXPECT_EQ(d.GetDefinition(QStringLiteral("xyz")), QStringLiteral("xyz is not in this Dictionary"));
    g.tempwc.clear();
    ADictionary empty(globals(), QStringLiteral("f"));
    EXPECT_EQ(empty.count(), 0);
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].message, QStringLiteral("Dictionary Error"));
    resetGlobals();
}

TEST(RealDictionary, EnglishHasTheCommonWords) {
    resetGlobals();
    const auto lines =
        cluedict::readEnciphered(QStringLiteral(QV_RESOURCE_BUILD_DIR "/dictionaries/Default Dictionary_Crypto.txt"));
    ASSERT_TRUE(lines.has_value());
    EXPECT_GT(lines->size(), 50000);
    globals().tempwc = *lines;
    ADictionary d(globals(), QStringLiteral("english"));
    // Repeated words and lines without a colon would make the count smaller, so equality means
    // that each line gave a word of its own.
    EXPECT_EQ(d.count(), lines->size());
    for (const char* w : {"CAT", "HOUSE", "RIVER"}) {
        const QString def = d.GetDefinition(QString::fromLatin1(w));
        // A miss returns a sentence, not an empty text. For CAT it would be 29 characters long and
        // pass the length check below, so it is ruled out first.
        EXPECT_FALSE(cluedict::isNotFound(def)) << w;
        EXPECT_GT(def.size(), 10) << w;
    }
    EXPECT_TRUE(d.GetDefinition(QStringLiteral("RIVER")).contains(QStringLiteral("stream")));
    resetGlobals();
}

} // namespace
} // namespace qv
