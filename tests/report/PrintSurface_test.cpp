#include "report/PrintSurface.h"

#include "support/PdfWords.h"
#include "support/RecordingPrint.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>
#include <vector>

using namespace qv;
using qv::test::RecordingPrintSurface;

namespace {

// With a stand-in, the sheets before the chosen range are laid out on it and the device is
// opened only when the range begins: the device holds the range's sheets and nothing more, and
// a range past the last sheet leaves it unopened, where a printer would have sent the blank
// sheet it was opened with.
TEST(PagedDevicePrintSurfaceStandIn, TheDeviceIsOpenedOnlyForTheSheetsInTheRange) {
    const struct {
        int first;
        int last;
        QStringList sheets; // on the device, in order; none: never opened
    } cases[] = {{1, INT_MAX, {"one", "two", "three"}}, {2, 2, {"two"}}, {2, 9, {"two", "three"}}, {3, 3, {"three"}},
                 {4, 4, {}}, {4, 9, {}}};
    const QPageLayout a5(QPageSize(QPageSize::A5), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18), QPageLayout::Point);
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("sheets %1 to %2").arg(c.first).arg(c.last).toStdString());
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("printed.pdf"));
        QPdfWriter device(file);
        device.setPageLayout(a5);
        QBuffer laidOut;
        laidOut.open(QIODevice::WriteOnly);
        QPdfWriter standIn(&laidOut);
        standIn.setPageLayout(a5);
        {
            PagedDevicePrintSurface job(device, c.first, c.last, &standIn);
            ASSERT_TRUE(job.isOpen());
            job.setDiscarding(job.firstSheet() > 1);
            job.textStyle.font = QStringLiteral("Arial");
            job.textStyle.size = 14;
            for (const char* word : {"one", "two", "three"}) {
                if (qstrcmp(word, "one") != 0)
                    job.nextSheet();
                job.drawString(QString::fromLatin1(word), 20, 40);
            }
            job.release();
            EXPECT_EQ(job.deviceBegun(), !c.sheets.isEmpty());
            EXPECT_EQ(job.nothingInRange(), c.sheets.isEmpty());
        }
        // The writer makes its file only when it is opened.
        if (c.sheets.isEmpty()) {
            EXPECT_FALSE(QFile::exists(file));
            continue;
        }
        QString error;
        QStringList sheets;
        for (const auto& page : qv::test::readPdfWords(file, &error)) {
            QStringList words;
            for (const auto& w : page.words)
                words << w.text;
            sheets << words.join(u' ');
        }
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        EXPECT_EQ(sheets, c.sheets);
    }
}

// A shrunk surface draws everything by the same factor toward its top-left corner and still
// measures in layout units, so a layout made for larger paper keeps its proportions.
TEST(PrintSurfaceScale, DrawsEveryShapeAndTextShrunkByOneFactorAndMeasuresUnshrunk) {
    RecordingPrintSurface job(400, 600);
    job.textStyle.size = 20;
    const double unshrunkWidth = job.stringWidth(QStringLiteral("ABCD"));
    job.setScale(0.5);
    EXPECT_DOUBLE_EQ(job.width(), 800);
    EXPECT_DOUBLE_EQ(job.height(), 1200);
    EXPECT_DOUBLE_EQ(job.stringWidth(QStringLiteral("ABCD")), unshrunkWidth);

    job.penWidth = 2;
    job.penHeight = 2;
    job.drawRect(100, 200, 40, 60);
    job.fillRect(10, 20, 30, 40);
    job.drawRoundRect(0, 0, 800, 1200, 20, 20);
    job.drawOval(50, 50, 10, 10);
    job.drawLine(0, 1200, 800, 0);
    job.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(800, 0), QPointF(800, 1200)}));
    job.drawPicture(QImage(4, 4, QImage::Format_RGB32), QRectF(200, 400, 100, 100));
    job.setClip(QRectF(10, 10, 780, 1180));
    job.drawString(QStringLiteral("ABCD"), 600, 1000);
    job.textStyle.size = 0; // the application's size, shrunk as well
    job.drawString(QStringLiteral("E"), 0, 12);

    const RecordingSurface& sheet = *job.sheets[0];
    const struct {
        const char* kind;
        QRectF rect;
    } expected[] = {
        {"rect", QRectF(50, 100, 20, 30)},        {"fillrect", QRectF(5, 10, 15, 20)},
        {"roundrect", QRectF(0, 0, 400, 600)},    {"oval", QRectF(25, 25, 5, 5)},
        {"line", QRectF(0, 600, 400, -600)},      {"picture", QRectF(100, 200, 50, 50)},
        {"clip", QRectF(5, 5, 390, 590)},
    };
    for (const auto& e : expected) {
        const auto ops = sheet.opsOf(QString::fromLatin1(e.kind));
        ASSERT_EQ(ops.size(), 1u) << e.kind;
        EXPECT_EQ(ops[0].rect, e.rect) << e.kind;
        if (std::string(e.kind) == "rect") {
            EXPECT_DOUBLE_EQ(ops[0].penWidth, 1) << "the pen shrinks too";
        }
    }
    const auto polygons = sheet.opsOf(QStringLiteral("polygon"));
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(polygons[0].shape.boundingRect(), QRectF(0, 0, 400, 600));

    const auto texts = sheet.opsOf(QStringLiteral("text"));
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].rect.topLeft(), QPointF(300, 500));
    EXPECT_DOUBLE_EQ(texts[0].style.size, 10);
    EXPECT_DOUBLE_EQ(texts[0].rect.width(), unshrunkWidth / 2);
    EXPECT_DOUBLE_EQ(texts[1].style.size, 6); // the recording surface's 12, halved
}

