#include "model/BestLayout.h"
#include "model/BestLayoutApply.h"

#include "documents/Documents.h"
#include "documents/PuzzleFile.h"
#include "model/Globals.h"
#include "model/WordOrders.h"
#include "platform/Random.h"
#include "kinds/PuzzleReport.h"
#include "support/EverydayLists.h"
#include "support/LayoutChecker.h"
#include "support/PuzzleFixtures.h"
#include "support/RecordingDocumentView.h"
#include "support/RecordingObserver.h"
#include "support/ReportHarness.h"
#include "support/ScriptedAlerts.h"
#include "support/SheetSetups.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

using namespace qv;
using namespace qv::test;

namespace {

LayoutProblem problemOf(const QStringList& words, int columns = 25, int rows = 20) {
    LayoutProblem p;
    p.columns = columns;
    p.rows = rows;
    p.words = words;
    return p;
}

CheckedGrid gridOf(const LayoutProblem& p) { return {p.columns, p.rows, p.shape}; }

std::vector<CheckedWord> wordsOf(const LayoutProblem& p, const LayoutPlan& plan) {
    std::vector<CheckedWord> out;
    for (const WordPlacement& w : plan.placed)
        out.push_back({p.words[w.entry], w.x, w.y, w.dir});
    return out;
}

std::vector<CheckedWord> placedTable(const Globals& g) {
    std::vector<CheckedWord> out;
    for (int k = 1; k <= g.totalwords; ++k)
        out.push_back({g.list(k), g.listx(k), g.listy(k), g.listd(k)});
    return out;
}

LayoutPlan search(const LayoutProblem& p, std::uint64_t seed, int layouts = 80) {
    LayoutSearchLimits limits;
    limits.seed = seed;
    limits.layouts = layouts;
    return findBestLayout(p, limits);
}

// A shape of a diamond inside the grid: the cells within `radius` steps of the middle.
std::vector<bool> diamond(int columns, int rows, int radius) {
    std::vector<bool> shape(static_cast<std::size_t>(columns * rows));
    for (int y = 1; y <= rows; ++y)
        for (int x = 1; x <= columns; ++x)
            shape[static_cast<std::size_t>((y - 1) * columns + (x - 1))] =
                std::abs(2 * x - (columns + 1)) + std::abs(2 * y - (rows + 1)) <= 2 * radius;
    return shape;
}

// ---------------------------------------------------------------------------------------
// The checker itself

TEST(LayoutChecker, AcceptsASoundLayoutAndNamesEachWayOfBreakingOne) {
    const CheckedGrid grid{10, 8, {}};
    // CAT across from (2,2), TOE down from its T, BEE across ending on TOE's E.
    const std::vector<CheckedWord> good = {{"CAT", 2, 2, 2}, {"TOE", 4, 2, 1}, {"BEE", 2, 4, 2}};
    EXPECT_TRUE(layoutProblems(grid, good).isEmpty()) << layoutProblems(grid, good).join("; ").toStdString();

    const struct {
        const char* what;
        std::vector<CheckedWord> words;
        std::vector<bool> shape;
    } broken[] = {
        {"two words side by side", {{"CAT", 2, 2, 2}, {"DOG", 2, 3, 2}}, {}},
        {"a word touching another's end", {{"CAT", 2, 2, 2}, {"TOE", 4, 2, 1}, {"EAR", 5, 4, 2}}, {}},
        {"words that disagree on a cell", {{"CAT", 2, 2, 2}, {"DOE", 4, 2, 1}}, {}},
        {"a letter beyond the grid", {{"CATALOGUES", 2, 2, 2}}, {}},
        {"a word apart from the rest", {{"CAT", 2, 2, 2}, {"DOG", 2, 6, 2}}, {}},
        {"two words running the same way over each other", {{"CAT", 2, 2, 2}, {"ATE", 3, 2, 2}}, {}},
        {"a letter outside the shape", {{"CAT", 1, 1, 2}}, diamond(10, 8, 3)},
    };
    for (const auto& b : broken) {
        const CheckedGrid shaped{10, 8, b.shape};
        EXPECT_FALSE(layoutProblems(shaped, b.words).isEmpty()) << b.what;
    }
}

// ---------------------------------------------------------------------------------------
// The search

// Over many seeded lists, in both grid sizes and with a shape: every layout sound by the
// checker, every non-blank word either placed or left out (never both), and never fewer
// words placed than the rebuild's list order places.
TEST(BestLayout, EveryLayoutIsSoundAndPlacesAtLeastAsManyAsListOrder) {
    const struct {
        int words, columns, rows, radius; // radius 0: no shape
    } sizes[] = {{20, 25, 20, 0}, {30, 25, 20, 0}, {50, 25, 20, 0}, {20, 15, 15, 0}, {25, 25, 20, 9}};
    for (const auto& size : sizes) {
        for (std::uint64_t seed = 1; seed <= 12; ++seed) {
            LayoutProblem p = problemOf(everydayList(size.words, seed * 31 + size.words), size.columns, size.rows);
            if (size.radius > 0)
                p.shape = diamond(size.columns, size.rows, size.radius);
            const LayoutPlan plan = search(p, seed);
            const std::string where = std::to_string(size.words) + " words, list " + std::to_string(seed);
            const QStringList problems = layoutProblems(gridOf(p), wordsOf(p, plan));
            EXPECT_TRUE(problems.isEmpty()) << where << ": " << problems.join("; ").toStdString();
            EXPECT_EQ(plan.placedCount() + static_cast<int>(plan.unused.size()), size.words) << where;
            for (int dir : {1, 2}) {
                const LayoutPlan listOrder =
                    layOutInOrder(p, regenerateOrders(p, seed).front(), PlacementChoice::FirstFit, dir);
                EXPECT_GE(plan.placedCount(), listOrder.placedCount()) << where;
            }
        }
    }
}

// The rebuild's own layout of the list and Best Layout on the puzzle: the engine's rebuild
// from both centred starts never places more.
TEST(BestLayout, NeverPlacesFewerThanTheEnginesListOrder) {
    const FreshGlobals fresh;
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        const QStringList list = everydayList(30, 500 + seed);
        int engine = 0;
        for (int startpos : {1, 2}) {
            resetGlobals();
            Globals& g = globals();
            g.applyStartValues();
            g.startpos = startpos;
            for (const QString& w : list) {
                ++g.wcnt;
                g.words(g.wcnt) = w;
            }
            g.resetwords();
            engine = std::max(engine, g.totalwords);
        }
        const LayoutPlan plan = search(layoutProblemOf(globals()), seed);
        EXPECT_GE(plan.placedCount(), engine) << "list " << seed;
    }
}

