// The puzzle kind chooser reached from the main window's Puzzles menu and toolbar.

#include "dialogs/ui/ChooserFixture.h"

#include "controls/ui/BevelButton.h"
#include "dialogs/KindChooser.h"
#include "mainwindow/ui/MainToolbar.h"
#include "support/TabWalk.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

using namespace qv;
using namespace qv::test;

namespace {

class MenuWndTest : public ChooserTest {
protected:
    MenuWnd* chooser() const { return MenuWnd::exists() ? MenuWnd::instance() : nullptr; }
    // The kinds whose buttons are down.
    static std::vector<int> pressed(const MenuWnd* m) {
        std::vector<int> out;
        for (int kind = 2; kind <= 13; ++kind)
            if (m->kindButton(kindFromCode(kind))->Value())
                out.push_back(kind);
        return out;
    }
    static void clickKind(MenuWnd* m, int kind) {
        BevelButton* b = m->kindButton(kindFromCode(kind));
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(20, 20));
    }
};

// Only the kinds that can be made today are offered; the toolbar item always opens the chooser.
TEST_F(MenuWndTest, OnlyKindsWithAnOptionsWindowCanBeChosen) {
    w->Event_EnableMenuItems();
    const struct {
        const char* item;
        int kind;
    } items[] = {
        {"AppkExtraPuzzlesCommunicativeCrossword", 2}, {"PuzzlesClueless", 3}, {"ExtraPuzzlesNoPeekyCrossword", 4},
        {"PuzzlesStandard", 5}, {"PuzzlesClue", 6}, {"PuzzlesCircle", 7}, {"PuzzlesJumblewords", 8},
        {"PuzzlesJumbleClues", 9}, {"PuzzlesCartoonJumble", 10}, {"PuzzlesWordmatch", 11}, {"PuzzlesCodeWords", 12},
        {"PuzzlesWordDefinitions", 13},
    };
    // The no-peeky crossword and the six word games have their windows.
    auto available = [](int kind) { return kind >= 2 && kind <= 13; };
    for (const auto& i : items)
        EXPECT_EQ(item(i.item)->isEnabled(), available(i.kind)) << i.item;
    EXPECT_TRUE(w->toolbar()->item("ExtraPuzzlesTool")->isEnabled());

    choose("ExtraPuzzlesNoPeekyCrossword");
    MenuWnd* m = chooser();
    ASSERT_TRUE(m);
    for (int kind = 2; kind <= 13; ++kind)
        EXPECT_EQ(m->kindButton(kindFromCode(kind))->isEnabled(), available(kind)) << kind;
}

// The buttons stand where each kind's record places them: its group, its column, its caption.
TEST_F(MenuWndTest, EachOfferedKindHasItsButtonInItsGroup) {
    choose("ExtraPuzzlesNoPeekyCrossword");
    MenuWnd* m = chooser();
    ASSERT_TRUE(m);
    const QString keep = qEnvironmentVariable("QV_KEEP_WINDOW_PNG");
    if (!keep.isEmpty())
        m->grab().save(keep + "/chooser.png");
    const struct {
        PuzzleKind kind;
        QGroupBox* box;
        QString caption;
        QString tip;
        QPoint at; // in the window
    } rows[] = {
        {PuzzleKind::CommunicativeCrossword, m->CrosswordsGBox, "Comm", "Communicative Crossword", {33, 81}},
        {PuzzleKind::CluelessCrossword, m->CrosswordsGBox, "Clueless", "Clueless Crossword", {99, 81}},
        {PuzzleKind::NoPeekyCrossword, m->CrosswordsGBox, "No Peeky", "No Peeky Crossword", {165, 81}},
        {PuzzleKind::FindAWord, m->FindAWordGBox, "Standard", "Standard Find-A-Word", {33, 183}},
        {PuzzleKind::ClueFindAWord, m->FindAWordGBox, "Clue", "Clue Find-A-Word", {99, 183}},
        {PuzzleKind::CircleFindAWord, m->FindAWordGBox, "Circle", "Circle Find-A-Word", {165, 183}},
        {PuzzleKind::WordJumble, m->JumbleGBox, "Word", "Word Jumble", {33, 283}},
        {PuzzleKind::ClueJumble, m->JumbleGBox, "Clue", "Clue Jumble", {99, 283}},
        {PuzzleKind::CartoonJumble, m->JumbleGBox, "Cartoon", "Cartoon Jumble", {165, 283}},
        {PuzzleKind::WordMatch, m->MiscellaneousGBox, "Match", "Word Match", {33, 385}},
        {PuzzleKind::CodeWords, m->MiscellaneousGBox, "Code", "Code Word", {99, 385}},
        {PuzzleKind::WordDefinitions, m->MiscellaneousGBox, "Defn", "Word Definitions", {165, 385}},
    };
    for (const auto& r : rows) {
        BevelButton* b = m->kindButton(r.kind);
        ASSERT_TRUE(b) << kindCode(r.kind);
        EXPECT_EQ(b->parentWidget(), r.box) << kindCode(r.kind);
        EXPECT_TRUE(b->Caption().startsWith(r.caption.left(3))) << kindCode(r.kind); // fitted when painted
        EXPECT_EQ(b->toolTip(), r.tip) << kindCode(r.kind);
        EXPECT_EQ(b->mapTo(m, QPoint(0, 0)), r.at) << kindCode(r.kind);
        EXPECT_EQ(b->size(), QSize(54, 63)) << kindCode(r.kind);
    }
    // The standard crossword, the clue word scramble and codes that name no kind have none.
    for (const PuzzleKind kind : {PuzzleKind::StandardCrossword, PuzzleKind::ClueWordScramble, PuzzleKind::None})
        EXPECT_EQ(m->kindButton(kind), nullptr) << kindCode(kind);
}

