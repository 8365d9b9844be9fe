/*
 * Checks a store of upper-cased words with definitions: how it is filled, searched, edited and
 * saved. It is filled either from "word : meaning" lines, which the fixture passes through
 * g.tempwc, or row by row between forLoading() and finishLoading(), and both ways must give the
 * same entries. Loading and searching also touch shared state, namely g.dictwordlist, g.dictclues
 * and the recorded alerts, so several tests plant old values first to see whether they are
 * replaced, cleared or kept. Loaded entries stay in the order they came, while words added later
 * are put in alphabetically.
 */
#include "dictionary/ADictionary.h"

#include "text/Errors.h"
#include "support/PuzzleFixture.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>

namespace qv {
namespace {

class DictionaryStore : public test::PuzzleFixture {
protected:
    // The constructor is not handed the lines; it takes them from g.tempwc, so they must be set
    // before it runs.
    ADictionary load(const QStringList& lines) {
        g.tempwc = lines;
        return ADictionary(globals(), QStringLiteral("source"));
    }
    // Drops the bool that FindInDictionary returns; tests that need it call the method themselves.
    // A refused pattern still throws through here.
    QStringList find(const ADictionary& d, const QString& pattern) {
        QStringList found;
        d.FindInDictionary(globals(), pattern, found);
        return found;
    }
};

struct LineCase {
    const char* line;
    const char* word;        // empty: no entry
    const char* definition;
};

TEST_F(DictionaryStore, EachLineGivesItsWordAndDefinition) {
    // The first colon splits the line, so "A:B:C" gives A with "B:C". The word is trimmed at both
    // ends and upper-cased, but the definition loses just its leading spaces: "  frozen dessert  "
    // keeps the two at the end. A word with nothing after its colon is still an entry.
    const LineCase cases[] = {
        {"cat : a small animal", "CAT", "a small animal"},
        {"  ice cream :  frozen dessert  ", "ICE CREAM", "frozen dessert  "},
        {"A:B:C", "A", "B:C"},
        {"déjà : already", "DÉJÀ", "already"},
        {"empty :", "EMPTY", ""},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.line);
        const ADictionary d = load({QString::fromUtf8(c.line)});
        // Comparing the whole list also proves that the line gave one entry and no more. It is an
        // ASSERT because a lookup means little if the word is not stored.
        ASSERT_EQ(d.words(), QStringList{QString::fromUtf8(c.word)});
        EXPECT_EQ(d.GetDefinition(QString::fromUtf8(c.word)), QString::fromUtf8(c.definition));
    }
}

TEST_F(DictionaryStore, TheFirstDefinitionOfAWordWins) {
    g.dictclues = {QStringLiteral("stale")};
    // "cat" and "CAT" become the same word, so the second line is dropped together with its
    // meaning, and the line without a colon is skipped. One entry remains out of three lines.
    const ADictionary d = load({QStringLiteral("cat : a small animal"), QStringLiteral("CAT : feline"),
                                QStringLiteral("no colon here")});
    EXPECT_EQ(d.words(), QStringList{QStringLiteral("CAT")});
    EXPECT_EQ(d.GetDefinition(QStringLiteral("cat")), QStringLiteral("a small animal"));
    EXPECT_EQ(g.dictwordlist, d.words());
    EXPECT_TRUE(g.dictclues.isEmpty());
    // A missing word yields a message, not an empty string, and the message repeats the word as it
    // was asked for, without upper-casing it.
    EXPECT_EQ(d.GetDefinition(QStringLiteral("xyz")), QStringLiteral("xyz is not in this Dictionary"));
}

TEST_F(DictionaryStore, NoLinesIsReportedOnceAndGivesAnEmptyStore) {
    // Planted to show that a load without entries leaves the global word list as it was, unlike a
    // successful load, which replaces it.
    g.dictwordlist = {QStringLiteral("KEPT")};
    const ADictionary d = load({});
    EXPECT_EQ(d.count(), 0);
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].message, QStringLiteral("Dictionary Error"));
    EXPECT_EQ(g.dictwordlist, QStringList{QStringLiteral("KEPT")});
}

