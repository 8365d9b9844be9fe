#include "host/Pictures.h"
#include "documents/PuzzleFile.h"
#include "gridview/GridPicture.h"
#include "printoptions/CartoonPicture.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <cctype>
#include <cstdlib>
#include <functional>
#include <optional>
#include <vector>

using namespace qv;

namespace {

const QList<QByteArray> kAnyFormat{"png", "jpeg", "gif", "bmp"};

QString pictureData(const char* name) { return QStringLiteral(QV_TEST_DATA_DIR "/pictures/") + QLatin1String(name); }

QByteArray bytesOf(const char* name) {
    QFile f(pictureData(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

QByteArray encoded(const QImage& picture, const char* format) {
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(picture.save(&buffer, format));
    return out;
}

// Writes `bytes` to `path` and reads the file as a background graphic and as a cartoon, in
// that order; fewer pictures where either refused it.
std::vector<QImage> readEachWay(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    std::vector<QImage> pictures;
    const PictureFile graphic = readPictureFile(path);
    EXPECT_EQ(graphic.result, PictureRead::Picture);
    if (graphic.result == PictureRead::Picture)
        pictures.push_back(graphic.picture);
    if (const std::optional<QImage> cartoon = readCartoonPicture(path))
        pictures.push_back(*cartoon);
    return pictures;
}

QImage sample(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    return picture;
}

void setBigEndian32(QByteArray& b, qsizetype at, quint32 value) { qToBigEndian(value, b.data() + at); }

// The small PNG with its header claiming another size.
QByteArray smallPngClaiming(quint32 width, quint32 height) {
    QByteArray b = bytesOf("small.png");
    setBigEndian32(b, 16, width);
    setBigEndian32(b, 20, height);
    return b;
}

// A sound picture changed by one edit.
struct Hostile {
    const char* name;
    std::function<QByteArray()> bytes;
};

const Hostile kHostile[] = {
    {"last text chunk claims 2 GB", [] { return bytesOf("text-chunk-too-long.png"); }},
    {"truncated JPEG", [] { return bytesOf("truncated.jpg"); }},
    {"text named .png", [] { return bytesOf("not-a-picture.png"); }},
    {"empty", [] { return QByteArray(); }},
    {"PNG signature alone", [] { return bytesOf("small.png").left(8); }},
    {"PNG without its end chunk", [] { return bytesOf("small.png").chopped(12); }},
    {"PNG data chunk longer than the file",
     [] {
         QByteArray b = bytesOf("small.png");
         const qsizetype idat = b.indexOf("IDAT") - 4;
         setBigEndian32(b, idat, 5000);
         return b;
     }},
    {"PNG of 100000 by 100000 pixels", [] { return smallPngClaiming(100000, 100000); }},
    {"PNG whose first chunk is not the header", [] {
         QByteArray b = bytesOf("small.png");
         b.replace(12, 4, "tEXt");
         return b;
     }},
    {"JPEG without its end", [] { return bytesOf("small.jpg").chopped(2); }},
    {"JPEG segment longer than the file",
     [] {
         QByteArray b = bytesOf("small.jpg");
         b[4] = '\x7F';
         return b;
     }},
    {"JPEG of no pixels",
     [] {
         QByteArray b = bytesOf("small.jpg");
         const qsizetype frame = b.indexOf("\xFF\xC0");
         b[frame + 5] = 0;
         b[frame + 6] = 0;
         return b;
     }},
    {"PNG of 4000 by 4000 pixels in a few bytes", [] { return smallPngClaiming(4000, 4000); }},
    {"JPEG of 4000 by 4000 pixels in a few bytes",
     [] {
         QByteArray b = bytesOf("small.jpg");
         const qsizetype frame = b.indexOf("\xFF\xC0");
         qToBigEndian<quint16>(4000, b.data() + frame + 5);
         qToBigEndian<quint16>(4000, b.data() + frame + 7);
         return b;
     }},
    {"JPEG frame header cut short at the end of the file",
     [] {
         const QByteArray b = bytesOf("small.jpg");
         // Start of image, then a frame header that says it holds 5 bytes and stops there.
         return b.left(2) + QByteArray("\xFF\xC0\x00\x05\x08\x00\x02", 7);
     }},
    {"GIF whose screen is far larger than its data",
     [] {
         QByteArray b = bytesOf("small.gif");
         qToLittleEndian<quint16>(4000, b.data() + 6);
         qToLittleEndian<quint16>(4000, b.data() + 8);
         return b;
     }},
    {"GIF without its trailer", [] { return bytesOf("small.gif").chopped(1); }},
    {"GIF cut inside its image", [] { return bytesOf("small.gif").left(30); }},
    {"BMP whose pixels are missing", [] { return bytesOf("small.bmp").chopped(10); }},
};

class HostilePicture : public ::testing::TestWithParam<Hostile> {};

// The structure check refuses it, so no decoder ever sees it, whichever way it comes in.
TEST_P(HostilePicture, IsRefusedBeforeDecoding) {
    const QByteArray bytes = GetParam().bytes();
    EXPECT_TRUE(checkedPictureFormat(bytes).isEmpty());
    const OutsidePicture decoded = decodeOutsidePicture(bytes, kAnyFormat);
    EXPECT_TRUE(decoded.format.isEmpty());
    EXPECT_FALSE(decoded.read());
    EXPECT_TRUE(decodeJpeg(bytes).isNull());
}

INSTANTIATE_TEST_SUITE_P(Table, HostilePicture, ::testing::ValuesIn(kHostile), [](const auto& info) {
    std::string name;
    for (const char* c = info.param.name; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c)))
            name += *c;
    return name;
});

// The files the program is handed: a background graphic and a cartoon picture.
TEST(Pictures, HostileFilesAreRefusedWhereverTheyAreChosen) {
    for (const char* name : {"text-chunk-too-long.png", "truncated.jpg", "not-a-picture.png"}) {
        SCOPED_TRACE(name);
        const PictureFile graphic = readPictureFile(pictureData(name));
        EXPECT_EQ(graphic.result, PictureRead::Unreadable);
        EXPECT_TRUE(graphic.picture.isNull());
        EXPECT_FALSE(readCartoonPicture(pictureData(name)).has_value());
        EXPECT_FALSE(readOutsidePicture(pictureData(name), kAnyFormat).read());
    }
}

TEST(Pictures, SoundPicturesOfEveryFormatAreRead) {
    struct Case {
        const char* file;
        QByteArray format;
    };
    for (const Case& c : {Case{"small.png", "png"}, Case{"small.jpg", "jpeg"}, Case{"small.gif", "gif"},
                          Case{"small.bmp", "bmp"}}) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(checkedPictureFormat(bytesOf(c.file)), c.format);
        const OutsidePicture read = readOutsidePicture(pictureData(c.file), kAnyFormat);
        EXPECT_EQ(read.format, c.format);
        EXPECT_TRUE(read.read());
        // Asked only for others, the content shows what it is and nothing is decoded.
        const OutsidePicture other = readOutsidePicture(pictureData(c.file), {c.format == "png" ? "jpeg" : "png"});
        EXPECT_FALSE(other.read());
    }
    // Qt's own writers, as the program writes its pictures, pass the check too: small ones, and
    // large ones of one colour, which compress about as far as their formats allow.
    for (const QSize size : {QSize(37, 23), QSize(2000, 1500)}) {
        for (const char* format : {"PNG", "JPEG", "BMP"}) {
            SCOPED_TRACE(format);
            const QByteArray bytes = encoded(sample(size.width(), size.height()), format);
            EXPECT_EQ(checkedPictureFormat(bytes), QByteArray(format).toLower());
            EXPECT_EQ(decodeOutsidePicture(bytes, kAnyFormat).picture.size(), size);
        }
    }
}

TEST(Pictures, APictureFileLargerThanTheBoundIsNotRead) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("huge.png"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytesOf("small.png"));
    ASSERT_TRUE(f.resize(kMaxPictureFileBytes + 1)); // sparse: no real space taken
    f.close();
    const OutsidePicture read = readOutsidePicture(path, kAnyFormat);
    EXPECT_FALSE(read.read());
    EXPECT_TRUE(read.format.isEmpty());
}

