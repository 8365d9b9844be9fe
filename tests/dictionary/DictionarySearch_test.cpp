/*
 * Checks the dictionary search from its two text fields to its result: the maximum is read and
 * corrected, the pattern selects words, and a surplus is thinned by random picks before sorting.
 * Helpers fill the shared line list and build a dictionary from it, so a test that loads no words
 * searches without one. Random picks draw from the fixture's generator, which a test can replace
 * with a script of fixed values. Alerts accumulate within a test, and their number is part of what
 * is checked.
 */
#include "dictionary/DictionarySearch.h"

#include "text/App.h"
#include "dictionary/ADictionary.h"
#include "support/PuzzleFixture.h"
#include "support/ScriptedRandom.h"

#include <QSet>

namespace qv {
namespace {

class DictionarySearching : public test::PuzzleFixture {
protected:
    // The lines must be in g.tempwc before the dictionary is built from them. Each call starts the
    // list afresh, so an earlier set of words does not linger.
    void loadWords(const QStringList& words) {
        g.tempwc.clear();
        for (const QString& w : words)
            g.tempwc << w + QStringLiteral(" : meaning of ") + w;
        g.myDictionary = std::make_shared<ADictionary>(globals(), QStringLiteral("test"));
    }
    // Gives n distinct words by writing the index in base 26 with the letters A to Z as digits: 0
    // gives A, 25 gives Z, 26 gives BA.
    static QStringList numbered(const QString& stem, int n) {
        QStringList out;
        for (int i = 0; i < n; ++i) {
            QString suffix;
            for (int v = i; ; v /= 26) {
                suffix.prepend(QChar(u'A' + v % 26));
                if (v < 26)
                    break;
            }
            out << stem + suffix;
        }
        return out;
    }
};

// Fractions are cut, not rounded, and the range is checked afterwards: 12.9 becomes 12 and is
// accepted, while 0.5 becomes 0 and is corrected to 199.
TEST(MaxWordsField, OutOfRangeOrUnreadableBecomes199) {
    const struct {
        const char* text;
        int value;
        bool corrected;
    } cases[] = {
        {"30", 30, false}, {"1", 1, false},    {"199", 199, false}, {"12.9", 12, false}, {" 7", 7, false},
        {"0", 199, true},  {"-5", 199, true},  {"200", 199, true},  {"1000", 199, true}, {"abc", 199, true},
        {"", 199, true},   {"0.5", 199, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const MaxWordsReading r = readMaxWords(QString::fromLatin1(c.text));
        EXPECT_EQ(r.value, c.value);
        EXPECT_EQ(r.corrected, c.corrected);
    }
}

TEST_F(DictionarySearching, ARandomPickNeverRepeats) {
    const QStringList found = numbered(QStringLiteral("W"), 300);
    // Drawing 199 of 300 makes repeats among the raw draws practically certain, so a picker that
    // did not skip them would fail the count of distinct words.
    const QStringList picked = pickAtRandom(found, 199, false, rng());
    EXPECT_EQ(picked.size(), 199);
    const QSet<QString> distinct(picked.begin(), picked.end());
    EXPECT_EQ(distinct.size(), 199);
    for (const QString& w : picked)
        EXPECT_TRUE(found.contains(w));
}

TEST_F(DictionarySearching, ARandomPickDrawsFromTheInjectedSource) {
    const QStringList found{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")};
    // 0.6 gives index 2, 0.6 again is taken already, 0.0 gives index 0.
    ScriptedRandom& r = script({0.6, 0.6, 0.0});
    // The picks come back in the order drawn, not in the order of the list; sorting is left to the
    // search.
    EXPECT_EQ(pickAtRandom(found, 2, false, rng()), (QStringList{QStringLiteral("C"), QStringLiteral("A")}));
    EXPECT_EQ(r.drawn(), 3);
}

TEST_F(DictionarySearching, ChinesePicksPreferLongWordsAndAlwaysEnd) {
    QStringList found = numbered(QStringLiteral("S"), 20);      // 2- and 3-character entries
    const QStringList longOnes = numbered(QStringLiteral("LONGER"), 3);
    found << longOnes;
    // Only 3 of the 23 entries are longer than five characters, so a picker that insisted on long
    // ones could never reach 15.
    const QStringList picked = pickAtRandom(found, 15, true, rng());
    EXPECT_EQ(picked.size(), 15);
    // The three long entries are the first three picks; then any entry counts.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(longOnes.contains(picked[i])) << qPrintable(picked[i]);

    QStringList many = numbered(QStringLiteral("S"), 30);
    many << numbered(QStringLiteral("LONGER"), 12);
    // Here 12 long entries are enough for 10 picks, so no short one may appear.
    const QStringList ten = pickAtRandom(many, 10, true, rng());
    for (const QString& w : ten)
        EXPECT_GT(w.size(), 5) << qPrintable(w);
}

TEST_F(DictionarySearching, AllMatchesFitAndAreListedSorted) {
    loadWords({QStringLiteral("ZEBU"), QStringLiteral("ABLE"), QStringLiteral("cat"), QStringLiteral("MOTH")});
    // The pattern asks for exactly four letters, which leaves out CAT.
    const DictionarySearchOutcome out = runDictionarySearch(globals(), QStringLiteral("30"), QStringLiteral("{4}"));
    EXPECT_EQ(out.result, SearchResult::Found);
    EXPECT_EQ(out.rows, (QStringList{QStringLiteral("ABLE"), QStringLiteral("MOTH"), QStringLiteral("ZEBU")}));
    // The maximum of 30 is replaced by the number of words found, which taking the words into a
    // puzzle relies on later.
    EXPECT_EQ(g.MaxWords, 3);
    // The first search of the run names the dictionary; the second does not.
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].message, QStringLiteral("The default dictionary is English"));
    runDictionarySearch(globals(), QStringLiteral("30"), QStringLiteral("{4}"));
    EXPECT_EQ(alerts.shown.size(), 1u);
}

TEST_F(DictionarySearching, FoundWordsAreInTheDictionaryLanguagesOrder) {
    g.PrintLanguage = QStringLiteral("fr");
    loadWords({QStringLiteral("ZEBRE"), QString::fromUtf8("ÉCLAIR"), QStringLiteral("EAGLE"), QString::fromUtf8("ŒUFS"),
               QStringLiteral("ORGE")});
    g.initmsg = 1;
    const DictionarySearchOutcome out = runDictionarySearch(globals(), QStringLiteral("30"), QString());
    // Accents and ligatures sort by their base letters: ÉCLAIR follows EAGLE because C comes after
    // A, and ŒUFS counts as OEUFS and precedes ORGE. Plain code point order would put both after
    // ZEBRE.
    EXPECT_EQ(out.rows, (QStringList{QStringLiteral("EAGLE"), QString::fromUtf8("ÉCLAIR"), QString::fromUtf8("ŒUFS"),
                                     QStringLiteral("ORGE"), QStringLiteral("ZEBRE")}));
}

TEST_F(DictionarySearching, MoreMatchesThanTheMaximumArePickedAtRandom) {
    loadWords(numbered(QStringLiteral("WORD"), 50));
    g.initmsg = 1;
    const DictionarySearchOutcome out = runDictionarySearch(globals(), QStringLiteral("12.9"), QString());
    // An empty pattern is replaced by one that accepts any word, and the outcome says so. Cutting
    // 12.9 to 12 is not reported as a correction.
    EXPECT_TRUE(out.patternDefaulted);
    EXPECT_FALSE(out.maxCorrected);
    EXPECT_EQ(out.rows.size(), 12);
    EXPECT_EQ(g.MaxWords, 12);
    QStringList sorted = out.rows;
    // Sorting again must change nothing, which shows that the random picks were already sorted.
    sortFoundWords(globals(), sorted);
    EXPECT_EQ(out.rows, sorted);
}

// Three ways to come back empty-handed: no dictionary, a pattern that is not accepted, and a valid
// pattern without a match. Just the last is NoMatch; the others are Failed. Each search adds one
// alert, so the positions below follow the order of the calls.
TEST_F(DictionarySearching, FailuresAndMissesAreReported) {
    g.initmsg = 1;
    DictionarySearchOutcome out = runDictionarySearch(globals(), QStringLiteral("30"), QStringLiteral("{4}"));
    EXPECT_EQ(out.result, SearchResult::Failed);
    loadWords({QStringLiteral("CAT")});
    out = runDictionarySearch(globals(), QStringLiteral("30"), QStringLiteral("a b"));
    EXPECT_EQ(out.result, SearchResult::Failed);
    out = runDictionarySearch(globals(), QStringLiteral("0"), QStringLiteral("{9}"));
    EXPECT_EQ(out.result, SearchResult::NoMatch);
    // The maximum is corrected and flagged even though the search finds nothing.
    EXPECT_TRUE(out.maxCorrected);
    EXPECT_TRUE(out.rows.isEmpty());
    ASSERT_EQ(alerts.shown.size(), 3u);
    // With no dictionary the pattern is not what went wrong.
    EXPECT_EQ(alerts.shown[0].explanation,
              QStringLiteral("No dictionary is loaded. Choose a language from the Dictionary pop-up."));
    EXPECT_EQ(alerts.shown[1].explanation, App::kDictionaryError3());
    // A search that matches nothing says so; the dictionary file is not at fault.
    EXPECT_EQ(alerts.shown[2].explanation,
              "No word in the dictionary matches the pattern \"{9}\". Try a pattern with fewer letters or a "
              "wider count.");
}

} // namespace
} // namespace qv
