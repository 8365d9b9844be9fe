#include "mainwindow/ui/MainWindowFixture.h"

#include <QLabel>
#include <QPainter>
#include <QPaintEvent>
#include <QTextEdit>

#include "gridview/GridGeometry.h"
#include "gridview/ui/GridCanvas.h"
#include "wordlists/ListCipher.h"

#include <dlfcn.h>

using namespace qv;
using namespace qv::test;

namespace {
QRect inContent(MainWindow* w, QWidget* c) { return QRect(c->mapTo(w->contentArea(), QPoint(0, 0)), c->size()); }

class StartUp : public MainWindowTest {};

// The grid shown is ready for a canvas of `canvas`: a new puzzle's empty grid is painted
// straight onto the canvas, with no picture of it off the screen, and its cells are laid out
// for the canvas's size, so a click lands on the cell under it.
void expectEmptyGridFits(const QSize& canvas) {
    const Globals& g = globals();
    const GridScreen& screen = MainWindow::instance()->gridView().screen();
    EXPECT_TRUE(screen.Buffpicture.isNull());
    const GridGeometry geo = gridGeometry(canvas.width(), canvas.height(), g.xzone, g.yzone);
    EXPECT_EQ(screen.xbox, geo.xbox);
    EXPECT_EQ(screen.ybox, geo.ybox);
    EXPECT_EQ(screen.gridx(1, 1), geo.left);
    EXPECT_EQ(screen.gridy(1, 1), geo.top);
    EXPECT_EQ(screen.gridx(g.xzone, g.yzone), geo.left + (g.xzone - 1) * geo.xbox);
}
} // namespace

TEST_F(StartUp, DefaultsCaptionsFocusAndTitle) {
    showActive();
    const Globals& g = globals();
    EXPECT_EQ(w->windowTitle(), "Quorvane V6");
    EXPECT_EQ(w->contentArea()->size(), QSize(800, 611));
    EXPECT_EQ(w->ListTabs()->tabText(0), "Wordlist (0)");
    EXPECT_EQ(w->ListTabs()->tabText(1), "Unused (0)");
    EXPECT_EQ(w->ListTabs()->currentIndex(), 0);
    EXPECT_EQ(w->SizeEF()->text(), "25 x 20");
    EXPECT_EQ(QApplication::focusWidget(), w->EFHelp());
    EXPECT_EQ(w->EFHelp()->text(), "Enter Words Here");
    EXPECT_EQ(w->EFHelp()->selectedText(), "Enter Words Here");

    EXPECT_EQ(g.worksheet, PuzzleKind::StandardCrossword);
    EXPECT_EQ(g.xzone, 25);
    EXPECT_EQ(g.yzone, 20);
    EXPECT_EQ(g.wordplacement, 0);
    EXPECT_EQ(g.lettercase, 1);
    EXPECT_EQ(g.totalwords, 0);
    EXPECT_EQ(g.wcnt, 0);
    EXPECT_EQ(g.Pworksheet, PuzzleKind::CommunicativeCrossword);
    EXPECT_EQ(g.wordlisttype, 1);
    EXPECT_EQ(g.loadpuzzle, 0);
    EXPECT_EQ(g.Lines, 2);
    EXPECT_EQ(g.level, 1);
    EXPECT_TRUE(g.answerlength);
    EXPECT_EQ(g.newbmp, 2);
    EXPECT_EQ(g.puzzlefont, "Arial");
    EXPECT_EQ(g.pad, "     ");
    EXPECT_FALSE(g.srego);
    EXPECT_FALSE(g.sarego);
    EXPECT_TRUE(g.prego);
    EXPECT_TRUE(g.showgrid);
    EXPECT_EQ(w->oldx, 800);
    EXPECT_EQ(w->oldy, 540);
    EXPECT_EQ(g.wordir(0), 2);
    EXPECT_EQ(g.wordir(1), 4);
    EXPECT_EQ(g.wordir(2), 8);
    EXPECT_EQ(w->directionstring(0), "2");
    EXPECT_EQ(w->directionstring(1), "4");
    EXPECT_EQ(w->directionstring(2), "8");
    EXPECT_FALSE(w->wordsToExport());
    EXPECT_FALSE(w->puzzleToExport());
    EXPECT_FALSE(w->pictureInGrid());
    EXPECT_TRUE(w->bIHaveBeenInited);
    EXPECT_NE(w->myID, 0);

    EXPECT_TRUE(item("RegeneratePuzzleRandomOrder")->isChecked());
    EXPECT_FALSE(item("RegeneratePuzzleAlphabeticalOrder")->isChecked());
    EXPECT_FALSE(item("RegeneratePuzzleWordLengthOrder")->isChecked());

    // Two thirds of the entry field's design height of 24.
    for (QWidget* f : {static_cast<QWidget*>(w->EFHelp()), static_cast<QWidget*>(w->CurrentClueEF()),
                       static_cast<QWidget*>(w->SizeEF())})
        EXPECT_NEAR(textSize(f), 16.0, 1e-6) << f->objectName().toStdString();
    EXPECT_TRUE(w->toolbar()->item("iPhoto")->isEnabled());
}