// Answers of several words never cross at their blanks, neither in the ordinary layout nor in
// the best one: such a cell would belong to two answers and give neither a letter.
TEST(BestLayout, AnswersOfSeveralWordsNeverCrossAtTheirBlanks) {
    const QStringList list = {"POMME DE TERRE", "HOT DOG", "ICE CREAM", "A LA CARTE", "OX EYE", "TOMATO", "CHEESE"};
    // The cells each placed answer covers, and how many answers cover each.
    auto blankCrossings = [](const Globals& g) {
        std::map<std::pair<int, int>, int> cover;
        for (int k = 1; k <= g.totalwords; ++k)
            for (int i = 0; i < g.list(k).size(); ++i)
                if (g.list(k).at(i) == u' ')
                    ++cover[g.listd(k) == 1 ? std::pair{g.listx(k), g.listy(k) + i} : std::pair{g.listx(k) + i, g.listy(k)}];
        int crossings = 0;
        for (const auto& [cell, n] : cover)
            crossings += n > 1;
        return crossings;
    };
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        resetGlobals();
        Globals& g = globals();
        g.applyStartValues();
        setRandomSource(std::make_unique<SystemRandom>(static_cast<unsigned>(seed)));
        for (const QString& w : list) {
            ++g.wcnt;
            g.words(g.wcnt) = w;
        }
        g.resetwords();
        EXPECT_EQ(blankCrossings(g), 0) << "seed " << seed;
        const LayoutPlan plan = search(layoutProblemOf(g), seed, 20);
        ASSERT_TRUE(applyLayout(g, plan)) << "seed " << seed;
        EXPECT_EQ(blankCrossings(g), 0) << "best layout, seed " << seed;
    }
}

