#include "mainwindow/ui/BestLayoutRun.h"
#include "mainwindow/ui/MainWindowFixture.h"
#include "model/BestLayoutApply.h"
#include "support/EverydayLists.h"
#include "support/LayoutChecker.h"
#include "text/App.h"
#include "wordlists/ui/ClueEntryWnd.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

using namespace qv;
using namespace qv::test;

namespace {

class BestLayoutCommand : public MainWindowTest {
protected:
    BestLayoutRun* strip() const { return w->BestLayoutStrip(); }
    void typeAll(const QStringList& words) {
        for (const QString& word : words)
            type(word, QStringLiteral("Clue of ") + word.toLower());
    }
    // Waits for the search to end and the puzzle to take its layout: a search is bounded by
    // its work alone, which a slow build on a busy machine takes a long time over.
    void waitForTheLayout() { ASSERT_TRUE(QTest::qWaitFor([&] { return !strip()->running(); }, kSearchTime)); }
    static constexpr int kSearchTime = 300000;
    static QStringList layoutProblemsNow() {
        const Globals& g = globals();
        std::vector<CheckedWord> placed;
        for (int k = 1; k <= g.totalwords; ++k)
            placed.push_back({g.list(k), g.listx(k), g.listy(k), g.listd(k)});
        return layoutProblems({g.xzone, g.yzone, {}}, placed);
    }
};

// The item sits in the Puzzles menu with a shortcut no other item uses; with no words it
// starts no search.
TEST_F(BestLayoutCommand, TheMenuItemHasAShortcutOfItsOwnAndNeedsWords) {
    QAction* best = item("PuzzlesBestLayout");
    ASSERT_NE(best, nullptr);
    EXPECT_EQ(best->text(), App::kPuzzlesBestLayout());
    EXPECT_EQ(best->shortcut(), QKeySequence(QStringLiteral("Ctrl+J")));
    for (QAction* other : w->menu()->allItems()) {
        if (other != best && !other->shortcut().isEmpty()) {
            EXPECT_NE(other->shortcut(), best->shortcut()) << other->objectName().toStdString();
        }
    }
    ASSERT_NE(item("PuzzlesBestLayoutLonger"), nullptr);

    choose("PuzzlesBestLayout");
    EXPECT_FALSE(strip()->running());
    EXPECT_FALSE(globals().gsavecrossword);
    type("GARDEN");
    w->Event_EnableMenuItems();
    EXPECT_TRUE(best->isEnabled());
}

// The menu item lays the list out again: at least as many words as the list order placed,
// every clue beside its word, a sound layout, the puzzle marked changed, the lists on screen
// up to date and the status saying what came of it.
TEST_F(BestLayoutCommand, ChoosingItLaysTheListOutAgainAndSaysHowItWent) {
    typeAll(everydayList(30, 2024));
    Globals& g = globals();
    g.resetwords();
    const int listOrder = g.totalwords;
    g.gsavecrossword = false;

    choose("PuzzlesBestLayout");
    waitForTheLayout();

    EXPECT_TRUE(g.gsavecrossword);
    EXPECT_GE(g.totalwords, listOrder);
    EXPECT_EQ(g.totalwords + g.ucnt, 30);
    EXPECT_TRUE(layoutProblemsNow().isEmpty()) << layoutProblemsNow().join("; ").toStdString();
    for (int k = 1; k <= g.totalwords; ++k)
        EXPECT_EQ(g.clist(k), QStringLiteral("Clue of ") + g.list(k).toLower()) << g.list(k).toStdString();
    EXPECT_EQ(placedRows().size(), g.totalwords);
    EXPECT_EQ(unusedRows().size(), g.ucnt);
    EXPECT_FALSE(strip()->statusText().isEmpty());
    EXPECT_FALSE(strip()->progressBar()->isVisible());
    EXPECT_TRUE(alerts.shown.empty());

}

TEST_F(BestLayoutCommand, TheStatusNamesTheWordLeftOutAndWhy) {
    typeAll({"CAT", "ACT", "DOG"});
    choose("PuzzlesBestLayout");
    waitForTheLayout();
    EXPECT_EQ(unusedRows(), QStringList({"DOG"}));
    EXPECT_TRUE(strip()->statusText().contains(App::kLeftOutNoSharedLetter().arg(QStringLiteral("DOG"))))
        << strip()->statusText().toStdString();
    EXPECT_TRUE(strip()->statusText().contains(QStringLiteral("2 of 3"))) << strip()->statusText().toStdString();
}

// The same list gives the same layout in the window as from the command line, whose search
// is the one bestLayoutLimits bounds, however busy the machine and whatever its clock says:
// the search is bounded by the layouts it tries alone. Here two more threads compete for
// the processor and the clock leaps a second at each look.
TEST_F(BestLayoutCommand, TheLayoutDependsOnTheListAloneNotOnTheClockOrTheMachinesLoad) {
    typeAll(everydayList(20, 4711));
    Globals& g = globals();
    const LayoutProblem problem = layoutProblemOf(g);
    const LayoutPlan expected = findBestLayout(problem, bestLayoutLimits(problem, SearchLength::Ordinary));
    auto placedNow = [&] {
        std::vector<WordPlacement> placed;
        for (int k = 1; k <= g.totalwords; ++k)
            placed.push_back({static_cast<int>(problem.words.indexOf(g.list(k))), g.listx(k), g.listy(k), g.listd(k)});
        return placed;
    };

    std::chrono::steady_clock::time_point leaping{};
    strip()->clock = [&leaping] { return leaping += std::chrono::seconds(1); };
    std::atomic<bool> busy{true};
    std::vector<std::thread> load;
    for (int k = 0; k < 2; ++k)
        load.emplace_back([&busy] {
            volatile std::uint64_t spin = 0;
            while (busy.load(std::memory_order_relaxed))
                spin = spin + 1;
        });
    choose("PuzzlesBestLayout");
    waitForTheLayout();
    busy = false;
    for (std::thread& t : load)
        t.join();
    EXPECT_EQ(placedNow(), expected.placed);
    EXPECT_EQ(g.ucnt, static_cast<int>(expected.unused.size()));

    // And once more on a quiet machine with the clock as it is.
    strip()->clock = [] { return std::chrono::steady_clock::now(); };
    g.resetwords();
    choose("PuzzlesBestLayout");
    waitForTheLayout();
    EXPECT_EQ(placedNow(), expected.placed);
}

// A search shows its progress and a Stop button only once it has run long enough to be waited
// for; Stop ends it with the best layout found so far, and the window answers all the while.
TEST_F(BestLayoutCommand, TheLongerSearchShowsItsProgressAfterAMomentAndCanBeStopped) {
    w->show();
    typeAll(everydayList(50, 77));
    Globals& g = globals();
    g.resetwords();
    const int listOrder = g.totalwords;
    std::chrono::steady_clock::time_point now{};
    strip()->clock = [&now] { return now; };

    choose("PuzzlesBestLayoutLonger");
    ASSERT_TRUE(strip()->running());
    w->Event_EnableMenuItems();
    EXPECT_FALSE(item("PuzzlesBestLayout")->isEnabled()) << "one search at a time";
    // The window goes on drawing and answering while the search runs.
    now += BestLayoutRun::kShowProgressAfter - std::chrono::milliseconds(1);
    QTest::qWait(200);
    EXPECT_FALSE(strip()->progressBar()->isVisible());
    EXPECT_FALSE(strip()->stopButton()->isVisible());
    now += std::chrono::milliseconds(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return strip()->stopButton()->isVisible(); }));
    EXPECT_TRUE(strip()->progressBar()->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return strip()->progressBar()->value() > 0; }, kSearchTime));
    strip()->stopButton()->click();

    EXPECT_FALSE(strip()->running());
    EXPECT_FALSE(strip()->progressBar()->isVisible());
    EXPECT_FALSE(strip()->stopButton()->isVisible());
    EXPECT_GE(g.totalwords, listOrder);
    EXPECT_TRUE(layoutProblemsNow().isEmpty());
    EXPECT_TRUE(g.gsavecrossword);
}

