/*
 * Checks how found words become puzzle content, either replacing a puzzle's words or being
 * appended to the main crossword's list. The puzzle kind in the shared state decides which word
 * tables are filled, whether the crossword is laid out again and which print options follow. A
 * recording window logs the calls it receives, and the tests compare that log, because the order
 * of closing, redrawing and opening options matters. Several values are planted in the shared
 * state beforehand to show what a kind leaves untouched.
 */
#include "dictionary/FoundWords.h"

#include "text/App.h"
#include "dictionary/ADictionary.h"
#include "support/PuzzleFixture.h"
#include "support/RecordingWindow.h"

#include <algorithm>

namespace qv {
namespace {

// The main window of the dictionary windows, which also notes "Instruct" where the kind's
// default texts (its sheet title) first show in the shared state: before the first call that
// sees them. (The recording window's newfw leaves the title alone, so only Instruct sets it.)
class TextsWatchingWindow : public test::RecordingWindow {
public:
    // A title that no puzzle kind sets; any other value means that the default texts have been
    // written.
    static inline const QString kNoTitle = QStringLiteral("(no title yet)");

    // The title is compared before the call is logged, so the note lands in front of the first
    // call made after the change. A change that no later call follows stays unnoticed until
    // something else is recorded.
    void record(const QString& call) override {
        if (!textsSeen && globals().Puzzletitle != kNoTitle) {
            log << QStringLiteral("Instruct");
            textsSeen = true;
        }
        log << call;
    }
    // An empty log, and no texts in the shared state yet.
    void restart() {
        log.clear();
        globals().Puzzletitle = kNoTitle;
        textsSeen = false;
    }

    bool textsSeen = false;
};

class TakingFoundWords : public test::PuzzleFixture {
protected:
    // The words differ in length (4, 3, 8, 4, 2) and are listed alphabetically, so sorting by
    // length and keeping the order give different results. The lines go in before the dictionary
    // is built from them, and restart() comes last so that each test begins with an empty log.
    TakingFoundWords() {
        g.tempwc = {QStringLiteral("ABLE : capable"), QStringLiteral("CAT : feline"),
                    QStringLiteral("ELEPHANT : big animal"), QStringLiteral("MOTH : insect"),
                    QStringLiteral("OX : bovine")};
        g.myDictionary = std::make_shared<ADictionary>(globals(), QStringLiteral("test"));
        g.worksheet = PuzzleKind::StandardCrossword;
        g.PrintLanguage = QStringLiteral("Default");
        window.restart();
    }
    // The OK; the print options window it leaves for the command to open is noted as "printN".
    bool use(const QStringList& rows, bool wordsAndClues = true) {
        // UseFoundWords goes by g.MaxWords as well as by the list, so the count is set to match,
        // as a search would leave it.
        g.MaxWords = static_cast<int>(rows.size());
        const FoundWordsTaken taken =
            UseFoundWords(globals(), rows, wordsAndClues, window, window, [this] { window.record(QStringLiteral("close")); });
        // Recorded after the call has returned. It also brings out an "Instruct" that happened
        // after the window closed, which no other call would have revealed.
        if (taken.printOptions != PuzzleKind::None)
            window.record(QStringLiteral("print%1").arg(kindCode(taken.printOptions)));
        return taken.taken;
    }
    // The puzzle tables count from 1, so the first n entries are 1 to n.
    QStringList secondSet(const WordTable<QString>& t, int n) const {
        QStringList out;
        for (int k = 1; k <= n; ++k)
            out << t(k);
        return out;
    }
    const QStringList rows{QStringLiteral("ABLE"), QStringLiteral("CAT"), QStringLiteral("ELEPHANT"),
                           QStringLiteral("MOTH"), QStringLiteral("OX")};
    TextsWatchingWindow window;
};

TEST_F(TakingFoundWords, AStandardCrosswordIsLaidOutFromTheFoundWords) {
    g.PrintLanguage = QStringLiteral("fr");
    // Setting 1 keeps the words in the order in which they were found.
    g.wordplacement = 1;
    ASSERT_TRUE(use(rows));
    EXPECT_EQ(wordList(), rows);
    // A dictionary other than the default adds its language code to each clue; with "Default" the
    // clue stays bare, as the next test shows.
    EXPECT_EQ(clueList()[0], QStringLiteral("capable (FR)"));
    EXPECT_EQ(clueList()[4], QStringLiteral("bovine (FR)"));
    EXPECT_EQ(g.startpos, 1);
    EXPECT_GT(g.totalwords, 0);
    EXPECT_EQ(g.pick, g.totalwords);
    EXPECT_TRUE(g.gsavecrossword && g.srego);
    EXPECT_EQ(g.saveaction, 2);
    // The main window is prepared before the dictionary window closes and redrawn afterwards. No
    // print options follow, since this kind is laid out on the main window itself.
    EXPECT_EQ(window.log,
              (QStringList{"newfw", "close", "redraw", "list0", "list1", "repaint", "nohtml=1", "noexport=1"}));
}

TEST_F(TakingFoundWords, WordOrderFollowsTheSetting) {
    // Setting 0 puts the longest word first. ABLE and MOTH are equally long and keep the order
    // they were found in.
    g.wordplacement = 0;
    ASSERT_TRUE(use(rows, false));
    EXPECT_EQ(wordList(), (QStringList{QStringLiteral("ELEPHANT"), QStringLiteral("ABLE"), QStringLiteral("MOTH"),
                                       QStringLiteral("CAT"), QStringLiteral("OX")}));
    const QStringList clues = clueList();
    EXPECT_TRUE(std::all_of(clues.begin(), clues.end(), [](const QString& c) { return c.isEmpty(); }));

    g.wordplacement = 2;
    ASSERT_TRUE(use(rows));
    QStringList shuffled = wordList();
    // The clue is looked up by the word's new position, so this fails if words are shuffled
    // without their clues.
    EXPECT_EQ(clueList()[shuffled.indexOf(QStringLiteral("CAT"))], QStringLiteral("feline"));
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, rows);