TEST_F(StartUp, StepsRunInTheirOrder) {
    // The default title comes from Init before the preferences are read; then the empty
    // grid is drawn at the canvas size.
    const QStringList expected{"Instruct", "fillletters"};
    EXPECT_EQ(startupCalls, expected);
    expectEmptyGridFits(w->PuzzleGrid()->size());
}

// The canvas of a new puzzle shows its empty grid painted straight: the same pixels as the
// picture of it a rebuild makes.
TEST_F(StartUp, TheCanvasShowsTheEmptyGridARebuildMakes) {
    showActive();
    QApplication::processEvents();
    const QImage shown = w->PuzzleGrid()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    expectEmptyGridFits(w->PuzzleGrid()->size());
    w->rebuildGridPicture();
    ASSERT_EQ(w->gridView().screen().Buffpicture.size(), shown.size());
    EXPECT_TRUE(shown == w->gridView().screen().Buffpicture);
}

// The window is drawn first as it stands once shown: nothing left pending moves or resizes a
// control afterwards (the tab panel and the toolbar settle their layouts through requests
// posted while showing, which would otherwise redraw the whole window with the toolbar changed).
TEST_F(StartUp, ShownWindowHasItsFinalLayout) {
    w->bringToFront();
    const auto places = [this] {
        QStringList list;
        for (const QWidget* c : w->findChildren<QWidget*>()) {
            const QRect r(c->mapTo(w, QPoint(0, 0)), c->size());
            list << QStringLiteral("%1 %2: %3,%4 %5x%6%7")
                        .arg(QLatin1String(c->metaObject()->className()), c->objectName())
                        .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
                        .arg(c->isVisible() ? "" : " hidden");
        }
        return list;
    };
    const auto shown = places();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(places(), shown);
}

