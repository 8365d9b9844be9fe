// The preferences window's controls bound from the table of settings: controls made from a
// setting's type where the window places none, hand-placed ones found by name, what opening
// shows and when each control writes its setting.

#include "preferences/ui/PreferenceBinding.h"
#include "preferences/ui/PreferencesWindowFixture.h"

#include "text/App.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <array>
#include <memory>

using namespace qv;
using namespace qv::test;

namespace {

using K = ControlKind;

// Each name serves as the button's object name and each number is the setting value it stands for.
constexpr RadioChoice kTwoButtons[] = {{"One", 1}, {"Two", 2}};

// Settings the window places no control for, one of each type a control can be made from, and
// two whose controls are placed by hand.
constexpr Preference kTable[] = {
    prefsdetail::shown(prefsdetail::flag(1, &Globals::printborder, true),
                       {.page = 1, .kind = K::Check, .name = "MadeCheck", .caption = &App::kBorder,
                        .place = {10, 20, 150, 20}}),
    prefsdetail::shown(prefsdetail::numberOf(2, &Globals::cluesize, 12, prefsizes::kClueSizes),
                       {.page = 1, .kind = K::Popup, .name = "MadePopup", .caption = &App::kClueFont,
                        .captionName = "MadePopupLabel", .place = {10, 50, 120, 40}}),
    prefsdetail::shown(prefsdetail::text(3, &Globals::acrosstitle, "Across Clues"),
                       {.page = 0, .kind = K::Field, .name = "MadeField", .caption = &App::kAcross,
                        .captionName = "MadeFieldLabel", .atOnce = false, .place = {10, 100, 200, 40}}),
    prefsdetail::shown(prefsdetail::number(4, &Globals::scaletofit, 0, 0, 1),
                       {.page = 0, .kind = K::Check, .name = "HandCheck", .caption = &App::kScaleToFit}),
    prefsdetail::shown(prefsdetail::numberOf(5, &Globals::cluecolumns, 2, prefsizes::kClueColumns),
                       {.page = 0, .kind = K::Radios, .name = "HandBox", .buttons = kTwoButtons,
                        .caption = &App::kClueColumns, .showsDefault = true}),
    prefsdetail::shown(prefsdetail::number(6, &Globals::hints, 0, 1, 2),
                       {.page = 1, .kind = K::Radios, .name = "WaitingBox", .buttons = kTwoButtons, .atOnce = false}),
};

// Builds the smallest window the binding can work on: four bare pages, with only the controls that
// kTable expects to find already placed. Each test creates its own PreferenceBinding after setting
// the values it needs, so the constructor leaves the binding out.
class PreferenceBindingTest : public ::testing::Test {
protected:
    PreferenceBindingTest() {
        // An empty language gives the built-in English texts, which the captions below are
        // compared with.
        Catalogue::setInterfaceLanguage(QString());
        window.resize(400, 300);
        for (QWidget*& p : pages)
            p = new QWidget(&window);
        handCheck = new QCheckBox(pages[0]);
        handCheck->setObjectName(QStringLiteral("HandCheck"));
        auto* box = new QGroupBox(pages[0]);
        box->setObjectName(QStringLiteral("HandBox"));
        auto* waiting = new QGroupBox(pages[1]);
        waiting->setObjectName(QStringLiteral("WaitingBox"));
        // Both boxes get buttons with the same two names. A search by button name alone would be
        // ambiguous, so button() looks up the box first and searches inside it.
        for (QGroupBox* b : {box, waiting})
            for (const RadioChoice& c : kTwoButtons)
                (new QRadioButton(b))->setObjectName(QLatin1String(c.name));
    }

    template <typename T>
    T* control(int page, const char* name) const {
        // Null when the page has no child of that type and name, which is how a test notices that
        // a control was not made.
        return pages[size_t(page)]->findChild<T*>(QLatin1String(name));
    }
    QRadioButton* button(const char* box, int page, const char* name) const {
        // The box is used without a null check, so ask only for boxes the constructor has placed.
        return control<QGroupBox>(page, box)->findChild<QRadioButton*>(QLatin1String(name));
    }

