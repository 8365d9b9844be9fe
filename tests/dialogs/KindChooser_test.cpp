/*
 * Checks the step where a puzzle kind is picked, by calling its functions directly. A lookup gives
 * a kind code its title, description and pictures, or nothing when it has no entry. Confirming
 * copies Pworksheet into worksheet and clears the shape; cancelling sets worksheet back to the
 * standard crossword but leaves Pworksheet. Both work on the shared globals, so each case sets the
 * fields it checks first.
 */
#include "dialogs/KindChooser.h"

#include "text/App.h"
#include "support/PuzzleFixture.h"

namespace qv {
namespace {

TEST(KindChooser, EachKindShowsItsCatalogueTextsAndPictures) {
    const struct {
        int kind;
        QString title;
        QString descriptionStart;
        QString light;
    } rows[] = {
        {2, "Communicative Crossword ", "This crossword was suggested", "QVY1"},
        {4, "No Peeky Crossword", "This puzzle was added late", "QVY3"},
        {11, "Word Match", "An excellent review worksheet.", "QVY10"},
        {13, "Word Definitions", "Nothing fancy about this worksheet", "QVY12"},
    };
    for (const auto& r : rows) {
        const auto k = chooserKind(kindFromCode(r.kind));
        ASSERT_TRUE(k) << r.kind;
        EXPECT_EQ(k->title, r.title) << r.kind;
        EXPECT_TRUE(k->description.startsWith(r.descriptionStart)) << r.kind;
        EXPECT_EQ(k->lightPicture, r.light) << r.kind;
        // The dark picture's name is the light one with a D added: QVY1 pairs with QVY1D.
        EXPECT_EQ(k->darkPicture, r.light + "D") << r.kind;
    }
    // Every kind with a button has a title and a description of its own.
    QStringList titles;
    // Titles seen so far are collected, so a repeated one fails at the second kind that uses it.
    for (int kind = 2; kind <= 13; ++kind) {
        const auto k = chooserKind(kindFromCode(kind));
        ASSERT_TRUE(k) << kind;
        EXPECT_FALSE(k->description.isEmpty()) << kind;
        EXPECT_FALSE(titles.contains(k->title)) << kind;
        titles << k->title;
    }
    for (int kind : {0, 1, 14, 15})
        EXPECT_FALSE(chooserKind(kindFromCode(kind))) << kind;
}

class KindChoice : public test::PuzzleFixture {};

TEST_F(KindChoice, ContinueMakesThePickedKindCurrentWithoutAShape) {
    // 15 has no chooser entry, yet confirming must still make it current.
    for (int picked : {4, 15}) {
        g.Pworksheet = kindFromCode(picked);
        g.worksheet = PuzzleKind::StandardCrossword;
        g.Puzzleshape = 1;
        confirmPickedKind(globals());
        EXPECT_EQ(kindCode(g.worksheet), picked);
        EXPECT_EQ(g.Puzzleshape, 0);
    }
}

TEST_F(KindChoice, CancelEmptiesTheListsUpToThePlacedCount) {
    // With 0 placed, entry 0 alone is emptied; with 12, entries 0 to 12 go and 13 to 20 stay.
    for (int placed : {0, 12}) {
        for (int i = 0; i <= 20; ++i) {
            g.flist(i) = QStringLiteral("L%1").arg(i);
            g.fclues(i) = QStringLiteral("C%1").arg(i);
            g.fwords(i) = QStringLiteral("W%1").arg(i);
        }
        g.totalwords = placed;
        // Higher than both placed counts, so emptying by either of these would wrongly reach entry
        // 13.
        g.fwcnt = 17;
        g.ftotalwords = 18;
        g.worksheet = PuzzleKind::NoPeekyCrossword;
        g.Pworksheet = PuzzleKind::NoPeekyCrossword;
        cancelKindChoice(globals());
        for (int i = 0; i <= 20; ++i) {
            const bool emptied = i <= placed;
            EXPECT_EQ(g.flist(i).isEmpty(), emptied) << placed << " " << i;
            EXPECT_EQ(g.fclues(i).isEmpty(), emptied) << placed << " " << i;
            EXPECT_EQ(g.fwords(i).isEmpty(), emptied) << placed << " " << i;
        }
        EXPECT_EQ(g.worksheet, PuzzleKind::StandardCrossword);
        EXPECT_EQ(g.Pworksheet, PuzzleKind::NoPeekyCrossword);
        EXPECT_EQ(g.fwcnt, 17);
        EXPECT_EQ(g.ftotalwords, 18);
    }
}

} // namespace
} // namespace qv
