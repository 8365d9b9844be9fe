#include "gridview/GridPicture.h"
#include "host/Pictures.h"
#include "gridview/GridTestSupport.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

using namespace qv;
using qv::test::GridViewFixture;

namespace {

class GridPictureTest : public GridViewFixture {
protected:
    // The cells of the grid in use whose state is 1, as "column,row" texts.
    int reserved(CellBlock* bounds = nullptr) const {
        int n = 0;
        CellBlock b{99, -1, 99, -1};
        for (int c = 1; c <= g.xzone; ++c)
            for (int r = 1; r <= g.yzone; ++r)
                if (g.grid(c, r) == 1) {
                    ++n;
                    b = {std::min(b.c1, c), std::max(b.c2, c), std::min(b.r1, r), std::max(b.r2, r)};
                }
        if (bounds)
            *bounds = b;
        return n;
    }
};

QImage solid(int w, int h, QColor c) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

} // namespace

TEST_F(GridPictureTest, SetGraphicLocationReservesTheBlockOfEachPosition) {
    struct Case {
        int columns, rows, position;
        int count;
        CellBlock block;
    };
    const Case cases[] = {
        {25, 20, 1, 56, {1, 7, 1, 8}},   {25, 20, 2, 56, {19, 25, 1, 8}},  {25, 20, 3, 56, {10, 16, 7, 14}},
        {25, 20, 4, 56, {1, 7, 13, 20}}, {25, 20, 5, 56, {19, 25, 13, 20}}, {15, 15, 3, 56, {5, 11, 5, 12}},
        {5, 5, 1, 25, {1, 5, 1, 5}},     {5, 5, 5, 25, {1, 5, 1, 5}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.columns << "x" << k.rows << " position " << k.position);
        g.xzone = k.columns;
        g.yzone = k.rows;
        g.grid.setAll(0);
        g.grid(1, 1) = 1; // an earlier reservation
        g.letter(1, 1) = "Q";
        g.newbmp = 0;
        g.gposition = k.position;
        host.log.clear();
        view.SetGraphicLocation();
        CellBlock b;
        EXPECT_EQ(reserved(&b), k.count);
        EXPECT_EQ(b.c1, k.block.c1);
        EXPECT_EQ(b.c2, k.block.c2);
        EXPECT_EQ(b.r1, k.block.r1);
        EXPECT_EQ(b.r2, k.block.r2);
        EXPECT_EQ(g.newbmp, 1);
        EXPECT_EQ(g.letter(1, 1), "Q"); // letters stay
        EXPECT_EQ(host.log, QStringList{"repaintLater"});
    }
}

TEST_F(GridPictureTest, SetGraphicLocationNoneRandomAndUnknownPositions) {
    g.grid(3, 3) = 1;
    g.gposition = 0;
    view.SetGraphicLocation();
    EXPECT_EQ(reserved(), 0);

    // 6 draws one block: trunc(0.5 x 5 + 1) = 3, the centre.
    script({0.5});
    g.gposition = 6;
    view.SetGraphicLocation();
    CellBlock b;
    EXPECT_EQ(reserved(&b), 56);
    EXPECT_EQ(b.c1, 10);
    EXPECT_EQ(b.r1, 7);
    EXPECT_EQ(g.gposition, 6);

    // Any other value leaves the cells as they are.
    g.gposition = 7;
    g.newbmp = 0;
    view.SetGraphicLocation();
    EXPECT_EQ(reserved(), 56);
    EXPECT_EQ(g.newbmp, 1);
}