    // Declared ahead of the widgets, so the settings are destroyed after the window and its
    // controls.
    std::unique_ptr<Globals> values = std::make_unique<Globals>();
    QWidget window;
    // Plain pointers: the window is the parent of the pages and deletes them.
    std::array<QWidget*, 4> pages{};
    QCheckBox* handCheck = nullptr;
};

TEST_F(PreferenceBindingTest, ASettingWithoutAPlacedControlGetsOneMadeFromItsTypeOnItsPage) {
    const PreferenceBinding binding(*values, pages, kTable);

    auto* check = control<QCheckBox>(1, "MadeCheck");
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->text(), "Border");
    EXPECT_EQ(check->geometry(), QRect(10, 20, 150, 20));

    auto* popup = control<QComboBox>(1, "MadePopup");
    ASSERT_NE(popup, nullptr);
    QStringList sizes;
    for (int size : prefsizes::kClueSizes)
        sizes << QString::number(size);
    QStringList rows;
    for (int i = 0; i < popup->count(); ++i)
        rows << popup->itemText(i);
    // The rows must be the table's sizes in the table's own order, since they are not sorted: row
    // 0 is 16, as a later test relies on.
    EXPECT_EQ(rows, sizes);
    // The place in the table, {10, 50, 120, 40}, covers caption and pop-up together. The caption
    // takes the upper 20, so the pop-up starts at 50 + 20 = 70 and is 20 high.
    EXPECT_EQ(popup->geometry(), QRect(10, 70, 120, 20));
    auto* popupLabel = control<QLabel>(1, "MadePopupLabel");
    ASSERT_NE(popupLabel, nullptr);
    EXPECT_EQ(popupLabel->text(), App::kClueFont());
    // As the label's buddy, the pop-up gets the focus from the caption's shortcut key.
    EXPECT_EQ(popupLabel->buddy(), popup);

    auto* field = control<QLineEdit>(0, "MadeField");
    ASSERT_NE(field, nullptr);
    ASSERT_NE(control<QLabel>(0, "MadeFieldLabel"), nullptr);
    EXPECT_EQ(control<QLabel>(0, "MadeFieldLabel")->text(), "Across");
}

TEST_F(PreferenceBindingTest, AHandPlacedControlIsFoundByNameAndTakesItsCaptionFromTheTable) {
    const PreferenceBinding binding(*values, pages, kTable);
    // Exactly one check box on this page shows that no second one was made beside the hand-placed
    // HandCheck; MadeCheck belongs to page 1.
    EXPECT_EQ(pages[0]->findChildren<QCheckBox*>().size(), 1);
    EXPECT_EQ(handCheck->text(), "Scale to Fit");
    EXPECT_EQ(control<QGroupBox>(0, "HandBox")->title(), "Clue Columns");
    // The two buttons of HandBox and no made copies; those of WaitingBox are on page 1.
    EXPECT_EQ(pages[0]->findChildren<QRadioButton*>().size(), 2);
}

