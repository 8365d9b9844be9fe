/*
 * Drives a BevelButton with simulated mouse and key events, a replaced menu popup and a recording
 * drawing surface, and checks the events it raises, its menu and its face. The fixture fixes the
 * system colours, so drawn colours can be compared exactly. Menu tests call answerMenu, whose
 * runner takes the popup's place and notes in a MenuSeen what it was given. Drawing tests hand the
 * button to paint and look up the recorded operations by kind. The colour lookup, the menu runner
 * and the palette outlive a single button, so the fixture has to put them back after each test.
 */
#include "controls/ui/BevelButton.h"

#include "controls/SemanticColors.h"
#include "support/RecordingSurface.h"

#include <QAction>
#include <QApplication>
#include <QEnterEvent>
#include <QGroupBox>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace qv;
namespace sc = qv::SemanticColors;

namespace {

// Fixed system colours, and the light or dark appearance on demand.
class BevelTest : public ::testing::Test {
protected:
    // The palette is saved before appearance() changes it, otherwise TearDown would restore the
    // changed one. The colours differ from one another, apart from those no test here needs to
    // tell apart, so a drawn colour points to its source.
    void SetUp() override {
        saved_ = QApplication::palette();
        sc::setColourLookup([](const QString& name) -> std::optional<QColor> {
            if (name == "controlAccentColor")
                return QColor(0, 100, 200);
            if (name == "controlBackgroundColor")
                return QColor(250, 250, 250);
            if (name == "gridColor")
                return QColor(150, 150, 150);
            if (name == "selectedMenuItemTextColor")
                return QColor(255, 255, 255);
            if (name == "textColor")
                return QColor(10, 10, 10);
            if (name == "unemphasizedSelectedContentBackgroundColor")
                return QColor(60, 60, 60);
            return std::nullopt;
        });
        appearance(false);
    }
    // The menu runner refers to a MenuSeen on the test's stack, so it must not stay installed for
    // the next test.
    void TearDown() override {
        sc::setColourLookup({});
        BevelButton::setMenuRunner({});
        QApplication::setPalette(saved_);
    }
    // Changes the window colour and nothing else, because that is what decides between light and
    // dark: grey 236 reads as light, grey 30 as dark. A button painted earlier has to be painted
    // again to show the change.
    static void appearance(bool dark) {
        QPalette p = QApplication::palette();
        p.setColor(QPalette::Window, dark ? QColor(30, 30, 30) : QColor(236, 236, 236));
        QApplication::setPalette(p);
    }
    // Takes separate points for press and release, so that a drag can be played too. Both events
    // go to the same widget even when the release point lies outside it.
    static void click(QWidget& w, QPoint down, QPoint up) {
        QTest::mousePress(&w, Qt::LeftButton, {}, down);
        QTest::mouseRelease(&w, Qt::LeftButton, {}, up);
    }
    QPalette saved_;
};

// --- Model and events ------------------------------------------------------------------------

TEST_F(BevelTest, ANewButtonIsAPushButtonWithoutAMenu) {
    BevelButton b;
    EXPECT_EQ(b.ButtonType(), 0);
    EXPECT_EQ(b.HasMenu(), 0);
    EXPECT_FALSE(b.Value());
    EXPECT_EQ(b.MenuValue(), 0);
    // Without rows even index 0 is out of range.
    EXPECT_THROW(b.List(0), std::out_of_range);
}

TEST_F(BevelTest, APushButtonFiresWhenTheClickEndsInside) {
    BevelButton b;
    b.resize(54, 63);
    QSignalSpy action(&b, &BevelButton::Action);
    QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(b.mMouseIsDown);
    QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(80, 10));
    EXPECT_EQ(action.count(), 0); // released outside
    EXPECT_FALSE(b.mMouseIsDown);
    // On a button of 54 by 63 the last pixel is (53, 62), so (54, 63) lies one step beyond it and
    // must still fire.
    click(b, QPoint(10, 10), QPoint(54, 63)); // the right and bottom edges count as inside
    EXPECT_EQ(action.count(), 1);
    EXPECT_FALSE(b.Value());
}

