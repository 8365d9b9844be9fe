/*
 * Tests where a new worksheet gets its words: from the current puzzle or from a word list file.
 * useCurrentWords takes the kind from Pworksheet, makes it current and copies placed words or the
 * word list into the second data set (flist, fwords, fclues). openWordListFor works on the kind
 * already in worksheet and asks for a file. Both are handed a default-texts step, which the tests
 * replace with a recorder, and both report whether the options should open next.
 */
#include "dialogs/WordSource.h"

#include "text/App.h"
#include "support/PuzzleFixture.h"
#include "support/RecordingWordListHost.h"
#include "support/ScriptedFileDialogs.h"

#include <QFile>
#include <QTemporaryDir>

namespace qv {
namespace {

// When the default-texts step ran, measured against the copy into fwords.
enum class When { None, Before, After };

class WordSourceTest : public test::PuzzleFixture {
protected:
    // Three placed words with clues, a word list of four with clues, and an older second
    // data set of six entries (and entry 0) that is longer than the new one.
    void currentPuzzle() {
        // Emptied first because the table of kinds calls this once a row, and the previous row's
        // copy has overwritten the second data set.
        clearPuzzle();
        put("CAT", 1, 1, 2, "Pet");
        put("DOG", 1, 3, 2, "Hound");
        put("EMU", 1, 5, 2, "Bird");
        addWords({"PLANET", "ORBIT", "COMET", "MOON"}, {"c1", "c2", "c3", "c4"});
        for (int i = 0; i <= 6; ++i)
            g.flist(i) = g.fwords(i) = g.fclues(i) = QStringLiteral("OLD%1").arg(i);
        // 9 matches neither the three placed words nor the four listed ones, so a count left alone
        // can be told from one that was set.
        g.fwcnt = 9;
        g.ftotalwords = 9;
        g.loadpuzzle = 1;
        g.currentclueless = 7;
    }
    // The tables and counts these tests look at, emptied (the fixture's state reference stays
    // valid, unlike after a reset).
    void clearPuzzle() {
        for (WordTable<QString>* t : {&g.words, &g.clues, &g.list, &g.clist, &g.flist, &g.fwords, &g.fclues})
            t->setAll(QString());
        g.ClearWords();
        g.wcnt = g.totalwords = g.fwcnt = g.ftotalwords = 0;
        g.worksheet = PuzzleKind::StandardCrossword;
        g.loadpuzzle = 0;
        g.currentclueless = 0;
    }
    // Records each call of the default-texts step, and whether the copy had run by then.
    std::function<void()> instruct() {
        return [this] {
            ++instructCalls;
            // Relies on currentPuzzle() having put OLD1 there. Clearing the table would count as
            // the copy too, so for kinds 11 and 13 Before means ahead of the clearing.
            instructSawCopy = g.fwords(1) != QStringLiteral("OLD1");
        };
    }
    // Reflects the last call only, since each call overwrites instructSawCopy; the table test
    // therefore also checks that there was at most one.
    When instructWhen() const {
        if (instructCalls == 0)
            return When::None;
        return instructSawCopy ? When::After : When::Before;
    }
    // Both ends are included: 1 to 4 gives four entries.
    QStringList entries(const WordTable<QString>& t, int from, int to) const {
        QStringList out;
        for (int i = from; i <= to; ++i)
            out << t(i);
        return out;
    }

