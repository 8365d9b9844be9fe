/*
 * Tests printing a puzzle to PDF, keeping a page setup as text, and where the frame lands on a
 * sheet. The fixture resets the shared globals around each test and fills in a small crossword,
 * which the print calls then read. A stub table of kinds supplies the grid and the answers, so the
 * results rest on the report's paging and frame rather than on a real crossword renderer. PDF
 * output is checked by counting page objects, while the last test swaps in a platform that draws
 * to images and looks at single pixels.
 */
#include "report/PdfPrinting.h"

#include "model/Globals.h"
#include "kinds/PuzzleReport.h"
#include "support/ReportHarness.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qv;

namespace {

class PdfPrintingTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetGlobals();
        Globals& g = globals();
        g.worksheet = PuzzleKind::StandardCrossword;
        // The stub grid reads these as 8 columns and 6 rows.
        g.xzone = 8;
        g.yzone = 6;
        g.Puzzletitle = QStringLiteral("Crossword Puzzle");
        g.titlefont = QStringLiteral("Arial");
        g.titlesize = 24;
        g.instructions = QStringLiteral("Instructions: Fill in each answer by using the clues below.");
        g.printborder = true;
        g.printfooter = true;
        g.footer = QStringLiteral("Page *PageNumber*");
        // Adds the answer sheet, which is why the PDF tests expect two pages; the picture test
        // turns it off to get one.
        g.printsolution = true;
        g.solutiontype = 1;
    }
    void TearDown() override { resetGlobals(); }

    // A simple grid in place of the crossword renderers.
    static PuzzleKindTable stubGrid() {
        // Built on the first call and kept until the program ends, so the vector behind the
        // returned table outlives every report that uses it.
        static const std::vector<PuzzleKindDescriptor> kinds = [] {
            std::vector<PuzzleKindDescriptor> r = test::kindsWithoutBodies();
            PuzzleKindDescriptor& crossword = test::recordOf(r, PuzzleKind::StandardCrossword);
            crossword.sheet = [](Page& page, PrintSurface& g, const Globals& gl, int x) {
                // Cells are 21 wide but step by 20, so neighbours share a one-unit line; 8 columns
                // span 7 * 20 + 21 = 161 units.
                for (int row = 0; row < gl.yzone; ++row)
                    for (int col = 0; col < gl.xzone; ++col)
                        g.drawRect(x + 20 * col, page.CurrentLine + 10 + 20 * row, 21, 21);
            };
            crossword.answer = [](Page&, PrintSurface& g, const Globals&, int x) { g.drawString("ANSWERS", x, 200); };
            return r;
        }();
        return kinds;
    }

    // Counts page objects in the raw bytes. The lookahead rejects "/Type /Pages", the page tree
    // node, which would otherwise add to the count. Latin-1 maps each byte to one character, so
    // binary streams in the file do no harm to the conversion. The count holds only while page
    // dictionaries are written uncompressed.
    static int pageCount(const QByteArray& pdf) {
        static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
        return static_cast<int>(QString::fromLatin1(pdf).count(page));
    }
};

TEST_F(PdfPrintingTest, OneCallPrintsThePuzzleAndItsAnswerSheet) {
    QTemporaryDir dir;
    const QString file = dir.filePath("sheet.pdf");
    ASSERT_TRUE(printPuzzleToPdf(globals(), file, defaultPdfLayout(), stubGrid()));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_EQ(pageCount(pdf), 2);
    // The switches are the user's again after the print.
    EXPECT_EQ(globals().solution, 0);
    EXPECT_TRUE(globals().printfooter);
}

// The warm-up after start-up loads the print fonts, whatever faces the settings name, without
// touching the settings or the folder it runs in, and the print after it is whole.
TEST_F(PdfPrintingTest, WarmUpChangesNothingAndThePrintAfterItIsWhole) {
    const QString faces[] = {QStringLiteral("Arial"), QStringLiteral("Times"), QStringLiteral("No Such Face"), QString()};
    for (const QString& face : faces) {
        SCOPED_TRACE(face.toStdString());
        QTemporaryDir dir;
        const QString before = QDir::currentPath();
        // The empty folder becomes the current one, so a file the warm-up writes to a relative
        // path shows up in the listing below. That listing has to come before the print, which
        // puts sheet.pdf in the same folder.
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
        Globals& g = globals();
        g.titlefont = g.cluefont = g.puzzlefont = face;
        warmUpPrinting(globals());
        EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
        EXPECT_EQ(g.titlefont, face);
        EXPECT_EQ(g.cluefont, face);
        EXPECT_EQ(g.puzzlefont, face);
        EXPECT_EQ(g.titlesize, 24);
        EXPECT_TRUE(g.printfooter);
        // Goes back before the temporary folder is deleted at the end of this pass.
        ASSERT_TRUE(QDir::setCurrent(before));
        const QString file = dir.filePath("sheet.pdf");
        ASSERT_TRUE(printPuzzleToPdf(globals(), file, defaultPdfLayout(), stubGrid()));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(pageCount(f.readAll()), 2);
    }
}