TEST_F(BevelTest, AMouseDownHandlerThatTakesTheClickCancelsIt) {
    BevelButton b;
    b.resize(54, 63);
    QSignalSpy action(&b, &BevelButton::Action);
    QPoint seen;
    // Returning true takes the click: the handler gets the press position in the button's own
    // coordinates, and the release that follows raises no Action.
    b.MouseDown = [&](int x, int y) {
        seen = QPoint(x, y);
        return true;
    };
    QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(7, 9));
    EXPECT_EQ(seen, QPoint(7, 9));
    EXPECT_TRUE(b.mMouseIsDown); // the held face still shows
    QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(7, 9));
    EXPECT_FALSE(b.mMouseIsDown);
    EXPECT_EQ(action.count(), 0);
}

TEST_F(BevelTest, ToggleAndStickyButtons) {
    BevelButton toggle;
    toggle.resize(54, 63);
    // Type 1 flips Value on every click and raises no Action for it. Type 2, used further down,
    // sets Value on the first click and leaves it set on the second.
    toggle.setButtonType(1);
    QSignalSpy toggleAction(&toggle, &BevelButton::Action);
    click(toggle, QPoint(5, 5), QPoint(5, 5));
    EXPECT_TRUE(toggle.Value());
    click(toggle, QPoint(5, 5), QPoint(5, 5));
    EXPECT_FALSE(toggle.Value());
    EXPECT_EQ(toggleAction.count(), 0);
    QTest::keyClick(&toggle, Qt::Key_Space); // the space bar fires; Value stays
    EXPECT_EQ(toggleAction.count(), 1);
    EXPECT_FALSE(toggle.Value());

    BevelButton sticky;
    sticky.resize(54, 63);
    sticky.setButtonType(2);
    click(sticky, QPoint(5, 5), QPoint(5, 5));
    EXPECT_TRUE(sticky.Value());
    click(sticky, QPoint(5, 5), QPoint(5, 5));
    EXPECT_TRUE(sticky.Value());

    // A menu other than 1 or 2: every click acts, whatever the type.
    BevelButton other;
    other.resize(54, 63);
    other.setButtonType(1);
    other.setHasMenu(3);
    QSignalSpy otherAction(&other, &BevelButton::Action);
    click(other, QPoint(5, 5), QPoint(5, 5));
    EXPECT_EQ(otherAction.count(), 1);
    EXPECT_FALSE(other.Value());
}

TEST_F(BevelTest, KeysAreConsumedAndOnlyTheSpaceFires) {
    BevelButton b;
    QSignalSpy action(&b, &BevelButton::Action);
    // With no KeyDown handler installed, a key that does nothing is still accepted, so it does not
    // travel on to the parent widget.
    QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(&b, &a);
    EXPECT_TRUE(a.isAccepted());
    EXPECT_EQ(action.count(), 0);
    QStringList keys;
    // A handler that returns true keeps the key for itself, so even the space bar raises no
    // Action.
    b.KeyDown = [&](const QString& key) {
        keys << key;
        return true;
    };
    QTest::keyClick(&b, Qt::Key_Space);
    EXPECT_EQ(keys, QStringList({" "}));
    EXPECT_EQ(action.count(), 0);
}

// What the platform delivers for a double click: press, release, double click, release.
void doubleClick(QWidget& w) {
    const QPointF at(5, 5);
    const QPointF global = w.mapToGlobal(at);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease}) {
        // Qt reports the buttons still held after the event, so a release carries none while a
        // press or double click carries the left one.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, at, global, Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(&w, &e);
    }
}

TEST_F(BevelTest, ADoubleClickIsTwoClicks) {
    BevelButton push;
    push.resize(54, 63);
    QSignalSpy action(&push, &BevelButton::Action);
    // If the double-click event were not treated as a press, the second release would have no
    // press to complete and the count would stay at 1.
    doubleClick(push);
    EXPECT_EQ(action.count(), 2);
    BevelButton toggle;
    toggle.resize(54, 63);
    toggle.setButtonType(1);
    // Two flips bring Value back to false: false, true, false.
    doubleClick(toggle);
    EXPECT_FALSE(toggle.Value());
}

