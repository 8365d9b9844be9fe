/*
 * Reorders the word list by length, by alphabet or at random, and checks that each clue moves with
 * its word. The methods on g reorder the list and then lay the crossword out again, which raises
 * regen and gsavecrossword and moves the selection. The free functions sortWordsByLength,
 * sortWordsAlphabetically and shuffleWords reorder only and must leave grid, flags and observer
 * untouched. Most cases sit in tables run by parameterized tests, with clues derived from the
 * words so that a mismatched pair shows up.
 */
#include "model/WordOrders.h"
#include "support/PuzzleFixture.h"

#include <algorithm>
#include <vector>

using namespace qv;

namespace {

class WordOrders : public test::PuzzleFixture {
protected:
    // Runs before each test body, so that every rebuild begins with the same startpos.
    void SetUp() override { g.startpos = 1; }
    void list3(const char* a, const char* b, const char* c) {
        addWords({QString::fromLatin1(a), QString::fromLatin1(b), QString::fromLatin1(c)},
                 {QStringLiteral("clue ") + QString::fromLatin1(a), QStringLiteral("clue ") + QString::fromLatin1(b),
                  QStringLiteral("clue ") + QString::fromLatin1(c)});
    }
    // Matches the clues list3 gives, so the clues expected after a sort follow from the words
    // expected.
    QStringList expectedClues(const QStringList& ws) {
        QStringList out;
        for (const QString& w : ws)
            out << QStringLiteral("clue ") + w;
        return out;
    }
};

// Words a, b, c go in and x, y, z must come out, in that order.
struct OrderCase {
    const char* name;
    const char* a;
    const char* b;
    const char* c;
    int method; // 0 wordlength, 1 wordalpha, 2 wordlengthsortbigsmall
    // For wordlength 1 is longest first and 2 shortest first; for wordalpha 1 is A to Z and 2 is Z
    // to A. The other codes in the table leave the order alone, except that wordlengthsortbigsmall
    // puts the longest first with 7 as well.
    int code;
    const char* x;
    const char* y;
    const char* z;
};

class WordOrderTable : public WordOrders, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(WordOrderTable, SortsStablyWithTheClues) {
    const OrderCase& c = GetParam();
    list3(c.a, c.b, c.c);
    switch (c.method) {
    case 0:
        g.wordlength(c.code);
        break;
    case 1:
        g.wordalpha(c.code, g.PrintLanguage);
        break;
    default:
        g.wordlengthsortbigsmall(c.code);
        break;
    }
    const QStringList want{QString::fromLatin1(c.x), QString::fromLatin1(c.y), QString::fromLatin1(c.z)};
    EXPECT_EQ(wordList(), want);
    EXPECT_EQ(clueList(), expectedClues(want));
    // Every order rebuilds and selects the last placed word.
    EXPECT_EQ(g.regen, 1);
    // This holds for the codes that sort nothing too: the list keeps its order, but the crossword
    // is still rebuilt.
    EXPECT_TRUE(g.gsavecrossword);
    EXPECT_EQ(g.pick, g.totalwords);
    EXPECT_EQ(g.relnum, g.totalwords);
    EXPECT_EQ(observer->currentClue, g.clist(g.totalwords));
    EXPECT_EQ(observer->log.last(), QStringLiteral("standardCursor"));
}

TEST_P(WordOrderTable, SortingAloneLeavesTheGridAndTheFlagsAsTheyAre) {
    const OrderCase& c = GetParam();
    list3(c.a, c.b, c.c);
    g.Setwords(); // the first word stands in the grid; the sort must not touch it
    const QStringList placed = placedWords();
    // Were nothing placed, comparing the placed words before and after would prove nothing.
    ASSERT_FALSE(placed.isEmpty());
    const int letters = letterCount();
    // Setwords may have changed these and written to the log, so they are reset here; whatever
    // differs afterwards comes from the sort.
    g.regen = 0;
    g.pick = 0;
    g.gsavecrossword = false;
    observer->log.clear();
    switch (c.method) {
    case 0:
        sortWordsByLength(g, c.code);
        break;
    case 1:
        sortWordsAlphabetically(g, c.code, g.PrintLanguage);
        break;
    default:
        // The table's code for this method is 7, which only wordlengthsortbigsmall is given. The
        // free function needs 1 to put the longest first.
        sortWordsByLength(g, 1);
        break;
    }
    const QStringList want{QString::fromLatin1(c.x), QString::fromLatin1(c.y), QString::fromLatin1(c.z)};
    EXPECT_EQ(wordList(), want);
    EXPECT_EQ(clueList(), expectedClues(want));
    EXPECT_EQ(placedWords(), placed);
    EXPECT_EQ(letterCount(), letters);
    EXPECT_EQ(g.regen, 0);
    EXPECT_EQ(g.pick, 0);
    EXPECT_FALSE(g.gsavecrossword);
    EXPECT_TRUE(observer->log.isEmpty());
}

// CAT and DOG are equally long and keep their order both ways: longest first gives HORSE, CAT, DOG
// and shortest first gives CAT, DOG, HORSE. One result is therefore not the other reversed.
INSTANTIATE_TEST_SUITE_P(
    Orders, WordOrderTable,
    ::testing::Values(OrderCase{"BigSmall", "CAT", "HORSE", "DOG", 0, 1, "HORSE", "CAT", "DOG"},
                      OrderCase{"SmallBig", "CAT", "HORSE", "DOG", 0, 2, "CAT", "DOG", "HORSE"},
                      OrderCase{"BigSmallUnused", "CAT", "HORSE", "DOG", 2, 7, "HORSE", "CAT", "DOG"},
                      OrderCase{"AZ", "APPLE", "CHERRY", "BANANA", 1, 1, "APPLE", "BANANA", "CHERRY"},
                      OrderCase{"ZA", "APPLE", "CHERRY", "BANANA", 1, 2, "CHERRY", "BANANA", "APPLE"},
                      OrderCase{"LengthOtherCode", "CAT", "HORSE", "DOG", 0, 3, "CAT", "HORSE", "DOG"},
                      OrderCase{"AlphaOtherCode", "CAT", "HORSE", "DOG", 1, 0, "CAT", "HORSE", "DOG"}),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

TEST_F(WordOrders, EqualWordsKeepTheirOrderAndClues) {
    addWords({QStringLiteral("PEAR"), QStringLiteral("FIG"), QStringLiteral("PEAR")},
             {QStringLiteral("first"), QStringLiteral("fig"), QStringLiteral("second")});
    g.wordalpha(1, g.PrintLanguage);
    EXPECT_EQ(clueList(), (QStringList{QStringLiteral("fig"), QStringLiteral("first"), QStringLiteral("second")}));
    // Starts from the A to Z result. The two PEARs still stand as first, second, which turning the
    // list round would have swapped.
    g.wordalpha(2, g.PrintLanguage);
    EXPECT_EQ(clueList(), (QStringList{QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("fig")}));
}

// The alphabetical orders as a reader of the print language expects them: accented letters
// with their plain letter, ligatures and ß spelt out (ß just after ss), letter case no
// difference (equal words keep their order), a blank or hyphen before any letter.
struct AlphaCase {
    const char* name;
    const char* language;
    // Held as UTF-8 and read with fromUtf8; Latin-1 would break up the accented letters and could
    // not hold Œ.
    std::vector<const char*> list;
    int code;
    std::vector<const char*> want;
};

class AlphabeticalOrder : public WordOrders, public ::testing::WithParamInterface<AlphaCase> {};

TEST_P(AlphabeticalOrder, FollowsThePrintLanguage) {
    const AlphaCase& c = GetParam();
    // The language goes into g and is also passed to the sort as an argument.
    g.PrintLanguage = QString::fromLatin1(c.language);
    QStringList words;
    for (const char* w : c.list)
        words << QString::fromUtf8(w);
    addWords(words, expectedClues(words));
    g.wordalpha(c.code, g.PrintLanguage);
    QStringList want;
    for (const char* w : c.want)
        want << QString::fromUtf8(w);
    EXPECT_EQ(wordList(), want);
    EXPECT_EQ(clueList(), expectedClues(want));
}

// Some orders worked out: ŒUF counts as OEUF and comes before ORANGE, since E precedes R. ÉCLAIR
// counts as ECLAIR, so from Z to A it stands before EAGLE. The word straße equals STRASSE once
// spelt out but follows it although it was entered first, so that tie is settled by the ß and not
// by entry order. STRAUSS comes after both because its fifth letter is U against S.
INSTANTIATE_TEST_SUITE_P(
    Words, AlphabeticalOrder,
    ::testing::Values(
        AlphaCase{"AccentAZ", "Default", {"ZEBRA", "ÉCLAIR", "TEA", "EAGLE"}, 1, {"EAGLE", "ÉCLAIR", "TEA", "ZEBRA"}},
        AlphaCase{"AccentZA", "fr", {"ÉCLAIR", "ZEBRA", "TEA", "EAGLE"}, 2, {"ZEBRA", "TEA", "ÉCLAIR", "EAGLE"}},
        AlphaCase{"Umlaut", "de", {"Zug", "Ähre", "Affe"}, 1, {"Affe", "Ähre", "Zug"}},
        AlphaCase{"Ligature", "fr", {"PAIN", "ŒUF", "ORANGE"}, 1, {"ŒUF", "ORANGE", "PAIN"}},
        AlphaCase{"SharpS", "de", {"STRAUSS", "straße", "STRASSE"}, 1, {"STRASSE", "straße", "STRAUSS"}},
        AlphaCase{"CaseTies", "Default", {"pear", "FIG", "PEAR", "Pear"}, 1, {"FIG", "pear", "PEAR", "Pear"}},
        AlphaCase{"CaseTiesZA", "Default", {"Pear", "FIG", "PEAR"}, 2, {"Pear", "PEAR", "FIG"}},
        AlphaCase{"BlankHyphen", "Default", {"HOTDOG", "HOT-DOG", "HOT DOG", "HOT"}, 1,
                  {"HOT", "HOT DOG", "HOT-DOG", "HOTDOG"}},
        AlphaCase{"PlainWords", "Default", {"WOMBAT", "ANT", "ZEBU", "BAT", "AARDVARK"}, 1,
                  {"AARDVARK", "ANT", "BAT", "WOMBAT", "ZEBU"}}),
    [](const ::testing::TestParamInfo<AlphaCase>& info) { return std::string(info.param.name); });

// The expected wcnt is 4 when the empty entry was removed and 5 when it was kept.
struct EmptyCase {
    const char* name;
    int method; // 0 wordlength, 1 wordalpha
    int code;
    int wcnt;
    int emptyAt; // 0 = removed
};

class EmptyEntries : public WordOrders, public ::testing::WithParamInterface<EmptyCase> {};

// Entry 3 has no word but the clue "none". The ascending orders drop it with its clue and shorten
// the list to four; the descending ones keep it as the last of five.
TEST_P(EmptyEntries, RemovedOnlyByTheAscendingOrders) {
    const EmptyCase& c = GetParam();
    addWords({QStringLiteral("DOG"), QStringLiteral("APPLE"), QString(), QStringLiteral("CAT"), QStringLiteral("EMU")},
             {QStringLiteral("d"), QStringLiteral("a"), QStringLiteral("none"), QStringLiteral("c"),
              QStringLiteral("e")});
    if (c.method == 0)
        g.wordlength(c.code);
    else
        g.wordalpha(c.code, g.PrintLanguage);
    EXPECT_EQ(g.wcnt, c.wcnt);
    const QStringList ws = wordList();
    if (c.emptyAt == 0) {
        EXPECT_FALSE(ws.contains(QString()));
        // The list became one shorter, so its old last place must be blank.
        EXPECT_TRUE(g.words(5).isEmpty());
        EXPECT_TRUE(g.clues(5).isEmpty());
        EXPECT_FALSE(clueList().contains(QStringLiteral("none")));
    } else {
        // wordList() counts from 0, the tables from 1.
        EXPECT_TRUE(ws[c.emptyAt - 1].isEmpty());
        EXPECT_EQ(g.clues(c.emptyAt), QStringLiteral("none"));
    }
    for (int k = 1; k <= g.wcnt; ++k) {
        if (!g.words(k).isEmpty()) {
            // The clues are the first letters in lower case and all differ, so this checks the
            // pairs without knowing the order.
            EXPECT_EQ(g.clues(k), g.words(k).left(1).toLower());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Orders, EmptyEntries,
                         ::testing::Values(EmptyCase{"AZ", 1, 1, 4, 0}, EmptyCase{"ZA", 1, 2, 5, 5},
                                           EmptyCase{"SmallBig", 0, 2, 4, 0}, EmptyCase{"BigSmall", 0, 1, 5, 5}),
                         [](const ::testing::TestParamInfo<EmptyCase>& info) { return std::string(info.param.name); });

TEST_F(WordOrders, EmptyListIsLeftAlone) {
    // A random order empties the second data set, so KEEP surviving shows that an empty list
    // returns before that step.
    g.fwords(1) = QStringLiteral("KEEP");
    g.wordrandom();
    g.wordalpha(1, g.PrintLanguage);
    g.wordlength(1);
    EXPECT_FALSE(g.gsavecrossword);
    EXPECT_EQ(g.fwords(1), QStringLiteral("KEEP"));
    EXPECT_TRUE(observer->log.isEmpty());
}

TEST_F(WordOrders, RandomOrderIsAPermutationAndEmptiesTheSecondDataSet) {
    const QStringList original{QStringLiteral("ALPHA"), QStringLiteral("BRAVO"), QStringLiteral("CHARLIE"),
                               QStringLiteral("DELTA"), QStringLiteral("ECHO"), QStringLiteral("FOXTROT")};
    QStringList clues;
    for (const QString& w : original)
        clues << w.toLower();
    addWords(original, clues);
    g.fwcnt = 3;
    g.ftotalwords = 2;
    // Marks three tables at far-apart places, the last entry and entry 0 among them, to show that
    // they are emptied from end to end and not just up to fwcnt.
    g.flist(200) = g.fwords(0) = g.fclues(7) = QStringLiteral("X");
    g.wordrandom();
    // Six words plus entry 0, which holds no word number and stays 0.
    ASSERT_EQ(g.ranlist.size(), 7u);
    EXPECT_EQ(g.ranlist[0], 0);
    std::vector<int> perm(g.ranlist.begin() + 1, g.ranlist.end());
    std::sort(perm.begin(), perm.end());
    EXPECT_EQ(perm, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    for (int l = 1; l <= 6; ++l) {
        // ranlist gives, for each new place, the number the word had before. original counts from
        // 0, hence the 1 taken off.
        EXPECT_EQ(g.words(l), original[g.ranlist[static_cast<std::size_t>(l)] - 1]);
        EXPECT_EQ(g.clues(l), g.words(l).toLower());
    }
    EXPECT_TRUE(g.flist(200).isEmpty());
    EXPECT_TRUE(g.fwords(0).isEmpty());
    EXPECT_TRUE(g.fclues(7).isEmpty());
    // The tables are emptied but their counts are left as they were.
    EXPECT_EQ(g.fwcnt, 3);
    EXPECT_EQ(g.ftotalwords, 2);
    EXPECT_TRUE(g.gsavecrossword);
}

TEST_F(WordOrders, RandomOrderFollowsTheSource) {
    addWords({QStringLiteral("ONE"), QStringLiteral("TWO"), QStringLiteral("THREE")});
    // Shuffle of entries 0..3 from the top: 3<->1, 2<->0, 1 stays, giving (2, 3, 0, 1);
    // the number in entry 0 then moves to the entry that holds the 0.
    script({0.3, 0.0, 0.9});
    // A draw picks its number times the entries still open, rounded down: 0.3 of four gives 1, 0.0
    // of three gives 0, 0.9 of two gives 1. Moving the 2 from entry 0 onto the 0 in entry 2 makes
    // it 0, 3, 2, 1.
    g.wordrandom();
    EXPECT_EQ(g.ranlist, (std::vector<int>{0, 3, 2, 1}));
    EXPECT_EQ(wordList(), (QStringList{QStringLiteral("THREE"), QStringLiteral("TWO"), QStringLiteral("ONE")}));
}

TEST_F(WordOrders, ShufflingAloneLeavesTheGridAndTheFlagsAsTheyAre) {
    addWords({QStringLiteral("ONE"), QStringLiteral("TWO"), QStringLiteral("THREE")},
             {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    g.Setwords();
    const QStringList placed = placedWords();
    ASSERT_FALSE(placed.isEmpty());
    const int letters = letterCount();
    // Setwords has just built the grid, so the flags and the log are cleared to leave only what
    // the shuffle does.
    g.gsavecrossword = false;
    g.regen = 0;
    observer->log.clear();
    script({0.3, 0.0, 0.9}); // the draw of RandomOrderFollowsTheSource
    shuffleWords(g);
    EXPECT_EQ(g.ranlist, (std::vector<int>{0, 3, 2, 1}));
    EXPECT_EQ(wordList(), (QStringList{QStringLiteral("THREE"), QStringLiteral("TWO"), QStringLiteral("ONE")}));
    EXPECT_EQ(clueList(), (QStringList{QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("1")}));
    EXPECT_EQ(placedWords(), placed);
    EXPECT_EQ(letterCount(), letters);
    EXPECT_EQ(g.regen, 0);
    EXPECT_FALSE(g.gsavecrossword);
    EXPECT_TRUE(observer->log.isEmpty());
}

TEST_F(WordOrders, OneWordRandomOrderKeepsTheList) {
    addWords({QStringLiteral("SOLO")});
    g.wordrandom();
    // The shuffle covers entries 0 and 1. Even if they swap to 1, 0, moving the number out of
    // entry 0 gives 0, 1 again, so the result does not depend on the draw.
    EXPECT_EQ(g.ranlist, (std::vector<int>{0, 1}));
    EXPECT_EQ(wordList(), QStringList{QStringLiteral("SOLO")});
    EXPECT_EQ(g.totalwords, 1);
    EXPECT_TRUE(g.gsavecrossword);
}

} // namespace