TEST_F(PdfPrintingTest, AFileThatCannotBeWrittenPrintsNothing) {
    QTemporaryDir dir;
    EXPECT_FALSE(printPuzzleToPdf(globals(), dir.filePath("no/such/folder/sheet.pdf"), defaultPdfLayout(), stubGrid()));
}

TEST_F(PdfPrintingTest, SetupTextKeepsPaperOrientationAndMargins) {
    // Four different margins, so a swapped pair of sides would show in the comparison.
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 12, 14, 16), QPageLayout::Point);
    const auto back = pageLayoutFromSetupText(pageLayoutToSetupText(a4));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->pageSize().id(), QPageSize::A4);
    EXPECT_EQ(back->orientation(), QPageLayout::Landscape);
    EXPECT_EQ(back->margins(QPageLayout::Point), QMarginsF(10, 12, 14, 16));

    const QPageLayout custom(QPageSize(QSizeF(300, 400), QPageSize::Point), QPageLayout::Portrait, QMarginsF());
    const auto customBack = pageLayoutFromSetupText(pageLayoutToSetupText(custom));
    ASSERT_TRUE(customBack.has_value());
    // A custom size is compared by its dimensions, as it has no standard page id to go by.
    EXPECT_EQ(customBack->fullRect(QPageLayout::Point).size(), QSizeF(300, 400));

    // Among the rejected texts are a width that is not a number, three margins instead of four,
    // and a size id that Qt does not define.
    for (const char* bad : {"", "nonsense", "qvpagesetup1;size=2;w=x;h=1;margins=1,1,1,1",
                            "qvpagesetup1;size=2;w=595;h=842;margins=1,1,1", "qvpagesetup1;size=999;w=5;h=5;margins=0,0,0,0"})
        EXPECT_FALSE(pageLayoutFromSetupText(QString::fromLatin1(bad)).has_value()) << bad;

    // The platform takes a kept setup and ignores one it cannot apply.
    QBuffer unused;
    // Before any setup is applied the paper is 612 points wide, US Letter. Page edges are measured
    // from the printable area's corner, so an 18-point margin puts the left edge at -18.
    PdfPrintPlatform platform(unused, QStringLiteral("unused"));
    EXPECT_EQ(platform.metrics().pageWidth, 612);
    EXPECT_EQ(platform.metrics().pageLeft, -18);
    platform.setSetupString(pageLayoutToSetupText(a4));
    // A4 on its side is 842 points wide, and the top margin of 12 gives a page top of -12.
    EXPECT_EQ(platform.metrics().pageWidth, 842);
    EXPECT_EQ(platform.metrics().pageTop, -12);
    platform.setSetupString(QStringLiteral("nonsense"));
    EXPECT_EQ(platform.metrics().pageWidth, 842);
}

// A job of pictures, so the sheet can be checked by pixel.
class ImagePlatform : public PrintPlatform {
public:
    // Not owned: openJob hands the surface to its caller, so this pointer is good only as long as
    // the caller keeps it.
    ImagePrintSurface* job = nullptr;
    QString setupString() const override { return {}; }
    void setSetupString(const QString&) override {}
    PageSetupMetrics metrics() const override { return {612, 792, -18, -18, 72, 72}; }
    void showPageSetup(QObject*) override {}
    std::unique_ptr<PrintSurface> openJob(bool) override {
        // Matches the metrics above: 612 - 2 * 18 = 576 and 792 - 2 * 18 = 756.
        auto s = std::make_unique<ImagePrintSurface>(576, 756, 144);
        job = s.get();
        return s;
    }
};

TEST_F(PdfPrintingTest, TheFrameLandsWhereThePageGeometrySaysOnAPicture) {
    globals().printsolution = false;
    ImagePlatform* platform = nullptr;
    PuzzleReport report(
        [&] {
            auto p = std::make_unique<ImagePlatform>();
            // Noted before ownership passes to the report, since the test needs the platform
            // afterwards to reach its job.
            platform = p.get();
            return p;
        },
        globals(), stubGrid());
    report.Run(false);
    ASSERT_NE(platform, nullptr);
    platform->job->release();
    ASSERT_EQ(platform->job->sheets().size(), 1u);
    const QImage& sheet = platform->job->sheets()[0];
    EXPECT_EQ(sheet.width(), 1152); // 576 units at 2 pixels each
    // The frame's left edge: 2 units wide from x = 3 (pixels 6 to 9), halfway down.
    auto dark = [&](double ux, double uy) { return qGray(sheet.pixel(int(ux * 2), int(uy * 2))) < 128; };
    // x = 4 is pixel 8, inside the line; x = 1 and x = 8 are pixels 2 and 16, clear of it on
    // either side. Checking both sides catches a frame that is shifted or too thick.
    EXPECT_TRUE(dark(4, 370));
    EXPECT_FALSE(dark(1, 370));
    EXPECT_FALSE(dark(8, 370));
    // The frame's right edge ends at 571.
    EXPECT_TRUE(dark(570, 370));
    EXPECT_FALSE(dark(573, 370));
}

} // namespace
