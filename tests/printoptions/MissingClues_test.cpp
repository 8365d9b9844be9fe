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
        EXPECT_EQ(findAWordLeftOut(&listed), c.leftOut);
        EXPECT_EQ(listed, c.words.size());
        EXPECT_EQ(g.ftotalwords + c.leftOut.size(), c.words.size());
    }
}

TEST_F(MissingCluesTest, TheNoticeNamesTheWordsAndSaysWhatMakesRoom) {
    EXPECT_EQ(leftOutExplanation({"ELEPHANT"}, 4, false),
              "1 of the 4 words did not fit in the puzzle and will not be printed: ELEPHANT. Use a larger grid, or "
              "fewer or shorter words, to fit them all.");
    EXPECT_EQ(leftOutExplanation({"A", "B", "C"}, 9, true, 2),
              "3 of the 9 words did not fit in the puzzle and will not be printed: A, B and 1 more. Use fewer or "
              "shorter words to fit them all.");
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
    EXPECT_EQ(gameWordsWithoutClue(), 3);
    g.Jumbleword = QStringLiteral("CAT");
    g.Jword(1) = QStringLiteral("ACE");
    g.Jword(2) = QStringLiteral("ace");
    g.Jword(3) = QStringLiteral("TOT");
    EXPECT_EQ(jumbleWordsWithoutClue(), 2);
    g.fclues(3) = QStringLiteral("Small child");
    EXPECT_EQ(jumbleWordsWithoutClue(), 1);
}

} // namespace
