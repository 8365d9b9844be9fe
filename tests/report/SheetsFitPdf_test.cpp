// Every sheet of every kind, printed with four words of 21 to 25 letters through the whole
// report into a real PDF file on Letter, A4 and A5, read back by poppler's pdftotext: every
// word lies on the paper, and the code cracker's grid leaves its code table alone.
// Set QV_KEEP_SHEET_PDF to a folder to keep the files for looking at.

#include "kinds/PuzzleReport.h"

#include "support/PuzzleFixture.h"
#include "support/SheetPdf.h"

#include <QPageLayout>
#include <QPageSize>
#include <QTemporaryDir>

#include <algorithm>

using namespace qv;
using namespace qv::test;

namespace {

struct PdfPaper {
    const char* name;
    QPageSize::PageSizeId id;
};
constexpr PdfPaper kPdfPapers[] = {{"Letter", QPageSize::Letter}, {"A4", QPageSize::A4}, {"A5", QPageSize::A5}};

QPageLayout layoutOf(const PdfPaper& paper) {
    return QPageLayout(QPageSize(paper.id), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18), QPageLayout::Point);
}

// Prints the sheets set up in the shared state to a PDF on `paper` and reads its words back.
std::vector<PdfPageWords> printAndRead(const QString& name, const PdfPaper& paper) {
    return printAndReadPdf(name, layoutOf(paper));
}

class SheetsFitPdfTest : public PuzzleFixture, public ::testing::WithParamInterface<SheetKind> {};

TEST_P(SheetsFitPdfTest, EveryWordOfEverySheetWithLongWordsLiesOnThePaper) {
    const SheetKind sheet = GetParam();
    for (const PdfPaper& paper : kPdfPapers) {
        setUpSheet(sheet, WordSet::Long);
        const QString name = QStringLiteral("%1-long-%2.pdf")
                                 .arg(QString::fromStdString(sheetKindName({sheet, 0})), QString::fromLatin1(paper.name));
        const auto pages = printAndRead(name, paper);
        int words = 0;
        for (size_t p = 0; p < pages.size(); ++p) {
            words += static_cast<int>(pages[p].words.size());
            const QStringList off = wordsOutside(pages[p]);
            EXPECT_TRUE(off.isEmpty()) << name.toStdString() << ", sheet " << p + 1 << ": " << off.size()
                                       << " word(s) off the paper: " << off.join(QStringLiteral("; ")).toStdString();
            // No sheet is left with nothing but column headings and its footer.
            const bool content = std::any_of(pages[p].words.begin(), pages[p].words.end(), [](const PdfWord& w) {
                static const QStringList frame{"Column", "A", "B", "Page"};
                bool number = false;
                w.text.toInt(&number);
                return !number && !frame.contains(w.text);
            });
            EXPECT_TRUE(content) << name.toStdString() << ", sheet " << p + 1 << ": headings and footer only";
            const QStringList over = overlappingWords(pages[p]);
            EXPECT_TRUE(over.isEmpty()) << name.toStdString() << ", sheet " << p + 1 << ": " << over.size()
                                        << " word(s) over others: " << over.join(QStringLiteral("; ")).toStdString();
        }
        EXPECT_GT(words, 0) << name.toStdString();
        setRandomSource(nullptr);
    }
}

