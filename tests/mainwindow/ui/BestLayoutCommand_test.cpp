#include "mainwindow/ui/BestLayoutRun.h"
#include "mainwindow/ui/MainWindowFixture.h"
#include "support/EverydayLists.h"
#include "support/LayoutChecker.h"
#include "text/App.h"
#include "wordlists/ui/ClueEntryWnd.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>

#include <functional>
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
    // Waits for the search to end and the puzzle to take its layout.
    void waitForTheLayout() { ASSERT_TRUE(QTest::qWaitFor([&] { return !strip()->running(); }, 30000)); }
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

// The longer search shows its progress and a Stop button; Stop ends it with the best layout
// found so far, and the window answers all the while.
TEST_F(BestLayoutCommand, TheLongerSearchCanBeStoppedAndKeepsTheBestFound) {
    w->show();
    typeAll(everydayList(50, 77));
    Globals& g = globals();
    g.resetwords();
    const int listOrder = g.totalwords;

    choose("PuzzlesBestLayoutLonger");
    ASSERT_TRUE(strip()->running());
    EXPECT_TRUE(strip()->progressBar()->isVisible());
    EXPECT_TRUE(strip()->stopButton()->isVisible());
    w->Event_EnableMenuItems();
    EXPECT_FALSE(item("PuzzlesBestLayout")->isEnabled()) << "one search at a time";
    // The window goes on drawing and answering while the search runs.
    QTest::qWait(200);
    EXPECT_TRUE(QTest::qWaitFor([&] { return strip()->progressBar()->value() > 0; }));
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
    ClueEntryWnd* clues = ClueEntryWnd::open(w, *w);
    clues->PreviousBtn_Action(); // round to the last placed word
    const QString shown = clues->AnswerEF()->text();
    ASSERT_EQ(shown, g.list(g.totalwords));
    clues->ClueEF()->setPlainText(QStringLiteral("The new clue"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return strip()->layoutWaiting() || !strip()->running(); }, 30000));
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