TEST(BestLayout, TheSameListAndSeedGiveTheSameLayout) {
    const LayoutProblem p = problemOf(everydayList(30, 77));
    const LayoutPlan first = search(p, 9, 200);
    EXPECT_EQ(search(p, 9, 200), first);
    // The longer search tries the same layouts first, so it never does worse.
    EXPECT_FALSE(betterLayout(first, search(p, 9, 400)));
}

// Every layout of many seeded lists, down to the last cell, as a digest per grid: the same
// search put together another way must lay every list out as before. (A change meant to lay
// lists out differently gives new digests: the failure prints them.) The lists hold answers
// of two words and words in lower case as well, and each is also laid out word by word in
// two orders, and its worst left-out word named.
TEST(BestLayout, LaysSeededListsOutExactlyAsBefore) {
    const struct {
        int words, columns, rows, radius; // radius 0: no shape
        std::uint64_t digest;
    } sizes[] = {
        {20, 25, 20, 0, 0x82214e0f76292150ull}, {30, 25, 20, 0, 0x55493272d8cc1306ull},
        {50, 25, 20, 0, 0x2a092b217592b7c6ull}, {20, 15, 15, 0, 0x12b43206872ae833ull},
        {25, 25, 20, 9, 0x466873bbb44b67f0ull}, {12, 9, 9, 0, 0x540910f006931756ull},
    };
    QStringList digests;
    for (const auto& size : sizes) {
        std::uint64_t h = 0xcbf29ce484222325ull;
        auto mix = [&h](long long v) {
            h ^= static_cast<std::uint64_t>(v);
            h *= 0x100000001b3ull;
        };
        auto mixPlan = [&mix](const LayoutPlan& plan) {
            for (const WordPlacement& w : plan.placed)
                for (int v : {w.entry, w.x, w.y, w.dir})
                    mix(v);
            for (int e : plan.unused)
                mix(-e - 1);
            for (int v : {plan.crossings, plan.boxArea, plan.centreOffset})
                mix(v);
        };
        for (std::uint64_t list = 1; list <= 4; ++list) {
            const std::uint64_t seed = list * 131 + static_cast<std::uint64_t>(size.words + size.columns);
            LayoutProblem p = problemOf(everydayList(size.words, seed), size.columns, size.rows);
            p.words[1] = p.words[1].left(2) + QLatin1Char(' ') + p.words[1].mid(2);
            p.words[2] = p.words[2].toLower();
            if (size.radius > 0)
                p.shape = diamond(size.columns, size.rows, size.radius);
            const LayoutPlan plan = search(p, bestLayoutSeed(p), 800);
            mixPlan(plan);
            const LeftOutWord worst = worstLeftOut(p, plan);
            mix(worst.entry);
            mix(static_cast<int>(worst.reason));
            const std::vector<std::vector<int>> orders = regenerateOrders(p, seed);
            mixPlan(layOutInOrder(p, orders[0], PlacementChoice::FirstFit, 1));
            mixPlan(layOutInOrder(p, orders[1], PlacementChoice::MostCrossings, 2, seed));
        }
        digests << QStringLiteral("0x%1").arg(h, 16, 16, QLatin1Char('0'));
        EXPECT_EQ(h, size.digest) << size.words << " words in " << size.columns << " x " << size.rows;
    }
    if (::testing::Test::HasFailure())
        ADD_FAILURE() << "digests now: " << digests.join(QStringLiteral(", ")).toStdString();
}

