/*
 * Checks the helpers behind the preferences window without opening one: where it stands, which
 * pop-up row a stored number selects, and what typed texts and search-time words turn into. Each
 * test passes plain values and compares the result. The pop-up rows come from the preference
 * table's entries, so a change there shows up here.
 */
#include "preferences/PreferenceChoices.h"

#include "text/Catalogue.h"
#include "preferences/PrefsFile.h"

#include <gtest/gtest.h>

using namespace qv;

TEST(PreferenceChoices, TheWindowStandsCentredAcrossTheMainWindowAndFiftyBelowItsTop) {
    // The frame is 20 wider and 40 higher than the size passed in, so left is 100 + (813 - 513) /
    // 2 = 250.
    const QRectF frame = preferencesWindowFrame(QRect(100, 80, 813, 600), QSize(493, 435));
    EXPECT_EQ(frame, QRectF(250, 130, 513, 475));
    // An odd difference leaves half a point.
    EXPECT_EQ(preferencesWindowFrame(QRect(0, 0, 800, 600), QSize(493, 435)).left(), 143.5);
}

TEST(PreferenceChoices, APopUpShowsItsValueOrElseItsDefaultRow) {
    const NumberRows clueSizes = numberRows(preferenceOf(&Globals::cluesize));
    const NumberRows clueNumbers = numberRows(preferenceOf(&Globals::numbersize));
    const NumberRows titleSizes = numberRows(preferenceOf(&Globals::titlesize));
    const NumberRows borderThicknesses = numberRows(preferenceOf(&Globals::borderthickness));
    EXPECT_EQ(clueSizes.rows.join(u' '), "16 14 12 11 10 9 8 7 6");
    EXPECT_EQ(clueNumbers.rows.join(u' '), "10 8 6");
    EXPECT_EQ(titleSizes.rows.join(u' '), "32 28 24 20 18 16");
    EXPECT_EQ(borderThicknesses.rows.join(u' '), "1 2 3 4");
    struct Case {
        NumberRows popup;
        int value;
        QString shown;
    } cases[] = {
        {clueSizes, 7, "7"},   {clueSizes, 13, "12"},       {clueSizes, 0, "12"},
        {clueNumbers, 6, "6"}, {clueNumbers, 9, "8"},       {titleSizes, 16, "16"},
        {titleSizes, 33, "32"}, {borderThicknesses, 4, "4"}, {borderThicknesses, 0, "2"},
    };
    // A number without a row goes to the default, not the nearest: clue size 0 shows 12 although 6
    // is closer.
    for (const Case& c : cases) {
        const int row = rowForNumber(c.popup, c.value);
        EXPECT_EQ(c.popup.rows.value(row), c.shown) << c.value;
        EXPECT_EQ(numberOfRow(c.popup, row), c.shown.toInt()) << c.value;
    }
    // Four rows are numbered 0 to 3, so index 4 already falls back to row 0.
    EXPECT_EQ(rowForIndex(3, 4, 0), 3);
    EXPECT_EQ(rowForIndex(4, 4, 0), 0);
    EXPECT_EQ(rowForIndex(-1, 4, 0), 0);
}

TEST(PreferenceChoices, EmptyTextsTakeTheirSubstitutesAndNoneKeepsALineBreak) {
    Catalogue::setInterfaceLanguage(QString());
    Globals g;
    g.PrintLanguage = "Default";
    // Only an empty text is replaced; blanks count as typed.
    applyHeadingsAndFooter(g, "", "  ", "", madeWithFooter());
    EXPECT_EQ(g.acrosstitle, "Across");
    EXPECT_EQ(g.downtitle, "  ");
    EXPECT_EQ(g.footer, "Made with Quorvane");
    // The pair \r\n becomes one space, not two.
    applyHeadingsAndFooter(g, "One\ntwo", "A\u2028B", "x\r\ny", defaultCreditLine());
    EXPECT_EQ(g.acrosstitle, "One two");
    EXPECT_EQ(g.downtitle, "A B");
    EXPECT_EQ(g.footer, "x y");
}

TEST(PreferenceChoices, SearchTimeWords) {
    EXPECT_EQ(searchTimeOf("Quick", 0), 2);
    EXPECT_EQ(searchTimeOf("Medium", 0), 20);
    EXPECT_EQ(searchTimeOf("Long", 0), 100);
    // An unknown word returns the second argument.
    EXPECT_EQ(searchTimeOf("Slow", 20), 20);
}
