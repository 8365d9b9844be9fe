#include "support/PuzzleFixture.h"
#include "text/App.h"
#include "support/ScriptedRandom.h"

#include <algorithm>

using namespace qv;

namespace {

QString caption(const QString& title, int n) { return title + QStringLiteral(" (%1)").arg(n); }

class AddingWords : public test::PuzzleFixture {};

// --- Start rules -------------------------------------------------------------------------

struct CentredCase {
    int startpos, xzone, yzone;
    const char* word;
    int dir, x, y;
};

class CentredStart : public test::PuzzleFixture, public ::testing::WithParamInterface<CentredCase> {};

TEST_P(CentredStart, FirstWordGoesThroughTheCentre) {
    const CentredCase& c = GetParam();
    g.startpos = c.startpos;
    g.xzone = c.xzone;
    g.yzone = c.yzone;
    type(QString::fromLatin1(c.word), QStringLiteral("a clue"));
    ASSERT_EQ(g.totalwords, 1);
    EXPECT_EQ(g.listd(1), c.dir);
    EXPECT_EQ(g.listx(1), c.x);
    EXPECT_EQ(g.listy(1), c.y);
    EXPECT_EQ(g.clist(1), QStringLiteral("a clue"));
    EXPECT_EQ(run(c.x, c.y, c.dir, 5), QString::fromLatin1(c.word).left(5));
}

INSTANTIATE_TEST_SUITE_P(Sizes, CentredStart,
                         ::testing::Values(CentredCase{1, 25, 20, "HELLO", 1, 13, 8},   // odd width
                                           CentredCase{1, 24, 20, "HELLO", 1, 12, 8},   // even width
                                           CentredCase{1, 25, 19, "HELLO", 1, 13, 8},   // (19 - 5) / 2 + 1
                                           CentredCase{2, 25, 20, "HELLO", 2, 11, 10},  // even height
                                           CentredCase{2, 25, 20, "ORANGE", 2, 10, 10}, // trunc(10.5)
                                           CentredCase{2, 25, 15, "HELLO", 2, 11, 8},   // odd height
                                           CentredCase{2, 25, 14, "HELLO", 2, 11, 7}));

TEST_F(AddingWords, PlaceWordSaysWhereTheWordWent) {
    g.startpos = 1;
    EXPECT_EQ(g.placeWord(QStringLiteral("HELLO")), PuzzleDocument::WordPlaced::InGrid);
    EXPECT_EQ(g.placeWord(QStringLiteral("QUIZ")), PuzzleDocument::WordPlaced::Unused); // no letter to cross
    EXPECT_EQ(g.placeWord(QStringLiteral("HOLE")), PuzzleDocument::WordPlaced::InGrid);
    EXPECT_EQ(g.wcnt, 3);
    EXPECT_EQ(g.totalwords, 2);
    EXPECT_EQ(g.ucnt, 1);
}

TEST_F(AddingWords, RandomStartDrawsDirectionThenColumnThenRow) {
    g.startpos = 0;
    ScriptedRandom& r = script({0.7, 0.5, 0.25});
    type(QStringLiteral("HELLO"));
    ASSERT_EQ(g.totalwords, 1);
    EXPECT_EQ(r.drawn(), 3);
    EXPECT_EQ(g.listd(1), 2);
    EXPECT_EQ(g.listx(1), 11); // trunc(0.5 * (25 - 5) + 1)
    EXPECT_EQ(g.listy(1), 6);  // trunc(0.25 * 20 + 1)
}

TEST_F(AddingWords, RandomStartStaysInsideTheGrid) {
    // Seeded runs: a Down word starts in rows 1..yzone - n, an Across word in columns
    // 1..xzone - n, and the first attempt always succeeds on an empty grid.
    g.startpos = 0;
    for (unsigned long long seed = 1; seed <= 200; ++seed) {
        setRandomSource(std::make_unique<SystemRandom>(seed));
        g.ClearWords();
        g.totalwords = 0;
        g.wcnt = 0;
        type(QStringLiteral("HELLO"));
        ASSERT_EQ(g.totalwords, 1);
        if (g.listd(1) == 1) {
            EXPECT_GE(g.listy(1), 1);
            EXPECT_LE(g.listy(1), 15);
        } else {
            EXPECT_GE(g.listx(1), 1);
            EXPECT_LE(g.listx(1), 20);
        }
    }
    EXPECT_TRUE(alerts.shown.empty());
}

TEST_F(AddingWords, WithAShapeTheFirstWordStartsOnAShapeCell) {
    g.startpos = 1; // ignored while a shape is applied
    g.applyshape = 1;
    for (int x = 3; x <= 9; ++x)
        g.grid(x, 5) = 2;
    // Across at (20, 5): not a shape cell, drawn again; Across at (3, 5): placed.
    ScriptedRandom& r = script({0.9, 0.95, 0.2, 0.9, 0.1, 0.2});
    type(QStringLiteral("HELLO"));
    EXPECT_EQ(r.drawn(), 6);
    ASSERT_EQ(g.totalwords, 1);
    EXPECT_EQ(g.listx(1), 3);
    EXPECT_EQ(g.listy(1), 5);
    EXPECT_EQ(g.listd(1), 2);
}

// --- Setwords and the lists -----------------------------------------------------------------

TEST_F(AddingWords, FirstWordUpdatesListsCaptionsAndFlags) {
    g.startpos = 1;
    type(QStringLiteral("HELLO"));
    EXPECT_EQ(observer->placed, QStringList{QStringLiteral("HELLO")});
    EXPECT_EQ(observer->placedCaption, caption(App::kWordList(), 1));
    EXPECT_TRUE(g.srego);
    EXPECT_TRUE(g.sarego);
    EXPECT_EQ(g.check, 1);
    EXPECT_EQ(g.manualmode, 0);
    // The closing steps, in order.
    const int focus = observer->log.lastIndexOf(QStringLiteral("focusEntry"));
    EXPECT_LT(observer->log.lastIndexOf(QStringLiteral("caption0")), focus);
    EXPECT_LT(focus, observer->log.lastIndexOf(QStringLiteral("standardCursor")));
    EXPECT_LT(observer->log.lastIndexOf(QStringLiteral("standardCursor")),
              observer->log.lastIndexOf(QStringLiteral("enableExports")));
}

TEST_F(AddingWords, LaterWordCrossesAndRecordsTheCrossing) {
    g.startpos = 1;
    type(QStringLiteral("HELLO"));
    type(QStringLiteral("WORLD"), QStringLiteral("planet"));
    ASSERT_EQ(g.totalwords, 2);
    // W occurs nowhere; the O of WORLD (letter 2) meets the O of HELLO (position 5).
    EXPECT_EQ(g.listd(2), 2);
    EXPECT_EQ(g.listx(2), 12);
    EXPECT_EQ(g.listy(2), 12);
    EXPECT_EQ(run(12, 12, 2, 5), QStringLiteral("WORLD"));
    EXPECT_EQ(g.clist(2), QStringLiteral("planet"));
    EXPECT_EQ(g.relnum, 1);
    EXPECT_EQ(g.renlet, 2);
    EXPECT_EQ(g.reolet, 6);
    EXPECT_EQ(observer->placed, (QStringList{QStringLiteral("HELLO"), QStringLiteral("WORLD")}));
    EXPECT_EQ(observer->placedCaption, caption(App::kWordList(), 2));
}

TEST_F(AddingWords, NewestPlacedWordIsCrossedFirst) {
    g.startpos = 1;
    put(QStringLiteral("CAT"), 3, 3, 2);
    put(QStringLiteral("TOP"), 10, 10, 2);
    addWords({QStringLiteral("CAT"), QStringLiteral("TOP"), QStringLiteral("TAN")});
    g.currword = QStringLiteral("TAN");
    g.currentclue.clear();
    g.Searchwords();
    ASSERT_EQ(g.totalwords, 3);
    EXPECT_EQ(g.relnum, 2); // TOP, though CAT would take it too
    EXPECT_EQ(g.listx(3), 10);
    EXPECT_EQ(g.listy(3), 10);
    EXPECT_EQ(g.listd(3), 1);
}

TEST_F(AddingWords, CandidateStartingOutsideTheZoneIsSkipped) {
    // PIT's third letter T meets the T of TEN on row 1; its start would lie on row -1, so
    // the search goes on to the next candidate (no crossing left: the word is set aside).
    put(QStringLiteral("TEN"), 5, 1, 2);
    addWords({QStringLiteral("TEN"), QStringLiteral("PIT")});
    g.currword = QStringLiteral("PIT");
    g.Searchwords();
    EXPECT_EQ(g.totalwords, 1);
    EXPECT_EQ(unusedWords(), QStringList{QStringLiteral("PIT")});
}

TEST_F(AddingWords, WordThatFitsNowhereGoesToTheUnusedListSilently) {
    g.startpos = 1;
    type(QStringLiteral("HELLO"));
    g.search = 1;
    type(QStringLiteral("BUZZ"));
    EXPECT_EQ(g.totalwords, 1);
    EXPECT_EQ(g.check, 0);
    EXPECT_EQ(g.search, 0);
    EXPECT_EQ(unusedWords(), QStringList{QStringLiteral("BUZZ")});
    EXPECT_EQ(observer->unused, QStringList{QStringLiteral("BUZZ")});
    EXPECT_EQ(observer->unusedCaption, caption(App::kUnused(), 1));
    EXPECT_TRUE(alerts.shown.empty());
    EXPECT_EQ(alerts.beeps, 0);
}

TEST_F(AddingWords, RetryRunsBeforeTheWordlistCaptionIsWritten) {
    g.startpos = 1;
    type(QStringLiteral("HELLO"));
    type(QStringLiteral("QUIZ")); // no letter in common with HELLO
    ASSERT_EQ(g.ucnt, 1);
    type(QStringLiteral("OXYZ")); // crosses the O of HELLO; the retry then hangs QUIZ on its Z
    EXPECT_EQ(g.ucnt, 0);
    EXPECT_EQ(placedWords(), (QStringList{QStringLiteral("HELLO"), QStringLiteral("OXYZ"), QStringLiteral("QUIZ")}));
    EXPECT_EQ(run(16, 9, 1, 4), QStringLiteral("QUIZ"));
    EXPECT_EQ(observer->placedCaption, caption(App::kWordList(), 3));
    EXPECT_EQ(observer->unusedCaption, caption(App::kUnused(), 0));
}

TEST_F(AddingWords, LowerCaseTablesKeepTheGridAsTyped) {
    g.startpos = 1;
    g.lettercase = 0;
    type(QStringLiteral("HELLO"));
    type(QStringLiteral("BUZZ"));
    EXPECT_EQ(g.list(1), QStringLiteral("hello"));
    EXPECT_EQ(g.ulist(1), QStringLiteral("buzz"));
    EXPECT_EQ(run(13, 8, 1, 5), QStringLiteral("HELLO"));
    // Crossings are still found through lower-case table entries.
    type(QStringLiteral("WORLD"));
    EXPECT_EQ(g.list(2), QStringLiteral("world"));
}

TEST_F(AddingWords, LowerCaseKeepsEachWordAsLongAsItsCellsAndEqualToItsListEntry) {
    // The dotted capital I lower-cases to two characters (an i and a combining dot).
    const QString dottedI = QString(QChar(0x0130));
    const QString kilo = QStringLiteral("K") + dottedI + QStringLiteral("LO");
    const QString ic = dottedI + QString(QChar(0x00C7)); // shares no letter with HELLO
    const QString celik = QString(QChar(0x00C7)) + QStringLiteral("EL") + dottedI + QStringLiteral("K");
    g.startpos = 1;
    g.lettercase = 0;
    type(QStringLiteral("HELLO"));
    type(ic); // waits on the unused list
    ASSERT_EQ(g.ucnt, 1);
    EXPECT_EQ(g.ulist(1).size(), 2);
    type(celik); // crosses HELLO; the waiting word then crosses it from the unused list
    type(kilo);
    ASSERT_EQ(g.totalwords, 4) << placedWords().join(u',').toStdString() << " / "
                               << unusedWords().join(u',').toStdString();
    EXPECT_EQ(g.ucnt, 0);
    auto wordListHas = [&](const QString& w) {
        const QStringList list = wordList();
        return std::any_of(list.cbegin(), list.cend(),
                           [&](const QString& e) { return e.compare(w, Qt::CaseInsensitive) == 0; });
    };
    for (int k = 1; k <= g.totalwords; ++k) {
        const QString& w = g.list(k);
        const int n = static_cast<int>(w.size());
        SCOPED_TRACE(w.toStdString());
        EXPECT_EQ(run(g.listx(k), g.listy(k), g.listd(k), n).compare(w, Qt::CaseInsensitive), 0);
        const int ex = g.listd(k) == 1 ? g.listx(k) : g.listx(k) + n;
        const int ey = g.listd(k) == 1 ? g.listy(k) + n : g.listy(k);
        EXPECT_TRUE(ex > g.xzone || ey > g.yzone || g.letter(ex, ey).isEmpty()); // the word ends there
        EXPECT_TRUE(wordListHas(w));
    }
    // Removing a word takes it off the word list as well.
    const int before = g.wcnt;
    g.moveold(g.totalwords);
    EXPECT_EQ(g.wcnt, before - 1);
    EXPECT_FALSE(wordListHas(kilo));
}

// --- Tryword --------------------------------------------------------------------------------

TEST_F(AddingWords, TrywordRefusesARunBeyondTheZoneSilently) {
    g.currword = QStringLiteral("HELLO");
    g.pdir = 2;
    g.Tryword(22, 3);
    EXPECT_EQ(g.check, 0);
    EXPECT_EQ(letterCount(), 0);
    EXPECT_TRUE(alerts.shown.empty());
    g.applyshape = 1;
    g.Tryword(1, 1); // inside the zone but outside the (empty) shape
    EXPECT_EQ(g.check, 0);
    EXPECT_TRUE(alerts.shown.empty());
}

TEST_F(AddingWords, TrywordAnnouncesAFitRefusal) {
    g.letter(5, 4) = QStringLiteral("X");
    g.currword = QStringLiteral("HELLO");
    g.pdir = 2;
    g.manualmode = 1;
    g.Tryword(3, 4);
    EXPECT_EQ(g.check, 0);
    EXPECT_EQ(alerts.beeps, 1);
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].message, QStringLiteral("Word Entry Error"));
    EXPECT_EQ(alerts.shown[0].explanation, QStringLiteral("The Word will not fit in the chosen location! Try again."));
    EXPECT_FALSE(alerts.shown[0].cancelVisible);
    EXPECT_EQ(g.totalwords, 0);
    EXPECT_EQ(g.manualmode, 1);
}

