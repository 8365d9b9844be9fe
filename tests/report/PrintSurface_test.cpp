#include "report/PrintSurface.h"

#include "support/RecordingPrint.h"

#include <gtest/gtest.h>

using namespace qv;
using qv::test::RecordingPrintSurface;

namespace {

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