// Stop keeps the best layout found up to then: what the search was told last is what it
// gives back, and it is at least as good as anything told before.
TEST(BestLayout, StopKeepsTheBestFoundSoFar) {
    const LayoutProblem p = problemOf(everydayList(50, 4242));
    std::atomic<bool> stop{false};
    LayoutPlan lastTold, firstTold;
    int told = 0;
    LayoutSearchLimits limits;
    limits.seed = 3;
    limits.stop = &stop;
    limits.progress = [&](int tried, const LayoutPlan& best) {
        if (told++ == 0)
            firstTold = best;
        lastTold = best;
        if (tried >= 300)
            stop = true;
    };
    const LayoutPlan kept = findBestLayout(p, limits);
    EXPECT_TRUE(stop);
    EXPECT_EQ(kept, lastTold);
    EXPECT_FALSE(betterLayout(firstTold, kept));
    EXPECT_TRUE(layoutProblems(gridOf(p), wordsOf(p, kept)).isEmpty());
}

// With only the layout bound to end it, as the command line runs it, a list of which no word
// can stand in the grid ends with nothing placed instead of trying for ever.
TEST(BestLayout, EndsWhenNoWordCanBePlaced) {
    struct Case {
        const char* what;
        LayoutProblem problem;
    };
    LayoutProblem shaped = problemOf({QStringLiteral("ELEPHANT"), QStringLiteral("GIRAFFE")});
    shaped.shape = diamond(25, 20, 2);
    const Case cases[] = {
        {"no words", problemOf({})},
        {"blank entries only", problemOf({QString(), QString()})},
        {"every word longer than the grid", problemOf({QStringLiteral("ELEPHANT"), QStringLiteral("GIRAFFE")}, 5, 5)},
        {"no run of the shape long enough", shaped},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LayoutPlan plan = search(c.problem, 1, kBestLayoutLayouts);
        EXPECT_TRUE(plan.placed.empty());
    }
}

TEST(BestLayout, ExplainsTheWordLeftOutMostPlainly) {
    const struct {
        QStringList words;
        int columns, rows;
        const char* expectedWord;
        LeftOutReason reason;
    } cases[] = {
        {{"GIRAFFE", "ELECTROENCEPHALOGRAPH", "MONKEY"}, 15, 15, "ELECTROENCEPHALOGRAPH", LeftOutReason::LongerThanGrid},
        {{"CAT", "DOG"}, 25, 20, "DOG", LeftOutReason::NoSharedLetter},
    };
    for (const auto& c : cases) {
        const LayoutProblem p = problemOf(c.words, c.columns, c.rows);
        const LayoutPlan plan = search(p, 1, 40);
        const LeftOutWord worst = worstLeftOut(p, plan);
        ASSERT_GE(worst.entry, 0) << c.expectedWord;
        EXPECT_EQ(p.words[worst.entry], QLatin1String(c.expectedWord));
        EXPECT_EQ(worst.reason, c.reason) << c.expectedWord;
    }
    EXPECT_EQ(worstLeftOut(problemOf({"CAT", "TOE"}), search(problemOf({"CAT", "TOE"}), 1, 20)).entry, -1);
}

// A word whose only letter in the grid is already crossed there has no free letter.
TEST(BestLayout, AWordWhoseSharedLettersAreAllCrossedIsSaidToHaveNoFreeLetter) {
    // RAT across, TOP down through its T; ZTZ shares the T alone, and it is crossed.
    LayoutProblem p = problemOf({"RAT", "TOP", "ZTZ"}, 25, 20);
    LayoutPlan plan;
    plan.placed = {{0, 10, 10, 2}, {1, 12, 10, 1}};
    plan.unused = {2};
    const LeftOutWord worst = worstLeftOut(p, plan);
    EXPECT_EQ(worst.entry, 2);
    EXPECT_EQ(worst.reason, LeftOutReason::NoFreeLetter);
}

// ---------------------------------------------------------------------------------------
// The puzzle takes the layout

