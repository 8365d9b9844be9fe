/*
 * Checks the two whole-list layouts, resetwords and resetwordsWithinShape, through the state they
 * leave behind. A test sets the start position, zone, shape or letter case first, fills the word
 * list, and then runs a rebuild, which reads those settings. The outcome is compared in several
 * places that must agree: the placed and unused tables, the letters in the cells, and the boxes,
 * captions and notification log kept by the observer. Where the first word starts at a drawn cell,
 * scripted random numbers fix the draws, so their count also shows the order of the tests made on
 * a cell.
 */
#include "support/PuzzleFixture.h"
#include "text/App.h"
#include "support/ScriptedRandom.h"
#include "platform/TextLines.h"

using namespace qv;

namespace {

class Regenerate : public test::PuzzleFixture {};

TEST_F(Regenerate, EmptyListClearsTheGridAndEnablesSave) {
    // OLD stands in the grid without an entry in the word list, so the rebuild has nothing to lay
    // out and a letter left afterwards could only come from the old layout.
    put(QStringLiteral("OLD"), 1, 1, 2);
    g.resetwordsWithinShape();
    EXPECT_EQ(g.totalwords, 0);
    EXPECT_EQ(letterCount(), 0);
    EXPECT_TRUE(observer->placed.isEmpty());
    EXPECT_EQ(observer->placedCaption, App::kWordList() + QStringLiteral(" (0)"));
    EXPECT_EQ(observer->unusedCaption, App::kUnused() + QStringLiteral(" (0)"));
    // With nothing placed there is no last word to select, so this notification must be missing
    // from the log.
    EXPECT_EQ(observer->first(QStringLiteral("selectLastPlaced")), -1);
    EXPECT_TRUE(g.srego);
    EXPECT_TRUE(g.sarego);
}

TEST_F(Regenerate, PlacesTheListInOrderAndRecordsTheLastCrossing) {
    g.startpos = 1;
    addWords({QStringLiteral("HELLO"), QStringLiteral("QUIZ"), QStringLiteral("WORLD"), QStringLiteral("DOZE")},
             {QStringLiteral("h"), QStringLiteral("q"), QStringLiteral("w"), QStringLiteral("d")});
    g.resetwordsWithinShape();
    // QUIZ crosses nothing when it comes; DOZE later gives it a Z to hang on.
    EXPECT_EQ(placedWords(), (QStringList{QStringLiteral("HELLO"), QStringLiteral("WORLD"), QStringLiteral("DOZE"),
                                          QStringLiteral("QUIZ")}));
    // QUIZ is second in the word list but fourth in the placed table: its clue has to travel with
    // the word, not with the position.
    EXPECT_EQ(g.clist(4), QStringLiteral("q"));
    EXPECT_EQ(g.ucnt, 0);
    EXPECT_EQ(observer->placed, placedWords());
    EXPECT_EQ(observer->placedCaption, App::kWordList() + QStringLiteral(" (4)"));
    // The word list itself is untouched.
    EXPECT_EQ(wordList(), (QStringList{QStringLiteral("HELLO"), QStringLiteral("QUIZ"), QStringLiteral("WORLD"),
                                       QStringLiteral("DOZE")}));
}

TEST_F(Regenerate, FinalStepsDifferBetweenTheTwoRebuilds) {
    g.startpos = 1;
    // None of the last three words shares a letter with HELLO or can gain a crossing from another
    // waiting word, so all three end up unused, in an order that is not alphabetical. That makes a
    // sorted box distinguishable from an unsorted one.
    addWords({QStringLiteral("HELLO"), QStringLiteral("ZYZZ"), QStringLiteral("BUZZ"), QStringLiteral("AQUA")});
    g.resetwordsWithinShape();
    EXPECT_EQ(unusedWords(), (QStringList{QStringLiteral("ZYZZ"), QStringLiteral("BUZZ"), QStringLiteral("AQUA")}));
    EXPECT_EQ(observer->unused, unusedWords());
    // Cutting the log after the last appended unused word leaves just the closing steps, whose
    // order is part of what is checked.
    const QStringList tail2 = observer->log.mid(observer->log.lastIndexOf(QStringLiteral("appendUnused")) + 1);
    EXPECT_EQ(tail2, (QStringList{QStringLiteral("caption1"), QStringLiteral("caption0"),
                                  QStringLiteral("selectLastPlaced"), QStringLiteral("highlight"),
                                  QStringLiteral("repaintNow"), QStringLiteral("focusPlaced"),
                                  QStringLiteral("standardCursor")}));

    observer->log.clear();
    g.resetwords();
    // The box is sorted; the table keeps the order the words were met.
    EXPECT_EQ(unusedWords(), (QStringList{QStringLiteral("ZYZZ"), QStringLiteral("BUZZ"), QStringLiteral("AQUA")}));
    EXPECT_EQ(observer->unused, (QStringList{QStringLiteral("AQUA"), QStringLiteral("BUZZ"), QStringLiteral("ZYZZ")}));
    const QStringList tail = observer->log.mid(observer->log.lastIndexOf(QStringLiteral("appendPlaced")) + 1);
    EXPECT_EQ(tail.mid(0, 2), (QStringList{QStringLiteral("selectLastPlaced"), QStringLiteral("clearUnused")}));
    // Here the cut keeps sortUnused itself. The captions follow it as in the other rebuild, but
    // highlight comes after repaintNow and focusPlaced instead of before them.
    const QStringList end = observer->log.mid(observer->log.lastIndexOf(QStringLiteral("sortUnused")));
    EXPECT_EQ(end, (QStringList{QStringLiteral("sortUnused"), QStringLiteral("caption1"), QStringLiteral("caption0"),
                                QStringLiteral("repaintNow"), QStringLiteral("focusPlaced"), QStringLiteral("highlight"),
                                QStringLiteral("standardCursor")}));
}

TEST_F(Regenerate, ATooTallFirstWordGoesAcrossAndAWordTooLongWaits) {
    g.startpos = 1;
    g.xzone = 10;
    g.yzone = 5;
    // ORANGE is longer than the five rows: it goes across the centre row instead. CAT
    // crosses it; TOOLONGWORD fits neither way and waits, blank entries are no words.
    addWords({QStringLiteral("ORANGE"), QStringLiteral("CAT"), QStringLiteral("TOOLONGWORD"), QStringLiteral("   ")});
    g.resetwordsWithinShape();
    EXPECT_EQ(placedWords(), (QStringList{QStringLiteral("ORANGE"), QStringLiteral("CAT")}));
    EXPECT_EQ(g.listd(1), 2);
    // ORANGE has six letters and CAT three, and they share the cell of the A: 6 + 3 - 1 = 8.
    EXPECT_EQ(letterCount(), 8);
    EXPECT_EQ(unusedWords(), QStringList{QStringLiteral("TOOLONGWORD")});
    EXPECT_TRUE(alerts.shown.empty());
}

TEST_F(Regenerate, ShapeStartTestsTheLastCellFirstInResetwordsWithinShape) {
    g.applyshape = 1;
    // The shape is one row of seven cells, columns 3 to 9, so a five-letter word fits across only
    // from column 3, 4 or 5 and never down.
    for (int x = 3; x <= 9; ++x)
        g.grid(x, 5) = 2;
    addWords({QStringLiteral("HELLO")});
    // Across; (7, 5) has its last cell (11, 5) outside the shape: another cell, same
    // direction; (3, 5) holds the whole word.
    ScriptedRandom& r = script({0.9, 0.3, 0.2, 0.1, 0.2});
    g.resetwordsWithinShape();
    // One draw for the direction and two for each cell tried: 1 + 2 + 2 = 5. A sixth would mean
    // the direction was drawn again.
    EXPECT_EQ(r.drawn(), 5);
    ASSERT_EQ(g.totalwords, 1);
    EXPECT_EQ(g.listx(1), 3);
    EXPECT_EQ(g.listy(1), 5);
}

TEST_F(Regenerate, ShapeStartTestsTheFirstCellThenTheRestInResetwords) {
    g.applyshape = 1;
    for (int x = 3; x <= 9; ++x)
        g.grid(x, 5) = 2;
    addWords({QStringLiteral("HELLO")});
    // (7, 5) is kept as a start, the run fails, and a new direction is drawn before (3, 5).
    ScriptedRandom& r = script({0.9, 0.3, 0.2, 0.9, 0.1, 0.2});
    g.resetwords();
    // Each try costs a direction, a column and a row, so two tries make 6 draws. The start (7, 5)
    // lies in the shape and the run leaves it only at column 10, which is why the failure shows up
    // after the start was accepted.
    EXPECT_EQ(r.drawn(), 6);
    ASSERT_EQ(g.totalwords, 1);
    EXPECT_EQ(g.listx(1), 3);
    EXPECT_EQ(g.listd(1), 2);
}

TEST_F(Regenerate, ShapeWithoutARunLongEnoughStopsDrawing) {
    g.applyshape = 1;
    // Only cells with both coordinates odd belong to the shape, so no two of them touch in a row
    // or column and the longest run is one cell. A search that merely kept drawing starts until
    // one fitted would never return here.
    for (int x = 1; x <= 25; x += 2)
        for (int y = 1; y <= 20; y += 2)
            g.grid(x, y) = 2;
    addWords({QStringLiteral("HELLO"), QStringLiteral("WORLD")});
    g.resetwordsWithinShape();
    EXPECT_EQ(g.totalwords, 0);
    EXPECT_EQ(unusedWords(), (QStringList{QStringLiteral("HELLO"), QStringLiteral("WORLD")}));
    EXPECT_TRUE(alerts.shown.empty());
    // The second rebuild starts with both words already waiting; finding two entries and not four
    // shows that the unused table is emptied first.
    g.resetwords();
    EXPECT_EQ(unusedWords(), (QStringList{QStringLiteral("HELLO"), QStringLiteral("WORLD")}));
}

TEST_F(Regenerate, CrossingsStayInsideTheShape) {
    g.applyshape = 1;
    g.startpos = 1;
    for (int x = 1; x <= 25; ++x)
        for (int y = 1; y <= 20; ++y)
            g.grid(x, y) = y <= 10 ? 2 : 1;
    // A fixed seed keeps the layout the same from run to run.
    setRandomSource(std::make_unique<SystemRandom>(7));
    addWords({QStringLiteral("CROSSWORD"), QStringLiteral("PUZZLE"), QStringLiteral("TEACHER"),
              QStringLiteral("SCHOOL"), QStringLiteral("PENCIL"), QStringLiteral("LETTER")});
    g.resetwordsWithinShape();
    // At least one crossing must have happened, or the check of the lower rows would pass without
    // testing crossings at all.
    EXPECT_GT(g.totalwords, 1);
    for (int x = 1; x <= 25; ++x)
        for (int y = 11; y <= 20; ++y)
            EXPECT_TRUE(g.letter(x, y).isEmpty()) << x << "," << y;
}

TEST_F(Regenerate, LowerCaseListsAndGridAsTheListHoldsIt) {
    g.startpos = 1;
    g.lettercase = 0;
    addWords({QStringLiteral("HELLO"), QStringLiteral("WORLD"), QStringLiteral("QUIZ")});
    g.resetwordsWithinShape();
    EXPECT_EQ(placedWords(), (QStringList{QStringLiteral("hello"), QStringLiteral("world")}));
    EXPECT_EQ(unusedWords(), QStringList{QStringLiteral("quiz")});
    // The case setting changes the entries of the lists while the cells keep capitals. WORLD
    // starts at column 12 because its second letter lies on the O of HELLO at (13, 12).
    EXPECT_EQ(run(12, 12, 2, 5), QStringLiteral("WORLD"));
}

// A word with a letter of two halves can reach the list without the word checks (the word
// list editor's Add and Change take any text): it goes to the unused list whole, without an
// alert, and no cell ever holds half a letter.
TEST_F(Regenerate, AWordWithALetterOfTwoHalvesIsSetAsideWhole) {
    // A QString stores each of these four-byte characters as two QChars, so this word has size 8
    // for seven visible letters, and the next one size 5 for three. Filling cells by QChar would
    // split them.
    const QString banana = QString::fromUtf8("BANANA\xF0\x9F\x8D\x8C");
    const QString math = QString::fromUtf8("\xF0\x9D\x94\xB8N\xF0\x9D\x94\xB9");
    const struct {
        const char* name;
        QStringList words;
    } cases[] = {
        {"first word", {banana, QStringLiteral("HELLO"), QStringLiteral("LEMON")}},
        {"after a placed word", {QStringLiteral("HELLO"), banana, QStringLiteral("LEMON"), math}},
    };
    for (const auto& c : cases) {
        for (const bool second : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (second ? ", resetwordsWithinShape" : ", resetwords"));
            alerts.shown.clear();
            // The passes share one fixture, so without this reset the words of the previous pass
            // would still count in the list.
            g.wcnt = 0;
            addWords(c.words);
            g.startpos = 1;
            second ? g.resetwordsWithinShape() : g.resetwords();
            EXPECT_EQ(placedWords(), (QStringList{QStringLiteral("HELLO"), QStringLiteral("LEMON")}));
            // What remains keeps the order of the list, so the second case expects both odd words
            // in the order they were met.
            QStringList aside = c.words;
            aside.removeAll(QStringLiteral("HELLO"));
            aside.removeAll(QStringLiteral("LEMON"));
            EXPECT_EQ(unusedWords(), aside);
            // HELLO and LEMON cross in one shared cell: 5 + 5 - 1 = 9 letters, with none left over
            // from a word set aside.
            EXPECT_EQ(letterCount(), 9);
            for (int x = 1; x <= g.xzone; ++x)
                for (int y = 1; y <= g.yzone; ++y)
                    EXPECT_FALSE(g.letter(x, y).contains(QChar(0xFFFD)) || hasTwoHalfCharacter(g.letter(x, y)));
            EXPECT_TRUE(alerts.shown.empty());
        }
    }
}

TEST_F(Regenerate, AWordWithALetterOfTwoHalvesAddedAloneIsSetAsideWhole) {
    const QString banana = QString::fromUtf8("BANANA\xF0\x9F\x8D\x8C");
    g.startpos = 1;
    // The same kind of word comes once to an empty grid and once after HELLO. The first must not
    // use up the opening placement, and the second carries its two-halved letter in the middle,
    // before the S, rather than at the end.
    type(banana);
    type(QStringLiteral("HELLO"));
    type(banana + QStringLiteral("S"));
    EXPECT_EQ(placedWords(), QStringList{QStringLiteral("HELLO")});
    EXPECT_EQ(unusedWords(), (QStringList{banana, banana + QStringLiteral("S")}));
    EXPECT_EQ(letterCount(), 5);
    EXPECT_TRUE(alerts.shown.empty());
}

} // namespace