// Lines of which none is "word : meaning" (a word list, blank lines, meanings without a word)
// give an empty store, and say so as no lines at all do; one usable line among them is a
// dictionary, and nothing is said.
TEST_F(DictionaryStore, LinesWithoutAnEntryAreReportedLikeNoLines) {
    const struct {
        const char* what;
        QStringList lines;
        int entries;
    } cases[] = {
        {"a word list", {QStringLiteral("CAT"), QStringLiteral("DOG"), QStringLiteral("HOUSE")}, 0},
        {"blank lines", {QString(), QStringLiteral("   "), QString()}, 0},
        {"meanings without words", {QStringLiteral(": a pet"), QStringLiteral("  : loyal")}, 0},
        {"one entry among them", {QStringLiteral("CAT"), QStringLiteral("dog : loyal"), QString()}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one fixture, so without this the alert of an earlier case would be
        // counted again and the check for exactly one would fail from the second case on.
        alerts.shown.clear();
        const ADictionary d = load(c.lines);
        EXPECT_EQ(d.count(), c.entries);
        if (c.entries == 0) {
            ASSERT_EQ(alerts.shown.size(), 1u);
            EXPECT_EQ(alerts.shown[0].message, QStringLiteral("Dictionary Error"));
            EXPECT_EQ(alerts.shown[0].explanation,
                      QStringLiteral("There has been a problem loading the Dictionary. It is most likely the wrong "
                                     "format. Check the manual.(Nil)"));
        } else {
            EXPECT_TRUE(alerts.shown.empty());
        }
    }
}

// Pattern, the expression built, entries found and entries not found.
struct PatternCase {
    const char* pattern;
    const char* expression;
    QStringList found;
    QStringList notFound;
};

// The expression is anchored at the start, and its lookahead wants the end or a non-letter after
// the match. So {4} refuses BOOKS, where S follows, while {3} finds ICE CREAM, where a space
// follows ICE. The closing \b keeps A1 out: 1 is a non-letter, but there is no word boundary
// between A and 1. DÉJÀ is found only if \b counts À as a word character.
TEST_F(DictionaryStore, PatternsBuildTheirExpressionsAndFindTheirWords) {
    const ADictionary d = load({
        QStringLiteral("BOOK:b"), QStringLiteral("BOOKS:b"), QStringLiteral("ICE CREAM:i"), QStringLiteral("CAT:c"),
        QStringLiteral("SCAT:s"), QStringLiteral("AB:a"), QStringLiteral("ABLE:a"), QStringLiteral("ABBEY:a"),
        QStringLiteral("LY:l"), QStringLiteral("ONLY:o"), QStringLiteral("HAPPILY:h"), QStringLiteral("A1:a"),
        QString::fromUtf8("DÉJÀ:d"), QStringLiteral("UGLY:u"),
    });
    // A pattern without a count gets one leading letter, so CAT finds SCAT but not CAT itself, in
    // either case. In "AB{1,}" the B may repeat and at least one more letter must follow: ABBEY
    // matches as A, BB, EY, while AB has nothing left for the last part. "..LY{1,}" misses ONLY
    // for the same reason, as the word ends at its Y.
    const PatternCase cases[] = {
        {"{4}", "^\\pL{4}(?=$|\\PL)\\b", {"BOOK", QString::fromUtf8("DÉJÀ"), "SCAT", "ABLE", "ONLY", "UGLY"},
         {"BOOKS", "ICE CREAM", "A1"}},
        {"{3}", "^\\pL{3}(?=$|\\PL)\\b", {"ICE CREAM", "CAT"}, {"BOOK"}},
        {"CAT", "^\\pLCAT(?=$|\\PL)\\b", {"SCAT"}, {"CAT"}},
        {"cat", "^\\pLcat(?=$|\\PL)\\b", {"SCAT"}, {"CAT"}},
        {"AB{1,}", "^AB+\\pL{1,}(?=$|\\PL)\\b", {"ABLE", "ABBEY"}, {"AB"}},
        {"{1,}LY", "^\\pL{1,}LY(?=$|\\PL)\\b", {"ONLY", "HAPPILY", "UGLY"}, {"LY"}},
        {".*", "^\\pL{1,}(?=$|\\PL)\\b", {"AB", "ICE CREAM", QString::fromUtf8("DÉJÀ")}, {"A1"}},
        {"", "^\\pL{1,}(?=$|\\PL)\\b", {"AB", "ICE CREAM"}, {"A1"}},
        {"..LY{1,}", "^..LY+\\pL{1,}(?=$|\\PL)\\b", {}, {"ONLY", "UGLY"}},
    };
    for (const PatternCase& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(ADictionary::patternExpression(QString::fromUtf8(c.pattern)), QString::fromUtf8(c.expression));
        // The two lists are samples, not the full result: a word found but named in neither goes
        // unnoticed here.
        const QStringList found = find(d, QString::fromUtf8(c.pattern));
        for (const QString& w : c.found)
            EXPECT_TRUE(found.contains(w)) << qPrintable(w);
        for (const QString& w : c.notFound)
            EXPECT_FALSE(found.contains(w)) << qPrintable(w);
    }
    // Compares complete results, order included, so an empty pattern and ".*" have to behave as
    // one.
    EXPECT_EQ(find(d, QString()), find(d, QStringLiteral(".*")));
}

TEST_F(DictionaryStore, ResultsComeOnceInStoreOrder) {
    // ZULU stands before ALFA on purpose: a search that sorted its results would fail. The third
    // line upper-cases to a word already stored and adds nothing.
    const ADictionary d = load({QStringLiteral("ZULU:z"), QStringLiteral("ALFA:a"), QStringLiteral("zulu:again")});
    QStringList found;
    EXPECT_TRUE(d.FindInDictionary(globals(), QStringLiteral("{4}"), found));
    EXPECT_EQ(found, (QStringList{QStringLiteral("ZULU"), QStringLiteral("ALFA")}));
    // No stored word has nine letters. The result is false, and the two words left in the list by
    // the search before must be gone.
    EXPECT_FALSE(d.FindInDictionary(globals(), QStringLiteral("{9}"), found));
    EXPECT_TRUE(found.isEmpty());
}

TEST_F(DictionaryStore, RefusedPatternsFailAndLeaveNothing) {
    const ADictionary d = load({QStringLiteral("CAT:c")});
    // A space, a range whose minimum exceeds its maximum, a question mark and an unclosed bracket
    // each make the pattern refused.
    for (const char* bad : {"a b", "{5,2}", "CAT?", "(A"}) {
        SCOPED_TRACE(bad);
        // Both lists are filled first, since the exception must not leave a caller who catches it
        // with the results of an earlier search.
        QStringList found{QStringLiteral("old")};
        g.dictclues = {QStringLiteral("old")};
        EXPECT_THROW(d.FindInDictionary(globals(), QString::fromUtf8(bad), found), RegexPatternError);
        EXPECT_TRUE(found.isEmpty());
        EXPECT_TRUE(g.dictclues.isEmpty());
    }
}

TEST_F(DictionaryStore, ChineseIgnoresThePattern) {
    const ADictionary d = load({QStringLiteral("CAT:c"), QStringLiteral("A1:a"), QString::fromUtf8("中文:z")});
    // Under this language the pattern plays no part: "a b", which is refused otherwise, does not
    // throw, and all three entries come back, even A1, which the broadest pattern leaves out in
    // other languages. It is set after loading, so it bears on the search alone.
    g.PrintLanguage = QStringLiteral("cn");
    QStringList found;
    EXPECT_TRUE(d.FindInDictionary(globals(), QStringLiteral("a b"), found));
    EXPECT_EQ(found.size(), 3);
}

TEST_F(DictionaryStore, FindInDictionary3UsesThePatternAsTheExpression) {
    const ADictionary d = load({QStringLiteral("UGLYISH:u"), QStringLiteral("ONLY:o"), QStringLiteral("UGLY:u"),
                                QStringLiteral("CAT:c")});
    QStringList found;
    // No leading letter is added here, and the whole word must match: "..LY" takes ONLY and UGLY
    // but not UGLYISH, which goes on after the Y. Results follow store order.
    EXPECT_TRUE(d.FindInDictionary3(QStringLiteral("..LY"), found));
    EXPECT_EQ(found, (QStringList{QStringLiteral("ONLY"), QStringLiteral("UGLY")}));
    EXPECT_TRUE(d.FindInDictionary3(QStringLiteral("CA."), found));
    EXPECT_EQ(found, QStringList{QStringLiteral("CAT")});
    // Unlike FindInDictionary, which reads an empty pattern as any word, this search refuses it,
    // along with digits and spaces.
    for (const char* bad : {"", "C1", "a b"})
        EXPECT_THROW(d.FindInDictionary3(QString::fromUtf8(bad), found), RegexPatternError) << bad;
}

TEST_F(DictionaryStore, EditingKeepsTheListAlphabetical) {
    ADictionary d;
    // A word made of digits is refused, and the false result is the only sign of it.
    EXPECT_FALSE(d.AddToDictionary(QStringLiteral("123"), QStringLiteral("x")));
    EXPECT_TRUE(d.AddToDictionary(QStringLiteral("pear"), QStringLiteral("fruit")));
    EXPECT_TRUE(d.AddToDictionary(QString::fromUtf8("déjà"), QStringLiteral("already")));
    EXPECT_TRUE(d.AddToDictionary(QStringLiteral("apple"), QStringLiteral("fruit")));
    // Words are compared after upper-casing, so this is a duplicate: it is refused and the first
    // definition stays.
    EXPECT_FALSE(d.AddToDictionary(QStringLiteral("APPLE"), QStringLiteral("again")));
    EXPECT_EQ(d.words(), (QStringList{QStringLiteral("APPLE"), QString::fromUtf8("DÉJÀ"), QStringLiteral("PEAR")}));
    // With false as the last argument the second one is the new definition; with true it is the
    // new word, and the definition moves along with it.
    EXPECT_TRUE(d.EditDictionaryEntry(QStringLiteral("pear"), QStringLiteral("a pear"), false));
    EXPECT_EQ(d.GetDefinition(QStringLiteral("PEAR")), QStringLiteral("a pear"));
    EXPECT_TRUE(d.EditDictionaryEntry(QStringLiteral("pear"), QStringLiteral("banana"), true));
    // The renamed entry is placed afresh: PEAR was last, and as BANANA it stands between APPLE and
    // DÉJÀ.
    EXPECT_EQ(d.words(), (QStringList{QStringLiteral("APPLE"), QStringLiteral("BANANA"), QString::fromUtf8("DÉJÀ")}));
    EXPECT_EQ(d.GetDefinition(QStringLiteral("banana")), QStringLiteral("a pear"));
    // A rename onto a stored word fails and keeps the entry.
    EXPECT_FALSE(d.EditDictionaryEntry(QStringLiteral("banana"), QStringLiteral("apple"), true));
    EXPECT_TRUE(d.contains(QStringLiteral("BANANA")));
    EXPECT_TRUE(d.RemoveFromDictionary(QStringLiteral("apple")));
    EXPECT_FALSE(d.RemoveFromDictionary(QStringLiteral("apple")));
    EXPECT_EQ(d.words(), (QStringList{QStringLiteral("BANANA"), QString::fromUtf8("DÉJÀ")}));
}

TEST_F(DictionaryStore, AddingToALoadedStoreInsertsInPlace) {
    // The lines are already alphabetical, because loading does not sort and additions look for
    // their place among the words present. CAT then goes between BEE and DOG, and ANT to the
    // front.
    ADictionary d = load({QStringLiteral("BEE:b"), QStringLiteral("DOG:d")});
    EXPECT_TRUE(d.AddToDictionary(QStringLiteral("cat"), QStringLiteral("c")));
    EXPECT_TRUE(d.AddToDictionary(QStringLiteral("ant"), QStringLiteral("a")));
    EXPECT_EQ(d.words(), (QStringList{QStringLiteral("ANT"), QStringLiteral("BEE"), QStringLiteral("CAT"),
                                      QStringLiteral("DOG")}));
}

TEST_F(DictionaryStore, SaveWritesOnlyAChangedStore) {
    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("custom.txt"));
    ADictionary d = load({QStringLiteral("CAT : feline")});
    // Nothing has changed since loading, so no file may appear.
    d.SaveCustomDictionary(path);
    EXPECT_FALSE(QFile::exists(path));
    ASSERT_TRUE(d.AddToDictionary(QStringLiteral("ant"), QStringLiteral("insect")));
    d.SaveCustomDictionary(path);
    EXPECT_FALSE(d.DictionaryChanged);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Each entry ends in a carriage return with no line feed. The file is opened without the text
    // flag, so these bytes are compared as they were written.
    EXPECT_EQ(f.readAll(), QByteArray("ANT : insect\rCAT : feline\r"));
    // The addition is needed to mark the store as changed again; otherwise the save would return
    // without trying the path, whose folder does not exist.
    EXPECT_THROW(
        {
            d.AddToDictionary(QStringLiteral("dog"), QStringLiteral("d"));
            d.SaveCustomDictionary(tmp.filePath(QStringLiteral("missing/folder.txt")));
        },
        std::runtime_error);
    // A failed save keeps the mark, so a later save still writes the entries.
    EXPECT_TRUE(d.DictionaryChanged);
}

