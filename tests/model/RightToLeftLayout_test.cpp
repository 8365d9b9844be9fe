// Hebrew and Arabic lists are laid out right to left: seen on the sheet, an Across word starts
// in its rightmost square and its letters run leftwards, and the numbers follow right-to-left
// reading. The layout is judged as seen by the same checker as every other layout.

#include "model/BestLayoutApply.h"
#include "model/Globals.h"
#include "model/ReadingWay.h"
#include "platform/TextLines.h"
#include "support/LayoutChecker.h"
#include "support/PuzzleFixture.h"
#include "text/App.h"


namespace qv::test {
namespace {

const QStringList kHebrew = {
    QStringLiteral("שלום"),  QStringLiteral("לחם"),   QStringLiteral("מים"),   QStringLiteral("ספר"),
    QStringLiteral("בית"),   QStringLiteral("ילדה"),  QStringLiteral("שמש"),   QStringLiteral("ירח"),
    QStringLiteral("כוכב"),  QStringLiteral("עץ"),    QStringLiteral("פרח"),   QStringLiteral("כלב"),
    QStringLiteral("חתול"),  QStringLiteral("ציפור"), QStringLiteral("תפוח"),  QStringLiteral("שולחן"),
    QStringLiteral("חלון"),  QStringLiteral("מורה"),  QStringLiteral("תלמיד"), QStringLiteral("מחברת"),
};

class RightToLeftLayout : public PuzzleFixture {
protected:
    void layOut(const QStringList& words) {
        addWords(words);
        g.resetwords();
        g.cluenum();
    }

    // The letter and the number seen in a square, `column` counted from the left.
    const QString& seenLetter(int column, int row) const { return g.letter(columnOrder(g).shown(column), row); }
    int seenNumber(int column, int row) const { return g.clnum(columnOrder(g).shown(column), row); }