TEST_F(GridPictureTest, ResizepictureKeepsProportionsAndCentres) {
    // Smaller in both and wider than high: r = 5, drawn at (0, 75), 500 x 250.
    QImage out = resizepicture(solid(100, 50, Qt::red), 500, 400);
    ASSERT_EQ(out.size(), QSize(500, 400));
    EXPECT_EQ(out.depth(), 32);
    EXPECT_EQ(QColor(out.pixel(0, 75)), QColor(Qt::red));
    EXPECT_EQ(QColor(out.pixel(499, 324)), QColor(Qt::red));
    EXPECT_EQ(QColor(out.pixel(250, 74)), QColor(Qt::white));
    EXPECT_EQ(QColor(out.pixel(250, 325)), QColor(Qt::white));

    // Taller only: r = h / H = 0.8, 80 x 400 at left 160.
    out = resizepicture(solid(100, 500, Qt::red), 400, 400);
    EXPECT_EQ(QColor(out.pixel(160, 200)), QColor(Qt::red));
    EXPECT_EQ(QColor(out.pixel(239, 200)), QColor(Qt::red));
    EXPECT_EQ(QColor(out.pixel(159, 200)), QColor(Qt::white));
    EXPECT_EQ(QColor(out.pixel(240, 200)), QColor(Qt::white));

    // Wider only: r = w / W = 0.8, 400 x 80 at top 160.
    out = resizepicture(solid(500, 100, Qt::red), 400, 400);
    EXPECT_EQ(QColor(out.pixel(200, 160)), QColor(Qt::red));
    EXPECT_EQ(QColor(out.pixel(200, 159)), QColor(Qt::white));

    // One side exactly the target's: fitted inside, centred.
    out = resizepicture(solid(400, 100, Qt::red), 400, 400);
    EXPECT_EQ(QColor(out.pixel(0, 150)), QColor(Qt::red));
    EXPECT_EQ(QColor(out.pixel(0, 149)), QColor(Qt::white));
    EXPECT_EQ(QColor(out.pixel(399, 249)), QColor(Qt::red));
}

TEST_F(GridPictureTest, ResizepictureLargerInBothIsCutAtTheSides) {
    // 1000 x 500 into 500 x 400: r = 0.8, drawn at left -150, 800 x 400. The source's outer
    // strips (blue left, green right) fall outside and are cut off.
    QImage src = solid(1000, 500, Qt::red);
    for (int y = 0; y < 500; ++y)
        for (int x = 0; x < 150; ++x) {
            src.setPixel(x, y, QColor(Qt::blue).rgb());
            src.setPixel(999 - x, y, QColor(Qt::green).rgb());
        }
    const QImage out = resizepicture(src, 500, 400);
    ASSERT_EQ(out.size(), QSize(500, 400));
    for (int x : {0, 1, 250, 498, 499})
        for (int y : {0, 200, 399})
            EXPECT_EQ(QColor(out.pixel(x, y)), QColor(Qt::red)) << x << "," << y;
}

TEST_F(GridPictureTest, ResizepictureRefusesBadArguments) {
    EXPECT_TRUE(resizepicture(solid(10, 10, Qt::red), 0, 100).isNull());
    EXPECT_TRUE(resizepicture(solid(10, 10, Qt::red), 100, 0).isNull());
    EXPECT_TRUE(resizepicture(QImage(), 100, 100).isNull());
}

TEST_F(GridPictureTest, ReadPictureFileJudgesByContent) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto write = [&](const QString& name, const QByteArray& data) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
        return dir.filePath(name);
    };
    QByteArray png;
    {
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        solid(30, 20, Qt::red).save(&b, "PNG");
    }
    QByteArray jpeg;
    {
        QBuffer b(&jpeg);
        b.open(QIODevice::WriteOnly);
        solid(30, 20, Qt::red).save(&b, "JPEG", 100);
    }
    struct Case {
        QString name;
        QByteArray data;
        PictureRead result;
    };
    const Case cases[] = {
        {"a.png", png, PictureRead::Picture},
        {"b.jpg", jpeg, PictureRead::Picture},
        {"picture-named-oddly.qv6", png, PictureRead::Picture},
        {"c.png", "not a picture at all", PictureRead::Unreadable},
        {"d.JPEG", png.left(40), PictureRead::Unreadable},
        {"words.txt", "CAT\nDOG\n", PictureRead::NotAPicture},
        {"puzzle.qvxtext", "6\n25\n20\n", PictureRead::NotAPicture},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name.toStdString());
        const PictureFile read = readPictureFile(write(k.name, k.data));
        EXPECT_EQ(read.result, k.result);
        if (k.result == PictureRead::Picture) {
            EXPECT_EQ(read.picture.size(), QSize(30, 20));
        }
    }
    EXPECT_EQ(readPictureFile(dir.filePath("missing.txt")).result, PictureRead::NotAPicture);
}