// The chooser left open beside the window names the puzzle made new or opened since, the one
// its Continue works on, not the one it opened with.
TEST_F(MenuWndTest, TheOpenChooserNamesThePuzzleMadeNewOrOpened) {
    Globals& g = globals();
    QTemporaryDir dir;
    placeWords(6);
    const QString file = dir.filePath(QStringLiteral("planets.qvxtext"));
    dialogs.script.push_back(file);
    choose("FileSaveAs");
    ASSERT_TRUE(QFile::exists(file));
    files.currentdir = dir.path();
    w->Toolbar12_Action(QStringLiteral("ExtraPuzzlesTool"));
    MenuWnd* m = chooser();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->CurrentFileText->text(), "planets.qvxtext");

    g.gsavecrossword = false;
    choose("FileNew");
    ASSERT_EQ(chooser(), m);
    EXPECT_EQ(m->CurrentFileText->text(), "Untitled.qvxtext");

    dialogs.script.push_back(file);
    choose("FileOpen");
    ASSERT_EQ(chooser(), m);
    ASSERT_EQ(files.currentfile, "planets.qvxtext");
    EXPECT_EQ(m->CurrentFileText->text(), "planets.qvxtext");
}

// How the chooser opens: from a Puzzles item with that item's kind, from the toolbar with the
// kind picked last (2 after start-up), and brought forward unchanged when already open.
TEST_F(MenuWndTest, OpeningShowsThePickedKind) {
    Globals& g = globals();
    w->Toolbar12_Action(QStringLiteral("ExtraPuzzlesTool"));
    MenuWnd* m = chooser();
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->isVisible());
    EXPECT_EQ(m->size(), QSize(800, 515));
    EXPECT_EQ(m->windowTitle(), "Quorvane Puzzles");
    EXPECT_EQ(m->TitleEF->text(), "Communicative Crossword ");
    EXPECT_TRUE(m->DescriptionEF->toPlainText().startsWith("This crossword was suggested"));
    EXPECT_EQ(m->PreviewCanvas->pictureName(), "QVY1");
    EXPECT_EQ(pressed(m), std::vector<int>{2});
    EXPECT_EQ(m->CurrentFileText->text(), "Nil");
    // Kind 2 has its options window: the user can continue with it.
    EXPECT_TRUE(m->CreateBtn->isEnabled());
    m->close();
    EXPECT_FALSE(MenuWnd::exists());

    // A document of this run: its name shows.
    files.currentdir = QStringLiteral("/tmp/lists/space.qvxtext");
    files.currentfile = QStringLiteral("space.qvxtext");
    choose("ExtraPuzzlesNoPeekyCrossword");
    m = chooser();
    ASSERT_TRUE(m);
    EXPECT_EQ(g.Pworksheet, PuzzleKind::NoPeekyCrossword);
    EXPECT_EQ(m->TitleEF->text(), "No Peeky Crossword");
    EXPECT_EQ(m->PreviewCanvas->pictureName(), "QVY3");
    EXPECT_EQ(pressed(m), std::vector<int>{4});
    EXPECT_EQ(m->CurrentFileText->text(), "space.qvxtext");
    EXPECT_TRUE(m->CreateBtn->isEnabled());

    // Asked again while open: the same window, its texts as they were.
    files.currentfile = QStringLiteral("other.qvxtext");
    w->Toolbar12_Action(QStringLiteral("ExtraPuzzlesTool"));
    EXPECT_EQ(chooser(), m);
    EXPECT_EQ(m->CurrentFileText->text(), "space.qvxtext");
    EXPECT_EQ(m->TitleEF->text(), "No Peeky Crossword");
    // Another kind asked for while open: the texts stay, Continue follows the kind now picked.
    w->Event_EnableMenuItems();
    EXPECT_TRUE(w->runMenuCommand(QStringLiteral("Puzzleswordscramble")));
    EXPECT_EQ(chooser(), m);
    EXPECT_EQ(m->TitleEF->text(), "No Peeky Crossword");
    EXPECT_FALSE(m->CreateBtn->isEnabled());
}