// Clip art on a clear background, as a background graphic or a cartoon: its see-through
// parts come out white wherever it goes, on the sheet's grey copy and in the JPEG a puzzle
// file keeps, as on the paper it prints on; they showed the colour they hide, mostly black.
TEST(Pictures, SeeThroughPartsAreLaidOnWhiteWhereverThePictureGoes) {
    QImage clear(8, 8, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    QImage halfRed(8, 8, QImage::Format_ARGB32);
    halfRed.fill(QColor(255, 0, 0, 128));
    QImage palette(8, 8, QImage::Format_Indexed8);
    palette.setColorTable({qRgba(0, 0, 0, 0), qRgb(0, 0, 255)});
    palette.fill(0);
    QImage opaque(8, 8, QImage::Format_RGB32);
    opaque.fill(QColor(0, 128, 0));
    const struct {
        const char* name;
        QImage picture;
        QColor shown; // as the pixel stands on white paper
    } cases[] = {
        {"clear.png", clear, QColor(255, 255, 255)},
        {"half-red.png", halfRed, QColor(255, 127, 127)},
        {"palette.png", palette, QColor(255, 255, 255)},
        {"opaque.png", opaque, QColor(0, 128, 0)},
    };
    const auto near = [](QColor a, QColor b, int by) {
        return std::abs(a.red() - b.red()) <= by && std::abs(a.green() - b.green()) <= by &&
               std::abs(a.blue() - b.blue()) <= by;
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QLatin1String(c.name));
        const std::vector<QImage> pictures = readEachWay(path, encoded(c.picture, "PNG"));
        ASSERT_EQ(pictures.size(), 2u);
        for (const QImage& picture : pictures) {
            EXPECT_FALSE(picture.hasAlphaChannel());
            const QColor read = picture.pixelColor(4, 4);
            EXPECT_TRUE(near(read, c.shown, 2)) << read.name().toStdString();
            // The grey copy shows the grey of the colour as it stands on the paper.
            QImage paper(1, 1, QImage::Format_RGB32);
            paper.fill(c.shown);
            const QColor grey = paper.convertToFormat(QImage::Format_Grayscale8).pixelColor(0, 0);
            const QColor greyCopy = picture.convertToFormat(QImage::Format_Grayscale8).pixelColor(4, 4);
            EXPECT_TRUE(near(greyCopy, grey, 2)) << greyCopy.name().toStdString();
            const QColor reopened = decodeJpeg(jpegData(picture)).pixelColor(4, 4);
            EXPECT_TRUE(near(reopened, c.shown, 4)) << reopened.name().toStdString();
        }
    }
}