// A word typed while the search runs is not lost to a layout made without it.
TEST_F(BestLayoutCommand, AListChangedDuringTheSearchKeepsItsLayout) {
    typeAll(everydayList(20, 5));
    choose("PuzzlesBestLayoutLonger");
    ASSERT_TRUE(strip()->running());
    type("ZEBRA");
    const int placed = globals().totalwords, unused = globals().ucnt;
    strip()->stop();
    EXPECT_EQ(strip()->statusText(), App::kBestLayoutListChanged());
    EXPECT_EQ(globals().totalwords, placed);
    EXPECT_EQ(globals().ucnt, unused);
}

// A search that ends while the clue window is open keeps its layout until the window closes:
// the window shows a placed word by its number, and the clue typed for it stays with that
// word, every other word keeping its own.
TEST_F(BestLayoutCommand, ALayoutFoundWhileTheClueWindowIsOpenWaitsForItAndEveryClueStaysWithItsWord) {
    w->show();
    const QStringList words = everydayList(30, 2024);
    typeAll(words);
    Globals& g = globals();
    g.resetwords();
    const QStringList listOrder = placedRows();

    choose("PuzzlesBestLayout");
    ASSERT_TRUE(strip()->running());
    ClueEntryWnd* clues = ClueEntryWnd::open(w, globals(), files, *w);
    clues->PreviousBtn_Action(); // round to the last placed word
    const QString shown = clues->AnswerEF()->text();
    ASSERT_EQ(shown, g.list(g.totalwords));
    clues->ClueEF()->setPlainText(QStringLiteral("The new clue"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return strip()->layoutWaiting() || !strip()->running(); }, kSearchTime));
    QCoreApplication::processEvents();
    EXPECT_EQ(placedRows(), listOrder) << "the layout was taken under the open clue window";
    clues->ContinueBtn_Action();
    waitForTheLayout();

    auto clueOf = [&](const QString& word) {
        return word == shown ? QStringLiteral("The new clue") : QStringLiteral("Clue of ") + word.toLower();
    };
    for (int k = 1; k <= g.totalwords; ++k)
        EXPECT_EQ(g.clist(k), clueOf(g.list(k))) << g.list(k).toStdString();
    for (int k = 1; k <= g.wcnt; ++k)
        EXPECT_EQ(g.clues(k), clueOf(g.words(k))) << g.words(k).toStdString();
    EXPECT_EQ(g.totalwords + g.ucnt, words.size());
}

// Once the puzzle moves on from the layout Best Layout made, the strip's counts no longer
// hold, and it says nothing more; the layout's own step keeps them.
TEST_F(BestLayoutCommand, TheStatusIsClearedOnceThePuzzleMovesOnFromTheLayout) {
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"a word typed",
         [this] {
             w->EFHelp()->setText(QStringLiteral("ZEBRA"));
             QTest::keyClick(w->EFHelp(), Qt::Key_Return);
         }},
        {"Undo", [this] { choose("EditUndo"); }},
        {"File > New",
         [this] {
             globals().gsavecrossword = false;
             choose("FileNew");
         }},
    };
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE(name);
        typeAll(everydayList(12, 9));
        choose("PuzzlesBestLayout");
        waitForTheLayout();
        ASSERT_FALSE(strip()->statusText().isEmpty());
        step();
        EXPECT_EQ(strip()->statusText(), QString());
    }
}

} // namespace