TEST_F(StartUp, ControlsAtTheirDesignPlaces) {
    const struct {
        QWidget* control;
        QRect design;
    } table[] = {
        {w->RoundRectangle1(), {20, 60, 760, 531}}, {w->ListTabs(), {574, 80, 193, 487}},
        {w->PlacedList(), {585, 118, 173, 436}},       {w->UnusedList(), {585, 118, 173, 436}},
        {w->GridFrame(), {38, 83, 528, 484}},          {w->PuzzleGrid(), {48, 93, 508, 464}},
        {w->EntryLabel(), {584, 9, 156, 18}},       {w->EFHelp(), {584, 27, 160, 24}},
        {w->ClueLabel(), {44, 9, 245, 18}},        {w->CurrentClueEF(), {44, 27, 436, 24}},
        {w->BreakBtn(), {738, 0, 62, 20}},           {w->SizeEF(), {492, 27, 80, 24}},
        {w->SizeLabel(), {492, 9, 78, 18}},          {w->RawTA(), {812, 268, 100, 100}},
        {w->ExtraWordsBtn(), {608, 588, 80, 20}},
    };
    for (const auto& row : table)
        EXPECT_EQ(inContent(w, row.control), row.design) << row.control->objectName().toStdString();

    EXPECT_EQ(w->EntryLabel()->text(), "Word Entry");
    EXPECT_EQ(w->ClueLabel()->text(), "Current Clue");
    EXPECT_EQ(w->SizeLabel()->text(), "Size");
    EXPECT_EQ(w->PlacedList()->toolTip(), "Double-Click to Edit Word");
    EXPECT_EQ(w->UnusedList()->toolTip(), "Double-Click to Remove");
    EXPECT_EQ(w->SizeEF()->toolTip(), "Current Puzzle Size");
    EXPECT_EQ(w->BreakBtn()->text(), "Break");
    EXPECT_EQ(w->ExtraWordsBtn()->text(), "Extra");
    EXPECT_EQ(w->Timer2()->interval(), 2000);
    EXPECT_FALSE(w->Timer2()->isActive());

    showActive();
    for (QWidget* hidden : {static_cast<QWidget*>(w->BreakBtn()), static_cast<QWidget*>(w->ExtraWordsBtn()),
                            static_cast<QWidget*>(w->RawTA()), static_cast<QWidget*>(w->UnusedList())})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    EXPECT_FALSE(w->BreakBtn()->isEnabled());
    EXPECT_FALSE(w->ExtraWordsBtn()->isEnabled());
    EXPECT_TRUE(w->PlacedList()->isVisible());

    // The fields that show values cannot be edited and the Tab key passes over them.
    EXPECT_TRUE(w->CurrentClueEF()->isReadOnly());
    EXPECT_TRUE(w->SizeEF()->isReadOnly());
    EXPECT_FALSE(w->CurrentClueEF()->focusPolicy() & Qt::TabFocus);
    EXPECT_FALSE(w->SizeEF()->focusPolicy() & Qt::TabFocus);
    // The grid is reached with Tab (its cursor places words by hand); a click leaves the focus.
    EXPECT_EQ(w->PuzzleGrid()->focusPolicy(), Qt::TabFocus);
    EXPECT_EQ(w->GridFrame()->focusPolicy(), Qt::NoFocus);

    // The word entry field takes 25 characters at most.
    w->EFHelp()->clear();
    QTest::keyClicks(w->EFHelp(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_EQ(w->EFHelp()->text(), "ABCDEFGHIJKLMNOPQRSTUVWXY");
}

TEST_F(StartUp, WindowSizeLimits) {
    showActive();
    w->resize(300, 200);
    QApplication::processEvents();
    EXPECT_EQ(w->contentArea()->size(), QSize(800, 611));
    EXPECT_EQ(w->contentArea()->maximumSize(), QSize(5120, 2048));
}

TEST_F(StartUp, MouseInTheEntryFieldClearsIt) {
    showActive();
    QTest::mouseClick(w->EFHelp(), Qt::LeftButton);
    EXPECT_TRUE(w->EFHelp()->text().isEmpty());
    QTest::keyClicks(w->EFHelp(), "HALF");
    QTest::mouseClick(w->EFHelp(), Qt::LeftButton);
    EXPECT_TRUE(w->EFHelp()->text().isEmpty());
    EXPECT_EQ(globals().wcnt, 0);
}

TEST_F(StartUp, SwitchingTabsShowsItsListAndRecountsBothCaptions) {
    showActive();
    Globals& g = globals();
    g.totalwords = 7;
    g.ucnt = 2;
    // A tab changed from outside the lists gives the word entry the focus.
    w->PuzzleGrid()->setFocus();
    w->ListTabs()->setCurrentIndex(1);
    EXPECT_EQ(w->ListTabs()->tabText(0), "Wordlist (7)");
    EXPECT_EQ(w->ListTabs()->tabText(1), "Unused (2)");
    EXPECT_TRUE(w->UnusedList()->isVisible());
    EXPECT_FALSE(w->PlacedList()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), w->EFHelp());
    w->ListTabs()->setCurrentIndex(0);
    EXPECT_TRUE(w->PlacedList()->isVisible());
    EXPECT_FALSE(w->UnusedList()->isVisible());
    g.totalwords = 0;
    g.ucnt = 0;
}

// Typing words goes through the engine, which reports to the window: rows hold the bare
// words, the captions count, the entry field is emptied and keeps the focus.
TEST_F(StartUp, TypedWordsReachTheListsAndCaptions) {
    showActive();
    type("CAT", "a pet");
    // The others come through the entry field, which the Enter empties.
    for (const char* word : {"TREE", "XYZZY"}) { // XYZZY crosses nothing
        w->EFHelp()->setText(QLatin1String(word));
        QTest::keyClick(w->EFHelp(), Qt::Key_Return);
    }
    const Globals& g = globals();
    EXPECT_EQ(placedRows(), placedWords());
    EXPECT_EQ(unusedRows(), QStringList{"XYZZY"});
    EXPECT_EQ(w->ListTabs()->tabText(0), QString("Wordlist (%1)").arg(g.totalwords));
    EXPECT_EQ(w->ListTabs()->tabText(1), "Unused (1)");
    EXPECT_TRUE(w->EFHelp()->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), w->EFHelp());
    EXPECT_TRUE(w->wordsToExport());
    for (const QString& row : placedRows())
        EXPECT_EQ(row, row.trimmed());
}