TEST_F(GridPictureTest, PictureToStringIsOneLineOfBase64Png) {
    EXPECT_EQ(PictureToString(QImage()), QString());
    const QString text = PictureToString(solid(7, 5, Qt::blue));
    EXPECT_FALSE(text.contains('\n'));
    const QByteArray bytes = QByteArray::fromBase64(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    ASSERT_TRUE(bytes.startsWith("\x89PNG"));
    QImage back;
    ASSERT_TRUE(back.loadFromData(bytes, "PNG"));
    EXPECT_EQ(back.size(), QSize(7, 5));
    EXPECT_EQ(QColor(back.pixel(3, 3)), QColor(Qt::blue));
}

// The placeholder comes scaled to the size it is drawn at, ready for blending, and the same
// size asked again gives the same picture without scaling it anew.
TEST_F(GridPictureTest, PlaceholderIsScaledOnceForEachDrawnSize) {
    const struct {
        QSize asked, given;
    } cases[] = {
        {{169, 232}, {169, 232}},
        {{1100, 900}, {1100, 900}},
        {{0, 0}, {1, 1}},
        {{40, 7}, {40, 7}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.asked.width() << "x" << k.asked.height());
        const QImage first = placeholderPicture(k.asked);
        ASSERT_FALSE(first.isNull());
        EXPECT_EQ(first.size(), k.given);
        EXPECT_EQ(first.format(), QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(placeholderPicture(k.asked).cacheKey(), first.cacheKey());
    }
    // Not a blank: the scaled picture keeps both see-through and drawn pixels.
    const QImage hat = placeholderPicture(QSize(169, 232));
    int clear = 0, drawn = 0;
    for (int y = 0; y < hat.height(); ++y)
        for (int x = 0; x < hat.width(); ++x)
            (qAlpha(hat.pixel(x, y)) == 0 ? clear : drawn) += 1;
    EXPECT_GT(clear, 0);
    EXPECT_GT(drawn, hat.width() * hat.height() / 4);
}

// The smaller forms the placeholder is read from look as the full-size picture scaled down
// does: at each drawn size all but a few pixels along the edges of its shapes agree.
TEST_F(GridPictureTest, PlaceholderLooksAlikeFromEachForm) {
    const QImage full = readNamedPicture(QStringLiteral("Hat1024"));
    ASSERT_EQ(full.size(), QSize(1024, 1024));
    for (const QSize size : {QSize(169, 232), QSize(250, 100), QSize(400, 512), QSize(700, 600)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        const QImage direct = full.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                  .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage given = placeholderPicture(size);
        ASSERT_EQ(given.size(), size);
        int differing = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                differing += given.pixel(x, y) != direct.pixel(x, y) ? 1 : 0;
        EXPECT_LT(differing, size.width() * size.height() / 20);
    }
}

// The placeholder is scaled to the pixels the painter would fill scaling a picture into its
// rectangle, and drawn there unscaled: over canvases of many sizes, those must be the very
// pixels the painter fills when it scales the picture as it came before, or the grid would
// gain or lose a row or column of it.
TEST_F(GridPictureTest, PixelsCoveredAreThoseThePainterFills) {
    for (int W = 40; W <= 1300; W += 23) {
        for (int H = 30; H <= 1000; H += 31) {
            const QRectF area(W / 3.0, H / 4.0, W / 3.0, H / 2.0);
            QImage canvas(W, H, QImage::Format_RGB32);
            canvas.fill(Qt::black);
            {
                QPainter p(&canvas);
                const QSize scaled = area.size().toSize().expandedTo(QSize(1, 1));
                p.drawImage(area, solid(scaled.width(), scaled.height(), Qt::white));
            }
            // The filled rectangle, read along the middle row and column.
            const auto lit = [&](int x, int y) { return canvas.pixel(x, y) != qRgb(0, 0, 0); };
            int left = W, right = -1, top = H, bottom = -1;
            for (int x = 0; x < W; ++x)
                if (lit(x, H / 2)) {
                    left = std::min(left, x);
                    right = x;
                }
            for (int y = 0; y < H; ++y)
                if (lit(W / 2, y)) {
                    top = std::min(top, y);
                    bottom = y;
                }
            ASSERT_EQ(pixelsCovered(area), QRect(QPoint(left, top), QPoint(right, bottom))) << W << "x" << H;
        }
    }
    // A canvas of one pixel still shows one; a sliver between two boundaries shows nothing.
    EXPECT_EQ(pixelsCovered(QRectF(1 / 3.0, 0.25, 1 / 3.0, 0.5)), QRect(0, 0, 1, 1));
    EXPECT_TRUE(pixelsCovered(QRectF(10.2, 5, 0.2, 4)).isEmpty());
}