// Counts paints through the first drawing step.
class CountingButton : public BevelButton {
public:
    int paints = 0;

protected:
    // Calls the base version after counting, so the button still paints its normal face.
    void DrawBackAndBevel(DrawingSurface& g) override {
        ++paints;
        BevelButton::DrawBackAndBevel(g);
    }
};

TEST_F(BevelTest, SettersRepaintButTheTextColourSwitchAndRaiseNothing) {
    CountingButton b;
    b.resize(54, 63);
    QSignalSpy action(&b, &BevelButton::Action);
    QSignalSpy open(&b, &BevelButton::Open);
    b.setAcceptFocus(true);
    b.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&b));
    EXPECT_EQ(open.count(), 1);
    EXPECT_TRUE(b.UseFocusRing());
    // Lets the paints caused by showing the window run out before the counter is cleared; a late
    // one would be blamed on the setter below.
    QTest::qWait(20);
    b.paints = 0;
    b.setUseBevelButtonTextColor(true);
    // A repaint is requested now and delivered later through the event loop, so the count means
    // something only after events have been handled.
    QTest::qWait(20);
    EXPECT_EQ(b.paints, 0);
    b.setValue(true);
    QTest::qWait(20);
    EXPECT_GT(b.paints, 0);
    EXPECT_EQ(action.count(), 0);
    b.paints = 0;
    b.setCaption("Word Jumble");
    QTest::qWait(20);
    EXPECT_GT(b.paints, 0);
    b.hide();
    b.show();
    EXPECT_EQ(open.count(), 1); // opened once
}

TEST_F(BevelTest, EnterAndExitAreReported) {
    BevelButton b;
    QSignalSpy enter(&b, &BevelButton::MouseEnter);
    QSignalSpy exit(&b, &BevelButton::MouseExit);
    // The events are sent straight to the button, so the result does not depend on where the real
    // pointer is.
    QEnterEvent in(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(&b, &in);
    QEvent out(QEvent::Leave);
    QApplication::sendEvent(&b, &out);
    EXPECT_EQ(enter.count(), 1);
    EXPECT_EQ(exit.count(), 1);
}

// --- Menu ---------------------------------------------------------------------------------------

struct MenuSeen {
    // Adds up over showings, while the lists and the position below describe the latest showing.
    int shown = 0;
    QStringList texts;
    QList<bool> checked;
    QList<bool> separators;
    QPoint at;
};

// Installs a runner that notes the menu's texts, check marks, separators and position and then
// answers at once, so no popup blocks the test. `choose` is an index into the menu's actions with
// separators counted, and must lie below their number; a negative one stands for a dismissed menu.
// `seen` is held by reference and must live as long as menus are opened.
void answerMenu(MenuSeen& seen, int choose) {
    BevelButton::setMenuRunner([&seen, choose](QMenu& menu, const QPoint& at) -> QAction* {
        ++seen.shown;
        seen.at = at;
        seen.texts.clear();
        seen.checked.clear();
        seen.separators.clear();
        for (QAction* a : menu.actions()) {
            seen.texts << a->text();
            seen.checked << a->isChecked();
            seen.separators << a->isSeparator();
        }
        return choose >= 0 ? menu.actions().at(choose) : nullptr;
    });
}

TEST_F(BevelTest, RowsBuildAMenuWithTheCheckedRow) {
    BevelButton b;
    b.resize(54, 63);
    b.setHasMenu(1);
    b.setButtonType(1);
    b.AddRow("One");
    b.AddSeparator();
    b.AddRow("Two");
    // Separators count as rows: "One" is 0, "-" is 1 and "Two" is 2, so 2 puts the mark on "Two".
    b.setMenuValue(2);
    EXPECT_EQ(b.List(1), "-");
    MenuSeen seen;
    answerMenu(seen, 0);
    QSignalSpy menuAction(&b, &BevelButton::MenuAction);
    QSignalSpy action(&b, &BevelButton::Action);
    QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(5, 5)); // opens on mouse down
    EXPECT_EQ(seen.shown, 1);
    EXPECT_EQ(seen.texts, QStringList({"One", "-", "Two"}));
    EXPECT_EQ(seen.separators, QList<bool>({false, true, false}));
    EXPECT_EQ(seen.checked, QList<bool>({false, false, true}));
    // Menu kind 1 opens below the button, at its bottom-left corner.
    EXPECT_EQ(seen.at, b.mapToGlobal(QPoint(0, 63)));
    ASSERT_EQ(menuAction.count(), 1);
    EXPECT_EQ(menuAction.at(0).at(0).value<QAction*>() != nullptr, true);
    // Item 0 was chosen, yet MenuValue is still 2: a choice is reported through MenuAction and
    // does not move the check mark.
    EXPECT_EQ(b.MenuValue(), 2);
    EXPECT_EQ(action.count(), 0);
    EXPECT_FALSE(b.Value()); // a menu button's click never changes Value
    // No release was sent; the button lets go of its held state by itself once the menu has
    // closed.
    EXPECT_FALSE(b.mMouseIsDown);
}