TEST(PrintSurfaceScale, OnlyAFactorAboveZeroAndAtMostOneIsTaken) {
    for (const double bad : {0.0, -1.0, 1.5}) {
        RecordingPrintSurface job(400, 600);
        job.setScale(bad);
        EXPECT_DOUBLE_EQ(job.scale(), 1.0) << bad;
        EXPECT_DOUBLE_EQ(job.width(), 400) << bad;
    }
}

} // namespace

namespace {

// A sheet drawn smaller to fit its paper is laid out with text measured at full size, so a
// line must come out on paper as much narrower as everything else: a font loaded at the
// shrunk size is rounded to a whole size and could be up to half a point larger, which ran a
// centred instructions line past the right margin of an A5 sheet with wide margins.
TEST(PrintSurfaceScale, TextOnAShrunkPdfSheetIsShrunkByTheSheetsFactor) {
    const QString line = QStringLiteral("Instructions: Find the hidden words and write each next to its clue.");
    const double factors[] = {0.5476, 0.6, 0.63, 0.71, 0.84, 0.9};
    const double sizes[] = {9, 10, 12, 14};
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("shrunk.pdf"));
    {
        QPdfWriter writer(file);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(18, 18, 18, 18),
                                         QPageLayout::Point));
        qv::PagedDevicePrintSurface job(writer);
        ASSERT_TRUE(job.isOpen());
        job.textStyle.font = QStringLiteral("Arial");
        job.textStyle.italic = true;
        // Each size once at full size on the first sheet, then once a sheet shrunk by each factor.
        for (size_t s = 0; s < std::size(sizes); ++s) {
            job.textStyle.size = sizes[s];
            job.drawString(line, 10, 40 + 40 * static_cast<double>(s));
        }
        for (const double factor : factors) {
            job.nextSheet();
            job.setScale(factor);
            for (size_t s = 0; s < std::size(sizes); ++s) {
                job.textStyle.size = sizes[s];
                job.drawString(line, 10, 40 + 40 * static_cast<double>(s));
            }
        }
    }
    QString error;
    const auto pages = qv::test::readPdfWords(file, &error);
    ASSERT_EQ(pages.size(), std::size(factors) + 1) << error.toStdString();
    // The width of each size's line on a sheet, from its first word's left to its last's right.
    auto widths = [&](size_t sheet) {
        std::vector<double> out(std::size(sizes), 0);
        std::vector<double> left(std::size(sizes), 1e9), right(std::size(sizes), -1e9);
        for (const auto& w : pages[sheet].words) {
            // Lines stand 40 units apart below the 18-point margin: the nearest baseline names
            // the line.
            const double scale = sheet == 0 ? 1.0 : factors[sheet - 1];
            const auto s = static_cast<size_t>(std::lround(((w.box.bottom() - 18) / scale - 40) / 40));
            if (s >= std::size(sizes))
                continue;
            left[s] = std::min(left[s], w.box.left());
            right[s] = std::max(right[s], w.box.right());
        }
        for (size_t s = 0; s < std::size(sizes); ++s)
            out[s] = right[s] - left[s];
        return out;
    };
    const std::vector<double> full = widths(0);
    for (size_t f = 0; f < std::size(factors); ++f) {
        const std::vector<double> shrunk = widths(f + 1);
        for (size_t s = 0; s < std::size(sizes); ++s) {
            ASSERT_GT(full[s], 100) << "size " << sizes[s];
            EXPECT_NEAR(shrunk[s] / full[s], factors[f], 0.005)
                << "size " << sizes[s] << " shrunk by " << factors[f] << ": " << shrunk[s] << " wide against "
                << full[s] << " at full size";
        }
    }
}

} // namespace
