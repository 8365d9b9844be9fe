// The word lists of the find-a-word kinds, long enough to run over several sheets, printed
// through the whole report with a border and no footer (as every answer sheet has it): no row
// of words reaches the frame at the foot of its sheet, whatever the grid's height, the text
// size and the paper.

#include "kinds/PuzzleReport.h"

#include "render/findaword/FindAWordFixture.h"
#include "support/ReportHarness.h"
#include "support/SheetBounds.h"
#include "support/SheetSetups.h"

#include <QRegularExpression>
#include <QStringList>

using namespace qv;
using namespace qv::test;

namespace {

// The words of the list: W000, W001, ...
const QRegularExpression kListWord(QStringLiteral("^W\\d{3}$"));

struct ListCase {
    PuzzleKind kind;
    int rows; // of the grid, which sets where the lists start
    int textSize;
};

class FindAWordListFootTest : public FindAWordFixture, public ::testing::WithParamInterface<ListCase> {
protected:
    // A list of 190 short words in the case's kind, printed with its answer sheet, a border
    // and no footer.
    void setUpList(const ListCase& c) {
        printWithList(c.kind, c.rows, c.textSize, false);
        for (int i = 0; i < 190; ++i)
            place(QStringLiteral("W%1").arg(i, 3, 10, QChar(u'0')), 1, 1, 2);
    }
    static std::string where(const ListCase& c, const Paper& paper) {
        return std::to_string(kindCode(c.kind)) + " with " + std::to_string(c.rows) + " rows at " +
               std::to_string(c.textSize) + " on " + paper.name;
    }
};

TEST_P(FindAWordListFootTest, NoRowOfWordsReachesTheFrameAtTheFootOfItsSheet) {
    const ListCase c = GetParam();
    setUpList(c);
    for (const Paper& paper : kPapers) {
        ReportHarness<PuzzleReport> h(puzzleKindDescriptors());
        h.setup = paper.metrics();
        h.run();
        const std::string where = FindAWordListFootTest::where(c, paper);
        ASSERT_NE(h.report->page(), nullptr) << where;
        int words = 0;
        const auto& sheets = h.job().sheets;
        for (size_t s = 0; s < sheets.size(); ++s) {
            // The frame is drawn with a pen 2 wide about its edge, on the body's last line; a
            // sheet that draws none here has it there on paper all the same.
            const auto frames = sheets[s]->opsOf(QStringLiteral("roundrect"));
            const double foot = frames.empty() ? (h.page().BodyLastLine() - 1) * h.page().Scale()
                                               : frames[0].rect.normalized().bottom() - frames[0].penHeight / 2;
            QStringList crossed;
            for (const auto& op : sheets[s]->opsOf(QStringLiteral("text"))) {
                if (!kListWord.match(op.text).hasMatch())
                    continue;
                ++words;
                if (boxOf(op).bottom() > foot)
                    crossed << QStringLiteral("%1 at %2").arg(op.text).arg(boxOf(op).bottom());
            }
            EXPECT_TRUE(crossed.isEmpty()) << where << ", sheet " << s + 1 << ", frame's foot at " << foot << ": "
                                           << crossed.join(QStringLiteral("; ")).toStdString();
        }
        // Every word, on the puzzle's list and on the answer's.
        EXPECT_EQ(words, c.kind == PuzzleKind::ClueFindAWord ? 190 : 2 * 190) << where;
    }
}

std::vector<ListCase> listCases() {
    std::vector<ListCase> out;
    for (const int size : {8, 12, 16})
        for (int rows = 6; rows <= 20; ++rows)
            out.push_back({PuzzleKind::FindAWord, rows, size});
    for (const int size : {8, 12, 16}) {
        out.push_back({PuzzleKind::ClueFindAWord, 18, size});
        out.push_back({PuzzleKind::CircleFindAWord, 8, size});
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Lists, FindAWordListFootTest, ::testing::ValuesIn(listCases()),
                         [](const ::testing::TestParamInfo<ListCase>& info) {
                             return "Kind" + std::to_string(kindCode(info.param.kind)) + "Rows" +
                                    std::to_string(info.param.rows) + "Size" + std::to_string(info.param.textSize);
                         });

} // namespace
