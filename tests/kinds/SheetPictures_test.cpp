// The sheets as files of their own, drawn by the print report itself: every SVG page drawn by
// librsvg's rsvg-convert and every PNG page set beside the same PDF page drawn by poppler's
// pdftoppm at the same resolution, for every kind on a small and a large paper; the words
// poppler reads on the printed page found as text in the SVG; and the files a write must
// refuse or leave as they were.

#include "kinds/PuzzleReport.h"
#include "kinds/SheetPictures.h"
#include "model/Globals.h"
#include "platform/Random.h"
#include "support/PdfWords.h"
#include "support/SheetSetups.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace qv {
namespace {

using test::SheetKind;

// A pixel differs where one of its channels is off by more than this: the two drawings
// smooth the edges of letters and lines each in its own way, by a few steps of grey.
constexpr int kChannelSlack = 96;
// The share of a page's pixels that may differ.
constexpr double kMostDiffering = 0.01;
// The SVG is compared at the PNG's resolution: at a screen's, librsvg and poppler round the
// baselines of a find-a-word's rows of letters to whole pixels each its own way.
constexpr int kSvgDpi = 300;

bool runTool(const QString& program, const QStringList& args, QString* error) {
    QProcess p;
    p.start(program, args);
    if (p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
        return true;
    *error = program + QStringLiteral(": ") + p.errorString() + u' ' + QString::fromUtf8(p.readAllStandardError());
    return false;
}

// Page `page` (from 1) of a PDF as poppler draws it.
QImage popplerPage(const QString& pdf, int page, int dpi, QString* error) {
    const QString out = pdf + QStringLiteral("-%1-%2").arg(page).arg(dpi);
    const QString p = QString::number(page);
    if (!runTool(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), p,
                  QStringLiteral("-l"), p, QStringLiteral("-singlefile"), pdf, out},
                 error))
        return QImage();
    return QImage(out + QStringLiteral(".png"));
}

// An SVG as librsvg draws it, on white.
QImage librsvgPage(const QByteArray& svg, const QString& where, int dpi, QString* error) {
    const QString in = where + QStringLiteral(".svg");
    const QString out = where + QStringLiteral("-svg.png");
    QFile f(in);
    if (!f.open(QIODevice::WriteOnly) || f.write(svg) != svg.size())
        return QImage();
    f.close();
    if (!runTool(QStringLiteral("rsvg-convert"),
                 {QStringLiteral("--dpi-x"), QString::number(dpi), QStringLiteral("--dpi-y"), QString::number(dpi),
                  QStringLiteral("--background-color"), QStringLiteral("white"), QStringLiteral("-o"), out, in},
                 error))
        return QImage();
    return QImage(out);
}

bool near(QRgb p, QRgb q) {
    return std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))}) <=
           kChannelSlack;
}

// The pixels of `a` that match no pixel of `b` at their place or one pixel around it: the two
// drawings may put the edge of a line or a letter a pixel apart, which nobody sees.
long long unmatched(const QImage& a, const QImage& b, int w, int h) {
    long long count = 0;
    for (int r = 0; r < h; ++r) {
        const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(r));
        for (int c = 0; c < w; ++c) {
            bool matched = false;
            for (int dr = -1; dr <= 1 && !matched; ++dr) {
                if (r + dr < 0 || r + dr >= h)
                    continue;
                const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(r + dr));
                for (int dc = -1; dc <= 1 && !matched; ++dc)
                    matched = c + dc >= 0 && c + dc < w && near(p[c], q[c + dc]);
            }
            count += matched ? 0 : 1;
        }
    }
    return count;
}

// The share of pixels that differ between two pages of the same paper, over the part both
// cover, whichever picture they are counted from. The printed PDF's page is counted in whole
// points (an A5 sheet 420 wide for 419.5), so its picture may be up to a point's pixels
// larger; pictures further apart are not of the same paper and differ whole.
double differingShare(const QImage& a, const QImage& b, int dpi) {
    const int slack = static_cast<int>(std::ceil(dpi / 72.0)) + 1;
    if (std::abs(a.width() - b.width()) > slack || std::abs(a.height() - b.height()) > slack)
        return 1.0;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    const int w = std::min(x.width(), y.width());
    const int h = std::min(x.height(), y.height());
    const long long differing = std::max(unmatched(x, y, w, h), unmatched(y, x, w, h));
    return static_cast<double>(differing) / (static_cast<double>(w) * h);
}

