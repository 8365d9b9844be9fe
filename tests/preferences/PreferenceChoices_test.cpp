#include "preferences/PreferenceChoices.h"

#include "text/Catalogue.h"
#include "preferences/PrefsFile.h"

#include <gtest/gtest.h>

using namespace qv;

TEST(PreferenceChoices, TheWindowStandsCentredAcrossTheMainWindowAndFiftyBelowItsTop) {
    const QRectF frame = preferencesWindowFrame(QRect(100, 80, 813, 600), QSize(493, 435));
    EXPECT_EQ(frame, QRectF(250, 130, 513, 475));
    // An odd difference leaves half a point.
    EXPECT_EQ(preferencesWindowFrame(QRect(0, 0, 800, 600), QSize(493, 435)).left(), 143.5);
}

TEST(PreferenceChoices, APopUpShowsItsValueOrElseItsDefaultRow) {
    struct Case {
        NumberRows popup;
        int value;
        QString shown;
    } cases[] = {
        {clueSizeRows(), 7, "7"},         {clueSizeRows(), 13, "12"},      {clueSizeRows(), 0, "12"},
        {clueNumberRows(), 6, "6"},       {clueNumberRows(), 9, "8"},      {titleSizeRows(), 16, "16"},
        {titleSizeRows(), 33, "32"},      {borderThicknessRows(), 4, "4"}, {borderThicknessRows(), 0, "2"},
    };
    for (const Case& c : cases) {
        const int row = rowForNumber(c.popup, c.value);
        EXPECT_EQ(c.popup.rows.value(row), c.shown) << c.value;
        EXPECT_EQ(numberOfRow(c.popup, row), c.shown.toInt()) << c.value;
    }
    EXPECT_EQ(rowForIndex(3, 4, 0), 3);
    EXPECT_EQ(rowForIndex(4, 4, 0), 0);
    EXPECT_EQ(rowForIndex(-1, 4, 0), 0);
}

TEST(PreferenceChoices, EmptyTextsTakeTheirSubstitutesAndNoneKeepsALineBreak) {
    Catalogue::setInterfaceLanguage(QString());
    Globals g;
    g.PrintLanguage = "Default";
    applyHeadingsAndFooter(g, "", "  ", "", madeWithFooter());
    EXPECT_EQ(g.acrosstitle, "Across");
    EXPECT_EQ(g.downtitle, "  ");
    EXPECT_EQ(g.footer, "Made with Quorvane");
    applyHeadingsAndFooter(g, "One\ntwo", "A\u2028B", "x\r\ny", defaultCreditLine());
    EXPECT_EQ(g.acrosstitle, "One two");
    EXPECT_EQ(g.downtitle, "A B");
    EXPECT_EQ(g.footer, "x y");
}

TEST(PreferenceChoices, SearchTimeWords) {
    EXPECT_EQ(searchTimeOf("Quick", 0), 2);
    EXPECT_EQ(searchTimeOf("Medium", 0), 20);
    EXPECT_EQ(searchTimeOf("Long", 0), 100);
    EXPECT_EQ(searchTimeOf("Slow", 20), 20);
}