TEST_F(BevelTest, TheCheckMarkAndThePlaceOfTheMenu) {
    // -1 lies before the rows and 5 beyond the three of them, so neither marks a row. For 0 the
    // setter is not called, which shows that a new button marks its first row.
    for (int value : {-1, 5, 0}) {
        BevelButton b;
        b.resize(54, 63);
        b.setHasMenu(2);
        b.AddRow("A");
        b.AddRow("B");
        b.AddRow("C");
        if (value != 0)
            b.setMenuValue(value);
        MenuSeen seen;
        answerMenu(seen, -1);
        QSignalSpy menuAction(&b, &BevelButton::MenuAction);
        QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(seen.checked, value == 0 ? QList<bool>({true, false, false}) : QList<bool>({false, false, false}));
        EXPECT_EQ(seen.at, b.mapToGlobal(QPoint(54, 0))); // to the right: the top-right corner
        EXPECT_EQ(menuAction.count(), 0);                  // dismissed
    }
}

TEST_F(BevelTest, AMenuInsideAGroupBoxOpensAtTheButtonsCornerOnScreen) {
    QWidget window;
    window.move(100, 80);
    auto* box = new QGroupBox(&window);
    box->setGeometry(20, 30, 200, 150);
    // The box owns the button and the window owns the box, so both are deleted with the window.
    auto* b = new BevelButton(box);
    b->setGeometry(10, 15, 54, 63);
    b->setHasMenu(1);
    b->AddRow("A");
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    MenuSeen seen;
    answerMenu(seen, -1);
    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(5, 5));
    // The offsets of box and button add up to (30, 45), and the button's height of 63 gives (30,
    // 108). A position worked out from the button's own parent alone would miss the box's (20,
    // 30).
    EXPECT_EQ(seen.at, window.mapToGlobal(QPoint(20 + 10, 30 + 15 + 63)));
}

TEST_F(BevelTest, NoMenuToShowDoesNothingAndTheMenuRestsAQuarterSecond) {
    BevelButton b;
    b.resize(54, 63);
    b.setHasMenu(1);
    MenuSeen seen;
    answerMenu(seen, 0);
    QSignalSpy menuAction(&b, &BevelButton::MenuAction);
    // A menu is asked for but there are no rows, so the runner is not called at all.
    QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(seen.shown, 0);
    EXPECT_EQ(menuAction.count(), 0);

    b.AddRow("A");
    // Shows at once, which also proves that the empty press before it started no rest.
    QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(seen.shown, 1);
    QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(5, 5)); // within 250 ms
    EXPECT_EQ(seen.shown, 1);
    // The rest ends on a timer, which fires only when events are handled: a machine that
    // paused this process through the end of a fixed wait left it unfired. Once the quarter
    // second is past, the button is pressed until the rest's end has been handled; a press
    // during the rest does nothing, so the menu shows once more.
    QTest::qWait(300);
    EXPECT_TRUE(QTest::qWaitFor([&] {
        QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(5, 5));
        return seen.shown > 1;
    }));
    EXPECT_EQ(seen.shown, 2);
}