    // What a right-to-left reader finds in the grid as seen: every Across run read from its
    // right end, and the numbers met going down the rows, each from right to left.
    void expectReadRightToLeft() {
        ASSERT_TRUE(readsRightToLeft(g));
        const ColumnOrder order = columnOrder(g);
        CheckedGrid grid{g.xzone, g.yzone, {}};
        grid.acrossLeftwards = true;
        std::vector<CheckedWord> seen;
        QStringList across;
        for (int k = 1; k <= g.totalwords; ++k) {
            seen.push_back({g.list(k), order.shown(g.listx(k)), g.listy(k), g.listd(k)});
            if (g.listd(k) == 2)
                across << g.list(k);
        }
        const QStringList problems = layoutProblems(grid, seen);
        EXPECT_TRUE(problems.isEmpty()) << problems.join(QStringLiteral("; ")).toStdString();

        const SeenGrid view{g.xzone, g.yzone, [&](int column, int row) { return seenLetter(column, row); },
                            [&](int column, int row) { return seenNumber(column, row); }};
        const QStringList reading = rightToLeftReadingProblems(view, across);
        EXPECT_TRUE(reading.isEmpty()) << reading.join(QStringLiteral("; ")).toStdString();
        EXPECT_FALSE(across.isEmpty());
    }
};

TEST_F(RightToLeftLayout, AHebrewListReadsRightToLeftInListOrder) {
    layOut(kHebrew);
    ASSERT_GE(g.totalwords, 12);
    expectReadRightToLeft();
    EXPECT_TRUE(alerts.shown.empty());
}

TEST_F(RightToLeftLayout, BestLayoutOfAHebrewListReadsRightToLeft) {
    layOut(kHebrew);
    LayoutSearchLimits limits;
    limits.seed = 7;
    limits.layouts = 20;
    ASSERT_TRUE(applyLayout(g, findBestLayout(layoutProblemOf(g), limits)));
    g.cluenum();
    expectReadRightToLeft();
}

// Typed one by one, as the word entry places them.
TEST_F(RightToLeftLayout, WordsTypedOneByOneReadRightToLeft) {
    for (const QString& w : kHebrew)
        type(w);
    g.cluenum();
    expectReadRightToLeft();
}

// The sheets and the web pages draw inside a ShownColumns: while it lasts the tables hold
// the grid view's picture square for square, every word starting where it is seen, the Across
// words running to the left; after it they are as laid out. A left-to-right crossword and a
// ShownColumns inside another change nothing.
TEST_F(RightToLeftLayout, TheShownTablesAreTheGridViewsPicture) {
    layOut(kHebrew);
    const ColumnOrder order = columnOrder(g);
    std::vector<QString> letters, seenLetters;
    std::vector<int> numbers, seenNumbers;
    for (int y = 1; y <= g.yzone; ++y) {
        for (int x = 1; x <= g.xzone; ++x) {
            letters.push_back(g.letter(x, y));
            numbers.push_back(g.clnum(x, y));
            seenLetters.push_back(seenLetter(x, y));
            seenNumbers.push_back(seenNumber(x, y));
        }
    }
    std::vector<int> starts;
    for (int k = 1; k <= g.totalwords; ++k)
        starts.push_back(g.listx(k));
    auto tables = [&](bool seen) {
        std::size_t i = 0;
        for (int y = 1; y <= g.yzone; ++y) {
            for (int x = 1; x <= g.xzone; ++x, ++i) {
                EXPECT_EQ(g.letter(x, y), seen ? seenLetters[i] : letters[i]) << x << "," << y;
                EXPECT_EQ(g.clnum(x, y), seen ? seenNumbers[i] : numbers[i]) << x << "," << y;
            }
        }
        for (int k = 1; k <= g.totalwords; ++k)
            EXPECT_EQ(g.listx(k), seen ? order.shown(starts[k - 1]) : starts[k - 1]) << g.list(k).toStdString();
    };
    {
        const ShownColumns shown(g, true);
        tables(true);
        EXPECT_EQ(acrossStep(g, false), -1);
        {
            const ShownColumns inner(g, true);
            tables(true);
        }
        tables(true);
    }
    tables(false);
    EXPECT_EQ(acrossStep(g, true), 1);
    {
        const ShownColumns leftToRight(g, false);
        tables(false);
    }
}

// An English list is shown as it always was.
TEST_F(RightToLeftLayout, ALeftToRightListIsNotMirrored) {
    layOut({QStringLiteral("HORSE"), QStringLiteral("SHEEP"), QStringLiteral("GOAT")});
    EXPECT_FALSE(columnOrder(g).mirrored);
    for (int x = 1; x <= g.xzone; ++x)
        EXPECT_EQ(columnOrder(g).shown(x), x);
}

// Arabic comes a letter a square, in the letters' plain forms, whatever form the list gave.
TEST_F(RightToLeftLayout, AnArabicListHasOnePlainLetterInEachSquare) {
    // كتاب written in presentation forms, and مدرسة with its vowel marks.
    const QString presentation = QString::fromUtf16(u"\uFEDB\uFE98\uFE8E\uFE8F");
    const QString voweled = QString::fromUtf16(u"\u0645\u064E\u062F\u0652\u0631\u064E\u0633\u064E\u0629");
    EXPECT_EQ(listAnswer(presentation), QStringLiteral("كتاب"));
    EXPECT_EQ(listAnswer(voweled), QStringLiteral("مدرسة"));
    // Hebrew final letters stay as typed.
    EXPECT_EQ(listAnswer(QStringLiteral("שולחן")), QStringLiteral("שולחן"));

    const QStringList arabic = {listAnswer(presentation), listAnswer(voweled), QStringLiteral("قلم"),
                                QStringLiteral("بيت"),    QStringLiteral("شمس"),  QStringLiteral("قمر"),
                                QStringLiteral("ماء"),    QStringLiteral("خبز"),  QStringLiteral("ولد"),
                                QStringLiteral("بنت"),    QStringLiteral("باب"),  QStringLiteral("سماء")};
    layOut(arabic);
    ASSERT_GE(g.totalwords, 4);
    expectReadRightToLeft();
    for (int x = 1; x <= g.xzone; ++x)
        for (int y = 1; y <= g.yzone; ++y) {
            const QString& l = g.letter(x, y);
            if (l.isEmpty())
                continue;
            EXPECT_EQ(l.size(), 1);
            EXPECT_EQ(l.at(0).script(), QChar::Script_Arabic) << l.toStdString();
            EXPECT_EQ(l.at(0).decompositionTag(), QChar::NoDecomposition) << l.toStdString();
        }
}

// A list of both ways is laid out the way most of it reads; the words reading the other way
// wait on the unused list, named in the message, and no word is lost.
TEST_F(RightToLeftLayout, AMixedListIsLaidOutOneWayAndNamesTheOthers) {
    QStringList mixed = kHebrew.mid(0, 10);
    mixed << QStringLiteral("HORSE") << QStringLiteral("SHEEP");
    layOut(mixed);
    expectReadRightToLeft();
    EXPECT_TRUE(unusedWords().contains(QStringLiteral("HORSE")));
    EXPECT_TRUE(unusedWords().contains(QStringLiteral("SHEEP")));
    EXPECT_EQ(wordList(), mixed);
    for (const QString& w : placedWords())
        EXPECT_TRUE(kHebrew.contains(w)) << w.toStdString();

    const QString told = wordsAgainstLayout(g);
    EXPECT_EQ(told, App::kWordsReadLeftToRight().arg(QStringLiteral("HORSE, SHEEP")));
    tellWordsAgainstLayout(g);
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].message, App::kListReadsBothWays());
    EXPECT_EQ(alerts.shown[0].explanation, told);

    // Best Layout keeps to the same way and leaves the same words waiting.
    LayoutSearchLimits limits;
    limits.seed = 3;
    limits.layouts = 20;
    ASSERT_TRUE(applyLayout(g, findBestLayout(layoutProblemOf(g), limits)));
    g.cluenum();
    expectReadRightToLeft();
    EXPECT_TRUE(unusedWords().contains(QStringLiteral("HORSE")));
    EXPECT_TRUE(unusedWords().contains(QStringLiteral("SHEEP")));
}

// Once the crossword has started one way, a word typed the other way waits, even when the
// list then holds more words of that way.
TEST_F(RightToLeftLayout, APlacedCrosswordKeepsItsWayAsWordsOfTheOtherWayCome) {
    type(QStringLiteral("שלום"));
    for (const char* w : {"HORSE", "SHEEP", "SHORE"})
        type(QString::fromLatin1(w));
    EXPECT_EQ(placedWords(), QStringList{QStringLiteral("שלום")});
    EXPECT_EQ(unusedWords().size(), 3);
    EXPECT_TRUE(readsRightToLeft(g));
    EXPECT_TRUE(wordsAgainstLayout(g).contains(QStringLiteral("HORSE")));
    // Laid out afresh, the list goes the way most of it reads.
    g.resetwords();
    EXPECT_FALSE(readsRightToLeft(g));
    EXPECT_EQ(unusedWords(), QStringList{QStringLiteral("שלום")});
}

} // namespace
} // namespace qv::test