// A row taken straight from the database gives the entry its "word : meaning" line gives.
TEST_F(DictionaryStore, RowsTakeTheEntriesOfTheirLines) {
    struct RowCase {
        const char* word;
        const char* meaning;
    };
    // Some literals are split because a hex escape swallows every hex digit after it: the "e"
    // after \x9F and the "b" after \x9C would be read as part of the number.
    const RowCase rows[] = {
        {"cat", "feline"},
        {"  Dog\t", " \t barks "},
        {"\xC3\xA9t\xC3\xA9", "summer"},                   // lower-case letters beyond ASCII
        {"stra\xC3\x9F" "e", "street"},                    // upper-cases to STRASSE
        {"STRASSE", "a second street"},                    // the same word: the first wins
        {"nbsp", "\xC2\xA0\xC2\xA0" "starts with no-break spaces"},
        {"ideo", "\xE3\x80\x80" "starts with an ideographic space"},
        {"umlaut", "\xC3\x9C" "ber starts with a letter"},
        {"\xC2\xA0wide\xE2\x80\x83", "trimmed of spaces beyond ASCII"},
        {"a:b", "cut at the colon"},
        {" \t ", "no word"},
        {"", "no word either"},
        {"Cat", "a later cat"},
        {"bad", "byte \xFF kept as a replacement"},
        {"only", ""},
        {" ONLY", "the last row, a word met before"},
    };
    QStringList lines;
    // The argument 4 is smaller than the 11 entries these rows give, so it must not act as a
    // limit.
    const auto store = ADictionary::forLoading(4);
    for (const RowCase& r : rows) {
        // Builds the line that matches the row. For "a:b" it reads "a:b : cut at the colon", which
        // splits at the first colon into A and "b : cut at the colon", so the row has to be cut in
        // the same way.
        lines << QString::fromUtf8(r.word) + QStringLiteral(" : ") + QString::fromUtf8(r.meaning);
        store->takeLoadedRow(QUtf8StringView(r.word), QUtf8StringView(r.meaning));
    }
    store->finishLoading();
    const ADictionary fromLines = load(lines);
    EXPECT_EQ(store->words(), fromLines.words());
    EXPECT_EQ(store->count(), fromLines.count());
    for (const QString& w : fromLines.words())
        EXPECT_EQ(store->GetDefinition(w), fromLines.GetDefinition(w)) << qPrintable(w);
    // Fixed answers are needed as well, since the comparison above would pass if both ways of
    // loading went wrong alike.
    const struct {
        const char* asked;
        const char* definition;
    } lookups[] = {
        {"stra\xC3\x9F" "e", "street"},
        {"Dog", "barks "},
        {"\xC3\x89T\xC3\x89", "summer"},
        {"nbsp", "starts with no-break spaces"},
        {"ideo", "starts with an ideographic space"},
        {"umlaut", "\xC3\x9C" "ber starts with a letter"},
        {"wide", "trimmed of spaces beyond ASCII"},
        {"A", "b : cut at the colon"},
        {"bad", "byte \xEF\xBF\xBD kept as a replacement"},
        {"only", ""},
        {"cat", "feline"},
    };
    for (const auto& l : lookups) {
        SCOPED_TRACE(l.asked);
        // Asked separately because GetDefinition answers with a message for a missing word instead
        // of failing.
        EXPECT_TRUE(store->contains(QString::fromUtf8(l.asked)));
        EXPECT_EQ(store->GetDefinition(QString::fromUtf8(l.asked)), QString::fromUtf8(l.definition));
    }
    EXPECT_EQ(store->words(), (QStringList{QStringLiteral("CAT"), QStringLiteral("DOG"), QString::fromUtf8("ÉTÉ"),
                                           QStringLiteral("STRASSE"), QStringLiteral("NBSP"), QStringLiteral("IDEO"),
                                           QStringLiteral("UMLAUT"), QStringLiteral("WIDE"), QStringLiteral("A"),
                                           QStringLiteral("BAD"), QStringLiteral("ONLY")}));
}