TEST_F(BevelTest, RowsAndAReadyMenuNeverGoTogether) {
    // Declared before the button, so it is destroyed after it and the button never holds a menu
    // that is gone.
    QMenu ready;
    QAction* first = ready.addAction("First");
    ready.addAction("Second");

    BevelButton b;
    b.resize(54, 63);
    b.setHasMenu(1);
    b.AddRow("row");
    try {
        b.SetMenu(&ready);
        FAIL() << "SetMenu after AddRow was accepted";
    } catch (const UnsupportedOperationError& e) {
        EXPECT_STREQ(e.what(), "You may use SetMenu or the menu functions, but not both");
    }
    // The refused SetMenu left the rows as they were.
    EXPECT_EQ(b.List(0), "row");
    // The rows have to go first; with none left, the ready menu is accepted.
    b.DeleteAllRows();
    b.SetMenu(&ready);
    EXPECT_THROW(b.AddRow("x"), UnsupportedOperationError);
    EXPECT_THROW(b.AddSeparator(), UnsupportedOperationError);
    EXPECT_THROW(b.RemoveRow(-1), UnsupportedOperationError); // checked before the index
    // List reads rows added through the menu functions, not the items of a ready menu.
    EXPECT_THROW(b.List(0), std::out_of_range);
    b.DeleteAllRows(); // no error; the ready menu stays

    // The ready menu is shown as it is, and its own item comes back.
    MenuSeen seen;
    answerMenu(seen, 0);
    QSignalSpy menuAction(&b, &BevelButton::MenuAction);
    QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(seen.texts, QStringList({"First", "Second"}));
    // MenuValue is still 0, which would mark the first row of a menu built from rows; a ready menu
    // gets no mark.
    EXPECT_EQ(seen.checked, QList<bool>({false, false}));
    ASSERT_EQ(menuAction.count(), 1);
    EXPECT_EQ(menuAction.at(0).at(0).value<QAction*>(), first);

    // Taking the ready menu away opens the way for rows again.
    b.SetMenu(nullptr);
    b.AddRow("again");
    EXPECT_THROW(b.RemoveRow(1), std::out_of_range);
    b.RemoveRow(0);
    EXPECT_THROW(b.List(0), std::out_of_range);
}

TEST_F(BevelTest, CloneMenuItemCopiesTheWholeTree) {
    QMenu source("Root");
    QAction* checked = source.addAction("Checked");
    checked->setCheckable(true);
    checked->setChecked(true);
    checked->setShortcut(QKeySequence("Ctrl+K"));
    checked->setData(42);
    QAction* off = source.addAction("Off");
    off->setEnabled(false);
    source.addSeparator();
    QMenu* sub = source.addMenu("Sub");
    sub->addAction("Inner");

    // The copy belongs to the caller, hence the unique_ptr. A null source gives a null copy.
    std::unique_ptr<QMenu> copy(BevelButton::CloneMenuItem(&source));
    EXPECT_EQ(BevelButton::CloneMenuItem(nullptr), nullptr);
    ASSERT_EQ(copy->actions().size(), 4);
    EXPECT_EQ(copy->title(), "Root");
    QAction* c0 = copy->actions()[0];
    // The copy has actions of its own, with text, check mark, shortcut and data carried over from
    // the source.
    EXPECT_NE(c0, checked);
    EXPECT_EQ(c0->text(), "Checked");
    EXPECT_TRUE(c0->isChecked());
    EXPECT_EQ(c0->shortcut(), QKeySequence("Ctrl+K"));
    EXPECT_EQ(c0->data().toInt(), 42);
    EXPECT_FALSE(copy->actions()[1]->isEnabled());
    EXPECT_TRUE(copy->actions()[2]->isSeparator());
    QMenu* copiedSub = copy->actions()[3]->menu();
    ASSERT_NE(copiedSub, nullptr);
    // The submenu is copied as well, not shared with the source.
    EXPECT_NE(copiedSub, sub);
    ASSERT_EQ(copiedSub->actions().size(), 1);
    EXPECT_EQ(copiedSub->actions()[0]->text(), "Inner");
}

// --- Drawing ---------------------------------------------------------------------------------

struct Painted {
    RecordingSurface g{54, 63};
    // Gives the operations of one kind, in the order they were drawn; an empty result means
    // nothing of that kind was drawn.
    std::vector<RecordingSurface::Op> of(const char* kind) const { return g.opsOf(kind); }
};