class BestLayoutPuzzle : public ::testing::Test {
protected:
    BestLayoutPuzzle() {
        g.applyStartValues();
        g.startpos = 1;
        setRandomSource(std::make_unique<SystemRandom>(99));
    }
    ~BestLayoutPuzzle() override { setRandomSource(nullptr); }
    void load(const QStringList& list) {
        for (const QString& w : list) {
            ++g.wcnt;
            g.words(g.wcnt) = w;
            g.clues(g.wcnt) = QStringLiteral("Clue of ") + w.toLower();
        }
    }
    FreshGlobals fresh;
    Globals& g = globals();
    RecordingObserver observer;
};

TEST_F(BestLayoutPuzzle, ThePuzzleTakesThePlanWithEveryClueBesideItsWord) {
    load(everydayList(40, 8080));
    const QStringList before = [&] {
        QStringList out;
        for (int k = 1; k <= g.wcnt; ++k)
            out << g.words(k);
        return out;
    }();
    g.gsavecrossword = false;
    const LayoutProblem p = layoutProblemOf(g);
    const LayoutPlan plan = search(p, 5);
    ASSERT_TRUE(applyLayout(g, plan));

    EXPECT_TRUE(g.gsavecrossword);
    ASSERT_EQ(g.totalwords, plan.placedCount());
    ASSERT_EQ(g.ucnt, static_cast<int>(plan.unused.size()));
    for (int k = 1; k <= g.totalwords; ++k) {
        const WordPlacement& at = plan.placed[static_cast<std::size_t>(k - 1)];
        EXPECT_EQ(g.list(k), p.words[at.entry]);
        EXPECT_EQ(g.clist(k), QStringLiteral("Clue of ") + p.words[at.entry].toLower());
        EXPECT_EQ(g.listx(k), at.x);
        EXPECT_EQ(g.listy(k), at.y);
        EXPECT_EQ(g.listd(k), at.dir);
    }
    for (int k = 1; k <= g.ucnt; ++k)
        EXPECT_EQ(g.ulist(k), p.words[plan.unused[static_cast<std::size_t>(k - 1)]]);
    // The word list itself keeps its order and clues; the lists on screen show the tables.
    for (int k = 1; k <= g.wcnt; ++k)
        EXPECT_EQ(g.words(k), before[k - 1]);
    EXPECT_EQ(observer.placed.size(), g.totalwords);
    EXPECT_TRUE(layoutProblems({g.xzone, g.yzone, {}}, placedTable(g)).isEmpty());
    // Clue numbers are made as for any layout.
    g.cluenum();
    EXPECT_EQ(g.ac + g.dc, g.totalwords);
}

TEST_F(BestLayoutPuzzle, APlanTheFitRulesRefuseIsNotTakenAndTheListIsLaidOutInstead) {
    load({"CAT", "TOE", "DOG"});
    LayoutPlan bad;
    // TOE runs down from CAT's T but DOG stands right beside TOE's O.
    bad.placed = {{0, 5, 5, 2}, {1, 7, 5, 1}, {2, 8, 6, 2}};
    EXPECT_FALSE(applyLayout(g, bad));
    EXPECT_TRUE(layoutProblems({g.xzone, g.yzone, {}}, placedTable(g)).isEmpty());
    EXPECT_EQ(g.totalwords + g.ucnt, 3);
    // A plan that leaves a word of the list out entirely changes nothing at all.
    const int placed = g.totalwords;
    LayoutPlan partial;
    partial.placed = {{0, 5, 5, 2}};
    EXPECT_FALSE(applyLayout(g, partial));
    EXPECT_EQ(g.totalwords, placed);
}

TEST_F(BestLayoutPuzzle, AShapedGridKeepsEveryLetterInsideTheShape) {
    load(everydayList(25, 31337));
    g.applyshape = 1;
    const std::vector<bool> shape = diamond(g.xzone, g.yzone, 9);
    for (int y = 1; y <= g.yzone; ++y)
        for (int x = 1; x <= g.xzone; ++x)
            g.grid(x, y) = shape[static_cast<std::size_t>((y - 1) * g.xzone + (x - 1))] ? 2 : 1;
    const LayoutProblem p = layoutProblemOf(g);
    ASSERT_EQ(p.shape, shape);
    ASSERT_TRUE(applyLayout(g, search(p, 2)));
    EXPECT_GT(g.totalwords, 5);
    EXPECT_TRUE(layoutProblems({g.xzone, g.yzone, shape}, placedTable(g)).isEmpty());
}

