#include "render/findaword/FindAWordSheet.h"

#include "render/findaword/FindAWordFixture.h"
#include "report/Page.h"

#include <algorithm>

using namespace qv;
using namespace qv::test;

namespace {

class FindAWordSheetTest : public FindAWordFixture {};

TEST_F(FindAWordSheetTest, GridsAreCentredInTheBand) {
    const struct {
        int columns;
        int indent;
    } cases[] = {{25, 0}, {20, 50}, {6, 190}};
    for (const auto& c : cases) {
        g.fxzone = c.columns;
        g.fyzone = 6;
        RecordingJob j;
        j.page->CurrentLine = 200;
        DrawStandard(*j.page, j.page->g(), globals(), 56);
        DrawStandardSol(*j.page, j.page->g(), globals(), 56);
        const auto rects = j.job().sheets[0]->opsOf("rect");
        ASSERT_EQ(rects.size(), static_cast<size_t>(2 * c.columns * 6));
        // The puzzle grid starts 10 below the line, the answer grid 90 from the top.
        EXPECT_EQ(rects.front().rect, QRectF(56 + c.indent, 210, 21, 21)) << c.columns;
        EXPECT_EQ(rects[static_cast<size_t>(c.columns * 6 - 1)].rect,
                  QRectF(56 + c.indent + 20 * (c.columns - 1), 310, 21, 21));
        EXPECT_EQ(rects[static_cast<size_t>(c.columns * 6)].rect, QRectF(56 + c.indent, 90, 21, 21));
        // An empty layout draws frames only.
        EXPECT_TRUE(j.job().sheets[0]->opsOf("text").empty());
    }
}

TEST_F(FindAWordSheetTest, PuzzleCellsShowPlacedOrFillerLettersAnswerCellsOnlyPlacedOnes) {
    g.fxzone = 6;
    g.fyzone = 6;
    place("CAT", 2, 3, 2);
    g.printpuzzcolour = true;
    g.PuzzleColour = QColor(10, 20, 30);
    for (int lower : {0, 1}) {
        g.flettercase = lower ? 0 : 1;
        RecordingJob j;
        j.page->CurrentLine = 100;
        DrawStandard(*j.page, j.page->g(), globals(), 56);
        const auto puzzle = j.job().sheets[0]->opsOf("text");
        ASSERT_EQ(puzzle.size(), 36u);
        // Row 3, columns 2..4 hold the word; the letters are centred, baselines 15 down.
        const auto& a = puzzle[2 * 6 + 2];
        EXPECT_EQ(a.text, lower ? "a" : "A");
        const double w = 12 * 0.6;
        EXPECT_DOUBLE_EQ(a.rect.x(), 56 + 190 + 40 + (20 - w) / 2);
        EXPECT_DOUBLE_EQ(a.rect.y(), 110 + 40 + 15);
        EXPECT_EQ(a.style.font, "Arial");
        EXPECT_EQ(a.colour, QColor(10, 20, 30));
        EXPECT_EQ(puzzle[0].text, lower ? "q" : "Q");
        for (const auto& op : j.job().sheets[0]->opsOf("rect"))
            EXPECT_EQ(op.colour, QColor(10, 20, 30));

        RecordingJob k;
        DrawStandardSol(*k.page, k.page->g(), globals(), 56);
        QStringList shown;
        for (const auto& op : k.job().sheets[0]->opsOf("text"))
            if (!op.text.isEmpty())
                shown << op.text;
        EXPECT_EQ(shown, lower ? QStringList({"c", "a", "t"}) : QStringList({"C", "A", "T"}));
        for (const auto& op : k.job().sheets[0]->ops)
            EXPECT_EQ(op.colour, QColor(0, 0, 0)) << op.kind.toStdString();
    }
}

// Column rules of the word lists: the pitch is the widest entry (at least 50) plus 30; up to
// 120 there are four columns, else three; the rows run across, then down.
TEST_F(FindAWordSheetTest, WordListColumnRules) {
    const struct {
        QStringList words;
        int pitch;
        int columns;
    } cases[] = {
        {{"EEL", "ANT", "DOG", "CAT", "BEE"}, 80, 4},
        {{"ANT", QString(14, u'W')}, 114, 4}, // 14 letters at size 10 are 84 wide
        {{"ANT", QString(16, u'W')}, 126, 3},
    };
    for (const auto& c : cases) {
        g.ftotalwords = 0;
        for (const QString& w : c.words)
            place(w, 1, 1, 2);
        g.fletter.setAll(QString());
        for (bool answer : {false, true}) {
            RecordingJob j;
            Page& p = *j.page;
            p.CurrentLine = 300;
            if (answer)
                WordlistFSol(p, globals(), 56);
            else
                WordlistF(p, globals());
            const auto entries = textsWithSize(*j.job().sheets[0], 10);
            ASSERT_EQ(entries.size(), static_cast<size_t>(c.words.size()));
            QStringList sorted = c.words;
            std::sort(sorted.begin(), sorted.end());
            const double width = answer ? p.PrintAreaWidth() : p.g().width();
            const int left = static_cast<int>((width - c.columns * c.pitch) / 2.0 + 20);
            for (size_t i = 0; i < entries.size(); ++i) {
                EXPECT_EQ(entries[i].text, sorted[static_cast<int>(i)]);
                EXPECT_EQ(entries[i].rect.x(), left + static_cast<int>(i % c.columns) * c.pitch)
                    << entries[i].text.toStdString();
                EXPECT_EQ(entries[i].rect.y(), entries[i - i % c.columns].rect.y());
            }
            if (entries.size() > static_cast<size_t>(c.columns)) {
                EXPECT_GT(entries[c.columns].rect.y(), entries[0].rect.y());
            }
        }
    }
}

TEST_F(FindAWordSheetTest, PuzzleListHeadingFollowsInstructionsColourAndCase) {
    place("Zebra", 1, 1, 2);
    place("ant", 1, 2, 2);
    g.printpuzzcolour = true;
    g.WordlistHeadingColour = QColor(200, 0, 0);
    g.WordlistColour = QColor(0, 0, 200);
    int withInstructions = 0;
    for (bool instructions : {true, false}) {
        g.instructions = instructions ? QStringLiteral("Find them") : QString();
        g.flettercase = 0;
        RecordingJob j;
        j.page->CurrentLine = 300;
        WordlistF(*j.page, globals());
        const auto* heading = textOp(*j.job().sheets[0], "WORDLIST");
        ASSERT_NE(heading, nullptr);
        EXPECT_TRUE(heading->style.underline);
        EXPECT_EQ(heading->style.size, 12);
        EXPECT_EQ(heading->colour, QColor(200, 0, 0));
        EXPECT_DOUBLE_EQ(heading->rect.x(), static_cast<int>((j.page->g().width() - 8 * 12 * 0.6) / 2));
        const auto entries = textsWithSize(*j.job().sheets[0], 10);
        ASSERT_EQ(entries.size(), 2u);
        EXPECT_EQ(entries[0].text, "ant");
        EXPECT_EQ(entries[1].text, "zebra");
        EXPECT_EQ(entries[0].colour, QColor(0, 0, 200));
        EXPECT_FALSE(entries[0].style.underline);
        if (instructions)
            withInstructions = static_cast<int>(heading->rect.y());
        else
            EXPECT_EQ(static_cast<int>(heading->rect.y()), withInstructions - 10);
    }
}

TEST_F(FindAWordSheetTest, AnswerListStandsAtItsFixedHeightInBlack) {
    place("ant", 1, 1, 2);
    g.printpuzzcolour = true;
    g.WordlistHeadingColour = QColor(200, 0, 0);
    for (const auto& c : std::vector<std::pair<int, int>>{{12, 370}, {20, 530}}) {
        for (int upper : {0, 1}) {
            g.fyzone = c.first;
            g.flettercase = upper;
            RecordingJob j;
            j.page->CurrentLine = 700;
            WordlistFSol(*j.page, globals(), 56);
            const QString heading = upper ? "WORDLIST SOLUTION" : "Wordlist Solution";
            const auto* op = textOp(*j.job().sheets[0], heading);
            ASSERT_NE(op, nullptr) << heading.toStdString();
            EXPECT_EQ(op->rect.y(), j.page->PrintAreaTop() + c.second);
            EXPECT_EQ(op->colour, QColor(0, 0, 0));
            EXPECT_NE(textOp(*j.job().sheets[0], upper ? "ANT" : "ant"), nullptr);
        }
    }
}

// The lists are kept in capitals; in lower case a Greek word ends in the final sigma, on the
// puzzle sheet's list and on the answer sheet's alike.
TEST_F(FindAWordSheetTest, GreekWordsInLowerCaseEndInTheFinalSigma) {
    place(QString::fromUtf8("ΟΔΟΣ"), 1, 1, 2);
    g.flettercase = 0;
    for (const bool answers : {false, true}) {
        RecordingJob j;
        j.page->CurrentLine = 300;
        if (answers)
            WordlistFSol(*j.page, globals(), 56);
        else
            WordlistF(*j.page, globals());
        EXPECT_NE(textOp(*j.job().sheets[0], QString::fromUtf8("οδος")), nullptr) << answers;
        EXPECT_EQ(textOp(*j.job().sheets[0], QString::fromUtf8("οδοσ")), nullptr) << answers;
    }
}

TEST_F(FindAWordSheetTest, AnagramAndMysteryListsShowTheFormsSortedByThemselves) {
    place("ABCDE", 1, 1, 2);
    place("ZYX", 1, 2, 2);
    g.wordlisttype = 3;
    RecordingJob j;
    j.page->CurrentLine = 300;
    WordlistF(*j.page, globals());
    const auto entries = textsWithSize(*j.job().sheets[0], 10);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].text, "A__C__E");
    EXPECT_EQ(entries[1].text, "Z__X");

    g.wordlisttype = 2;
    RecordingJob k;
    k.page->CurrentLine = 300;
    WordlistF(*k.page, globals());
    const auto forms = textsWithSize(*k.job().sheets[0], 10);
    ASSERT_EQ(forms.size(), 2u);
    EXPECT_LE(forms[0].text.compare(forms[1].text, Qt::CaseInsensitive), 0);
    for (const auto& f : forms) {
        QString letters = f.text;
        std::sort(letters.begin(), letters.end());
        EXPECT_TRUE(letters == "ABCDE" || letters == "XYZ") << f.text.toStdString();
    }
}