TEST_F(AddingWords, AFirstWordTallerThanTheGridGoesAcross) {
    // A six-letter word in a grid five rows high cannot go down through the centre column:
    // it goes across through the centre row, centred, instead of being lost.
    g.yzone = 5;
    g.startpos = 1;
    type(QStringLiteral("ORANGE"));
    ASSERT_EQ(g.totalwords, 1);
    EXPECT_EQ(g.listd(1), 2);
    EXPECT_EQ(g.listx(1), 10);
    EXPECT_EQ(g.listy(1), 3);
    EXPECT_EQ(run(10, 3, 2, 6), QStringLiteral("ORANGE"));
    EXPECT_EQ(letterCount(), 6);
    EXPECT_TRUE(unusedWords().isEmpty());
    EXPECT_TRUE(alerts.shown.empty());
}

// --- The typed word always ends somewhere ---------------------------------------------------

TEST_F(AddingWords, TypedWordIsCrossedWhenTheFirstListWordIsPlacedForIt) {
    g.startpos = 1;
    addWords({QStringLiteral("HELLO")}); // in the list, placed nowhere (nothing placed)
    type(QStringLiteral("WORLD"));
    EXPECT_EQ(placedWords(), (QStringList{QStringLiteral("HELLO"), QStringLiteral("WORLD")}));
    EXPECT_EQ(g.ucnt, 0);
}