    // A Chinese dictionary always orders by length and leaves that setting behind.
    g.PrintLanguage = QStringLiteral("cn");
    // Asks for a shuffle so that the switch to 0 below is a real change and not a leftover.
    g.wordplacement = 2;
    ASSERT_TRUE(use(rows));
    EXPECT_EQ(g.wordplacement, 0);
    EXPECT_EQ(wordList().first(), QStringLiteral("ELEPHANT"));
}

TEST_F(TakingFoundWords, OnlySingleWordsOfTwoOrMoreLettersAreTaken) {
    g.wordplacement = 1;
    // A letter of two halves (an emoji, a mathematical letter) no grid cell holds whole.
    const QString banana = QString::fromUtf8("BANANA\xF0\x9F\x8D\x8C");
    const QString math = QString::fromUtf8("\xF0\x9D\x94\xB8");
    // One of five rows survives. The mathematical letter is a single character but two UTF-16
    // units, so a test of length alone would let it through as a two-letter word.
    ASSERT_TRUE(use({QStringLiteral("A"), QStringLiteral("ICE CREAM"), banana, math, QStringLiteral("CAT")}));
    EXPECT_EQ(wordList(), QStringList{QStringLiteral("CAT")});
    // Nothing usable, nothing listed, or a count the list does not hold: the window stays.
    window.restart();
    EXPECT_FALSE(use({QStringLiteral("A"), QStringLiteral("ICE CREAM"), banana}));
    g.MaxWords = 0;
    // Called directly because use() would set the count back to the number of rows. A count of 0
    // is refused even though the list holds five good words.
    const FoundWordsTaken none =
        UseFoundWords(globals(), rows, true, window, window, [this] { window.record(QStringLiteral("close")); });
    EXPECT_FALSE(none.taken);
    EXPECT_EQ(none.printOptions, PuzzleKind::None);
    // A refusal does not even close the dictionary window, and the word list from the first call
    // stays in place.
    EXPECT_TRUE(window.log.isEmpty());
    EXPECT_EQ(wordList(), QStringList{QStringLiteral("CAT")});
    ASSERT_EQ(alerts.shown.size(), 2u);
    EXPECT_EQ(alerts.shown[1].explanation, App::kDictionaryError1());
    // A count above the list's length does no harm: one word is listed, and one is taken.
    g.MaxWords = 30;
    EXPECT_TRUE(UseFoundWords(globals(), {QStringLiteral("MOTH")}, true, window, window, [] {}).taken);
    EXPECT_EQ(wordList(), QStringList{QStringLiteral("MOTH")});
}

TEST_F(TakingFoundWords, SecondDataSetKindsOpenTheirPrintOptions) {
    struct Case {
        int kind;
        bool wordsAndClues;
        bool flist;             // flist and ftotalwords written
        const char* firstClue;  // "*" untouched
        QStringList log;
    };
    // Kinds treat the clue choice differently. Kind 3 clears the clues even when they are wanted,
    // 5 leaves them alone, 6 and 13 fill them even when they are not wanted, and 8 follows the
    // choice. Kinds 8, 10 and 13 also fill the second list, and 13 sets its texts before the
    // window closes, the other two after.
    const Case cases[] = {
        {3, true, false, "", {"close", "print3"}},
        {5, true, false, "*", {"close", "print5"}},
        {6, false, false, "capable", {"close", "print6"}},
        {8, true, true, "capable", {"close", "Instruct", "print8"}},
        {8, false, true, "", {"close", "Instruct", "print8"}},
        {10, true, true, "capable", {"close", "Instruct", "print10"}},
        {13, false, true, "capable", {"Instruct", "nographic=0", "close", "print13"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        window.restart();
        g.worksheet = kindFromCode(c.kind);
        // 77 and the clue "old" below are markers: finding them unchanged afterwards shows that
        // the kind did not write there.
        g.ftotalwords = 77;
        g.fclues(1) = QStringLiteral("old");
        ASSERT_TRUE(use(rows, c.wordsAndClues));
        EXPECT_EQ(secondSet(g.fwords, 5), rows);
        EXPECT_EQ(g.fwcnt, 5);
        EXPECT_EQ(g.ftotalwords, c.flist ? 5 : 77);
        if (c.flist) {
            EXPECT_EQ(secondSet(g.flist, 5), rows);
        }
        EXPECT_EQ(g.fclues(1), QString::fromUtf8(c.firstClue) == QStringLiteral("*") ? QStringLiteral("old")
                                                                                      : QString::fromUtf8(c.firstClue));
        EXPECT_EQ(window.log, c.log);
        EXPECT_EQ(g.wcnt, 0);  // the main crossword is left alone
    }
}

TEST_F(TakingFoundWords, PrintedCrosswordsAreRebuiltAndOpenTheirOptions) {
    g.worksheet = PuzzleKind::NoPeekyCrossword;
    // A shuffle is requested, yet the longest word comes first: this kind orders by length
    // whatever the setting says, and the clue moves along with its word.
    g.wordplacement = 2;
    ASSERT_TRUE(use(rows));
    EXPECT_EQ(g.worksheet, PuzzleKind::NoPeekyCrossword);
    EXPECT_EQ(wordList().first(), QStringLiteral("ELEPHANT"));
    EXPECT_EQ(g.clist(1), QStringLiteral("big animal"));
    EXPECT_EQ(window.log.last(), QStringLiteral("print4"));
    EXPECT_EQ(window.log[window.log.size() - 2], QStringLiteral("Instruct"));
}

TEST_F(TakingFoundWords, OtherKindsDoNothing) {
    // No kind at all, and the one kind that takes no dictionary words.
    for (const PuzzleKind kind : {PuzzleKind::None, PuzzleKind::ClueWordScramble}) {
        g.worksheet = kind;
        // Refused without a trace: no call on the window and no alert, unlike a refusal for lack
        // of usable words.
        EXPECT_FALSE(use(rows)) << kindCode(kind);
        EXPECT_TRUE(window.log.isEmpty()) << kindCode(kind);
        EXPECT_TRUE(alerts.shown.empty()) << kindCode(kind);
    }
}

class AddingExtraWords : public TakingFoundWords {
protected:
    // Unlike use(), this sets no maximum and gets no result back, so tests judge it by the word
    // list and the log.
    void add(const QStringList& found, bool wordsAndClues = true) {
        AddExtraWords(globals(), found, wordsAndClues, window, [this] { window.record(QStringLiteral("close")); });
    }
};

TEST_F(AddingExtraWords, FoundWordsAreAppendedUpTo199) {
    QStringList existing;
    for (int i = 0; i < 195; ++i)
        existing << QStringLiteral("WORD") + QChar(u'A' + i % 26);
    addWords(existing);
    QStringList found;
    for (int i = 0; i < 10; ++i)
        found << QStringLiteral("NEWWORDNUMBER") + QChar(u'A' + i);
    // With 195 words present there is room for four more, so found[0] to found[3] go in and
    // found[4] is the first to be left out.
    add(found);
    EXPECT_EQ(g.wcnt, 199);
    const QStringList list = wordList();
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(list.contains(found[i])) << qPrintable(found[i]);
    // The room is given out in the order found, before the sort by length.
    EXPECT_FALSE(list.contains(found[4]));
    // Longest first: the long added words lead.
    EXPECT_EQ(list.first(), found[0]);
    EXPECT_EQ(g.startpos, 1);
    // Adding words leaves the order setting at longest first and uses up the search's maximum.
    EXPECT_EQ(g.wordplacement, 0);
    EXPECT_EQ(g.MaxWords, 0);
    EXPECT_EQ(window.log.last(), QStringLiteral("close"));
}

TEST_F(AddingExtraWords, AFullListIsStillSortedAndRebuilt) {
    QStringList existing;
    for (int i = 0; i < 199; ++i)
        existing << (i % 2 ? QStringLiteral("AB") : QStringLiteral("ABCDE"));
    addWords(existing);
    // Nothing can be added, yet the list is still sorted: 100 words of five letters and 99 of two
    // start out alternating and end up separated.
    add({QStringLiteral("ZZZZZZZZ")});
    EXPECT_EQ(g.wcnt, 199);
    EXPECT_FALSE(wordList().contains(QStringLiteral("ZZZZZZZZ")));
    EXPECT_EQ(wordList().first(), QStringLiteral("ABCDE"));
    EXPECT_EQ(wordList().last(), QStringLiteral("AB"));
    EXPECT_GT(g.totalwords, 0);
    EXPECT_TRUE(window.log.contains(QStringLiteral("redraw")));
}

TEST_F(AddingExtraWords, CluesCarryTheLanguageMark) {
    addWords({QStringLiteral("DOG")}, {QStringLiteral("kept")});
    g.PrintLanguage = QStringLiteral("tr");
    // The phrase and the single letter are left out, as when a puzzle is filled. ZEBU is not in
    // this dictionary, so the lookup's own message becomes its clue, language mark included.
    add({QStringLiteral("CAT"), QStringLiteral("ICE CREAM"), QStringLiteral("A"), QStringLiteral("ZEBU")});
    EXPECT_EQ(wordList(), (QStringList{QStringLiteral("ZEBU"), QStringLiteral("DOG"), QStringLiteral("CAT")}));
    // The existing clue gets no mark, since it did not come from this dictionary. DOG and CAT are
    // equally long, so the older word stays ahead of the added one.
    EXPECT_EQ(clueList(), (QStringList{QStringLiteral("ZEBU is not in this Dictionary (TR)"), QStringLiteral("kept"),
                                       QStringLiteral("feline (TR)")}));
    g.worksheet = PuzzleKind::FindAWord;
    window.restart();
    add({QStringLiteral("MOTH")});
    // For a kind other than the crossword the window just closes; the word count stays at 3.
    EXPECT_EQ(window.log, QStringList{QStringLiteral("close")});
    EXPECT_EQ(g.wcnt, 3);
}

} // namespace
} // namespace qv