// A Puzzles item chosen while the chooser is open shows that item's kind in it, all of it:
// the title, the description, the preview and the button down are of the kind Continue
// makes.
TEST_F(MenuWndTest, AnotherKindAskedForWhileOpenIsTheKindShown) {
    Globals& g = globals();
    const struct {
        int first, then;
    } rows[] = {{11, 8}, {8, 11}, {2, 13}, {7, 5}};
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.first) + " then " + std::to_string(r.then));
        w->PuzzleKind(kindFromCode(r.first));
        MenuWnd* m = chooser();
        ASSERT_TRUE(m);
        w->PuzzleKind(kindFromCode(r.then));
        ASSERT_EQ(chooser(), m);
        const auto shown = chooserKind(kindFromCode(r.then));
        ASSERT_TRUE(shown);
        m->grab(); // painted, as the user sees it
        EXPECT_EQ(m->TitleEF->text(), shown->title);
        EXPECT_EQ(m->DescriptionEF->toPlainText(), shown->description);
        EXPECT_EQ(m->PreviewCanvas->pictureName(), shown->lightPicture);
        EXPECT_EQ(pressed(m), std::vector<int>{r.then});
        EXPECT_TRUE(m->CreateBtn->isEnabled());
        m->CreateBtn->click();
        EXPECT_EQ(g.worksheet, kindFromCode(r.then));
        if (CurrentWnd* c = CurrentWnd::existing())
            c->close();
        m->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The chooser's state table: what each way through it leaves behind.
