// Headings printed in capitals follow the capitals of the print language.

#include "kinds/PuzzleReport.h"

#include "support/PuzzleFixtures.h"
#include "support/ReportHarness.h"
#include "support/SheetSetups.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace qv::test;

namespace {

// A word-list heading printed in Turkish is written in Turkish capitals: "Kelime Listesi"
// becomes "KELİME LİSTESİ", as a Turkish reader spells it, not "KELIME LISTESI", whose
// dotless I is another letter.
TEST(PrintedCapitals, AWordListHeadingIsInTheCapitalsOfItsPrintLanguage) {
    const FreshGlobals fresh;
    const QString dotted = QStringLiteral("KEL\u0130ME L\u0130STES\u0130");
    const struct {
        SheetKind sheet;
        const char* name;
    } cases[] = {
        {{PuzzleKind::StandardCrossword, false}, "crossword"},
        {{PuzzleKind::FindAWord, false}, "find-a-word"},
        {{PuzzleKind::ClueFindAWord, false}, "clue find-a-word"},
        {{PuzzleKind::CluelessCrossword, false}, "clue-less crossword"},
    };
    for (const auto& c : cases) {
        setUpSheet(c.sheet, WordSet::Ordinary);
        globals().PrintLanguage = QStringLiteral("tr");
        ReportHarness<PuzzleReport> h(puzzleKindDescriptors());
        h.run();
        setRandomSource(nullptr);
        int headings = 0;
        for (const auto& sheet : h.job().sheets) {
            for (const auto& op : sheet->opsOf(QStringLiteral("text"))) {
                EXPECT_FALSE(op.text.contains(QStringLiteral("LISTESI"))) << c.name << ": " << op.text.toStdString();
                headings += op.text.startsWith(dotted);
            }
        }
        EXPECT_GT(headings, 0) << c.name;
    }
}

} // namespace