// Sets the button to the size of the surface, whatever size it had before. Tests that need another
// width call paintOn with a surface of their own.
Painted paint(BevelButton& b) {
    Painted p;
    b.resize(54, 63);
    b.paintOn(p.g);
    return p;
}

TEST_F(BevelTest, TheLightFaceIsAGreyGradientAndTheDarkOneIsFlat) {
    BevelButton b;
    b.mMouseIsDown = true; // held: the gradient still ignores the fill colour in the light
    Painted light = paint(b);
    const auto lines = light.of("line");
    // The gradient is drawn as horizontal lines, one more than the height of 63. They start at x =
    // -1 and are 56 wide, so they reach past both sides of the 54-wide face.
    ASSERT_EQ(lines.size(), 64u);
    EXPECT_EQ(lines[0].rect, QRectF(-1, 0, 56, 0));
    EXPECT_EQ(lines[0].colour, QColor(233, 233, 233));
    EXPECT_EQ(lines[63].colour, QColor(247, 247, 247));
    EXPECT_TRUE(light.of("fillrect").empty());
    ASSERT_EQ(light.of("rect").size(), 1u);
    EXPECT_EQ(light.of("rect")[0].rect, QRectF(0, 0, 54, 63));
    EXPECT_EQ(light.of("rect")[0].colour, QColor(141, 141, 141));

    // mMouseIsDown is still set, so this paints the same held button in the dark, where the fill
    // colour does count.
    appearance(true);
    Painted dark = paint(b);
    ASSERT_EQ(dark.of("fillrect").size(), 1u);
    EXPECT_EQ(dark.of("fillrect")[0].colour, QColor(60, 60, 60)); // the held-down colour
    EXPECT_TRUE(dark.of("line").empty());

    // Bevel 3: the held-down colour shows in the light too.
    appearance(false);
    b.setBevel(3);
    Painted rounded = paint(b);
    ASSERT_EQ(rounded.of("fillroundrect").size(), 1u);
    EXPECT_EQ(rounded.of("fillroundrect")[0].colour, QColor(60, 60, 60));
}

TEST_F(BevelTest, FaceColoursByTypeAndValue) {
    BevelButton push;
    push.setValue(true);
    Painted on = paint(push);
    ASSERT_EQ(on.of("fillrect").size(), 1u);
    // Type 0 shows the accent as soon as Value is set, and the fill replaces the gradient even in
    // the light.
    EXPECT_EQ(on.of("fillrect")[0].colour, QColor(0, 100, 200)); // the accent
    push.setCaption("Go");
    on = paint(push);
    EXPECT_EQ(on.of("text")[0].colour, QColor(255, 255, 255)); // selected-menu text

    BevelButton toggle;
    toggle.setButtonType(1);
    toggle.setBevel(3);
    toggle.setBackColor(QColor(0, 0, 255));
    EXPECT_EQ(paint(toggle).of("fillroundrect")[0].colour, QColor(0, 0, 255)); // HasBackColor not asked
    toggle.setValue(true);
    // A set toggle darkens its own back colour in the light: (0, 0, 255) becomes (0, 0, 204).
    EXPECT_EQ(paint(toggle).of("fillroundrect")[0].colour, darken(QColor(0, 0, 255)));
    appearance(true);
    // In the dark the colour is lightened instead. Full blue already has the highest value, so it
    // stays (0, 0, 255).
    EXPECT_EQ(paint(toggle).of("fillroundrect")[0].colour, lighten(QColor(0, 0, 255)));

    BevelButton custom;
    // A push button needs this switch for its back colour to count, unlike the toggle above.
    custom.setHasBackColor(true);
    custom.setBackColor(QColor(200, 10, 10));
    custom.setBevel(3);
    EXPECT_EQ(paint(custom).of("fillroundrect")[0].colour, QColor(200, 10, 10));
    custom.mMouseIsDown = true;
    EXPECT_EQ(paint(custom).of("fillroundrect")[0].colour, lighten(QColor(200, 10, 10)));
}