QString letters(const QString& text) {
    QString out;
    for (QChar c : text)
        if (c.isLetterOrNumber())
            out += c.toUpper();
    return out;
}

// The text of an SVG's text elements, in the order drawn, letters only.
QString svgText(const QByteArray& svg) {
    QXmlStreamReader xml(svg);
    QString text;
    int inText = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("text"))
            ++inText;
        else if (xml.isEndElement() && xml.name() == QLatin1String("text"))
            --inText;
        else if (xml.isCharacters() && inText > 0)
            text += xml.text();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return letters(text);
}

struct SheetCase {
    SheetKind sheet;
    QPageSize::PageSizeId paper;
    const char* paperName;
};

std::vector<SheetCase> sheetCases() {
    std::vector<SheetCase> out;
    for (const SheetKind& sheet : test::everySheetKind())
        for (const auto& [paper, name] : {std::pair{QPageSize::A5, "A5"}, std::pair{QPageSize::Letter, "Letter"}})
            out.push_back({sheet, paper, name});
    return out;
}

std::string caseName(const ::testing::TestParamInfo<SheetCase>& info) {
    return "Kind" + std::to_string(kindCode(info.param.sheet.kind)) + (info.param.sheet.codeCracker ? "CodeCracker" : "") +
           info.param.paperName;
}

// The puzzle of the case, built afresh from the same seed, so every drawing of it is of the
// same puzzle: the list with a 25-letter word and 300-character clues, the answer sheet on.
void setUp(const SheetCase& c) {
    test::setUpSheet(c.sheet, test::WordSet::Long);
}

class SheetPictures : public ::testing::TestWithParam<SheetCase> {
protected:
    ~SheetPictures() override {
        setRandomSource(nullptr);
        resetGlobals();
    }
};