// With a wide main screen the controls follow the window's size; the top fields take two
// thirds of the entry field's height as text size, the labels half of it.
TEST_F(StartUp, ResizingScalesTheControls) {
    overrideMainScreenWidth(1600);
    showActive();
    const QSize chrome = w->size() - w->contentArea()->size();
    w->resize(QSize(1000, 675) + chrome);
    QApplication::processEvents();
    ASSERT_EQ(w->contentArea()->size(), QSize(1000, 675));
    const double sx = 1000.0 / 800, sy = 675.0 / 611;
    auto scaled = [&](QRect r) {
        return QRect(QPoint(int(std::lround(r.left() * sx)), int(std::lround(r.top() * sy))),
                     QPoint(int(std::lround((r.left() + r.width()) * sx)) - 1,
                            int(std::lround((r.top() + r.height()) * sy)) - 1));
    };
    EXPECT_EQ(inContent(w, w->EFHelp()), scaled({584, 27, 160, 24}));
    EXPECT_EQ(inContent(w, w->RoundRectangle1()), scaled({20, 60, 760, 531}));
    // Nested controls scale with their parents and land where their own design values say,
    // give or take the rounding of each level.
    const QRect canvas = inContent(w, w->PuzzleGrid());
    const QRect want = scaled({48, 93, 508, 464});
    EXPECT_LE(std::abs(canvas.left() - want.left()), 1);
    EXPECT_LE(std::abs(canvas.top() - want.top()), 1);
    EXPECT_LE(std::abs(canvas.width() - want.width()), 1);
    EXPECT_LE(std::abs(canvas.height() - want.height()), 1);

    const Globals& g = globals();
    EXPECT_DOUBLE_EQ(w->gridView().screen().scalex, 1.25);
    EXPECT_DOUBLE_EQ(w->gridView().screen().scaley, 1.25);
    EXPECT_EQ(g.pad, " ");
    const double h = w->EFHelp()->height();
    EXPECT_NEAR(textSize(w->EFHelp()), h / 3 * 2, 1e-6);
    EXPECT_NEAR(textSize(w->SizeEF()), h / 3 * 2, 1e-6);
    EXPECT_NEAR(textSize(w->ClueLabel()), h / 2, 1e-6);
    EXPECT_NEAR(textSize(w->SizeLabel()), h / 2, 1e-6);

    // Back at the design size every control is at its design place again.
    w->resize(QSize(800, 611) + chrome);
    QApplication::processEvents();
    EXPECT_EQ(inContent(w, w->PuzzleGrid()), QRect(48, 93, 508, 464));
    EXPECT_EQ(inContent(w, w->PlacedList()), QRect(585, 118, 173, 436));
}

// A first start takes 90 % by 80 % of the screen's free area, a later one the saved bounds.
// The open handler deals with that size before the window is shown: the controls are
// scaled, the scale factors and the fields' text sizes follow the scaled window and the
// grid's picture is made at the canvas's final size, so showing the window changes none
// of them.
TEST_F(StartUp, OpeningSizeIsHandledBeforeShowing) {
    struct Case {
        std::optional<QRect> saved;
        QSize size;
    };
    const Case cases[] = {{std::nullopt, QSize(1440, 800)}, {QRect(100, 50, 1200, 900), QSize(1200, 900)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size.width());
        overrideMainScreenWidth(1600);
        overrideMainScreenArea(QRect(0, 0, 1600, 1000));
        delete MainWindow::existingInstance();
        resetGlobals();
        QFile::remove(windowPositionPath());
        if (c.saved) {
            ASSERT_TRUE(SaveWin(*c.saved));
        }
        w = MainWindow::instance();
        ASSERT_FALSE(w->isVisible());
        EXPECT_EQ(w->size(), c.size);
        const QSize content = w->contentArea()->size();
        EXPECT_EQ(content, w->size() - (w->minimumSize() - QSize(800, 611)));
        const QRect canvas = inContent(w, w->PuzzleGrid());
        EXPECT_GT(canvas.width(), 508 * 5 / 4);
        EXPECT_DOUBLE_EQ(w->gridView().screen().scalex, content.width() / 800.0);
        EXPECT_DOUBLE_EQ(w->gridView().screen().scaley, content.height() / 540.0);
        expectEmptyGridFits(canvas.size());
        const double h = w->EFHelp()->height();
        EXPECT_GT(h, 24);
        EXPECT_NEAR(textSize(w->EFHelp()), h / 3 * 2, 1e-6);
        EXPECT_NEAR(textSize(w->SizeEF()), h / 3 * 2, 1e-6);

        showActive();
        QApplication::processEvents();
        EXPECT_EQ(w->contentArea()->size(), content);
        EXPECT_EQ(inContent(w, w->PuzzleGrid()), canvas);
        expectEmptyGridFits(canvas.size());
        EXPECT_NEAR(textSize(w->EFHelp()), h / 3 * 2, 1e-6);
    }
}