TEST_F(MenuWndTest, ContinueCancelAndTheCloseBox) {
    Globals& g = globals();
    enum class End { Continue, Cancel, Escape, CloseBox };
    const struct Row {
        const char* label;
        int placed;
        End end;
        int worksheet;        // after
        bool listsEmptied;    // entries 0..placed of flist, fclues and fwords
        bool chooserOpen;     // after
        bool wordSourceOpen;  // after
    } rows[] = {
        {"Continue", 0, End::Continue, 4, false, true, true},
        {"Cancel, nothing placed", 0, End::Cancel, 1, true, false, false},
        {"Cancel, 12 placed", 12, End::Cancel, 1, true, false, false},
        {"Escape", 12, End::Escape, 1, true, false, false},
        {"close box", 12, End::CloseBox, 1, false, false, false},
    };
    for (const Row& r : rows) {
        if (g.totalwords < r.placed)
            placeWords(r.placed);
        ASSERT_EQ(g.totalwords, r.placed) << r.label;
        for (int i = 0; i <= 20; ++i)
            g.flist(i) = g.fclues(i) = g.fwords(i) = QStringLiteral("F%1").arg(i);
        g.worksheet = PuzzleKind::StandardCrossword;
        g.Puzzleshape = 1;
        choose("ExtraPuzzlesNoPeekyCrossword");
        MenuWnd* m = chooser();
        ASSERT_TRUE(m) << r.label;
        switch (r.end) {
        case End::Continue: m->CreateBtn->click(); break;
        case End::Cancel: m->CancelBtn->click(); break;
        case End::Escape: QTest::keyClick(m, Qt::Key_Escape); break;
        case End::CloseBox: m->close(); break;
        }
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(kindCode(g.worksheet), r.worksheet) << r.label;
        EXPECT_EQ(g.Pworksheet, PuzzleKind::NoPeekyCrossword) << r.label;
        EXPECT_EQ(g.Puzzleshape, 0) << r.label;
        for (int i = 0; i <= 20; ++i) {
            const bool empty = r.listsEmptied && i <= g.totalwords;
            EXPECT_EQ(g.flist(i).isEmpty(), empty) << r.label << " " << i;
            EXPECT_EQ(g.fclues(i).isEmpty(), empty) << r.label << " " << i;
            EXPECT_EQ(g.fwords(i).isEmpty(), empty) << r.label << " " << i;
        }
        EXPECT_EQ(MenuWnd::exists(), r.chooserOpen) << r.label;
        EXPECT_EQ(CurrentWnd::existing() != nullptr, r.wordSourceOpen) << r.label;
        if (r.wordSourceOpen) {
            // The chooser closed behind the word source window returns to the standard
            // crossword all the same.
            CurrentWnd::existing()->close();
            MenuWnd::instance()->close();
            EXPECT_EQ(g.worksheet, PuzzleKind::StandardCrossword) << r.label;
        }
    }
}

// A kind button picks its kind and shows it at once; the current kind stays.
TEST_F(MenuWndTest, AKindButtonPicksItsKind) {
    Globals& g = globals();
    g.worksheet = PuzzleKind::StandardCrossword;
    w->Toolbar12_Action(QStringLiteral("ExtraPuzzlesTool"));
    MenuWnd* m = chooser();
    ASSERT_TRUE(m);
    clickKind(m, 4);
    EXPECT_EQ(g.Pworksheet, PuzzleKind::NoPeekyCrossword);
    EXPECT_EQ(g.worksheet, PuzzleKind::StandardCrossword);
    EXPECT_EQ(m->TitleEF->text(), "No Peeky Crossword");
    EXPECT_TRUE(m->DescriptionEF->toPlainText().startsWith("This puzzle was added late"));
    EXPECT_EQ(m->PreviewCanvas->pictureName(), "QVY3");
    EXPECT_EQ(pressed(m), std::vector<int>{4});
    EXPECT_TRUE(m->CreateBtn->isEnabled());
    // The button already down stays down.
    clickKind(m, 4);
    EXPECT_EQ(pressed(m), std::vector<int>{4});
    // Cancel keeps the picked kind for the next opening.
    m->CancelBtn->click();
    w->Toolbar12_Action(QStringLiteral("ExtraPuzzlesTool"));
    ASSERT_TRUE(chooser());
    EXPECT_EQ(pressed(chooser()), std::vector<int>{4});
}