TEST_P(SheetPictures, EveryPageIsThePrintedPageWithItsTextAsText) {
    const SheetCase& c = GetParam();
    for (const char* tool : {"rsvg-convert", "pdftoppm"})
        ASSERT_FALSE(QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty()) << tool << " is not installed";
    const QPageLayout layout = pdfLayoutOn(c.paper);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    setUp(c);
    ASSERT_TRUE(globals().printsolution);
    ASSERT_TRUE(printPuzzleToPdf(globals(), pdf, layout));
    setUp(c);
    const std::vector<QByteArray> svgs = drawSheets(globals(), SheetFormat::Svg, SheetPages::All, layout);
    setUp(c);
    const std::vector<QByteArray> pngs = drawSheets(globals(), SheetFormat::Png, SheetPages::All, layout);
    QString error;
    const std::vector<test::PdfPageWords> printed = test::readPdfWords(pdf, &error);
    ASSERT_FALSE(printed.empty()) << error.toStdString();
    ASSERT_EQ(svgs.size(), printed.size());
    ASSERT_EQ(pngs.size(), printed.size());

    // The paper as it is cut, in inches.
    const QSizeF inches = layout.pageSize().size(QPageSize::Millimeter) / 25.4;
    for (size_t i = 0; i < printed.size(); ++i) {
        const int page = static_cast<int>(i) + 1;
        SCOPED_TRACE("page " + std::to_string(page));
        const QImage poppler = popplerPage(pdf, page, kSvgDpi, &error);
        const QImage librsvg = librsvgPage(svgs[i], dir.filePath(QStringLiteral("page%1").arg(page)), kSvgDpi, &error);
        ASSERT_FALSE(poppler.isNull() || librsvg.isNull()) << error.toStdString();
        const double svgShare = differingShare(librsvg, poppler, kSvgDpi);
        EXPECT_LE(svgShare, kMostDiffering);

        const QImage png = QImage::fromData(pngs[i], "PNG");
        ASSERT_FALSE(png.isNull());
        const int dotsPerMetre = static_cast<int>(std::lround(kSheetPictureDotsPerInch / 0.0254));
        EXPECT_EQ(png.dotsPerMeterX(), dotsPerMetre);
        EXPECT_EQ(png.dotsPerMeterY(), dotsPerMetre);
        EXPECT_NEAR(png.width(), inches.width() * kSheetPictureDotsPerInch, 1.0);
        EXPECT_NEAR(png.height(), inches.height() * kSheetPictureDotsPerInch, 1.0);
        const QImage poppler300 = popplerPage(pdf, page, kSheetPictureDotsPerInch, &error);
        ASSERT_FALSE(poppler300.isNull()) << error.toStdString();
        const double pngShare = differingShare(png, poppler300, kSheetPictureDotsPerInch);
        EXPECT_LE(pngShare, kMostDiffering);
        std::printf("figure %s page %d: svg %.4f %% png %.4f %% (%dx%d px at %d dpi)\n",
                    caseName({c, 0}).c_str(), page, svgShare * 100, pngShare * 100, png.width(), png.height(),
                    static_cast<int>(std::lround(png.dotsPerMeterX() * 0.0254)));

        // Set QV_KEEP_SHEET_PDF to a folder to keep the pictures for looking at.
        const QString keep = qEnvironmentVariable("QV_KEEP_SHEET_PDF");
        if (!keep.isEmpty()) {
            QDir().mkpath(keep);
            const QString stem = keep + u'/' + QString::fromStdString(caseName({c, 0})) + QStringLiteral("-%1").arg(page);
            librsvg.save(stem + QStringLiteral("-svg.png"));
            poppler.save(stem + QStringLiteral("-pdf.png"));
        }

        // What poppler reads on the printed page, the SVG holds as text.
        const QString text = svgText(svgs[i]);
        for (const test::PdfWord& word : printed[i].words) {
            const QString w = letters(word.text);
            if (w.size() >= 2) {
                EXPECT_TRUE(text.contains(w)) << word.text.toStdString();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, SheetPictures, ::testing::ValuesIn(sheetCases()), caseName);

// The puzzle sheet's pages and the answer sheet's together are all the pages, in order.
TEST(SheetPages, PuzzleAndAnswersMakeAllThePages) {
    const QPageLayout layout = pdfLayoutOn(QPageSize::A5);
    auto draw = [&](SheetPages pages) {
        test::setUpSheet({PuzzleKind::StandardCrossword}, test::WordSet::Long);
        return drawSheets(globals(), SheetFormat::Svg, pages, layout);
    };
    const auto puzzle = draw(SheetPages::Puzzle);
    const auto answers = draw(SheetPages::Answers);
    const auto all = draw(SheetPages::All);
    ASSERT_FALSE(puzzle.empty());
    ASSERT_FALSE(answers.empty());
    ASSERT_EQ(puzzle.size() + answers.size(), all.size());
    for (size_t i = 0; i < all.size(); ++i)
        EXPECT_EQ(all[i], i < puzzle.size() ? puzzle[i] : answers[i - puzzle.size()]) << "page " << i + 1;
    // Neither a user who leaves the answer sheet out of prints nor a job left on the answer
    // sheet by an earlier copy changes the pages drawn.
    test::setUpSheet({PuzzleKind::StandardCrossword}, test::WordSet::Long);
    globals().printsolution = false;
    globals().solution = 1;
    EXPECT_EQ(drawSheets(globals(), SheetFormat::Svg, SheetPages::All, layout), all);
    // The user's own answer-sheet setting comes back, whichever pages were drawn.
    for (const bool answers : {false, true}) {
        globals().printsolution = answers;
        EXPECT_FALSE(drawSheets(globals(), SheetFormat::Png, answers ? SheetPages::Puzzle : SheetPages::All, layout).empty());
        EXPECT_EQ(globals().printsolution, answers);
    }
    setRandomSource(nullptr);
    resetGlobals();
}

TEST(SheetPages, OnePdfHoldsThePagesChosen) {
    const QPageLayout layout = pdfLayoutOn(QPageSize::Letter);
    QTemporaryDir dir;
    for (const auto& [pages, name] : {std::pair{SheetPages::Puzzle, "puzzle"}, std::pair{SheetPages::Answers, "answers"},
                                      std::pair{SheetPages::All, "all"}}) {
        test::setUpSheet({PuzzleKind::StandardCrossword}, test::WordSet::Ordinary);
        const auto files = drawSheets(globals(), SheetFormat::Pdf, pages, layout);
        ASSERT_EQ(files.size(), 1u) << name;
        const QString pdf = dir.filePath(QLatin1String(name) + QStringLiteral(".pdf"));
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(files.front());
        f.close();
        const auto read = test::readPdfWords(pdf);
        ASSERT_FALSE(read.empty()) << name;
        QString first;
        for (const auto& w : read.front().words)
            first += w.text + u' ';
        // The answer sheet says so on its first page; the puzzle sheet does not.
        EXPECT_EQ(first.contains(QStringLiteral("Solution")), pages == SheetPages::Answers) << name << ": " << first.toStdString();
        EXPECT_EQ(read.size() > 1, pages == SheetPages::All) << name;
    }
    setRandomSource(nullptr);
    resetGlobals();
}

// A page's name is the file's for one page, numbered for several or when always numbered.
TEST(SheetPages, NamesThePagesAfterTheFile) {
    EXPECT_EQ(sheetFileNames(QStringLiteral("/d/sheet.png"), 1), QStringList{QStringLiteral("/d/sheet.png")});
    EXPECT_EQ(sheetFileNames(QStringLiteral("/d/sheet.png"), 2),
              (QStringList{QStringLiteral("/d/sheet-1.png"), QStringLiteral("/d/sheet-2.png")}));
    EXPECT_EQ(sheetFileNames(QStringLiteral("/d/list-crossword.svg"), 1, SheetNaming::AlwaysNumbered),
              QStringList{QStringLiteral("/d/list-crossword-1.svg")});
}

// A name that exists is refused before anything is written; a write that fails leaves the
// file there as it was and takes back the pages written before it.
TEST(SheetPages, RefusesAndTakesBackWithTheFileNamed) {
    QTemporaryDir dir;
    const QPageLayout layout = pdfLayoutOn(QPageSize::A5);
    const QString first = dir.filePath(QStringLiteral("sheet-1.svg"));
    auto put = [](const QString& file, const QByteArray& bytes) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    auto read = [](const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
    };
    put(first, "kept");
    test::setUpSheet({PuzzleKind::StandardCrossword}, test::WordSet::Long);
    const auto exists =
        writeSheets(globals(), dir.filePath(QStringLiteral("sheet.svg")), SheetFormat::Svg, SheetPages::All, layout,
                    SheetNaming::AlwaysNumbered);
    ASSERT_TRUE(exists);
    EXPECT_EQ(exists->reason, SheetWriteFailure::FileExists);
    EXPECT_EQ(exists->file, first);
    EXPECT_EQ(read(first), QByteArray("kept"));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("sheet-2.svg"))));

    const auto unwritable = writeSheets(globals(), dir.filePath(QStringLiteral("no/such/folder/sheet.png")), SheetFormat::Png,
                                        SheetPages::Puzzle, layout, SheetNaming::AlwaysNumbered);
    ASSERT_TRUE(unwritable);
    EXPECT_EQ(unwritable->reason, SheetWriteFailure::WriteFailed);
    EXPECT_EQ(unwritable->file, dir.filePath(QStringLiteral("no/such/folder/sheet-1.png")));

    // The second page cannot be written: the first page's old file comes back, a new one goes.
    const QString fresh = dir.filePath(QStringLiteral("fresh.png"));
    const QString bad = dir.filePath(QStringLiteral("missing/page.png"));
    EXPECT_EQ(writeDrawnSheets({first, fresh, bad}, {"new one", "new two", "new three"}), bad);
    EXPECT_EQ(read(first), QByteArray("kept"));
    EXPECT_FALSE(QFileInfo::exists(fresh));
    setRandomSource(nullptr);
    resetGlobals();
}

} // namespace
} // namespace qv