// The window is placed by its frame: on a screen with no panel the first start puts the
// title bar at the top edge, not above it. A quit keeps only a place whose title bar can be
// reached, and a saved place above the free area is not taken.
TEST_F(StartUp, TheTitleBarStaysOnTheScreen) {
    const QRect avail(0, 0, 1600, 1000);
    overrideMainScreenWidth(1600);
    overrideMainScreenArea(avail);
    const auto reopen = [&] {
        delete MainWindow::existingInstance();
        resetGlobals();
        w = MainWindow::instance();
        showActive();
        QApplication::processEvents();
    };
    QFile::remove(windowPositionPath());
    reopen();
    QRect frame = w->frameGeometry();
    ASSERT_GT(w->geometry().top(), frame.top()) << "the platform draws no frame";
    EXPECT_EQ(frame.top(), 0);
    EXPECT_TRUE(avail.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                       << frame.height();
    // Moved so that its title bar is above the screen, the place is not saved at quit.
    w->move(100, -40);
    QApplication::processEvents();
    ASSERT_LT(w->frameGeometry().top(), 0);
    EXPECT_TRUE(w->close());
    EXPECT_FALSE(QFile::exists(windowPositionPath()));
    // A file from an earlier version with such a place gives the default place instead.
    ASSERT_TRUE(SaveWin(QRect(100, -40, 1200, 800)));
    reopen();
    EXPECT_EQ(w->frameGeometry().top(), 0);
    // A reachable place is saved and taken again.
    w->move(120, 60);
    QApplication::processEvents();
    EXPECT_TRUE(w->close());
    ASSERT_TRUE(readWindowPosition().has_value());
    EXPECT_EQ(readWindowPosition()->top, 60);
    reopen();
    EXPECT_EQ(w->frameGeometry().topLeft(), QPoint(120, 60));
}

// On a main screen 800 pixels wide the controls keep their design geometry; the grid is
// still redrawn.
TEST_F(StartUp, NarrowScreenOnlyRedraws) {
    overrideMainScreenWidth(800);
    showActive();
    w->gridView().screen().xbox = 0;
    w->gridView().screen().gridx.setAll(0);
    const QSize chrome = w->size() - w->contentArea()->size();
    w->resize(QSize(1000, 700) + chrome);
    EXPECT_EQ(inContent(w, w->EFHelp()), QRect(584, 27, 160, 24));
    EXPECT_EQ(globals().pad, "     ");
    expectEmptyGridFits(w->PuzzleGrid()->size());
}

TEST_F(StartUp, LightAndDarkPainting) {
    showActive();
    auto probe = [&](QPoint designPoint) {
        return w->contentArea()->grab().toImage().pixelColor(designPoint);
    };
    // Window background, the rounded panel's fill, and the frame round the grid.
    EXPECT_EQ(probe({5, 300}), QColor(225, 225, 225));
    EXPECT_EQ(probe({29, 300}), QColor(255, 255, 255));
    EXPECT_EQ(probe({43, 300}), QColor(209, 234, 255));

    const QPalette light = QApplication::palette();
    QPalette dark = light;
    dark.setColor(QPalette::Window, QColor(40, 40, 40));
    QApplication::setPalette(dark);
    EXPECT_EQ(probe({5, 300}), QColor(50, 50, 50));
    EXPECT_EQ(probe({29, 300}), QColor(29, 29, 29));
    EXPECT_EQ(probe({43, 300}), QColor(42, 75, 129));
    QApplication::setPalette(light);
}

// Coming back to the window repaints the frame round the grid, so it follows a change
// between light and dark; the grid lies over the frame's middle and is not rebuilt for it.
TEST_F(StartUp, ComingBackRepaintsTheFrameNotTheGrid) {
    showActive();
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QApplication::processEvents();

    struct Paints : QObject {
        QHash<QObject*, QRegion> painted;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Paint)
                painted[o] += static_cast<QPaintEvent*>(e)->region();
            return false;
        }
    } paints;
    w->PuzzleGrid()->installEventFilter(&paints);
    w->GridFrame()->installEventFilter(&paints);
    QApplication::setActiveWindow(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QApplication::processEvents();

    const QRect frame = w->GridFrame()->rect();
    const QRect grid = w->PuzzleGrid()->geometry().translated(-w->GridFrame()->pos());
    EXPECT_EQ(paints.painted.value(w->GridFrame()), QRegion(frame) - grid);
    EXPECT_FALSE(paints.painted.contains(w->PuzzleGrid()));
}