TEST_F(FindAWordSheetTest, ALongListGoesOnOnTheNextSheetWithoutAHeading) {
    for (int i = 0; i < 160; ++i)
        place(QStringLiteral("W%1").arg(i, 3, 10, QChar(u'0')), 1, 1, 2);
    RecordingJob j;
    j.page->CurrentLine = 400;
    WordlistF(*j.page, globals());
    ASSERT_GE(j.job().sheets.size(), 2u);
    EXPECT_EQ(textOp(*j.job().sheets[1], "WORDLIST"), nullptr);
    int shown = 0;
    for (const auto& s : j.job().sheets)
        shown += static_cast<int>(textsWithSize(*s, 10).size());
    EXPECT_EQ(shown, 160);
}

// Wherever a list starts, so that its last row falls on any line near the foot of the sheet,
// the list ends on the job's last sheet: no empty sheet follows it (in a print, one before the
// answer sheet or at the end).
TEST_F(FindAWordSheetTest, AListEndingAtTheFootLeavesNoEmptySheetBehind) {
    for (int words : {1, 4, 5, 9}) {
        g.ftotalwords = 0;
        for (int i = 0; i < words; ++i)
            place(QStringLiteral("W%1").arg(i, 3, 10, QChar(u'0')), 1, 1, 2);
        RecordingJob probe;
        const int last = probe.page->BodyLastLine();
        for (int start = last - 90; start <= last; ++start) {
            RecordingJob j;
            j.page->CurrentLine = start;
            WordlistF(*j.page, globals());
            const auto& sheets = j.job().sheets;
            int shown = 0;
            for (const auto& s : sheets)
                for (const auto& op : s->opsOf("text"))
                    shown += op.text.startsWith(QStringLiteral("W0")) ? 1 : 0;
            EXPECT_EQ(shown, words) << words << " words from " << start;
            bool onLast = false;
            for (const auto& op : sheets.back()->opsOf("text"))
                onLast = onLast || op.text.startsWith(QStringLiteral("W0"));
            EXPECT_TRUE(onLast) << words << " words from " << start << " on " << sheets.size() << " sheets";
        }
    }
}

} // namespace