TEST_F(BevelTest, FaceShapesByBevel) {
    // A null `fill` or `frame` means that this part must not be drawn, and a null `rect` that its
    // place is not compared. The ovals fit a square of 20 centred on the button: (54 - 20) / 2 =
    // 17 and (63 - 20) / 2 = 21.5, cut to 21. Bevel 7 keeps the 21.5 and sits at the left edge.
    struct Case {
        int bevel;
        const char* fill;
        const char* frame;
        QRectF rect;
    };
    const Case cases[] = {
        {4, nullptr, "rect", QRectF(0, 0, 54, 63)},
        {5, "filloval", "oval", QRectF(17, 21, 19, 19)},
        {6, "filloval", "oval", QRectF(17, 21, 19, 19)},
        {7, "fillroundrect", "roundrect", QRectF(0, 21.5, 20, 20)},
        {3, "fillroundrect", "roundrect", QRectF(0, 0, 54, 63)},
        {9, "line", nullptr, QRectF()},
    };
    for (const Case& c : cases) {
        BevelButton b;
        b.setBevel(c.bevel);
        Painted p = paint(b);
        if (c.fill) {
            ASSERT_FALSE(p.of(c.fill).empty()) << c.bevel;
            // Bevel 9 is drawn as gradient lines, so there is no single rectangle to compare.
            if (!c.rect.isNull()) {
                EXPECT_EQ(p.of(c.fill)[0].rect, c.rect);
            }
        } else {
            EXPECT_TRUE(p.of("fillrect").empty() && p.of("line").empty()) << c.bevel;
        }
        // Counts the three frame shapes together, so an extra frame of another shape fails too.
        const size_t frames = p.of("rect").size() + p.of("oval").size() + p.of("roundrect").size();
        EXPECT_EQ(frames, c.frame ? 1u : 0u) << c.bevel;
        if (c.frame) {
            EXPECT_EQ(p.of(c.frame)[0].rect, c.rect);
        }
    }
}

TEST_F(BevelTest, BevelSevenDrawsAChevronInsteadOfTextAndArrow) {
    BevelButton b;
    b.setBevel(7);
    b.setHasMenu(1);
    b.setCaption("Hidden");
    b.setIcon(QImage(10, 10, QImage::Format_RGB32));
    b.setIconAlign(6);
    Painted p = paint(b);
    EXPECT_TRUE(p.of("text").empty());
    EXPECT_TRUE(p.of("fillpolygon").empty());
    const auto lines = p.of("line");
    // The two strokes of the chevron are the only lines, so bevel 7 draws no gradient. The icon
    // still appears, while caption and menu arrow are left out.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].rect.topLeft(), QPointF(6.5, 8.5));
    EXPECT_EQ(lines[0].colour, QColor(10, 10, 10));
    ASSERT_EQ(p.of("picture").size(), 1u);
    EXPECT_EQ(p.of("picture")[0].rect, QRectF(2, 2, 10, 10));
}

TEST_F(BevelTest, CaptionsAreFittedFromTheMiddleAndKeptFitted) {
    BevelButton b;
    b.setTextSize(10); // 6 units a character on the recording surface
    b.setCaption("Crossword");
    b.setCaptionAlign(3);
    Painted p = paint(b);
    ASSERT_EQ(p.of("text").size(), 1u);
    // Nine characters are 54 wide: 2 + 54 + 2 > 54, so one character goes each side of the
    // middle ("Cros" | "sword") with the mark in the cut: "Cro…word", 48 wide, fits.
    EXPECT_EQ(p.of("text")[0].text, QString::fromUtf8("Cro\xE2\x80\xA6word"));
    EXPECT_EQ(b.Caption(), QString::fromUtf8("Cro\xE2\x80\xA6word"));
    // Centred, at the foot: x = trunc(27 - 24), y = trunc(63 - 12) with a text line of 12.
    EXPECT_EQ(p.of("text")[0].rect.topLeft(), QPointF(3, 51));
    // A wider button later keeps the shortened text.
    b.resize(200, 63);
    RecordingSurface wide(200, 63);
    b.paintOn(wide);
    EXPECT_EQ(b.Caption(), QString::fromUtf8("Cro\xE2\x80\xA6word"));

    // Setting a caption replaces the shortened one. "Fits" is 24 wide and stays whole.
    b.setCaption("Fits");
    b.setCaptionAlign(1);
    b.setCaptionDelta(3);
    p = paint(b);
    EXPECT_EQ(p.of("text")[0].text, "Fits");
    // Aligned right: the width 54 less a margin of 2 and the text's 24 gives 28, and the delta of
    // 3 moves it on to 31.
    EXPECT_EQ(p.of("text")[0].rect.x(), 54 - 2 - 24 + 3);
    b.setCaptionAlign(2);
    b.setCaptionDelta(0);
    // Aligned left, the text starts right after the margin of 2.
    EXPECT_EQ(paint(b).of("text")[0].rect.x(), 2);

    // A button too narrow for the mark alone stops cutting.
    BevelButton narrow;
    narrow.setTextSize(10);
    narrow.setCaption("Word Definitions");
    // One character is 6 wide and the surface is 5, so no text fits. The cutting has to end when
    // the mark alone is left, or it would never finish.
    RecordingSurface g(5, 63);
    narrow.resize(5, 63);
    narrow.paintOn(g);
    EXPECT_EQ(narrow.Caption(), QString(QChar(0x2026)));
}