// Thousands of words with removals, additions and renames mixed in: every word stays found
// or not found as a plain list of the same edits says, in the same order.
TEST_F(DictionaryStore, ManyEditsKeepEveryWordFindable) {
    const auto store = ADictionary::forLoading();
    QStringList expected;
    for (int i = 0; i < 3000; ++i) {
        // 3001 is prime and does not divide 7919, so the 3000 numbers are all different yet out of
        // order: W0, W1917, W833 and so on.
        const QByteArray word = "W" + QByteArray::number(i * 7919 % 3001);
        // The bytes of the meaning vanish at the end of this statement, and those of the word with
        // the pass, so the later lookups rely on the store holding its own copies.
        store->takeLoadedRow(QUtf8StringView(word), QUtf8StringView("m" + QByteArray::number(i)));
        expected << QString::fromLatin1(word);
    }
    store->finishLoading();
    ASSERT_EQ(store->words(), expected);
    // Every third word goes; the probes for the words after them must pass the gaps.
    for (int i = 0; i < expected.size(); i += 3)
        EXPECT_TRUE(store->RemoveFromDictionary(expected.at(i).toLower()));
    // The plain list against which the store is checked: 1000 of the 3000 words are gone and 2000
    // remain in their old order.
    QStringList left;
    for (int i = 0; i < expected.size(); ++i)
        if (i % 3 != 0)
            left << expected.at(i);
    EXPECT_EQ(store->words(), left);
    EXPECT_EQ(store->count(), left.size());
    for (int i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(store->contains(expected.at(i)), i % 3 != 0) << qPrintable(expected.at(i));
        if (i % 3 != 0) {
            EXPECT_EQ(store->GetDefinition(expected.at(i)), QStringLiteral("m%1").arg(i));
        }
    }
    // Removed words come back with their new definitions; renames move a definition along.
    for (int i = 0; i < 300; i += 3)
        ASSERT_TRUE(store->AddToDictionary(expected.at(i), QStringLiteral("again %1").arg(i)));
    // Indexes 1 and 2 are not multiples of 3, so both words survived the removals. The rename must
    // carry "m1" over to RENAMED.
    ASSERT_TRUE(store->EditDictionaryEntry(expected.at(1), QStringLiteral("renamed"), true));
    ASSERT_TRUE(store->EditDictionaryEntry(expected.at(2), QStringLiteral("new meaning"), false));
    for (int i = 0; i < 300; i += 3)
        EXPECT_EQ(store->GetDefinition(expected.at(i)), QStringLiteral("again %1").arg(i));
    EXPECT_FALSE(store->contains(expected.at(1)));
    EXPECT_EQ(store->GetDefinition(QStringLiteral("RENAMED")), QStringLiteral("m1"));
    EXPECT_EQ(store->GetDefinition(expected.at(2)), QStringLiteral("new meaning"));
    // The loop put back 100 words, indexes 0 to 297 in steps of 3; the rename and the new meaning
    // leave the count alone, which makes 2100.
    EXPECT_EQ(store->count(), left.size() + 100);
    const QStringList words = store->words();
    // A set drops duplicates, so equal sizes mean that no word is listed twice.
    EXPECT_EQ(QSet<QString>(words.begin(), words.end()).size(), words.size());
}

