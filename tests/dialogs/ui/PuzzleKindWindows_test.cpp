// Each kind's print options window, from the dialogs' table.

#include "dialogs/ui/PuzzleKindWindows.h"

#include "dialogs/PrintedKind.h"
#include "printoptions/FindAWordOptions.h"
#include "printoptions/ui/CartoonJumbleWnd.h"
#include "printoptions/ui/PrintCFWnd.h"
#include "printoptions/ui/PrintCluelessWnd.h"
#include "printoptions/ui/PrintCommWnd.h"
#include "printoptions/ui/PrintWnd.h"
#include "printoptions/ui/PrintNoPeekyWnd.h"
#include "printoptions/ui/PrintFWnd.h"
#include "printoptions/ui/PrintCircleWnd.h"
#include "printoptions/ui/PrintJumbleWnd.h"
#include "printoptions/ui/PrintOptionsFixture.h"
#include "printoptions/ui/PrintScramWnd.h"
#include "support/ReportHarness.h"

#include <QApplication>
#include <QTest>

#include <functional>

using namespace qv;
using namespace qv::test;

namespace {

class PuzzleKindWindowsTest : public PrintOptionsFixture {
protected:
    template <typename Window>
    static bool isA(QWidget* w) {
        return dynamic_cast<Window*>(w) != nullptr;
    }
};

// Every kind that prints opens its own window on the main window; Escape cancels it.
TEST_F(PuzzleKindWindowsTest, EachKindOpensItsOwnWindow) {
    threeWords();
    using K = PuzzleKind;
    const struct {
        K kind;
        std::function<bool(QWidget*)> isItsWindow;
    } rows[] = {
        {K::StandardCrossword, isA<PrintWnd>},
        {K::CommunicativeCrossword, isA<PrintCommWnd>},
        {K::CluelessCrossword, isA<PrintCluelessWnd>},
        {K::NoPeekyCrossword, isA<PrintNoPeekyWnd>},
        {K::FindAWord, isA<PrintFWnd>},
        {K::ClueFindAWord, isA<PrintCFWnd>},
        {K::CircleFindAWord, isA<PrintCircleWnd>},
        {K::WordJumble, isA<PrintJumbleWnd>},
        {K::ClueJumble, isA<PrintJumbleWnd>},
        {K::CartoonJumble, isA<CartoonJumbleWnd>},
        {K::WordMatch, isA<PrintScramWnd>},
        {K::CodeWords, isA<PrintJumbleWnd>},
        {K::WordDefinitions, isA<PrintScramWnd>},
    };
    for (const auto& r : rows) {
        g.worksheet = r.kind;
        ASSERT_TRUE(kindAvailable(r.kind)) << kindCode(r.kind);
        QWidget* shown = nullptr;
        QWidget* parent = nullptr;
        bool itsWindow = false;
        whileShown(
            [&] {
                shown = QApplication::activeModalWidget();
                if (!shown)
                    return;
                parent = shown->parentWidget();
                itsWindow = r.isItsWindow(shown);
                QTest::keyClick(shown, Qt::Key_Escape);
            },
            [&] { openKindOptions(r.kind, mainWindow.get(), globals()); });
        ASSERT_TRUE(shown) << kindCode(r.kind);
        EXPECT_TRUE(itsWindow) << kindCode(r.kind);
        EXPECT_EQ(parent, mainWindow.get()) << kindCode(r.kind);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << kindCode(r.kind);
    }
}

// A kind is offered only while it has a window and something draws its sheet; the clue word
// scramble has a window (the word match's) but prints nothing.
TEST_F(PuzzleKindWindowsTest, AKindIsOfferedOnlyWithAWindowAndASheet) {
    EXPECT_TRUE(kindOptionsWindow(PuzzleKind::ClueWordScramble));
    EXPECT_FALSE(kindOptionsWindow(PuzzleKind::None));
    EXPECT_FALSE(kindAvailable(PuzzleKind::ClueWordScramble));
    EXPECT_FALSE(kindAvailable(PuzzleKind::None));
    openKindOptions(PuzzleKind::ClueWordScramble, mainWindow.get(), globals()); // opens nothing, returns at once
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // Without its sheet a kind with a window is not offered.
    std::vector<PuzzleKindDescriptor> kinds(puzzleKindDescriptors().begin(), puzzleKindDescriptors().end());
    ASSERT_TRUE(kindAvailable(PuzzleKind::CodeWords, kinds));
    recordOf(kinds, PuzzleKind::CodeWords).sheet = nullptr;
    EXPECT_FALSE(kindAvailable(PuzzleKind::CodeWords, kinds));
    EXPECT_TRUE(kindAvailable(PuzzleKind::CodeWords));
    // Nor is a kind the records do not hold.
    std::erase_if(kinds, [](const PuzzleKindDescriptor& k) { return k.kind == PuzzleKind::WordMatch; });
    EXPECT_FALSE(kindAvailable(PuzzleKind::WordMatch, kinds));
    EXPECT_TRUE(kindOptionsWindow(PuzzleKind::WordMatch));
}

// A print set up with no window goes through the kind's row of the registration list: a kind
// of the chooser takes the crossword's words first, and the crossword prints only placed words.
TEST_F(PuzzleKindWindowsTest, APrintWithoutItsWindowIsSetUpFromTheKindsRow) {
    // Nothing placed: the crossword has nothing to print, and says so.
    EXPECT_FALSE(setUpKindPrint(g, {.kind = PuzzleKind::StandardCrossword}));
    EXPECT_EQ(alerts.shown.size(), 1u);
    alerts.shown.clear();

    threeWords();
    g.blackouts = 1;
    g.Communicative = 0;
    ASSERT_TRUE(setUpKindPrint(g, {.kind = PuzzleKind::CommunicativeCrossword}));
    EXPECT_EQ(g.worksheet, PuzzleKind::CommunicativeCrossword);
    EXPECT_EQ(g.blackouts, 0);
    EXPECT_EQ(g.Communicative, 3);

    // The directions and grid asked for are the find-a-word's, as its buttons and pop-ups
    // choose them.
    addWords({QStringLiteral("CAT"), QStringLiteral("ANT"), QStringLiteral("TOP")});
    ASSERT_TRUE(setUpKindPrint(g, {.kind = PuzzleKind::FindAWord, .directions = 2, .grid = QSize(9, 12)}))
        << (alerts.shown.empty() ? std::string() : alerts.shown.back().message.toStdString() + ": " + alerts.shown.back().explanation.toStdString());
    EXPECT_EQ(g.worksheet, PuzzleKind::FindAWord);
    EXPECT_EQ(g.direction, directionSettingOf(2).value());
    EXPECT_EQ(g.fxzone, 9);
    EXPECT_EQ(g.fyzone, 12);
    EXPECT_TRUE(alerts.shown.empty());
}

} // namespace
