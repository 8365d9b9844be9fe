#include <benchmark/benchmark.h>

#include "model/Globals.h"
#include "platform/Random.h"
#include "kinds/PuzzleReport.h"
#include "report/PdfPrinting.h"

#include "support/ReportHarness.h"
#include "support/SheetBounds.h"
#include "support/SheetSetups.h"

#include <QPageLayout>
#include <QPageSize>
#include <QTemporaryDir>

using namespace qv;
using namespace qv::test;

namespace {

QPageLayout layoutOf(QPageSize::PageSizeId size) {
    return QPageLayout(QPageSize(size), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18), QPageLayout::Point);
}

// Whether the sheets of the current puzzle, printed once with the program's renderers (the
// bench binary installs them) to a recording job on `paper`, hold a body (more than a border
// and a title) and keep it on the paper.
bool bodyOnThePage(const Paper& paper) {
    ReportHarness<PuzzleReport> h(puzzleKindDescriptors());
    h.setup = paper.metrics();
    h.run();
    size_t ops = 0;
    for (const auto& sheet : h.job().sheets) {
        ops += sheet->ops.size();
        if (!outside(*sheet).isEmpty())
            return false;
    }
    return ops > 40;
}

// Each sheet kind (the range: its place in everySheetKind()) with its answer sheet, printed
// to a PDF file on A5 (paper 0) or US Letter (paper 1). The last kind, the clue word scramble,
// has no printed body and is left out.
void BM_PrintKindWithAnswersOnPaper(benchmark::State& state) {
    const std::vector<SheetKind> kinds = everySheetKind();
    const SheetKind sheet = kinds.at(static_cast<size_t>(state.range(0)));
    const bool a5 = state.range(1) == 0;
    setUpSheet(sheet, WordSet::Ordinary);
    if (!bodyOnThePage(a5 ? kA5 : kLetter)) {
        state.SkipWithError("the sheet's body is missing or off the page");
        setRandomSource(nullptr);
        return;
    }
    setUpSheet(sheet, WordSet::Ordinary);
    const QPageLayout layout = layoutOf(a5 ? QPageSize::A5 : QPageSize::Letter);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("sheet.pdf"));
    printPuzzleToPdf(globals(), file, layout); // fonts load outside the timed loop
    for (auto _ : state)
        benchmark::DoNotOptimize(printPuzzleToPdf(globals(), file, layout));
    state.SetLabel(QStringLiteral("kind %1%2 on %3")
                       .arg(kindCode(sheet.kind))
                       .arg(sheet.codeCracker ? QStringLiteral(" code cracker") : QString())
                       .arg(a5 ? QStringLiteral("A5") : QStringLiteral("Letter"))
                       .toStdString());
    setRandomSource(nullptr);
}
BENCHMARK(BM_PrintKindWithAnswersOnPaper)
    ->ArgNames({"sheet", "paper"})
    ->ArgsProduct({benchmark::CreateDenseRange(0, 13, 1), {0, 1}})
    ->Unit(benchmark::kMillisecond);

} // namespace