TEST_F(AddingWords, TypedWordIsAFirstWordWhenTheListsFirstCannotFit) {
    // ABCDEF fits the 4 by 4 grid neither way: it waits, and the word typed next has
    // nothing to cross, so it is laid out as the first word.
    g.xzone = 4;
    g.yzone = 4;
    g.startpos = 1;
    addWords({QStringLiteral("ABCDEF")});
    type(QStringLiteral("DOG"));
    EXPECT_EQ(placedWords(), QStringList{QStringLiteral("DOG")});
    EXPECT_EQ(unusedWords(), QStringList{QStringLiteral("ABCDEF")});
    EXPECT_EQ(observer->unused, unusedWords());
}

TEST_F(AddingWords, FirstWordWaitingUnusedIsNotListedTwice) {
    g.startpos = 1;
    addWords({QStringLiteral("HELLO")});
    ++g.ucnt;
    g.ulist(1) = QStringLiteral("HELLO");
    type(QStringLiteral("WORLD"));
    EXPECT_EQ(placedWords(), (QStringList{QStringLiteral("HELLO"), QStringLiteral("WORLD")}));
    EXPECT_EQ(g.ucnt, 0);
}

// --- Bounded first-word attempts ---------------------------------------------------------

TEST_F(AddingWords, ShapeWithoutARunLongEnoughSetsTheWordAside) {
    g.applyshape = 1;
    for (int x = 1; x <= 25; x += 2)
        for (int y = 1; y <= 20; y += 2)
            g.grid(x, y) = 2; // isolated shape cells only
    type(QStringLiteral("HELLO"));
    EXPECT_EQ(g.totalwords, 0);
    EXPECT_EQ(unusedWords(), QStringList{QStringLiteral("HELLO")});
    EXPECT_TRUE(alerts.shown.empty());
    EXPECT_EQ(alerts.beeps, 0);
}

