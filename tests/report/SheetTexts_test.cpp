// The texts a teacher types for a sheet, printed through the whole report into a real PDF
// file and read back by poppler's pdftotext, where the letters have their true widths: wide
// capitals and other scripts stay in their place on every paper.
// Set QV_KEEP_SHEET_PDF to a folder to keep the files for looking at.

#include "kinds/PuzzleReport.h"
#include "render/findaword/ClueFindAWord.h"

#include "support/PuzzleFixture.h"
#include "support/ReportHarness.h"
#include "support/SheetPdf.h"

#include <QPageLayout>
#include <QPageSize>

#include <optional>

using namespace qv;
using namespace qv::test;

namespace {

// The device's unreachable edge all round, in points, on the recorded and the PDF sheets.
constexpr double kEdge = 18;

struct PrintSetup {
    const char* name;
    QPageSize::PageSizeId id;
    QPageLayout::Orientation orientation;
    Paper recorded; // the same paper for the recording job
};
constexpr PrintSetup kSetups[] = {
    {"Letter", QPageSize::Letter, QPageLayout::Portrait, kLetter},
    {"A5", QPageSize::A5, QPageLayout::Portrait, kA5},
    {"A5-landscape", QPageSize::A5, QPageLayout::Landscape, {"A5-landscape", 595, 420}},
};

// The footer's framed white box, in points from the paper's top-left corner, from a recording
// of the same print: a low, wide frame drawn over a white fill of the same place. It stands in
// the same place on every sheet with a footer.
std::optional<QRectF> footerBox(const Paper& paper) {
    ReportHarness<PuzzleReport> h;
    h.setup = paper.metrics();
    h.run();
    for (const auto& sheet : h.job().sheets) {
        const auto fills = sheet->opsOf(QStringLiteral("fillrect"));
        for (const auto& frame : sheet->opsOf(QStringLiteral("rect")))
            for (const auto& fill : fills)
                if (fill.rect == frame.rect && frame.rect.height() < 20 && frame.rect.width() > sheet->width() / 3)
                    return frame.rect.translated(kEdge, kEdge);
    }
    return std::nullopt;
}

std::vector<PdfPageWords> printAndRead(const std::string& name, const PrintSetup& setup) {
    const QPageLayout layout(QPageSize(setup.id), setup.orientation, QMarginsF(kEdge, kEdge, kEdge, kEdge),
                             QPageLayout::Point);
    return printAndReadPdf(QString::fromStdString(name) + QStringLiteral(".pdf"), layout);
}

class SheetTextsTest : public PuzzleFixture, public ::testing::WithParamInterface<SheetKind> {};

// The footer the preferences window takes, at its 60 characters, in wide capitals or in a
// script whose letters are a full square each, stands inside its white box on every sheet
// that has one, smaller or shortened as it must be: it ran past the box over the sheet's frame
// on every paper, and on A5 reached the frame's outer edge.
TEST_P(SheetTextsTest, AFooterOfWideLettersStaysInsideItsBox) {
    const SheetKind sheet = GetParam();
    const QString footers[] = {QString(60, u'W'), QString::fromUtf8("漢字のパズル練習問題").repeated(6)};
    for (const QString& footer : footers) {
        for (const PrintSetup& setup : kSetups) {
            const std::string name = sheetKindName({sheet, 0}) + "-" + std::to_string(footer.at(0).unicode()) + "-" + setup.name;
            setUpSheet(sheet, WordSet::Ordinary);
            globals().footer = footer;
            const std::optional<QRectF> box = footerBox(setup.recorded);
            setRandomSource(nullptr);
            ASSERT_TRUE(box) << name;
            setUpSheet(sheet, WordSet::Ordinary);
            globals().footer = footer;
            const auto pages = printAndRead(name, setup);
            setRandomSource(nullptr);
            int footed = 0;
            for (size_t p = 0; p < pages.size(); ++p) {
                // The footer's words: on the box's line, in the footer's letters (an answer
                // sheet has no footer).
                QString shown;
                for (const PdfWord& w : pages[p].words) {
                    if (w.box.center().y() < box->top() || w.box.center().y() > box->bottom() || w.text.at(0) != footer.at(0))
                        continue;
                    shown += w.text;
                    EXPECT_GE(w.box.left(), box->left()) << name << ", sheet " << p + 1 << ": " << w.text.toStdString();
                    EXPECT_LE(w.box.right(), box->right()) << name << ", sheet " << p + 1 << ": " << w.text.toStdString();
                }
                if (shown.isEmpty())
                    continue;
                ++footed;
                // Whole, or its start with the mark of a shortened text.
                EXPECT_TRUE(shown == footer || (shown.endsWith(QChar(0x2026)) && footer.startsWith(shown.chopped(1)) &&
                                                shown.size() > footer.size() / 2))
                    << name << ", sheet " << p + 1 << ": " << shown.toStdString();
            }
            EXPECT_GT(footed, 0) << name;
        }
    }
}

// The clue find-a-word's instructions at the 180 characters its options window takes, in wide
// capitals or in a script whose letters are a full square each, wrap onto four or five lines;
// its grid stands below the last of them: it was drawn at a fixed place, over those lines.
TEST_F(PuzzleFixture, TheClueFindAWordGridStandsBelowInstructionsOfManyLines) {
    const QString texts[] = {wideInstructions(), squareInstructions()};
    for (const QString& instructions : texts) {
        for (const PrintSetup& setup : kSetups) {
            const std::string name = "cluefindaword-" + std::to_string(instructions.at(0).unicode()) + "-" + setup.name;
            setUpSheet({PuzzleKind::ClueFindAWord, false}, WordSet::Ordinary);
            globals().instructions = instructions;
            const auto pages = printAndRead(name, setup);
            setRandomSource(nullptr);
            ASSERT_FALSE(pages.empty()) << name;
            double instructionsBottom = 0;
            double gridTop = pages[0].size.height();
            for (const PdfWord& w : pages[0].words) {
                if (w.text.size() > 1 && w.text.at(0) == instructions.at(0))
                    instructionsBottom = std::max(instructionsBottom, w.box.bottom());
                else if (w.text.size() == 1 && w.text.at(0).isLetter())
                    gridTop = std::min(gridTop, w.box.top());
            }
            EXPECT_GT(instructionsBottom, 0) << name;
            EXPECT_LT(gridTop, pages[0].size.height()) << name;
            EXPECT_LE(instructionsBottom, gridTop) << name;
            // What stands under the grid moves down with it: nothing is drawn over anything else.
            if (instructions.at(0) == u'W') {
                const QStringList over = overlappingWords(pages[0]);
                EXPECT_TRUE(over.isEmpty()) << name << ": " << over.join("; ").toStdString();
            }
            for (const auto& page : pages)
                EXPECT_TRUE(wordsOutside(page).isEmpty()) << name << ": " << wordsOutside(page).join("; ").toStdString();
        }
    }
}

// Thirty words, as many as the clue find-a-word takes, have thirty answer lines beside the grid;
// with the usual instructions or with instructions of many lines, which push the grid and the
// lines down, every line stands above the footer on every paper: the last ones ran over the
// footer and, under long instructions, past the frame to the foot of the paper.
TEST_F(PuzzleFixture, TheClueFindAWordsThirtyAnswerLinesStandAboveTheFooter) {
    const QStringList words = QStringLiteral(
        "CAT DOG COW PIG HEN EEL ANT BEE BAT RAT ELK EMU FOX GNU YAK APE OWL ASP COD JAY KOI RAM EWE HOG "
        "KIT MOLE MULE LION BEAR DEER FROG TOAD CRAB DUCK GOAT HARE LAMB LARK MINK MOTH NEWT PONY SEAL "
        "SWAN WASP WOLF WORM ORCA IBIS KIWI").split(u' ');
    const QString texts[] = {QString(), wideInstructions(), squareInstructions()};
    for (const QString& instructions : texts) {
        for (const PrintSetup& setup : kSetups) {
            const std::string name = "cluefindaword-30-" +
                                     std::to_string(instructions.isEmpty() ? 0 : instructions.at(0).unicode()) + "-" +
                                     setup.name;
            auto setUp = [&] {
                setUpSheet({PuzzleKind::ClueFindAWord, false}, WordSet::Ordinary);
                Globals& g = globals();
                g.fwcnt = 0;
                for (const QString& w : words) {
                    ++g.fwcnt;
                    g.fwords(g.fwcnt) = w;
                    g.fclues(g.fwcnt) = QStringLiteral("An animal");
                }
                g.wordlisttype = 2;
                fillletters(g);
                g.SetFwords();
                if (!instructions.isEmpty())
                    g.instructions = instructions;
            };
            setUp();
            const std::optional<QRectF> box = footerBox(setup.recorded);
            setRandomSource(nullptr);
            ASSERT_TRUE(box) << name;
            setUp();
            ASSERT_EQ(answerLineNumbers(globals()).size(), 30u) << name;
            const auto pages = printAndRead(name, setup);
            setRandomSource(nullptr);
            ASSERT_FALSE(pages.empty()) << name;
            int lines = 0;
            for (const PdfWord& w : pages[0].words) {
                if (w.box.left() < pages[0].size.width() / 2 || !w.text.endsWith(u'.') || w.text.chopped(1).toInt() < 1)
                    continue;
                ++lines;
                EXPECT_LE(w.box.bottom(), box->top()) << name << ": " << w.text.toStdString();
            }
            EXPECT_EQ(lines, 30) << name;
        }
    }
}

// The clue-less crossword laid out from a word list takes instructions of 180 characters too;
// in wide capitals or a script of full-square letters they wrap onto five lines on some papers,
// and its word-list headings and grid stand below the last of them: they were drawn at a fixed
// place, under the fifth line on A5.
TEST_F(PuzzleFixture, TheCluelessWordListSheetStandsBelowInstructionsOfManyLines) {
    const QString texts[] = {wideInstructions(), squareInstructions()};
    for (const QString& instructions : texts) {
        for (const PrintSetup& setup : kSetups) {
            const std::string name = "clueless-list-" + std::to_string(instructions.at(0).unicode()) + "-" + setup.name;
            setUpSheet({PuzzleKind::CluelessCrossword, false}, WordSet::Ordinary);
            globals().instructions = instructions;
            const auto pages = printAndRead(name, setup);
            setRandomSource(nullptr);
            ASSERT_FALSE(pages.empty()) << name;
            double instructionsBottom = 0;
            double belowTop = pages[0].size.height();
            for (const PdfWord& w : pages[0].words) {
                if (w.text == QStringLiteral("WORDLIST") || w.text.toInt() > 0)
                    belowTop = std::min(belowTop, w.box.top());
                else if (w.text.size() > 1 && w.text.at(0) == instructions.at(0))
                    instructionsBottom = std::max(instructionsBottom, w.box.bottom());
            }
            EXPECT_GT(instructionsBottom, 0) << name;
            EXPECT_LT(belowTop, pages[0].size.height()) << name;
            EXPECT_LE(instructionsBottom, belowTop) << name;
            // Nothing is drawn over anything else (the lines of full-square letters read back with
            // boxes taller than their lines, so only the capitals are compared).
            if (instructions.at(0) == u'W') {
                const QStringList over = overlappingWords(pages[0]);
                EXPECT_TRUE(over.isEmpty()) << name << ": " << over.join("; ").toStdString();
            }
            for (const auto& page : pages)
                EXPECT_TRUE(wordsOutside(page).isEmpty()) << name << ": " << wordsOutside(page).join("; ").toStdString();
        }
    }
}

// Under instructions of 180 wide capitals, five lines on A5, the circle find-a-word's circle
// stands lower and its word list with it: the list's heading stood at a fixed place, where the
// circle's last letters were drawn over it.
TEST_F(PuzzleFixture, TheCircleFindAWordsWordListStandsBelowItsCircleUnderLongInstructions) {
    const QString instructions = wideInstructions();
    for (const PrintSetup& setup : kSetups) {
        const std::string name = std::string("circle-") + setup.name;
        setUpSheet({PuzzleKind::CircleFindAWord, false}, WordSet::Ordinary);
        globals().instructions = instructions;
        const auto pages = printAndRead(name, setup);
        setRandomSource(nullptr);
        ASSERT_FALSE(pages.empty()) << name;
        double heading = 0;
        for (const PdfWord& w : pages[0].words)
            if (w.text == QStringLiteral("WORDLIST"))
                heading = w.box.top();
        EXPECT_GT(heading, 0) << name;
        const QStringList over = overlappingWords(pages[0]);
        EXPECT_TRUE(over.isEmpty()) << name << ": " << over.join("; ").toStdString();
        for (const auto& page : pages)
            EXPECT_TRUE(wordsOutside(page).isEmpty()) << name << ": " << wordsOutside(page).join("; ").toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, SheetTextsTest, ::testing::ValuesIn(everySheetKind()), sheetKindName);

} // namespace