// The entry field as the user meets it: a click clears the prompt, Return places the word.
TEST_F(StartUp, TypingAWordInTheEntryField) {
    showActive();
    QTest::mouseClick(w->EFHelp(), Qt::LeftButton);
    QTest::keyClicks(w->EFHelp(), "puzzle");
    QTest::keyClick(w->EFHelp(), Qt::Key_Return);
    QTest::keyClicks(w->EFHelp(), "zebra");
    QTest::keyClick(w->EFHelp(), Qt::Key_Return);
    const Globals& g = globals();
    EXPECT_EQ(wordList(), QStringList({"PUZZLE", "ZEBRA"}));
    EXPECT_EQ(placedRows(), placedWords());
    EXPECT_EQ(placedRows().size() + unusedRows().size(), 2);
    EXPECT_EQ(w->ListTabs()->tabText(0), QString("Wordlist (%1)").arg(g.totalwords));
    EXPECT_TRUE(w->EFHelp()->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), w->EFHelp());
    QApplication::processEvents();
    EXPECT_TRUE(item("FileSaveAs")->isEnabled()); // a puzzle exists now
}

// A word too long for the grid is refused with the limit it broke: the grid's longer side.
TEST_F(StartUp, ATooLongWordIsRefusedWithTheLimit) {
    showActive();
    const struct {
        int columns, rows;
        const char* word;
        const char* explanation;
    } cases[] = {
        // The field takes 25 letters, what the largest grid holds across.
        {20, 10, "abcdefghijklmnopqrstu",
         "The word you entered is too big for the current puzzle size: a word may have at most 20 letters, the "
         "longer side of the 20 x 10 grid."},
        {6, 9, "abcdefghij",
         "The word you entered is too big for the current puzzle size: a word may have at most 9 letters, the "
         "longer side of the 6 x 9 grid."},
    };
    for (const auto& c : cases) {
        globals().xzone = c.columns;
        globals().yzone = c.rows;
        alerts.shown.clear();
        QTest::mouseClick(w->EFHelp(), Qt::LeftButton);
        QTest::keyClicks(w->EFHelp(), c.word);
        QTest::keyClick(w->EFHelp(), Qt::Key_Return);
        ASSERT_EQ(alerts.shown.size(), 1u);
        EXPECT_EQ(alerts.shown[0].message, "Error Alert");
        EXPECT_EQ(alerts.shown[0].explanation, c.explanation);
        EXPECT_TRUE(wordList().isEmpty());
    }
}

// SQLCipher and the crypto library serve only the dictionaries and the enciphered lists: a
// start that uses neither never loads them, and the first enciphered list brings its library in.
TEST_F(StartUp, LoadsNoCipherLibraryUntilOneIsNeeded) {
    if (!QV_LATE_LIBRARIES)
        GTEST_SKIP() << "built to link the libraries as usual";
    const auto loaded = [](const char* library) {
        void* handle = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
        if (handle)
            dlclose(handle);
        return handle != nullptr;
    };
    if (loaded(QV_CRYPTO_LIBRARY))
        GTEST_SKIP() << "an earlier test in this process used the dictionaries or the enciphered lists";
    showActive();
    EXPECT_FALSE(loaded(QV_SQLCIPHER_LIBRARY));
    EXPECT_FALSE(loaded(QV_CRYPTO_LIBRARY));

    const ListCipher cipher(defaultListKeyText());
    const QByteArray line = cipher.encipherLine("CAT : a small animal");
    EXPECT_EQ(cipher.decipherLine(line), QByteArray("CAT : a small animal"));
    EXPECT_TRUE(loaded(QV_CRYPTO_LIBRARY));
}