// A photo from a camera held upright: the pixels lie as the sensor saw them and a note says
// how to turn them. Left half red, right half blue as stored.
QByteArray withOrientation(QByteArray jpeg, quint16 orientation) {
    // The note: an Exif block of one entry, the orientation (tag 0x0112, a short).
    QByteArray tiff("II*\0\x08\0\0\0\x01\0\x12\x01\x03\0\x01\0\0\0", 18);
    tiff += char(orientation & 0xFF);
    tiff += char(orientation >> 8);
    tiff += QByteArray(6, '\0');
    const QByteArray block = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment("\xFF\xE1", 2);
    segment += char((block.size() + 2) >> 8);
    segment += char((block.size() + 2) & 0xFF);
    jpeg.insert(2, segment + block);
    return jpeg;
}

QByteArray photoTurned(quint16 orientation) {
    QImage stored(40, 20, QImage::Format_RGB32);
    stored.fill(Qt::blue);
    for (int x = 0; x < 20; ++x)
        for (int y = 0; y < 20; ++y)
            stored.setPixelColor(x, y, Qt::red);
    return withOrientation(encoded(stored, "JPEG"), orientation);
}

// A photo taken with the camera turned stands as it was taken, as a background graphic and
// as a cartoon, as every viewer shows it; it lay on its side.
TEST(Pictures, APhotoIsTurnedAsItsCameraNoted) {
    const struct {
        quint16 orientation;
        QSize size;
        QPoint red;  // a point well inside the red half once turned
        QPoint blue; // and one inside the blue half
    } cases[] = {
        {1, QSize(40, 20), QPoint(5, 10), QPoint(35, 10)},  // as stored
        {3, QSize(40, 20), QPoint(35, 10), QPoint(5, 10)},  // upside down
        {6, QSize(20, 40), QPoint(10, 5), QPoint(10, 35)},  // turned a quarter clockwise
        {8, QSize(20, 40), QPoint(10, 35), QPoint(10, 5)},  // a quarter the other way
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.orientation);
        const QString path = dir.filePath(QStringLiteral("photo%1.jpg").arg(c.orientation));
        const std::vector<QImage> pictures = readEachWay(path, photoTurned(c.orientation));
        ASSERT_EQ(pictures.size(), 2u);
        for (const QImage& picture : pictures) {
            EXPECT_EQ(picture.size(), c.size);
            if (picture.size() != c.size)
                continue;
            const QColor red = picture.pixelColor(c.red);
            const QColor blue = picture.pixelColor(c.blue);
            EXPECT_TRUE(red.red() > 200 && red.blue() < 60) << red.name().toStdString();
            EXPECT_TRUE(blue.blue() > 200 && blue.red() < 60) << blue.name().toStdString();
        }
    }
}