TEST_F(AddingWords, RefusedRandomStartsAnnounceOnceThenSetTheWordAside) {
    // A single-word list over a grid already full of letters: every start is refused.
    g.startpos = 0;
    for (int x = 1; x <= 25; ++x)
        for (int y = 1; y <= 20; ++y)
            g.letter(x, y) = QStringLiteral("X");
    g.totalwords = 1;
    g.list(1) = QStringLiteral("X");
    g.listx(1) = g.listy(1) = g.listd(1) = 1;
    type(QStringLiteral("AB"));
    EXPECT_EQ(g.totalwords, 1);
    EXPECT_EQ(unusedWords(), QStringList{QStringLiteral("AB")});
    EXPECT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.beeps, 1);
}

TEST_F(AddingWords, RefusedCentredStartIsTriedOnce) {
    g.startpos = 2;
    put(QStringLiteral("ZZZZZZZ"), 13, 5, 1); // column 13, rows 5 to 11
    g.wcnt = 0;
    ScriptedRandom& r = script({0.5});
    type(QStringLiteral("HELLO")); // wcnt 1: a first word, centred across row 10 hits column 13
    EXPECT_EQ(r.drawn(), 0);
    EXPECT_EQ(g.totalwords, 1);
    EXPECT_EQ(unusedWords(), QStringList{QStringLiteral("HELLO")});
    EXPECT_EQ(alerts.shown.size(), 1u);
}

} // namespace