    int instructCalls = 0;
    bool instructSawCopy = false;
};

TEST_F(WordSourceTest, PromptsAndTheFileButtonFollowTheKind) {
    EXPECT_EQ(wordSourcePrompt(kindFromCode(1)), App::kWorksheetMsg12());
    EXPECT_EQ(wordSourcePrompt(kindFromCode(4)), App::kWorksheetMsg2());
    EXPECT_EQ(wordSourcePrompt(kindFromCode(13)), App::kWorksheetMsg11());
    // 15 has a prompt of its own although 14 has none, so the prompts do not simply end at a
    // highest code.
    EXPECT_TRUE(wordSourcePrompt(kindFromCode(15)).startsWith("Create Word Scramble Puzzle"));
    EXPECT_TRUE(wordSourcePrompt(kindFromCode(14)).isEmpty());
    EXPECT_TRUE(wordSourcePrompt(kindFromCode(0)).isEmpty());
    // Kinds 4, 9, 11 and 12 are the ones that may not read a file; 14 is allowed one even though
    // its prompt is empty.
    for (int kind = 1; kind <= 15; ++kind)
        EXPECT_EQ(wordListFileAllowed(kindFromCode(kind)), kind != 4 && kind != 9 && kind != 11 && kind != 12) << kind;
}

// Kinds 3, 5, 6 and 7 take the four listed words into fwords and leave flist alone; the other rows
// take the three placed words into both. As copying stops at the new count, the fourth entry still
// shows OLD4 after three words, unless the tables were cleared first. Of the word list kinds only
// 6 brings the clues along.
TEST_F(WordSourceTest, UseCurrentCopiesWhatEachKindWorksOn) {
    const QStringList placed{"CAT", "DOG", "EMU"};
    const QStringList placedClues{"Pet", "Hound", "Bird"};
    const QStringList wordList{"PLANET", "ORBIT", "COMET", "MOON"};
    const QStringList oldFour{"OLD1", "OLD2", "OLD3", "OLD4"};
    struct Row {
        int kind;
        When instruct;
        QStringList flist, fwords, fclues; // entries 1..4
        QString entry0;                   // of flist, fwords and fclues
        int fwcnt, ftotalwords, currentclueless;
    };
    // The list comes in by value, so adding the fourth entry leaves the shared placed and
    // placedClues unchanged for the next row.
    auto with = [](QStringList first, const QString& fourth) { return first << fourth; };
    const Row rows[] = {
        {2, When::After, with(placed, "OLD4"), with(placed, "OLD4"), with(placedClues, "OLD4"), "OLD0", 3, 3, 7},
        {3, When::Before, oldFour, wordList, oldFour, "OLD0", 4, 3, 1},
        {4, When::After, with(placed, "OLD4"), with(placed, "OLD4"), with(placedClues, "OLD4"), "OLD0", 3, 3, 7},
        {5, When::None, oldFour, wordList, oldFour, "OLD0", 4, 9, 7},
        {6, When::None, oldFour, wordList, {"c1", "c2", "c3", "c4"}, "OLD0", 4, 3, 7},
        {7, When::None, oldFour, wordList, oldFour, "OLD0", 4, 9, 7},
        // The word games keep entries above the new count...
        {8, When::Before, with(placed, "OLD4"), with(placed, "OLD4"), with(placedClues, "OLD4"), "OLD0", 3, 3, 7},
        {9, When::Before, with(placed, "OLD4"), with(placed, "OLD4"), with(placedClues, "OLD4"), "OLD0", 3, 3, 7},
        {10, When::Before, with(placed, "OLD4"), with(placed, "OLD4"), with(placedClues, "OLD4"), "OLD0", 3, 3, 7},
        {12, When::Before, with(placed, "OLD4"), with(placed, "OLD4"), with(placedClues, "OLD4"), "OLD0", 3, 3, 7},
        // ...except word match and word definitions, which start from empty tables and keep
        // the word count.
        {11, When::Before, with(placed, ""), with(placed, ""), with(placedClues, ""), "", 9, 3, 7},
        {13, When::Before, with(placed, ""), with(placed, ""), with(placedClues, ""), "", 9, 3, 7},
    };
    for (const Row& r : rows) {
        currentPuzzle();
        instructCalls = 0;
        g.Pworksheet = kindFromCode(r.kind);
        g.worksheet = PuzzleKind::StandardCrossword;
        EXPECT_EQ(useCurrentWords(globals(), instruct()), UseCurrentOutcome::OpenOptions) << r.kind;
        EXPECT_EQ(kindCode(g.worksheet), r.kind);
        EXPECT_EQ(g.loadpuzzle, 0) << r.kind;
        EXPECT_EQ(instructWhen(), r.instruct) << r.kind;
        EXPECT_LE(instructCalls, 1) << r.kind;
        EXPECT_EQ(entries(g.flist, 1, 4), r.flist) << r.kind;
        EXPECT_EQ(entries(g.fwords, 1, 4), r.fwords) << r.kind;
        EXPECT_EQ(entries(g.fclues, 1, 4), r.fclues) << r.kind;
        EXPECT_EQ(g.flist(0), r.entry0) << r.kind;
        EXPECT_EQ(g.fwords(0), r.entry0) << r.kind;
        EXPECT_EQ(g.fclues(0), r.entry0) << r.kind;
        // Entries past the old list are left alone or cleared with it.
        EXPECT_EQ(g.fwords(6), r.entry0.isEmpty() ? QString() : QStringLiteral("OLD6")) << r.kind;
        // The source decides this count: 3 for placed words, 4 for the word list, and the old 9
        // where the kind keeps it.
        EXPECT_EQ(g.fwcnt, r.fwcnt) << r.kind;
        EXPECT_EQ(g.ftotalwords, r.ftotalwords) << r.kind;
        // Only kind 3 changes this, from 7 to 1.
        EXPECT_EQ(g.currentclueless, r.currentclueless) << r.kind;
    }
}

TEST_F(WordSourceTest, UseCurrentForTheStandardCrosswordLaysItOutAnew) {
    addWords({"PLANET", "ORBIT", "COMET", "MOON"});
    g.Setwords();
    // Stale values: after the new layout both must equal the number of placed words, whatever that
    // turns out to be.
    g.pick = 1;
    g.relnum = 1;
    g.Pworksheet = PuzzleKind::StandardCrossword;
    g.loadpuzzle = 1;
    EXPECT_EQ(useCurrentWords(globals(), instruct()), UseCurrentOutcome::OpenOptions);
    // The layout need not place all four words, so the test asks for a lower bound and for counts
    // that agree.
    EXPECT_GE(g.totalwords, 2);
    EXPECT_EQ(g.pick, g.totalwords);
    EXPECT_EQ(g.relnum, g.totalwords);
    EXPECT_EQ(g.worksheet, PuzzleKind::StandardCrossword);
    EXPECT_EQ(g.loadpuzzle, 0);
    EXPECT_EQ(instructCalls, 1);
}

// A filled word list is not enough for these kinds, as they copy placed words and there are none.
// The refusal comes after the kind has changed but before any copy or default texts.
TEST_F(WordSourceTest, CrosswordKindsWithoutAPlacedWordCopyNothing) {
    for (int kind : {2, 4}) {
        clearPuzzle();
        addWords({"PLANET", "ORBIT"});
        g.fwords(1) = "OLD";
        g.fwcnt = 5;
        g.Pworksheet = kindFromCode(kind);
        instructCalls = 0;
        EXPECT_EQ(useCurrentWords(globals(), instruct()), UseCurrentOutcome::NoCurrentPuzzle) << kind;
        EXPECT_EQ(kindCode(g.worksheet), kind);
        EXPECT_EQ(g.fwords(1), "OLD");
        EXPECT_EQ(g.fwcnt, 5);
        EXPECT_EQ(instructCalls, 0);
    }
    // A kind without a way of its own only changes the current kind.
    g.Pworksheet = PuzzleKind::ClueWordScramble;
    EXPECT_EQ(useCurrentWords(globals(), instruct()), UseCurrentOutcome::Nothing);
    EXPECT_EQ(g.worksheet, PuzzleKind::ClueWordScramble);
    EXPECT_EQ(instructCalls, 0);
}

// Adds real files in a temporary folder and scripted answers for the file dialog, so the loader
// reads from disk without a user.
class OpenListTest : public WordSourceTest {
protected:
    // The file is closed when f goes out of scope, so its data is on disk before the path is
    // handed to the loader.
    QString write(const QString& name, const QByteArray& data) {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
        return path;
    }
    QTemporaryDir dir;
    test::RecordingWordListHost host;
    test::ScriptedFileDialogs dialogs;
};

TEST_F(OpenListTest, StandardCrosswordRemindsOfTheCluesOnlyAfterALoadedList) {
    const QString list = write("list.txt", "planet\norbit\ncomet\n");
    // Not an empty file: its one line holds a single letter, which the loader refuses with an
    // alert of its own.
    const QString empty = write("empty.txt", "a\n");
    const struct {
        QString chosen;
        bool loaded;
        int alerts; // the loader's own refusal
    } rows[] = {{list, true, 0}, {QString(), false, 0}, {empty, false, 1}};
    for (const auto& r : rows) {
        clearPuzzle();
        // This word must survive a cancelled or refused load, so the old list may not be cleared
        // before the new one has proved usable.
        type("KEEP");
        g.worksheet = PuzzleKind::StandardCrossword;
        g.loadpuzzle = 1;
        alerts.shown.clear();
        instructCalls = 0;
        dialogs.choose(r.chosen);
        const OpenListOutcome out = openWordListFor(globals(), host.files, host, host, instruct());
        // The reminder is returned for the caller to show. It is not among the alerts counted
        // below, which stay at 0 for the good list.
        EXPECT_EQ(out.notice, r.loaded ? App::kErrorAlert19() : QString()) << r.chosen.toStdString();
        EXPECT_FALSE(out.openOptions);
        EXPECT_EQ(instructCalls, 0);
        EXPECT_EQ(alerts.shown.size(), static_cast<std::size_t>(r.alerts));
        EXPECT_EQ(g.words(1), r.loaded ? "PLANET" : "KEEP") << r.chosen.toStdString();
        EXPECT_EQ(g.loadpuzzle, r.loaded ? 0 : 1) << r.chosen.toStdString();
    }
    EXPECT_EQ(dialogs.opened.back().title, App::kWordListPrompt1());
}

TEST_F(OpenListTest, FindAWordReadsTheFileKeepingItsTitle) {
    const QString list = write("fw.txt", "banana\nApple\ncherry\n");
    g.worksheet = PuzzleKind::FindAWord;
    g.loadpuzzle = 1;
    g.Puzzletitle = "Mine";
    g.fxzone = g.fyzone = 12; // the letter grid the words are laid out in
    dialogs.choose(list);
    const OpenListOutcome out = openWordListFor(globals(), host.files, host, host, instruct());
    EXPECT_TRUE(out.openOptions);
    EXPECT_TRUE(out.notice.isEmpty());
    // Unlike the kinds in the last test, reading a find-a-word list opens the options without the
    // default-texts step.
    EXPECT_EQ(instructCalls, 0);
    EXPECT_EQ(g.fwcnt, 3);
    EXPECT_EQ(g.loadpuzzle, 0);
    EXPECT_GT(g.ftotalwords, 0); // laid out in the find-a-word grid
    EXPECT_EQ(dialogs.opened.back().title, "Open Wordlist File");
}

TEST_F(OpenListTest, ACancelledDialogChangesNothing) {
    // No file is scripted for these kinds, so each dialog ends as a cancel. The second data set,
    // the grid size and the flags must therefore not be touched before a file is known.
    for (int kind : {3, 5, 6, 8, 13}) {
        currentPuzzle();
        g.worksheet = kindFromCode(kind);
        // An unusual grid size, to show that none is set ahead of the dialog.
        g.fxzone = 11;
        host.log.clear();
        instructCalls = 0;
        const OpenListOutcome out = openWordListFor(globals(), host.files, host, host, instruct());
        EXPECT_FALSE(out.openOptions) << kind;
        EXPECT_TRUE(out.notice.isEmpty()) << kind;
        EXPECT_EQ(instructCalls, 0) << kind;
        EXPECT_TRUE(host.log.isEmpty()) << kind;
        EXPECT_EQ(g.fwcnt, 9) << kind;
        EXPECT_EQ(g.ftotalwords, 9) << kind;
        EXPECT_EQ(g.flist(1), "OLD1") << kind;
        EXPECT_EQ(g.fxzone, 11) << kind;
        EXPECT_EQ(g.loadpuzzle, 1) << kind;
        EXPECT_EQ(g.currentclueless, 7) << kind;
        EXPECT_EQ(kindCode(g.worksheet), kind);
    }
}

TEST_F(OpenListTest, DefinitionsAndScrambleWarnOfWhatTheListLacks) {
    const QString list = write("d.txt", "planet\norbit\n");
    const struct {
        int kind;
        QString notice;
    } rows[] = {{13, App::kErrorAlert20()}, {15, App::kErrorAlert21()}, {8, QString()}, {3, QString()}};
    // Nothing is cleared between rows; each kind loads the same file over what the previous one
    // left.
    for (const auto& r : rows) {
        g.worksheet = kindFromCode(r.kind);
        g.currentclueless = 1;
        instructCalls = 0;
        dialogs.choose(list);
        const OpenListOutcome out = openWordListFor(globals(), host.files, host, host, instruct());
        EXPECT_EQ(out.notice, r.notice) << r.kind;
        // A notice is a warning and not a refusal: the options open with or without one.
        EXPECT_TRUE(out.openOptions) << r.kind;
        EXPECT_EQ(instructCalls, 1) << r.kind;
        // Opening a list sets this to 0 for kind 3, while using the current words sets it to 1.
        EXPECT_EQ(g.currentclueless, r.kind == 3 ? 0 : 1) << r.kind;
    }
}

} // namespace
} // namespace qv
