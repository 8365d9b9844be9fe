// Every sheet of every kind, printed through the whole report with the program's renderers on
// papers from A5 to Legal and with long and accented words, keeps its drawing on the paper
// and never leaves a heading at the foot of a sheet without its first entry.

#include "kinds/PuzzleReport.h"
#include "printoptions/PrintOptions.h"
#include "report/Page.h"

#include "support/PuzzleFixture.h"
#include "support/PuzzleFixtures.h"
#include "support/ReportHarness.h"
#include "support/SheetBounds.h"
#include "support/SheetSetups.h"

#include <QStringList>

using namespace qv;
using namespace qv::test;

namespace {

class SheetsFitPaperTest : public PuzzleFixture, public ::testing::WithParamInterface<SheetKind> {};

TEST_P(SheetsFitPaperTest, EverySheetKeepsItsDrawingOnThePaperAndNoHeadingAtTheFoot) {
    const SheetKind sheet = GetParam();
    for (const Paper& paper : kPapers) {
        for (const WordSet set : kWordSets) {
            setUpSheet(sheet, set);
            ReportHarness<PuzzleReport> h(puzzleKindDescriptors());
            h.setup = paper.metrics();
            h.run();
            const QString where =
                QStringLiteral("%1 on %2 with %3 words").arg(kindCode(sheet.kind)).arg(paper.name, wordSetName(set));
            ASSERT_NE(h.report->page(), nullptr) << where.toStdString();
            const Page& page = h.page();
            const double bodyBottom = page.BodyBottom() * page.Scale();
            const auto& sheets = h.job().sheets;
            int drawn = 0;
            for (size_t s = 0; s < sheets.size(); ++s) {
                const RecordingSurface& one = *sheets[s];
                drawn += static_cast<int>(one.ops.size());
                const QString at = where + QStringLiteral(", sheet %1").arg(s + 1);
                const QStringList off = outside(one);
                EXPECT_TRUE(off.isEmpty()) << at.toStdString() << ": " << off.join(QStringLiteral("; ")).toStdString();
                const QStringList orphans = orphanedHeadings(one, bodyBottom);
                EXPECT_TRUE(orphans.isEmpty()) << at.toStdString() << ": " << orphans.join(QStringLiteral("; ")).toStdString();
            }
            EXPECT_GT(drawn, 0) << where.toStdString();
        }
    }
}

std::string sheetName(const ::testing::TestParamInfo<SheetKind>& info) {
    return "Kind" + std::to_string(kindCode(info.param.kind)) + (info.param.codeCracker ? "CodeCracker" : "");
}

INSTANTIATE_TEST_SUITE_P(EveryKind, SheetsFitPaperTest, ::testing::ValuesIn(everySheetKind()), sheetName);

} // namespace

namespace {

// The A5 crossword: its 25-column grid and its two clue columns are the Letter design drawn
// smaller, not cut at the paper's edges.
TEST(SmallPaperCrossword, TheA5SheetIsTheWholeDesignShrunk) {
    const FreshGlobals fresh;
    setUpSheet({PuzzleKind::StandardCrossword, false}, WordSet::Ordinary);
    ReportHarness<PuzzleReport> h(puzzleKindDescriptors());
    h.setup = kA5.metrics();
    h.run();
    setRandomSource(nullptr);
    const Page& page = h.page();
    EXPECT_LT(page.Scale(), 0.75);
    const RecordingSurface& sheet = *h.job().sheets.at(0);
    EXPECT_TRUE(outside(sheet).isEmpty()) << outside(sheet).join("; ").toStdString();

    // The border spans the print area at the shrunk size.
    const auto borders = sheet.opsOf(QStringLiteral("roundrect"));
    ASSERT_FALSE(borders.empty());
    EXPECT_NEAR(borders[0].rect.width(), page.PrintAreaWidth() * page.Scale(), 1);

    // The Down clue that was cut at the right edge is drawn whole, line by line, with its
    // answer length.
    const QString clue = QStringLiteral("Parachute that slows a fall from the sky (9)");
    QStringList lines;
    for (const auto& op : sheet.opsOf(QStringLiteral("text")))
        if (!lines.isEmpty() || op.text.startsWith(QStringLiteral("Parachute")))
            if (lines.join(u' ').size() < clue.size())
                lines << op.text;
    EXPECT_EQ(lines.join(u' '), clue);
}

} // namespace

namespace {

// A title the character limit lets through is drawn whole and on the paper, on the puzzle and
// on the answer sheet: as long as the limit allows at the largest title size, it was wider than
// the print area and ran off both sides of the page, shortened.
TEST(LongTitles, ATitleAtTheCharacterLimitIsDrawnWholeOnEveryPaper) {
    const FreshGlobals fresh;
    const QString title = QStringLiteral("WEEKLY VOCABULARY REVIEW ANIMAL");
    for (const Paper& paper : kPapers) {
        SCOPED_TRACE(paper.name);
        setUpSheet({PuzzleKind::StandardCrossword, false}, WordSet::Ordinary);
        Globals& g = globals();
        g.titlesize = 32;
        ASSERT_LE(title.size(), titleOkLimit(g.titlesize));
        g.Puzzletitle = title;
        g.printpuzzle = true;
        g.printsolution = true;
        ReportHarness<PuzzleReport> h(puzzleKindDescriptors());
        h.setup = paper.metrics();
        h.run();
        int titles = 0;
        for (const auto& sheet : h.job().sheets) {
            EXPECT_TRUE(outside(*sheet).isEmpty()) << outside(*sheet).join("; ").toStdString();
            for (const auto& op : sheet->opsOf(QStringLiteral("text")))
                if (op.text.startsWith(QStringLiteral("WEEKLY"))) {
                    EXPECT_EQ(op.text, title);
                    ++titles;
                }
        }
        EXPECT_EQ(titles, 2); // the puzzle's and the answer sheet's
    }
}

// A title too long for one line even at the smallest size (the command line takes such titles)
// wraps, each line centred and on the paper, and the text below it starts under its last line.
TEST(LongTitles, ATitleTooLongForALineWrapsOnThePaper) {
    const FreshGlobals fresh;
    const QString title = QStringLiteral("WEEKLY WORDS: WOMBATS, WALRUSES, WOLVERINES, WARTHOGS, WEASELS, "
                                         "WILDEBEESTS AND WHALES OF THE WORLD");
    for (const Paper& paper : kPapers) {
        SCOPED_TRACE(paper.name);
        setUpSheet({PuzzleKind::StandardCrossword, false}, WordSet::Ordinary);
        Globals& g = globals();
        g.titlesize = 32;
        g.Puzzletitle = title;
        g.printpuzzle = true;
        g.printsolution = true;
        ReportHarness<PuzzleReport> h(puzzleKindDescriptors());
        h.setup = paper.metrics();
        h.run();
        for (const auto& sheet : h.job().sheets) {
            EXPECT_TRUE(outside(*sheet).isEmpty()) << outside(*sheet).join("; ").toStdString();
            QStringList lines;
            double lastY = -1;
            for (const auto& op : sheet->opsOf(QStringLiteral("text"))) {
                if (lines.join(u' ').size() >= title.size())
                    break;
                if (!lines.isEmpty() || op.text.startsWith(QStringLiteral("WEEKLY"))) {
                    EXPECT_GT(op.rect.y(), lastY) << qPrintable(op.text);
                    lastY = op.rect.y();
                    lines << op.text;
                }
            }
            EXPECT_EQ(lines.join(u' '), title);
            EXPECT_GE(lines.size(), 2);
            EXPECT_LE(lines.size(), Page::kTitleLines);
        }
    }
}

} // namespace