// The places follow from a margin of 2 and the picture's size: right is 54 - 10 - 2 = 42, bottom
// is 63 - 20 - 2 = 41, and the middle is 22 across and 21.5 cut to 21 down. Alignments outside 0
// to 9, here 10 and -1, put the picture at the origin without a margin.
TEST_F(BevelTest, IconPlacesByAlignment) {
    struct Case {
        int align;
        QPointF at;
    };
    // A 10 by 20 picture on a 54 by 63 button.
    const Case cases[] = {{0, {2, 21}},  {2, {2, 21}},   {1, {22, 21}},  {3, {42, 21}}, {4, {22, 2}}, {5, {22, 41}},
                          {6, {2, 2}},   {7, {2, 41}},   {8, {42, 2}},   {9, {42, 41}}, {10, {0, 0}}, {-1, {0, 0}}};
    for (const Case& c : cases) {
        BevelButton b;
        b.setIcon(QImage(10, 20, QImage::Format_RGB32));
        b.setIconAlign(c.align);
        Painted p = paint(b);
        ASSERT_EQ(p.of("picture").size(), 1u);
        EXPECT_EQ(p.of("picture")[0].rect, QRectF(c.at, QSizeF(10, 20))) << c.align;
    }
}

TEST_F(BevelTest, MenuArrowsNearTheBottomRightCorner) {
    BevelButton b;
    b.setHasMenu(1);
    Painted down = paint(b);
    ASSERT_EQ(down.of("fillpolygon").size(), 1u);
    // The arrow pointing down is 6 wide and 3 high, with its box at (41, 55); the one pointing
    // right, for menu kind 2, is 3 wide and 6 high at (44, 52).
    EXPECT_EQ(down.of("fillpolygon")[0].rect, QRectF(54 - 13, 63 - 8, 6, 3));
    EXPECT_EQ(down.of("fillpolygon")[0].colour, QColor(10, 10, 10));
    b.setHasMenu(2);
    // The switch is what makes the arrow take the button's own text colour; before it was set, the
    // system's text colour was used.
    b.setUseBevelButtonTextColor(true);
    b.setTextColor(QColor(1, 2, 3));
    Painted right = paint(b);
    ASSERT_EQ(right.of("fillpolygon").size(), 1u);
    EXPECT_EQ(right.of("fillpolygon")[0].rect, QRectF(54 - 10, 63 - 11, 3, 6));
    EXPECT_EQ(right.of("fillpolygon")[0].colour, QColor(1, 2, 3));
    // A menu kind other than 1 and 2 gets no arrow.
    b.setHasMenu(3);
    EXPECT_TRUE(paint(b).of("fillpolygon").empty());
}

TEST_F(BevelTest, PaintingOnScreenShowsTheFace) {
    BevelButton b;
    b.resize(54, 63);
    b.setValue(true);
    // Goes through Qt's real painting instead of the recording surface. The pixel lies near the
    // middle, away from the frame, and with no caption or icon there it shows the bare accent
    // fill.
    QImage shot = b.grab().toImage();
    EXPECT_EQ(shot.pixelColor(27, 30), QColor(0, 100, 200));
}

} // namespace