// A photo from a camera with more pixels than the program keeps is read at a size within the
// bound, its shape and colours as they were, wherever it is chosen.
TEST(Pictures, ACameraPhotoLargerThanTheBoundIsReadScaledDown) {
    QImage photo(7000, 5000, QImage::Format_Grayscale8); // 35 million pixels
    photo.fill(QColor(Qt::darkGray));
    const QByteArray bytes = encoded(photo, "JPEG");
    EXPECT_EQ(checkedPictureFormat(bytes), "jpeg");
    QTemporaryDir dir;
    std::vector<QImage> pictures = readEachWay(dir.filePath(QStringLiteral("photo.jpg")), bytes);
    pictures.push_back(decodeOutsidePicture(bytes, {"jpeg"}).picture);
    ASSERT_EQ(pictures.size(), 3u);
    // Taken upright, it is turned and still shrunk to fit.
    const QImage upright = decodeOutsidePicture(withOrientation(bytes, 6), {"jpeg"}).picture;
    EXPECT_NEAR(double(upright.width()) / upright.height(), 5000.0 / 7000.0, 0.01);
    EXPECT_LE(qint64(upright.width()) * upright.height(), kMaxPicturePixels);
    for (const QImage& picture : pictures) {
        ASSERT_FALSE(picture.isNull());
        EXPECT_LE(qint64(picture.width()) * picture.height(), kMaxPicturePixels);
        EXPECT_GE(picture.width(), 7000 * 7 / 8 - 1); // only as far down as the bound needs
        EXPECT_NEAR(double(picture.width()) / picture.height(), 1.4, 0.01);
        EXPECT_NEAR(picture.pixelColor(picture.rect().center()).lightness(), QColor(Qt::darkGray).lightness(), 3);
    }
    // Other formats cannot be decoded scaled down, and stay refused.
    EXPECT_TRUE(checkedPictureFormat(encoded(photo, "BMP")).isEmpty());
}

} // namespace