TEST_F(PreferenceBindingTest, OpeningShowsEachSettingAndOnlyTheUserWritesAtOnce) {
    Globals& g = *values;
    g.printborder = false;
    g.cluesize = 9;
    g.acrosstitle = QStringLiteral("Sideways");
    g.scaletofit = 1;
    g.cluecolumns = 1;
    const PreferenceBinding binding(g, pages, kTable);
    // Creating the binding and showing the values are separate steps: the controls take the
    // settings only here.
    binding.showValues();
    EXPECT_FALSE(control<QCheckBox>(1, "MadeCheck")->isChecked());
    EXPECT_EQ(control<QComboBox>(1, "MadePopup")->currentText(), "9");
    EXPECT_EQ(control<QLineEdit>(0, "MadeField")->text(), "Sideways");
    EXPECT_TRUE(handCheck->isChecked());
    EXPECT_TRUE(button("HandBox", 0, "One")->isChecked());

    // Set by the program: nothing written.
    control<QCheckBox>(1, "MadeCheck")->setChecked(true);
    // setChecked emits toggled but not clicked, so the box now shows a tick while the setting is
    // still false.
    EXPECT_FALSE(g.printborder);
    // Changed by the user: written at once, except the field, which waits for OK.
    control<QCheckBox>(1, "MadeCheck")->click();
    // Two clicks are needed because the box was left ticked above: the first unticks it and the
    // second ticks it again, which writes true.
    control<QCheckBox>(1, "MadeCheck")->click();
    EXPECT_TRUE(g.printborder);
    handCheck->click();
    EXPECT_EQ(g.scaletofit, 0);
    button("HandBox", 0, "Two")->click();
    EXPECT_EQ(g.cluecolumns, 2);
    auto* popup = control<QComboBox>(1, "MadePopup");
    popup->setCurrentIndex(0);
    // Moving the pop-up from code leaves 9 in place; only activated, emitted next, writes row 0,
    // which is 16.
    EXPECT_EQ(g.cluesize, 9);
    emit popup->activated(0);
    EXPECT_EQ(g.cluesize, 16);
    control<QLineEdit>(0, "MadeField")->setText(QStringLiteral("Across\nthe page"));
    EXPECT_EQ(g.acrosstitle, "Sideways");
    binding.takeShownValues();
    // The line break typed into the field arrives as a single space, so the setting stays on one
    // line.
    EXPECT_EQ(g.acrosstitle, "Across the page");
}

// A value no control offers: a control that falls back shows the first-start value, which OK
// takes; one that does not shows nothing and OK leaves the value as it is.
TEST_F(PreferenceBindingTest, AValueNoControlOffersFallsBackOnlyWhereTheTableSaysSo) {
    Globals& g = *values;
    // Neither value has a button. HandBox is marked showsDefault, so 5 shows as its first-start
    // value 2; WaitingBox is not, so 7 selects nothing.
    g.cluecolumns = 5;
    g.hints = 7;
    const PreferenceBinding binding(g, pages, kTable);
    binding.showValues();
    EXPECT_TRUE(button("HandBox", 0, "Two")->isChecked());
    EXPECT_FALSE(button("WaitingBox", 1, "One")->isChecked());
    EXPECT_FALSE(button("WaitingBox", 1, "Two")->isChecked());
    binding.takeShownValues();
    EXPECT_EQ(g.cluecolumns, 2);
    // With no button selected there is nothing to take. Writing some value here would lose a
    // setting that the window cannot show.
    EXPECT_EQ(g.hints, 7);

    // Waiting radio buttons write only when taken.
    button("WaitingBox", 1, "One")->click();
    EXPECT_EQ(g.hints, 7);
    binding.takeShownValues();
    EXPECT_EQ(g.hints, 1);
}

// The program's own table: every control it names is one the window places by hand, found
// once, so the window looks as it always has.
TEST_F(PreferencesWindowTest, EveryControlOfTheTableIsOneTheWindowPlaces) {
    PreferenceWnd* w = open();
    int bound = 0;
    for (const Preference& p : kPreferences) {
        // Settings without a control have no name to look up.
        if (p.control.kind == ControlKind::None)
            continue;
        ++bound;
        SCOPED_TRACE(p.control.name);
        const QString name = QLatin1String(p.control.name);
        // The search runs over the whole window, so it also catches a duplicate made on another
        // page; the next check makes sure that the one found is on the page the table names.
        EXPECT_EQ(w->findChildren<QWidget*>(name).size(), 1);
        EXPECT_NE(w->page(p.control.page)->findChild<QWidget*>(name), nullptr);
        if (p.control.captionName) {
            EXPECT_EQ(w->findChildren<QWidget*>(QLatin1String(p.control.captionName)).size(), 1);
        }
        for (const RadioChoice& c : p.control.buttons)
            EXPECT_EQ(w->findChildren<QRadioButton*>(QLatin1String(c.name)).size(), 1);
    }
    // Guards against a loop that passes because it skipped every entry.
    EXPECT_GT(bound, 0);
}

} // namespace
