#include "printoptions/MissingClues.h"

#include "model/Globals.h"
#include "support/PuzzleFixture.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace qv::test;

namespace {

class MissingCluesTest : public PuzzleFixture {
protected:
    void setFindAWordList(const QStringList& words) {
        g.fwords.setAll(QString());
        g.fclues.setAll(QString());
        for (int k = 0; k < words.size(); ++k) {
            g.fwords(k + 1) = words[k];
            g.fclues(k + 1) = QStringLiteral("clue");
        }
        g.fwcnt = static_cast<int>(words.size());
    }
};

// The words a layout left out, in list order, for grids that hold every word, some, or none,
// and for the clue find-a-word, which stops at thirty.
TEST_F(MissingCluesTest, TheWordsTheLayoutLeftOutInListOrder) {
    QStringList thirtyFive;
    for (int k = 0; k < 35; ++k)
        thirtyFive << QStringLiteral("W%1").arg(QChar(u'A' + k % 26)) + QString(k / 26 + 1, u'X');
    const struct {
        int kind, columns, rows;
        QStringList words;
        QStringList leftOut;
    } cases[] = {
        {5, 10, 10, {"CAT", "DOG", "EMU"}, {}},
        {5, 10, 10, {"CAT", "ELEPHANTINES", "DOG", "HIPPOPOTAMUSES"}, {"ELEPHANTINES", "HIPPOPOTAMUSES"}},
        {5, 3, 3, {"MOUSE", "HORSE"}, {"MOUSE", "HORSE"}},
        {6, 25, 20, thirtyFive, thirtyFive.mid(30)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words.join(u' ').toStdString());
        setFindAWordList(c.words);
        g.worksheet = kindFromCode(c.kind);
        g.fxzone = c.columns;
        g.fyzone = c.rows;
        g.direction = 2;
        g.SetFwords();
        int listed = 0;
        EXPECT_EQ(findAWordLeftOut(globals(), &listed), c.leftOut);
        EXPECT_EQ(listed, c.words.size());
        EXPECT_EQ(g.ftotalwords + c.leftOut.size(), c.words.size());
    }
}

TEST_F(MissingCluesTest, TheNoticeNamesTheWordsAndSaysWhatMakesRoom) {
    EXPECT_EQ(leftOutExplanation({"ELEPHANT"}, 4, true),
              "1 of the 4 words did not fit in the puzzle and will not be printed: ELEPHANT. Use a larger grid, or "
              "fewer or shorter words, to fit them all.");
    EXPECT_EQ(leftOutExplanation({"A", "B", "C"}, 9, false, 2),
              "3 of the 9 words did not fit in the puzzle and will not be printed: A, B and 1 more. Use fewer or "
              "shorter words to fit them all.");
}

// A larger grid is advised only while there is one: not once the grid is 25 by 20, and never
// for the word searches whose grid is fixed.
TEST_F(MissingCluesTest, ALargerGridIsAdvisedOnlyWhileThereIsOne) {
    const QString larger = QStringLiteral(". Use a larger grid, or fewer or shorter words, to fit them all.");
    const QString fixed = QStringLiteral(". Use fewer or shorter words to fit them all.");
    const struct {
        int kind, columns, rows;
        QString advice;
    } searches[] = {
        {5, 20, 20, larger}, {5, 25, 19, larger}, {5, 24, 20, larger}, {5, 25, 20, fixed},
        {6, 18, 18, fixed},  {7, 20, 8, fixed},
    };
    for (const auto& c : searches) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", " << c.columns << " x " << c.rows);
        g.worksheet = kindFromCode(c.kind);
        g.fxzone = c.columns;
        g.fyzone = c.rows;
        EXPECT_TRUE(leftOutExplanation({"ELEPHANT"}, 4, findAWordGridCanGrow(globals())).endsWith(c.advice));
    }

    // The crossword's left-out words, and the word games drawn from its placed words.
    const QString gameLarger = QStringLiteral(". Place them in the crossword (Manual Mode, or a larger grid) to print them.");
    const QString gameLargest =
        QStringLiteral(". Place them in the crossword by hand (Manual Mode) to print them: its grid is already the "
                       "largest there is.");
    const struct {
        int columns, rows;
        QString advice, gameAdvice;
    } crosswords[] = {{15, 15, larger, gameLarger}, {25, 19, larger, gameLarger}, {25, 20, fixed, gameLargest}};
    for (const auto& c : crosswords) {
        SCOPED_TRACE(testing::Message() << c.columns << " x " << c.rows);
        g.xzone = c.columns;
        g.yzone = c.rows;
        EXPECT_TRUE(leftOutExplanation({"ELEPHANT"}, 4, crosswordGridCanGrow(globals())).endsWith(c.advice));
        EXPECT_TRUE(gameLeftOutExplanation(globals(), {"ELEPHANT"}, 4).endsWith(c.gameAdvice));
    }
}

// The word games count the words of their own list that have no clue; the clue jumble counts
// each picked word once.
TEST_F(MissingCluesTest, WordsWithoutAClueAreCountedOnce) {
    const QStringList words = {"CAT", "ACE", "TOT", "", "OX"};
    const QStringList clues = {"A pet", "", "  ", "", ""};
    for (int k = 0; k < words.size(); ++k) {
        g.flist(k + 1) = words[k];
        g.fclues(k + 1) = clues[k];
    }
    g.ftotalwords = static_cast<int>(words.size());
    // ACE, TOT and OX lack a clue (blanks count as none); the empty entry is no word.
    EXPECT_EQ(gameWordsWithoutClue(globals()), 3);
    g.Jumbleword = QStringLiteral("CAT");
    g.Jword(1) = QStringLiteral("ACE");
    g.Jword(2) = QStringLiteral("ace");
    g.Jword(3) = QStringLiteral("TOT");
    EXPECT_EQ(jumbleWordsWithoutClue(globals()), 2);
    g.fclues(3) = QStringLiteral("Small child");
    EXPECT_EQ(jumbleWordsWithoutClue(globals()), 1);
}

} // namespace