TEST_F(DictionaryStore, DefinitionsOfAnyLengthKeepTheEntriesAfterThem) {
    const struct {
        const char* word;
        int length;
    } rows[] = {{"short", 0}, {"a", 127}, {"b", 128}, {"c", 16383}, {"d", 16384}, {"e", 300000}, {"last", 1}};
    const auto store = ADictionary::forLoading(64);
    QStringList expected;
    for (const auto& r : rows) {
        // Each meaning repeats the first letter of its word, so a definition read from another
        // entry's text shows up as the wrong letter, and one cut short as the wrong length.
        const QByteArray meaning(r.length, r.word[0]);
        store->takeLoadedRow(QUtf8StringView(r.word), QUtf8StringView(meaning));
        expected << QString::fromLatin1(r.word).toUpper();
    }
    store->finishLoading();
    EXPECT_EQ(store->words(), expected);
    for (const auto& r : rows)
        EXPECT_EQ(store->GetDefinition(QString::fromLatin1(r.word)), QString(r.length, QLatin1Char(r.word[0])))
            << r.word;
    QStringList found;
    // A single dot matches words of exactly one letter, which leaves out SHORT and LAST at either
    // end.
    EXPECT_TRUE(store->FindInDictionary3(QStringLiteral("."), found));
    EXPECT_EQ(found, (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                  QStringLiteral("D"), QStringLiteral("E")}));
    // Shrinks a definition in the middle from 16383 to 200 characters; the entry must keep its
    // place between B and D.
    ASSERT_TRUE(store->EditDictionaryEntry(QStringLiteral("c"), QString(200, u'z'), false));
    EXPECT_EQ(store->GetDefinition(QStringLiteral("C")), QString(200, u'z'));
    EXPECT_EQ(store->words(), expected);
}