// A teacher without a mouse: the chooser opens on the picked kind's button, Tab reaches every
// kind and then Continue and Cancel, Space picks the kind under the focus, Return continues
// and Escape cancels from a kind button as from anywhere else in the window.
TEST_F(MenuWndTest, TheKindsArePickedWithTheKeyboard) {
    Globals& g = globals();
    choose("PuzzlesStandard");
    MenuWnd* m = chooser();
    ASSERT_TRUE(m);
    ASSERT_TRUE(QTest::qWaitForWindowActive(m));
    BevelButton* findAWord = m->kindButton(PuzzleKind::FindAWord);
    EXPECT_EQ(QApplication::focusWidget(), findAWord);

    const QList<QWidget*> reached = tabWalk(m);
    QList<QWidget*> expected;
    for (int kind = 5; kind <= 13; ++kind) // from the focused kind on, group by group
        expected << m->kindButton(kindFromCode(kind));
    expected << m->CreateBtn << m->CancelBtn;
    ASSERT_GE(reached.size(), expected.size());
    EXPECT_EQ(reached.mid(0, expected.size()), expected);
    for (int kind = 2; kind <= 4; ++kind)
        EXPECT_TRUE(reached.contains(m->kindButton(kindFromCode(kind)))) << kind;

    // The focused kind button is marked; the same button without the focus is not.
    BevelButton* match = m->kindButton(PuzzleKind::WordMatch);
    match->setFocus(Qt::TabFocusReason);
    const QImage focused = match->grab().toImage();
    findAWord->setFocus(Qt::TabFocusReason);
    const QImage unfocused = match->grab().toImage();
    EXPECT_NE(focused, unfocused);
    const QRgb mark = m->palette().color(QPalette::Highlight).rgb();
    EXPECT_EQ(QColor(focused.pixel(1, focused.height() / 2)).rgb(), mark);
    EXPECT_NE(QColor(unfocused.pixel(1, unfocused.height() / 2)).rgb(), mark);

    // Space on a kind picks it; the current kind stays until Continue.
    match->setFocus(Qt::TabFocusReason);
    QTest::keyClick(match, Qt::Key_Space);
    EXPECT_EQ(g.Pworksheet, PuzzleKind::WordMatch);
    EXPECT_EQ(pressed(m), std::vector<int>{11});
    EXPECT_EQ(m->TitleEF->text(), "Word Match");

    // Return on a kind is Continue, the default button: the word source window opens.
    QTest::keyClick(match, Qt::Key_Return);
    EXPECT_EQ(g.worksheet, PuzzleKind::WordMatch);
    ASSERT_TRUE(CurrentWnd::existing());
    CurrentWnd::existing()->close();

    // Escape on a kind is Cancel: the chooser closes on the standard crossword.
    ASSERT_TRUE(MenuWnd::exists());
    QTest::keyClick(m->kindButton(PuzzleKind::CodeWords), Qt::Key_Escape);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(MenuWnd::exists());
    EXPECT_EQ(g.worksheet, PuzzleKind::StandardCrossword);
}

// The standard crossword's and the scramble's handlers: no kind shown, no button down.
TEST_F(MenuWndTest, KindsWithoutAButtonShowNothing) {
    const struct {
        const char* command;
        bool canContinue;
    } rows[] = {{"PuzzlesStandardCrossword", true}, {"Puzzleswordscramble", false}};
    for (const auto& r : rows) {
        w->Event_EnableMenuItems();
        EXPECT_TRUE(w->runMenuCommand(QLatin1String(r.command)));
        MenuWnd* m = chooser();
        ASSERT_TRUE(m) << r.command;
        EXPECT_TRUE(m->TitleEF->text().isEmpty()) << r.command;
        EXPECT_TRUE(m->DescriptionEF->toPlainText().isEmpty()) << r.command;
        EXPECT_TRUE(m->PreviewCanvas->pictureName().isEmpty()) << r.command;
        EXPECT_TRUE(pressed(m).empty()) << r.command;
        EXPECT_EQ(m->CreateBtn->isEnabled(), r.canContinue) << r.command;
        m->close();
    }
}

// Every paint asks for the appearance afresh: the frame and the preview follow it.
TEST_F(MenuWndTest, ThePreviewFollowsTheAppearance) {
    choose("ExtraPuzzlesNoPeekyCrossword");
    MenuWnd* m = chooser();
    ASSERT_TRUE(m);
    const QString keep = qEnvironmentVariable("QV_KEEP_CHOOSER_PNG");
    for (bool dark : {false, true, false}) {
        appearance(dark);
        QApplication::processEvents();
        const QImage shot = m->grab().toImage();
        EXPECT_EQ(m->PreviewCanvas->pictureName(), dark ? "QVY3D" : "QVY3");
        EXPECT_EQ(m->RoundRectangle1->fill(), dark ? QColor(255, 252, 232) : QColor(255, 255, 255));
        // The preview is drawn: its top-left pixel is the picture's own.
        const QImage preview = m->PreviewCanvas->grab().toImage();
        EXPECT_EQ(preview.pixelColor(2, 2).lightness() < 128, dark);
        if (!keep.isEmpty())
            shot.save(keep + (dark ? "-dark.png" : "-light.png"));
    }
    EXPECT_EQ(m->TitleEF->text(), "No Peeky Crossword");
}

} // namespace