// Wide margins chosen in the print dialog shrink the sheet to stand within them, and with it
// the text that was measured at full size: with the long words, a title as long as its size
// allows and instructions of several lines (as a saved puzzle can hold them), every word stays
// inside the margins chosen. (A font loaded at the shrunk size came out larger, and the instructions ran
// up to 13 points past the margin.)
TEST_P(SheetsFitPdfTest, EveryWordOfEverySheetStandsWithinWideMarginsChosenInThePrintDialog) {
    const SheetKind sheet = GetParam();
    const struct {
        const char* name;
        QPageSize::PageSizeId id;
        QPageLayout::Orientation orientation;
        double millimetres;
    } setups[] = {
        {"A5-20mm", QPageSize::A5, QPageLayout::Portrait, 20},
        {"A5-landscape-12mm", QPageSize::A5, QPageLayout::Landscape, 12},
        {"A4-landscape-20mm", QPageSize::A4, QPageLayout::Landscape, 20},
    };
    for (const auto& setup : setups) {
        setUpSheet(sheet, WordSet::Long);
        globals().Puzzletitle = QStringLiteral("MAMMALS BIRDS AND WONDERFUL WILDLIFE");
        globals().instructions = longClue(400);
        const double m = setup.millimetres * 72 / 25.4;
        const QPageLayout layout(QPageSize(setup.id), setup.orientation, QMarginsF(m, m, m, m), QPageLayout::Point);
        const std::string name = sheetKindName({sheet, 0}) + "-" + setup.name;
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("sheet.pdf"));
        ASSERT_TRUE(printPuzzleToPdf(globals(), file, layout)) << name;
        setRandomSource(nullptr);
        QString error;
        const auto pages = readPdfWords(file, &error);
        ASSERT_FALSE(pages.empty()) << name << ": " << error.toStdString();
        for (size_t p = 0; p < pages.size(); ++p) {
            EXPECT_FALSE(pages[p].words.empty()) << name << ", sheet " << p + 1;
            const QStringList beyond = wordsBeyondMargins(pages[p], QMarginsF(m, m, m, m));
            EXPECT_TRUE(beyond.isEmpty()) << name << ", sheet " << p + 1 << ": " << beyond.size()
                                          << " word(s) past the margins: " << beyond.join(QStringLiteral("; ")).toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, SheetsFitPdfTest, ::testing::ValuesIn(everySheetKind()), sheetKindName);

// The code cracker of a crossword that fills its 25 by 20 grid: four words of 21 to 25 letters
// across its first and last rows and two between, joined by two words down the edges, under
// long instructions (the message's, the level's note and a teacher's own lines). Its coded grid stands inside the
// paper and wholly above the code table's heading, on the puzzle sheet and the answer sheet.
TEST_F(PuzzleFixture, CodeCrackerOfAFullWideCrosswordKeepsItsGridOnThePaperAndClearOfTheCodeTable) {
    for (const PdfPaper& paper : kPdfPapers) {
        setUpSheet({PuzzleKind::CluelessCrossword, true}, WordSet::Ordinary);
        Globals& gl = globals();
        gl.letter.setAll(QString());
        gl.totalwords = 0;
        put(QStringLiteral("THYROPARATHYROIDECTOMIZED"), 1, 1, 2);
        put(QStringLiteral("SPECTROPHOTOFLUOROMETRICS"), 1, 20, 2);
        put(QStringLiteral("COUNTERREVOLUTIONARIES"), 2, 8, 2);
        put(QStringLiteral("INCOMPREHENSIBILITIES"), 3, 14, 2);
        put(QStringLiteral("TABCDEFGHIJKLMNOPQRS"), 1, 1, 1);
        put(QStringLiteral("DABCDEFGHIJKLMNOPQRS"), 25, 1, 1);
        gl.ftotalwords = gl.totalwords;
        gl.message = true;
        Instruct(globals());
        // A teacher's own lines after the level note make the heading block taller.
        gl.instructions += QStringLiteral(" Level 2 ") + longClue(420);
        const QString name = QStringLiteral("codecracker-full-%1.pdf").arg(QString::fromLatin1(paper.name));
        const auto pages = printAndRead(name, paper);
        ASSERT_EQ(pages.size(), 2u) << name.toStdString();
        for (size_t p = 0; p < pages.size(); ++p) {
            const std::string at = name.toStdString() + ", sheet " + std::to_string(p + 1);
            const PdfPageWords& page = pages[p];
            const auto heading = std::find_if(page.words.begin(), page.words.end(),
                                              [](const PdfWord& w) { return w.text == QLatin1String("Cracker"); });
            ASSERT_NE(heading, page.words.end()) << at;
            const double tableTop = heading->box.top();
            // The grid's code numbers: the small numbers down to the code table's rows (the
            // table's own numbers are larger, the message's stand further down).
            int gridNumbers = 0;
            int overTable = 0;
            for (const PdfWord& w : page.words) {
                bool number = false;
                w.text.toInt(&number);
                if (!number || w.box.height() > 8 || w.box.top() > tableTop + 60)
                    continue;
                ++gridNumbers;
                overTable += w.box.bottom() >= tableTop;
            }
            EXPECT_GT(gridNumbers, 100) << at;
            EXPECT_EQ(overTable, 0) << at << ": grid numbers reach the code table at y " << tableTop;
            const QStringList off = wordsOutside(page);
            EXPECT_TRUE(off.isEmpty()) << at << ": " << off.size() << " off the paper: " << off.join("; ").toStdString();
        }
        setRandomSource(nullptr);
    }
}

} // namespace
