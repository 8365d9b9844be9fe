/*
 * Drives the font pop-up without a preferences window around it. Event_Open hands it a list of
 * families, setToFont then selects a row as a program would, and an emitted activated stands for
 * the user's pick. Spies on Open and FontSelected tell the two apart: selecting by name must stay
 * silent, a pick must report. Filling has to come first, because names are looked up among the
 * rows it made.
 */
#include "preferences/ui/FontPopup.h"

#include <QFontDatabase>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace qv;

namespace {

// A font pop-up over a scripted list of families, in the system's order with a duplicate.
struct OpenedPopup {
    FontPopup popup;
    QSignalSpy opened{&popup, &FontPopup::Open};
    QSignalSpy selected{&popup, &FontPopup::FontSelected};
    // Runs after the member initialisers, so both spies are already listening when Event_Open
    // emits Open.
    OpenedPopup() { popup.Event_Open({"Zapfino", "Arial", "DejaVu Sans", "arial", "Liberation Serif"}); }
};

} // namespace

TEST(FontPopup, ListsTheFamiliesInTheirOrderAndSelectsNoneUntilAsked) {
    OpenedPopup p;
    EXPECT_EQ(p.opened.count(), 1);
    ASSERT_EQ(p.popup.count(), 5);
    EXPECT_EQ(p.popup.itemText(0), "Zapfino");
    EXPECT_EQ(p.popup.itemText(3), "arial");
    // The list holds an empty entry ahead of the families, so row r is fonts[r + 1]: "arial" is
    // row 3 but entry 4.
    EXPECT_EQ(p.popup.fonts, QStringList({"", "Zapfino", "Arial", "DejaVu Sans", "arial", "Liberation Serif"}));
    EXPECT_EQ(p.popup.currentIndex(), -1);
}

TEST(FontPopup, SelectsByNameWithoutRegardToCaseAndReportsNothing) {
    struct Case {
        const char* name;
        int row; // the selected row afterwards; -1 when the name selects nothing
    } cases[] = {
        {"Zapfino", 0}, {"Liberation Serif", 4}, {"ARIAL", 1}, {"dejavu sans", 2}, {"", -1}, {"Helvetica", -1},
    };
    for (const Case& c : cases) {
        OpenedPopup p;
        p.popup.setToFont(QString::fromUtf8(c.name));
        // A name that is not listed shows the listed face the system draws it with, if any.
        const int shown = c.row != -1 ? c.row : p.popup.fontIndex(FontPopup::fontUsedFor(QString::fromUtf8(c.name)));
        // With row -1 the expected row depends on the machine's fonts, and is itself -1 when the
        // substitute face is not among the five.
        EXPECT_EQ(p.popup.currentIndex(), shown) << c.name;
        EXPECT_EQ(p.popup.fontAvailable(QString::fromUtf8(c.name)), c.row != -1) << c.name;
        EXPECT_EQ(p.popup.fontIndex(QString::fromUtf8(c.name)), c.row) << c.name;
        EXPECT_EQ(p.selected.count(), 0) << c.name;
    }
}

TEST(FontPopup, AFontThatIsNotInstalledShowsTheFaceUsedInItsPlace) {
    FontPopup popup;
    popup.Event_Open(QFontDatabase::families());
    const QString used = FontPopup::fontUsedFor("No Such Face Anywhere");
    ASSERT_FALSE(used.isEmpty());
    ASSERT_FALSE(popup.fontAvailable("No Such Face Anywhere"));
    QSignalSpy selected(&popup, &FontPopup::FontSelected);
    popup.setToFont("No Such Face Anywhere");
    EXPECT_EQ(popup.currentText(), used);
    EXPECT_EQ(selected.count(), 0);
}

TEST(FontPopup, AUserPickReportsTheNameTheRowShows) {
    OpenedPopup p;
    p.popup.setToFont("Arial");
    // Changing the index from code does not emit activated, so the test emits it as a user's pick
    // would.
    p.popup.setCurrentIndex(3);
    emit p.popup.activated(3);
    ASSERT_EQ(p.selected.count(), 1);
    EXPECT_EQ(p.selected.at(0).at(0).toString(), "arial");
}

TEST(FontPopup, WithoutFontsEveryNameIsMissing) {
    FontPopup popup;
    popup.Event_Open(QStringList());
    EXPECT_EQ(popup.count(), 0);
    EXPECT_FALSE(popup.fontAvailable("Arial"));
    popup.setToFont("Arial");
    EXPECT_EQ(popup.currentIndex(), -1);
}