TEST_F(DictionaryStore, RemovingAWordWhoseCaseFoldsOtherwiseRemovesItFromTheList) {
    ADictionary d = load({QString::fromUtf8("straße : street"), QStringLiteral("ANT : insect")});
    ASSERT_EQ(d.words(), (QStringList{QStringLiteral("STRASSE"), QStringLiteral("ANT")}));
    // Upper-casing turns the six letters of "straße" into the seven of STRASSE, so comparing
    // letter by letter without regard to case would not match them. The list, the count and the
    // lookup must all agree that the word is gone.
    EXPECT_TRUE(d.RemoveFromDictionary(QString::fromUtf8("straße")));
    EXPECT_EQ(d.words(), QStringList{QStringLiteral("ANT")});
    EXPECT_EQ(d.count(), 1);
    EXPECT_FALSE(d.contains(QStringLiteral("STRASSE")));
}

TEST_F(DictionaryStore, SaveWritesEditedDefinitionsInStoreOrder) {
    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("custom.txt"));
    ADictionary d = load({QStringLiteral("ZEBRA : striped"), QString::fromUtf8("ÉCOLE : school"),
                          QStringLiteral("BEE : insect")});
    // Edited twice, first to a longer text with a dash beyond ASCII and then to a shorter one; the
    // file may hold just the last. ZEBRA also stays first, as neither editing nor saving sorts
    // loaded entries.
    ASSERT_TRUE(d.EditDictionaryEntry(QStringLiteral("zebra"), QString::fromUtf8("a horse in stripes – striped"), false));
    ASSERT_TRUE(d.EditDictionaryEntry(QStringLiteral("zebra"), QStringLiteral("striped horse"), false));
    d.SaveCustomDictionary(path);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QString::fromUtf8("ZEBRA : striped horse\rÉCOLE : school\rBEE : insect\r").toUtf8());
}

} // namespace
} // namespace qv