// Long enough a search to anneal: the layouts the annealing hands on are sound by the
// checker, with and without a shape, and the engine's own fit test takes every word of them
// in the order given.
TEST(BestLayout, AnnealedLayoutsAreSoundAndTheEngineTakesThem) {
    const FreshGlobals fresh;
    const struct {
        int words, columns, rows, radius; // radius 0: no shape
    } sizes[] = {{20, 25, 20, 0}, {50, 25, 20, 0}, {20, 15, 15, 0}, {25, 25, 20, 9}};
    for (const auto& size : sizes) {
        for (std::uint64_t seed = 1; seed <= 3; ++seed) {
            resetGlobals();
            Globals& g = globals();
            g.applyStartValues();
            g.xzone = size.columns;
            g.yzone = size.rows;
            for (const QString& w : everydayList(size.words, seed * 97 + size.words)) {
                ++g.wcnt;
                g.words(g.wcnt) = w;
            }
            if (size.radius > 0) {
                g.applyshape = 1;
                const std::vector<bool> shape = diamond(g.xzone, g.yzone, size.radius);
                for (int y = 1; y <= g.yzone; ++y)
                    for (int x = 1; x <= g.xzone; ++x)
                        g.grid(x, y) = shape[static_cast<std::size_t>((y - 1) * g.xzone + (x - 1))] ? 2 : 1;
            }
            const LayoutProblem p = layoutProblemOf(g);
            const LayoutPlan plan = search(p, seed, 1500);
            const std::string where = std::to_string(size.words) + " words, list " + std::to_string(seed);
            const QStringList problems = layoutProblems(gridOf(p), wordsOf(p, plan));
            EXPECT_TRUE(problems.isEmpty()) << where << ": " << problems.join("; ").toStdString();
            ASSERT_TRUE(applyLayout(g, plan)) << where;
            EXPECT_EQ(g.totalwords, plan.placedCount()) << where;
            EXPECT_TRUE(layoutProblems(gridOf(p), placedTable(g)).isEmpty()) << where;
        }
    }
}

// A Best Layout puzzle is a puzzle like any other: saved, opened again and printed, it
// gives the very sheet it gave before it was saved.
TEST(BestLayoutDocument, SaveOpenPrintGivesTheSameSheet) {
    const FreshGlobals fresh;
    setUpSheet({PuzzleKind::StandardCrossword, false}, WordSet::Ordinary);
    Globals& g = globals();
    ASSERT_GT(g.wcnt, 5);
    ASSERT_TRUE(applyLayout(g, search(layoutProblemOf(g), 11)));
    auto sheet = [] {
        ReportHarness<PuzzleReport> h(puzzleKindDescriptors());
        h.run();
        QStringList ops;
        for (const auto& page : h.job().sheets)
            for (const RecordingSurface::Op& op : page->ops)
                ops << QStringLiteral("%1 %2,%3 %4x%5 %6 %7")
                           .arg(op.kind)
                           .arg(op.rect.x())
                           .arg(op.rect.y())
                           .arg(op.rect.width())
                           .arg(op.rect.height())
                           .arg(op.text, op.colour.name());
        return ops;
    };
    const QStringList printed = sheet();
    ASSERT_FALSE(printed.isEmpty());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("best.qvxtext"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(writePuzzleFile(g));
    }
    RecordingDocumentView view;
    ScriptedAlerts alerts;
    Workspace files;
    Documents docs(globals(), files, view);
    ASSERT_TRUE(docs.OpenFW(path));
    EXPECT_EQ(sheet(), printed);
    setRandomSource(nullptr);
}

} // namespace
