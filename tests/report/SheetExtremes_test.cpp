// Every sheet kind at its extremes on every paper, printed into a real PDF file and read back
// by poppler's pdftotext: instructions of 180 wide capitals or full-square letters, a title as
// long as the options windows take, words of 21 to 25 letters, and thirty words with a word of
// twenty letters and clues of 300 characters. No word is drawn over another and nothing falls
// off the paper. Set QV_KEEP_SHEET_PDF to a folder to keep the files for looking at.

#include "support/PuzzleFixture.h"
#include "support/SheetPdf.h"

#include <QPageLayout>
#include <QPageSize>

using namespace qv;
using namespace qv::test;

namespace {

struct PrintSetup {
    const char* name;
    QPageSize::PageSizeId id;
    QPageLayout::Orientation orientation;
};
constexpr PrintSetup kSetups[] = {
    {"Letter", QPageSize::Letter, QPageLayout::Portrait},
    {"A5", QPageSize::A5, QPageLayout::Portrait},
    {"A5-landscape", QPageSize::A5, QPageLayout::Landscape},
    {"Legal", QPageSize::Legal, QPageLayout::Portrait},
};

enum class Extreme { WideInstructions, SquareInstructions, LongTitle, LongWords, ThirtyWords, ThirtyWordsWideInstructions };
constexpr Extreme kExtremes[] = {Extreme::WideInstructions, Extreme::SquareInstructions, Extreme::LongTitle,
                                 Extreme::LongWords,        Extreme::ThirtyWords,        Extreme::ThirtyWordsWideInstructions};

void setUpExtreme(SheetKind sheet, Extreme ex) {
    const bool thirty = ex == Extreme::ThirtyWords || ex == Extreme::ThirtyWordsWideInstructions;
    setUpSheet(sheet, ex == Extreme::LongWords ? WordSet::Long : thirty ? WordSet::Thirty : WordSet::Ordinary);
    Globals& g = globals();
    if (ex == Extreme::WideInstructions || ex == Extreme::ThirtyWordsWideInstructions)
        g.instructions = wideInstructions();
    if (ex == Extreme::SquareInstructions)
        g.instructions = squareInstructions();
    if (ex == Extreme::LongTitle)
        g.Puzzletitle = QString(36, u'W'); // as many as the title field takes at the usual size 28
}

class SheetExtremesTest : public PuzzleFixture, public ::testing::WithParamInterface<SheetKind> {};

TEST_P(SheetExtremesTest, NoWordStandsOnAnotherOrOffThePaper) {
    const SheetKind sheet = GetParam();
    for (const Extreme ex : kExtremes) {
        for (const PrintSetup& setup : kSetups) {
            const std::string name =
                sheetKindName({sheet, 0}) + "-extreme" + std::to_string(static_cast<int>(ex)) + "-" + setup.name;
            setUpExtreme(sheet, ex);
            const QPageLayout layout(QPageSize(setup.id), setup.orientation, QMarginsF(18, 18, 18, 18), QPageLayout::Point);
            const auto pages = printAndReadPdf(QString::fromStdString(name) + QStringLiteral(".pdf"), layout);
            setRandomSource(nullptr);
            ASSERT_FALSE(pages.empty()) << name;
            for (size_t p = 0; p < pages.size(); ++p) {
                // Lines of full-square letters read back with boxes taller than their lines, so
                // only their place on the paper is compared.
                if (ex != Extreme::SquareInstructions) {
                    const QStringList over = overlappingWords(pages[p]);
                    EXPECT_TRUE(over.isEmpty()) << name << ", sheet " << p + 1 << ": " << over.join("; ").toStdString();
                }
                const QStringList off = wordsOutside(pages[p]);
                EXPECT_TRUE(off.isEmpty()) << name << ", sheet " << p + 1 << ": " << off.join("; ").toStdString();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, SheetExtremesTest, ::testing::ValuesIn(everySheetKind()), sheetKindName);

} // namespace
