// The jumble and code words sheets with a 25-letter secret word, long clues and many list
// words, printed through the whole report with its footer on every paper: no row of a puzzle
// sheet runs below the top of the footer, where it would cross the sheet's frame and the page
// number.

#include "kinds/PuzzleReport.h"

#include "support/PuzzleFixture.h"
#include "support/ReportHarness.h"
#include "support/SheetBounds.h"
#include "support/SheetSetups.h"

#include <QStringList>

using namespace qv;
using namespace qv::test;

namespace {

// What the page itself draws at the foot: the frame, the footer's band below its top (as wide
// as a third of the sheet or more) and its texts, the empty left and right ones included.
bool footerOwn(const RecordingSurface::Op& op, const QString& footerText, double footerTop, double sheetWidth) {
    if (op.kind == "roundrect")
        return true;
    if (op.kind == "fillrect" || op.kind == "rect")
        return op.rect.top() >= footerTop && op.rect.width() >= sheetWidth / 3;
    return op.kind == "text" && (op.text.isEmpty() || op.text == footerText);
}

// A kind, and the length every clue of its list is given (0: the long word set's clues as
// they are, two of them 300 characters long).
struct FooterCase {
    PuzzleKind kind;
    int clueLength;
};

class PuzzleRowsAboveFooterTest : public PuzzleFixture, public ::testing::WithParamInterface<FooterCase> {};

TEST_P(PuzzleRowsAboveFooterTest, EveryRowOfEveryPuzzleSheetEndsAboveTheFooter) {
    const auto [kind, clueLength] = GetParam();
    for (const Paper& paper : kPapers) {
        setUpSheet({kind, false}, WordSet::Long);
        if (clueLength > 0)
            for (int k = 1; k <= globals().ftotalwords; ++k)
                globals().fclues(k) = longClue(clueLength);
        // Only the puzzle sheets carry the footer.
        globals().printsolution = false;
        ReportHarness<PuzzleReport> h(puzzleKindDescriptors());
        h.setup = paper.metrics();
        h.run();
        const std::string where = std::to_string(kindCode(kind)) + " on " + paper.name;
        ASSERT_NE(h.report->page(), nullptr) << where;
        const double footerTop = h.page().FooterTop() * h.page().Scale();
        const auto& sheets = h.job().sheets;
        ASSERT_FALSE(sheets.empty()) << where;
        for (size_t s = 0; s < sheets.size(); ++s) {
            const QString footerText = QStringLiteral("Page %1").arg(s + 1);
            QStringList below;
            for (const auto& op : sheets[s]->ops) {
                if (!drawsSomething(op) || footerOwn(op, footerText, footerTop, sheets[s]->width()))
                    continue;
                const QRectF box = boxOf(op);
                if (box.bottom() > footerTop + kSlack)
                    below << QStringLiteral("%1 \"%2\" at y %3").arg(op.kind, op.text.left(30)).arg(box.bottom());
            }
            EXPECT_TRUE(below.isEmpty()) << where << ", sheet " << s + 1 << ", footer at y " << footerTop << ": "
                                         << below.join(QStringLiteral("; ")).toStdString();
        }
        setRandomSource(nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Games, PuzzleRowsAboveFooterTest,
                         ::testing::Values(FooterCase{PuzzleKind::WordJumble, 0}, FooterCase{PuzzleKind::ClueJumble, 0},
                                           FooterCase{PuzzleKind::CartoonJumble, 0}, FooterCase{PuzzleKind::CodeWords, 0},
                                           FooterCase{PuzzleKind::CodeWords, 250}),
                         [](const ::testing::TestParamInfo<FooterCase>& info) {
                             return "Kind" + std::to_string(kindCode(info.param.kind)) + "Clues" +
                                    std::to_string(info.param.clueLength);
                         });

} // namespace
