/*
 * Edits the word list with its clues and checks what reaches the placed words, the unused list and
 * the second data set (fwords, flist, fclues). A list entry keeps word and clue under one number,
 * counted from 1, while a placed word has its own copy in list and clist. Placed and listed
 * numbers differ, so an edit has to find the entry a placed word stands for, and where a word is
 * listed twice the clue decides. Tests fill g through the fixture, call the functions on g and
 * read the tables back, often past the counted end to see what was left there.
 */
#include "model/WordListEdits.h"

#include "support/PuzzleFixture.h"
#include "text/App.h"

#include <functional>

using namespace qv;

namespace {

class WordListEdits : public test::PuzzleFixture {
protected:
    // A clue is the prefix followed by its word: "clue " and OWL give "clue OWL". Without a prefix
    // the clues are empty.
    static std::vector<WordListEntry> entries(const QStringList& words, const QString& cluePrefix = QString()) {
        std::vector<WordListEntry> out;
        for (const QString& w : words)
            out.push_back({w, cluePrefix.isEmpty() ? QString() : cluePrefix + w});
        return out;
    }
    // Reads up to the count given, whatever fwcnt says, so a test can look past the end of the
    // set.
    QStringList secondSetWords(int count) const {
        QStringList out;
        for (int k = 1; k <= count; ++k)
            out << g.fwords(k);
        return out;
    }
};

// A list replaced by a shorter one keeps nothing of the old one past its end: a word typed
// next takes the entry after the last and must not find the old word's clue there.
TEST_F(WordListEdits, AShorterListLeavesNothingBehindItsEnd) {
    addWords({"CAT", "DOG", "EMU", "GNU"}, {"pet", "friend", "bird", "beast"});
    replaceWordList(g, entries({"OWL", "YAK"}, "clue "));
    EXPECT_EQ(wordList(), QStringList({"OWL", "YAK"}));
    EXPECT_EQ(clueList(), QStringList({"clue OWL", "clue YAK"}));
    // These places held EMU and GNU. Lowering wcnt alone would leave both readable by number.
    for (int k = 3; k <= 4; ++k) {
        EXPECT_TRUE(g.words(k).isEmpty()) << k;
        EXPECT_TRUE(g.clues(k).isEmpty()) << k;
    }
    g.placeWord(QStringLiteral("BEE"));
    EXPECT_EQ(g.wcnt, 3);
    EXPECT_EQ(g.words(3), QStringLiteral("BEE"));
    EXPECT_TRUE(g.clues(3).isEmpty());
}

TEST_F(WordListEdits, TheTablesBoundWhatIsTakenAndAppended) {
    QStringList many;
    for (int i = 0; i < 230; ++i)
        many << QStringLiteral("W%1").arg(i);
    replaceWordList(g, entries(many));
    EXPECT_EQ(g.wcnt, WordTable<QString>::upper());
    // The names count from 0 and the entries from 1, so the last of the 200 taken is W199 and the
    // other 30 are dropped.
    EXPECT_EQ(g.words(200), QStringLiteral("W199"));

    // An append takes what fits and returns that number: with 198 entries two places are free, so
    // two of three words go in, and a full list takes none.
    const struct {
        int before;
        int offered;
        int taken;
    } cases[] = {{0, 3, 3}, {198, 3, 2}, {200, 1, 0}, {5, 0, 0}};
    for (const auto& c : cases) {
        replaceWordList(g, entries(many.mid(0, c.before)));
        const int taken = appendToWordList(g, entries(QStringList(c.offered, QStringLiteral("NEW")), "c "));
        EXPECT_EQ(taken, c.taken) << c.before;
        EXPECT_EQ(g.wcnt, c.before + c.taken) << c.before;
        // When nothing was taken, the last entry is still one of the old words.
        if (c.taken > 0) {
            EXPECT_EQ(g.words(g.wcnt), QStringLiteral("NEW")) << c.before;
            EXPECT_EQ(g.clues(g.wcnt), QStringLiteral("c NEW")) << c.before;
        }
    }
}

TEST_F(WordListEdits, TheEditorsRemovalTakesTheFirstEqualEntryAndForgetsThePlacedWords) {
    addWords({"CAT", "DOG", "cat"}, {"one", "two", "three"});
    put(QStringLiteral("CAT"), 1, 1, 2, QStringLiteral("one"));
    // Case is ignored in the match, so "Cat" finds CAT at entry 1; the equal "cat" at entry 3
    // stays and moves up with its clue.
    removeWordForRelayout(g, QStringLiteral("Cat"));
    EXPECT_EQ(wordList(), QStringList({"DOG", "cat"}));
    EXPECT_EQ(clueList(), QStringList({"two", "three"}));
    EXPECT_TRUE(g.words(3).isEmpty());
    // The placed words are dropped along with their clues and no new layout is made here; that is
    // left to a later step.
    EXPECT_EQ(g.totalwords, 0);
    EXPECT_TRUE(g.list(1).isEmpty());
    EXPECT_TRUE(g.clist(1).isEmpty());

    // This match ignores case too: "cat" becomes COW in its place and keeps the clue "three".
    renameWordListEntries(g, QStringLiteral("CAT"), QStringLiteral("COW"));
    EXPECT_EQ(wordList(), QStringList({"DOG", "COW"}));
    EXPECT_EQ(clueList(), QStringList({"two", "three"}));
}

// Removing a placed or an unused copy of a word listed twice takes the entry that copy
// stands for, with its own clue, and leaves the other copy's.
TEST_F(WordListEdits, RemovingACopyTakesItsOwnEntry) {
    addWords({"CAT", "DOG", "CAT"}, {"first", "friend", "second"});
    // The clue "second" ties this placed copy to entry 3, which leaves entry 1 to the unused copy.
    put(QStringLiteral("CAT"), 1, 1, 2, QStringLiteral("second"));
    for (const char* w : {"CAT", "DOG"}) {
        ++g.ucnt;
        g.ulist(g.ucnt) = QString::fromLatin1(w);
    }

    removeUnusedWord(g, QStringLiteral("CAT"), 1);
    EXPECT_EQ(wordList(), QStringList({"DOG", "CAT"}));
    EXPECT_EQ(clueList(), QStringList({"friend", "second"}));
    EXPECT_EQ(unusedWords(), QStringList({"DOG"}));

    // With both CATs gone DOG is the only word left, so the new layout can place it without a
    // crossing.
    removePlacedWord(g, 1);
    EXPECT_EQ(wordList(), QStringList({"DOG"}));
    EXPECT_EQ(clueList(), QStringList({"friend"}));
    // Laid out again from what is left.
    EXPECT_EQ(placedWords(), QStringList({"DOG"}));

    // No placed word named: nothing leaves the list, the layout is made again all the same.
    removePlacedWord(g, 5);
    EXPECT_EQ(wordList(), QStringList({"DOG"}));
    EXPECT_EQ(placedWords(), QStringList({"DOG"}));
}

// ORCA shares letters with CROW and gets into the grid; XYZ shares none and does not. Either way
// the word enters the list as entry 2, behind CROW.
TEST_F(WordListEdits, ATypedWordStartsWithoutAClueOnlyWhereItWasPlaced) {
    const struct {
        const char* name;
        QString word;
        bool clueless;
        bool clueKept;
    } cases[] = {
        {"placed, typed anew", "ORCA", true, false},
        {"placed, a repeat kept", "ORCA", false, true},
        {"set aside, crossing nothing", "XYZ", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs an empty list and grid, or CROW would not be entry 1 and the leftover
        // clue would sit in the wrong entry.
        replaceWordList(g, {});
        g.resetwordsWithinShape();
        type(QStringLiteral("CROW"));
        // A clue left in the entry the word takes, as a list changed elsewhere might leave it.
        g.clues(2) = QStringLiteral("left over");
        const auto placed = placeTypedWord(g, c.word, c.clueless);
        EXPECT_EQ(placed == PuzzleDocument::WordPlaced::InGrid, c.word != QStringLiteral("XYZ"));
        // The list takes the word whether or not the grid had a place for it.
        EXPECT_EQ(g.words(2), c.word);
        if (placed == PuzzleDocument::WordPlaced::InGrid)
            EXPECT_EQ(g.clist(g.totalwords), c.clueKept ? QStringLiteral("left over") : QString());
        else
            EXPECT_EQ(g.totalwords, 1);
    }
}

TEST_F(WordListEdits, KeepUnplacedWordsListsWhatNeitherListHolds) {
    addWords({"CAT", "DOG", "cat", "EMU"});
    put(QStringLiteral("CAT"), 1, 1, 2);
    ++g.ucnt;
    g.ulist(g.ucnt) = QStringLiteral("EMU");
    // The placed CAT accounts for one of the two entries that differ only in case, and EMU is
    // unused already. DOG and the second copy are added behind EMU, the copy in capitals.
    keepUnplacedWords(g);
    EXPECT_EQ(unusedWords(), QStringList({"EMU", "DOG", "CAT"}));
    EXPECT_EQ(observer->unusedCaption, App::kUnused() + QStringLiteral(" (3)"));
}

// A clue given in the clue window reaches the entry its placed copy stands for; a clue the
// dictionary found waits on the placed word until OK hands every placed clue on.
TEST_F(WordListEdits, PlacedCluesReachTheirOwnEntries) {
    // DOG is placed word 1 but entry 3, and the placed CAT is word 2 with the clue of entry 2.
    // Going by number, or by word alone, would put a clue in the wrong entry.
    addWords({"CAT", "CAT", "DOG"}, {"first", "second", "friend"});
    put(QStringLiteral("DOG"), 1, 1, 2, QStringLiteral("friend"));
    put(QStringLiteral("CAT"), 1, 3, 2, QStringLiteral("second"));
    replacePlacedClue(g, 2, QStringLiteral("feline"), ClueReach::PlacedWordAndEntry);
    EXPECT_EQ(clueList(), QStringList({"first", "feline", "friend"}));

    replacePlacedClue(g, 1, QStringLiteral("barks"), ClueReach::PlacedWord);
    EXPECT_EQ(g.clist(1), QStringLiteral("barks"));
    EXPECT_EQ(g.clues(3), QStringLiteral("friend"));
    // The placed CAT already carries "feline", the clue of entry 2, so that entry stays as it is
    // and "barks" goes to DOG's entry.
    giveCluesToWordList(g);
    EXPECT_EQ(clueList(), QStringList({"first", "feline", "barks"}));

    // Empties the placed clues and those of their entries. Entry 1 has no placed copy and keeps
    // "first".
    clearPlacedClues(g);
    EXPECT_EQ(clueList(), QStringList({"first", "", ""}));
    EXPECT_TRUE(g.clist(1).isEmpty());
    EXPECT_TRUE(g.clist(2).isEmpty());

    // This copy goes by number, not by word: placed word 1 is DOG, yet it receives the clue of
    // entry 1.
    placedCluesFromWordList(g);
    EXPECT_EQ(g.clist(1), QStringLiteral("first"));
    EXPECT_TRUE(g.clist(3).isEmpty());
}

// The counts that follow rows shown elsewhere (the import preview's lines, the placed list's
// rows) stay within the word tables, which every later reader indexes by them.
TEST_F(WordListEdits, CountsOfRowsStayWithinTheTables) {
    // Row counts up to 200 pass unchanged; 250 is cut to the table size.
    const struct {
        int rows;
        int count;
    } cases[] = {{0, 0}, {3, 3}, {200, 200}, {250, 200}};
    for (const auto& c : cases) {
        countPreviewLines(g, c.rows);
        EXPECT_EQ(g.wcnt, c.count) << c.rows;
        countPlacedRows(g, c.rows);
        EXPECT_EQ(g.totalwords, c.count) << c.rows;
    }
}

TEST_F(WordListEdits, TheSnapshotPutsTheListBack) {
    addWords({"CAT", "DOG"}, {"pet", "friend"});
    put(QStringLiteral("CAT"), 1, 1, 2, QStringLiteral("pet"));
    WordListSnapshot snapshot;
    // Taken before the edits: the first replaces the list, the second also forgets the placed
    // words, so restoring has to bring back both lists with their clues.
    snapshot.take(g);
    replaceWordList(g, entries({"OWL"}));
    removeWordForRelayout(g, QStringLiteral("OWL"));
    snapshot.restore(g);
    EXPECT_EQ(wordList(), QStringList({"CAT", "DOG"}));
    EXPECT_EQ(clueList(), QStringList({"pet", "friend"}));
    EXPECT_EQ(placedWords(), QStringList({"CAT"}));
    EXPECT_EQ(g.clist(1), QStringLiteral("pet"));
}

// ---- The second data set ----------------------------------------------------------------

TEST_F(WordListEdits, TheSecondSetStartsFromTheCrossword) {
    // The expected values tell a written field from an untouched one. Before each start fwcnt is
    // 9, ftotalwords is 7 and the tables hold OLD or old, so seeing these again means the start
    // left them alone. A count of 2 is the number of placed words, 3 that of list entries.
    const struct {
        const char* name;
        // Kept as a function because it must run after the loop has set up its state, not while
        // the table is built.
        std::function<void()> start;
        QStringList words;
        QStringList clues;
        int fwcnt;
        int ftotalwords;
        // Whether flist was filled as well as fwords.
        bool listed;
        bool restEmptied;
    } cases[] = {
        {"placed words, counted", [this] { secondSetFromPlacedWords(g, FromPlacedWords::Counted); }, {"DOG", "CAT"},
         {"friend", "pet"}, 2, 2, true, false},
        {"placed words, fresh", [this] { secondSetFromPlacedWords(g, FromPlacedWords::Fresh); }, {"DOG", "CAT"},
         {"friend", "pet"}, 9, 2, true, true},
        {"word list only", [this] { secondSetFromWordList(g, FromWordList::WordsOnly); }, {"CAT", "DOG", "EMU"},
         {"old", "old", "old"}, 3, 7, false, false},
        {"word list, counting placed", [this] { secondSetFromWordList(g, FromWordList::WordsCountingPlaced); },
         {"CAT", "DOG", "EMU"}, {"old", "old", "old"}, 3, 2, false, false},
        {"word list with clues", [this] { secondSetFromWordList(g, FromWordList::WordsAndClues); },
         {"CAT", "DOG", "EMU"}, {"pet", "friend", "bird"}, 3, 2, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        replaceWordList(g, {});
        // Placed words from the case before must not count, so that DOG becomes placed word 1
        // again.
        g.totalwords = 0;
        addWords({"CAT", "DOG", "EMU"}, {"pet", "friend", "bird"});
        // Placed in another order than listed, so the order of the result shows which of the two
        // lists the set came from.
        put(QStringLiteral("DOG"), 1, 1, 2, QStringLiteral("friend"));
        put(QStringLiteral("CAT"), 1, 3, 2, QStringLiteral("pet"));
        // What an earlier, longer set left.
        for (int k = 1; k <= 9; ++k) {
            g.fwords(k) = QStringLiteral("OLD");
            g.flist(k) = QStringLiteral("OLD");
            g.fclues(k) = QStringLiteral("old");
        }
        g.fwcnt = 9;
        g.ftotalwords = 7;
        c.start();
        EXPECT_EQ(secondSetWords(static_cast<int>(c.words.size())), c.words);
        for (int k = 1; k <= c.clues.size(); ++k)
            EXPECT_EQ(g.fclues(k), c.clues[k - 1]) << k;
        EXPECT_EQ(g.fwcnt, c.fwcnt);
        EXPECT_EQ(g.ftotalwords, c.ftotalwords);
        EXPECT_EQ(g.flist(1), c.listed ? QStringLiteral("DOG") : QStringLiteral("OLD"));
        // Only a fresh start empties what lies past the new words.
        EXPECT_EQ(g.fwords(9), c.restEmptied ? QString() : QStringLiteral("OLD"));
    }
}

TEST_F(WordListEdits, TheSecondSetStartsFromAFileOrFoundWords) {
    for (int k = 1; k <= 5; ++k) {
        g.fwords(k) = g.flist(k) = g.currfclues(k) = QStringLiteral("OLD");
        g.fclues(k) = QStringLiteral("old");
    }
    // Loads fwords and fwcnt, and empties flist and both clue tables past the two new words too.
    // flist stays empty until listSecondSetWords fills it and sets ftotalwords.
    secondSetFromFile(g, {"ANT", "BEE"});
    EXPECT_EQ(g.fwcnt, 2);
    EXPECT_EQ(secondSetWords(3), QStringList({"ANT", "BEE", ""}));
    for (int k = 1; k <= 5; ++k) {
        EXPECT_TRUE(g.flist(k).isEmpty()) << k;
        EXPECT_TRUE(g.fclues(k).isEmpty()) << k;
        EXPECT_TRUE(g.currfclues(k).isEmpty()) << k;
    }
    listSecondSetWords(g);
    EXPECT_EQ(g.ftotalwords, 2);
    EXPECT_EQ(g.flist(2), QStringLiteral("BEE"));

    g.fclues(1) = QStringLiteral("kept");
    g.ftotalwords = 7;
    // With both flags false only fwords and fwcnt follow the found words: the clue "kept", ANT in
    // flist and the count 7 stay. With both true, below, clues, flist and ftotalwords are replaced
    // too.
    secondSetFromFoundWords(g, {{"COW", "moos"}}, false, false);
    EXPECT_EQ(g.fwcnt, 1);
    EXPECT_EQ(g.fwords(1), QStringLiteral("COW"));
    EXPECT_EQ(g.fclues(1), QStringLiteral("kept"));
    EXPECT_EQ(g.flist(1), QStringLiteral("ANT"));
    EXPECT_EQ(g.ftotalwords, 7);
    secondSetFromFoundWords(g, {{"COW", "moos"}, {"PIG", QString()}}, true, true);
    EXPECT_EQ(g.fclues(1), QStringLiteral("moos"));
    EXPECT_TRUE(g.fclues(2).isEmpty());
    EXPECT_EQ(g.flist(2), QStringLiteral("PIG"));
    EXPECT_EQ(g.ftotalwords, 2);

    // How far the emptying goes follows the crossword's totalwords, not ftotalwords, which is 2
    // here. With 1, entry 1 is emptied and PIG at entry 2 stays.
    g.totalwords = 1;
    forgetSecondSetWords(g);
    EXPECT_TRUE(g.fwords(1).isEmpty());
    EXPECT_TRUE(g.flist(1).isEmpty());
    EXPECT_TRUE(g.fclues(1).isEmpty());
    EXPECT_EQ(g.fwords(2), QStringLiteral("PIG"));
}

} // namespace
