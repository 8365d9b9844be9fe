// The word lists of the find-a-word kinds with words of every length from short to 25
// letters, at every text size, printed through the whole report with a border: every word
// of every column stands inside the frame, on the puzzle sheet and on the answer sheet.

#include "kinds/PuzzleReport.h"

#include "render/findaword/FindAWordFixture.h"
#include "support/ReportHarness.h"
#include "support/SheetBounds.h"
#include "support/SheetSetups.h"

#include <QStringList>

using namespace qv;
using namespace qv::test;

namespace {

struct WidthCase {
    PuzzleKind kind;
    int textSize;
};

class FindAWordListWidthTest : public FindAWordFixture, public ::testing::WithParamInterface<WidthCase> {
protected:
    // Twelve words of `letters` letters each (AAA..., BBB..., ...) in the case's kind, printed
    // with a border, a footer and the answer sheet.
    void setUpList(const WidthCase& c, int letters) {
        g.ftotalwords = 0;
        g.PrintLanguage = QStringLiteral("Default");
        g.cluefont = QStringLiteral("Arial");
        g.puzzlefont = QStringLiteral("Arial");
        g.flettercase = 0;
        printWithList(c.kind, c.kind == PuzzleKind::CircleFindAWord ? 8 : 18, c.textSize, true);
        g.footer = QStringLiteral("Page *PageNumber*");
        for (int i = 0; i < 12; ++i)
            place(QString(letters, QChar(u'a' + i)), 1, 1, 2, QStringLiteral("A clue"));
    }
};

// A word of the list: one letter repeated, `letters` long.
bool isListWord(const QString& text, int letters) {
    return text.size() == letters && text.count(text.front()) == letters;
}

TEST_P(FindAWordListWidthTest, EveryColumnOfWordsStandsInsideTheFrame) {
    const WidthCase c = GetParam();
    for (const Paper& paper : kPapers) {
        for (int letters = 10; letters <= 25; ++letters) {
            setUpList(c, letters);
            ReportHarness<PuzzleReport> h(puzzleKindDescriptors());
            h.setup = paper.metrics();
            h.run();
            const std::string where = std::to_string(kindCode(c.kind)) + " at " + std::to_string(c.textSize) +
                                      " with " + std::to_string(letters) + " letters on " + paper.name;
            ASSERT_NE(h.report->page(), nullptr) << where;
            int words = 0;
            const auto& sheets = h.job().sheets;
            for (size_t s = 0; s < sheets.size(); ++s) {
                // Inside the frame's pen where the sheet has a frame, else on the paper.
                const auto frames = sheets[s]->opsOf(QStringLiteral("roundrect"));
                double left = 0;
                double right = sheets[s]->width();
                if (!frames.empty()) {
                    const QRectF frame = frames[0].rect.normalized();
                    left = frame.left() + frames[0].penWidth / 2;
                    right = frame.right() - frames[0].penWidth / 2;
                }
                QStringList crossed;
                for (const auto& op : sheets[s]->opsOf(QStringLiteral("text"))) {
                    if (!isListWord(op.text, letters))
                        continue;
                    ++words;
                    const QRectF box = boxOf(op);
                    if (box.left() < left - kSlack || box.right() > right + kSlack)
                        crossed << QStringLiteral("%1..%2").arg(box.left()).arg(box.right());
                }
                EXPECT_TRUE(crossed.isEmpty()) << where << ", sheet " << s + 1 << ", frame " << left << ".." << right
                                               << ": " << crossed.join(QStringLiteral("; ")).toStdString();
            }
            // Every word, on the puzzle's list and on the answer's.
            EXPECT_EQ(words, c.kind == PuzzleKind::ClueFindAWord ? 12 : 2 * 12) << where;
        }
    }
}

std::vector<WidthCase> widthCases() {
    std::vector<WidthCase> out;
    for (const PuzzleKind kind : {PuzzleKind::FindAWord, PuzzleKind::ClueFindAWord, PuzzleKind::CircleFindAWord})
        for (int size = 8; size <= 16; ++size)
            out.push_back({kind, size});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Lists, FindAWordListWidthTest, ::testing::ValuesIn(widthCases()),
                         [](const ::testing::TestParamInfo<WidthCase>& info) {
                             return "Kind" + std::to_string(kindCode(info.param.kind)) + "Size" +
                                    std::to_string(info.param.textSize);
                         });

} // namespace
