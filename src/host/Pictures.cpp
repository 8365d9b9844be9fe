#include "host/Pictures.h"

#include "platform/ReadFile.h"
#include "text/Catalogue.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cstdint>
#include <optional>

namespace qv {

namespace {

// The file of a named picture in the pictures folder; empty for a name that is not one of ours.
QString namedPictureFile(const QString& name) {
    // Names are our own fixed identifiers; refuse anything that could step out of the folder.
    if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\') || name.startsWith(u'.'))
        return QString();
    return resourceDir() + QStringLiteral("/pictures/") + name + QStringLiteral(".png");
}

QImage readPictureFile(const QString& file) {
    QImage img;
    if (file.isEmpty())
        return img;
    // The format is named: left to guess, the reader would first load every image plug-in
    // to ask it about the file, which costs the start-up more than decoding the pictures.
    QImageReader reader(file, "PNG");
    // The decoder writes the whole picture at once, so its memory is taken in one step; it
    // reads into a picture that already has the size and form of the file's.
    const QSize size = reader.size();
    const QImage::Format format = reader.imageFormat();
    if (size.isValid() && format != QImage::Format_Invalid) {
        img = QImage(size, format);
    }
    if (!reader.read(&img))
        return QImage();
    return img;
}

// The small forms, side by side in one picture of the pictures folder ("small.png"), each
// kSmallIconSide pixels square, named from left to right by the picture's text "Names"
// (comma-separated): one file read once serves the whole toolbar, where a file each cost the
// start-up a reader each. Kept by file, so a run that points at another resource folder reads
// that folder's own.
struct SmallForms {
    QImage sheet;
    QStringList names;
};

const SmallForms& smallForms() {
    static QHash<QString, SmallForms> read;
    const QString file = resourceDir() + QStringLiteral("/pictures/small.png");
    auto it = read.constFind(file);
    if (it == read.constEnd()) {
        SmallForms forms;
        forms.sheet = readPictureFile(file);
        forms.names = forms.sheet.text(QStringLiteral("Names")).split(u',', Qt::SkipEmptyParts);
        if (forms.sheet.height() != kSmallIconSide || forms.sheet.width() < forms.names.size() * kSmallIconSide)
            forms = SmallForms();
        it = read.insert(file, forms);
    }
    return *it;
}

// Draws a named picture from its small form at the small size and from the picture itself at
// any other, each read on first use. The forms are drawn through icons of their own, so
// the disabled look and the scaling are exactly those of an icon made from the picture.
class NamedIconEngine final : public QIconEngine {
public:
    explicit NamedIconEngine(QString name) : name_(std::move(name)) {}

    void paint(QPainter* p, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal scale = p->device() ? p->device()->devicePixelRatioF() : 1.0;
        form(rect.size() * scale).paint(p, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return form(size).actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        // `size` is in device pixels already: the form draws it at a ratio of one.
        return form(size).pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal) override {
        return pixmap(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        if (smallForms().names.contains(name_))
            sizes << QSize(kSmallIconSide, kSmallIconSide);
        QImageReader reader(namedPictureFile(name_), "PNG");
        if (const QSize s = reader.size(); s.isValid() && !sizes.contains(s))
            sizes << s;
        return sizes;
    }
    bool isNull() override {
        if (!exists_)
            exists_ = QFile::exists(namedPictureFile(name_));
        return !*exists_;
    }
    QString key() const override { return QStringLiteral("NamedPicture"); }
    QIconEngine* clone() const override { return new NamedIconEngine(name_); }

private:
    QIcon& form(const QSize& size) {
        // The small form is the full picture drawn at its size: drawn at another, it would be
        // scaled twice and lose detail.
        const bool small = size == QSize(kSmallIconSide, kSmallIconSide);
        std::optional<QIcon>& icon = small ? small_ : full_;
        if (!icon) {
            QImage picture = small ? readSmallNamedPicture(name_) : QImage();
            if (picture.isNull())
                picture = readNamedPicture(name_);
            icon = QIcon(QPixmap::fromImage(std::move(picture)));
        }
        return *icon;
    }

    QString name_;
    std::optional<QIcon> small_, full_;
    std::optional<bool> exists_;
};

} // namespace

QImage readNamedPicture(const QString& name) { return readPictureFile(namedPictureFile(name)); }

QImage readSmallNamedPicture(const QString& name) {
    const SmallForms& forms = smallForms();
    const qsizetype at = namedPictureFile(name).isEmpty() ? -1 : forms.names.indexOf(name);
    if (at < 0)
        return QImage();
    return forms.sheet.copy(static_cast<int>(at) * kSmallIconSide, 0, kSmallIconSide, kSmallIconSide);
}

QIcon namedIcon(const QString& name) { return QIcon(new NamedIconEngine(name)); }

QImage namedPicture(const QString& name) {
    static QHash<QString, QImage> cache;
    auto it = cache.constFind(name);
    if (it != cache.constEnd())
        return it.value();
    const QImage img = readNamedPicture(name);
    cache.insert(name, img);
    return img;
}

namespace {

std::uint32_t byteAt(QByteArrayView b, qsizetype i) { return static_cast<std::uint8_t>(b[i]); }
std::uint32_t bigEndian16(QByteArrayView b, qsizetype i) { return byteAt(b, i) << 8 | byteAt(b, i + 1); }
std::uint32_t bigEndian32(QByteArrayView b, qsizetype i) { return bigEndian16(b, i) << 16 | bigEndian16(b, i + 2); }
std::uint32_t littleEndian16(QByteArrayView b, qsizetype i) { return byteAt(b, i) | byteAt(b, i + 1) << 8; }
std::uint32_t littleEndian32(QByteArrayView b, qsizetype i) {
    return littleEndian16(b, i) | littleEndian16(b, i + 2) << 16;
}

bool sizeWithinBound(qint64 width, qint64 height, qint64 most = kMaxPicturePixels) {
    return width > 0 && height > 0 && width <= most / height;
}

// A JPEG decodes at a half, a quarter or an eighth of its width and height for little more
// than its data costs, so a camera's photo larger than the bound is read at a size within it
// (see decodeOutsidePicture) instead of being refused. Four times the bound holds the photos
// of today's cameras; no more, since a progressive JPEG keeps its whole coefficient data in
// memory while it decodes, whatever size it is read at.
constexpr qint64 kMaxJpegPixels = kMaxPicturePixels * 4;

// A few bytes cannot honestly stand for millions of pixels: every format's compression has a
// greatest ratio, so a small file that claims a huge size is refused before a decoder
// allocates and fills it. Pictures up to this many pixels pass whatever their data.
constexpr qint64 kPixelsFreeOfRatio = 1 << 20;

bool dataCanCover(qint64 pixels, qint64 dataBytes, qint64 mostPixelsPerByte) {
    return pixels <= kPixelsFreeOfRatio || pixels / mostPixelsPerByte <= dataBytes;
}

// Deflate gives at most 1032 bytes for one; the filtered rows of a PNG are what it gives.
constexpr qint64 kDeflateRatio = 1032;
// A JPEG block of 64 pixels takes one bit at the very least (a progressive picture's first
// scan), so no Huffman-coded picture gives more than 512 pixels a byte; twice that is allowed.
constexpr qint64 kJpegPixelsPerByte = 1024;
// An LZW code (three bits at least) gives at most 4096 pixels.
constexpr qint64 kGifPixelsPerByte = 4096 * 8 / 3 + 1;
// A run-length pair of two bytes gives at most 255 pixels.
constexpr qint64 kBmpRunPixelsPerByte = 128;

bool isChunkLetter(std::uint32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Signature, then chunks of length, type, data and check sum up to IEND; the first is IHDR.
bool pngHolds(QByteArrayView b) {
    static constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
    if (!b.startsWith(QByteArrayView(kSignature, 8)))
        return false;
    qsizetype at = 8;
    bool first = true;
    qint64 rowBytes = 0; // the filtered rows the data must inflate to
    qint64 dataBytes = 0;
    while (b.size() - at >= 12) {
        const std::uint32_t length = bigEndian32(b, at);
        const QByteArrayView type = b.sliced(at + 4, 4);
        for (qsizetype k = 0; k < 4; ++k)
            if (!isChunkLetter(byteAt(type, k)))
                return false;
        if (length > static_cast<std::uint64_t>(b.size() - at - 12))
            return false; // the chunk claims more than the file holds
        if (first) {
            if (type != "IHDR" || length != 13)
                return false;
            const qint64 width = bigEndian32(b, at + 8);
            const qint64 height = bigEndian32(b, at + 12);
            if (!sizeWithinBound(width, height))
                return false;
            const std::uint32_t depth = byteAt(b, at + 16);
            const std::uint32_t colour = byteAt(b, at + 17);
            const qint64 channels = colour == 2 ? 3 : colour == 4 ? 2 : colour == 6 ? 4 : 1;
            rowBytes = height * (1 + (width * channels * depth + 7) / 8);
            first = false;
        }
        if (type == "IDAT")
            dataBytes += length;
        if (type == "IEND")
            return dataBytes > 0 && (rowBytes <= 4 * kPixelsFreeOfRatio || rowBytes / kDeflateRatio <= dataBytes);
        at += 12 + static_cast<qsizetype>(length);
    }
    return false; // no end: the file stops short
}

// Start of image, then marker segments each with its length up to the first scan; the
// scan data runs to an end-of-image marker. A frame header gives a sane size.
bool jpegHolds(QByteArrayView b) {
    if (b.size() < 4 || byteAt(b, 0) != 0xFF || byteAt(b, 1) != 0xD8)
        return false;
    qsizetype at = 2;
    qint64 pixels = 0;
    for (;;) {
        while (at < b.size() && byteAt(b, at) == 0xFF && at + 1 < b.size() && byteAt(b, at + 1) == 0xFF)
            ++at; // fill bytes before a marker
        if (b.size() - at < 4 || byteAt(b, at) != 0xFF)
            return false;
        const std::uint32_t marker = byteAt(b, at + 1);
        if (marker == 0xD9 || marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            return false; // no scan before the end, or a marker with no place here
        const std::uint32_t length = bigEndian16(b, at + 2);
        if (length < 2 || length > static_cast<std::uint64_t>(b.size() - at - 2))
            return false;
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (length < 8) // precision, height, width and the component count
                return false;
            const qint64 width = bigEndian16(b, at + 7);
            const qint64 height = bigEndian16(b, at + 5);
            if (!sizeWithinBound(width, height, kMaxJpegPixels))
                return false;
            pixels = width * height;
        }
        if (marker == 0xDA) {
            const bool ends = b.sliced(at + 2 + length).indexOf("\xFF\xD9") >= 0;
            return pixels > 0 && ends && dataCanCover(pixels, b.size() - at, kJpegPixelsPerByte);
        }
        at += 2 + static_cast<qsizetype>(length);
    }
}

// Sub-blocks, each a length byte and its bytes, ended by an empty one; false when they run
// past the end. `dataBytes` grows by the bytes they hold.
bool skipSubBlocks(QByteArrayView b, qsizetype& at, qint64& dataBytes) {
    for (;;) {
        if (at >= b.size())
            return false;
        const qsizetype length = byteAt(b, at);
        ++at;
        if (length == 0)
            return true;
        if (length > b.size() - at)
            return false;
        at += length;
        dataBytes += length;
    }
}

// Header, screen descriptor and colour table, then extensions and images up to the trailer.
bool gifHolds(QByteArrayView b) {
    if (b.size() < 13 || !(b.startsWith("GIF87a") || b.startsWith("GIF89a")))
        return false;
    const qint64 screen = qint64(littleEndian16(b, 6)) * littleEndian16(b, 8);
    if (!sizeWithinBound(littleEndian16(b, 6), littleEndian16(b, 8)))
        return false;
    const auto colourTable = [&](std::uint32_t flags) -> qsizetype {
        return (flags & 0x80) ? 3 * (qsizetype(1) << ((flags & 7) + 1)) : 0;
    };
    qsizetype at = 13 + colourTable(byteAt(b, 10));
    qint64 largest = screen; // the decoder fills the whole screen and every frame
    qint64 dataBytes = 0;
    qint64 ignored = 0;
    bool image = false;
    while (at < b.size()) {
        const std::uint32_t introducer = byteAt(b, at++);
        if (introducer == 0x3B)
            return image && dataCanCover(largest, dataBytes, kGifPixelsPerByte);
        if (introducer == 0x21) {
            ++at; // the label
            if (!skipSubBlocks(b, at, ignored))
                return false;
        } else if (introducer == 0x2C) {
            if (b.size() - at < 10)
                return false;
            if (!sizeWithinBound(littleEndian16(b, at + 4), littleEndian16(b, at + 6)))
                return false;
            largest = std::max(largest, qint64(littleEndian16(b, at + 4)) * littleEndian16(b, at + 6));
            at += 9 + colourTable(byteAt(b, at + 8));
            ++at; // the code size
            if (!skipSubBlocks(b, at, dataBytes))
                return false;
            image = true;
        } else {
            return false;
        }
    }
    return false;
}

// File header and information header within the file, a sane size, and the pixels (of an
// uncompressed picture) all there.
bool bmpHolds(QByteArrayView b) {
    if (b.size() < 26 || !b.startsWith("BM"))
        return false;
    const std::uint32_t pixelsAt = littleEndian32(b, 10);
    const std::uint32_t headerSize = littleEndian32(b, 14);
    if (headerSize < 12 || headerSize > static_cast<std::uint64_t>(b.size() - 14) || pixelsAt > static_cast<std::uint64_t>(b.size()))
        return false;
    qint64 width = 0;
    qint64 height = 0;
    std::uint32_t bits = 0;
    std::uint32_t compression = 0;
    if (headerSize == 12) {
        width = littleEndian16(b, 18);
        height = littleEndian16(b, 20);
        bits = littleEndian16(b, 24);
    } else {
        if (headerSize < 40)
            return false;
        width = static_cast<std::int32_t>(littleEndian32(b, 18));
        height = static_cast<std::int32_t>(littleEndian32(b, 22));
        bits = littleEndian16(b, 28);
        compression = littleEndian32(b, 30);
    }
    if (height < 0)
        height = -height; // rows stored top down
    if (!sizeWithinBound(width, height) || bits == 0 || bits > 32)
        return false;
    if (compression == 0) {
        const qint64 stride = (width * bits + 31) / 32 * 4;
        return stride * height <= b.size() - pixelsAt;
    }
    return dataCanCover(width * height, b.size() - pixelsAt, kBmpRunPixelsPerByte);
}

// A picture with see-through parts laid on white, the paper it prints on. Nowhere a picture
// goes keeps transparency (a sheet's grey copy, the JPEG inside a puzzle file, a web page's
// picture), and there its see-through parts came out in whatever colour they hide, most often
// black: clip art on a clear background printed and reopened on a black one.
QImage laidOnWhite(const QImage& picture) {
    if (picture.isNull() || !picture.hasAlphaChannel())
        return picture;
    QImage out(picture.size(), QImage::Format_RGB32);
    if (out.isNull())
        return out;
    out.fill(Qt::white);
    QPainter p(&out);
    p.drawImage(0, 0, picture);
    return out;
}

} // namespace

QByteArray checkedPictureFormat(QByteArrayView bytes) {
    if (pngHolds(bytes))
        return QByteArrayLiteral("png");
    if (jpegHolds(bytes))
        return QByteArrayLiteral("jpeg");
    if (gifHolds(bytes))
        return QByteArrayLiteral("gif");
    if (bmpHolds(bytes))
        return QByteArrayLiteral("bmp");
    return QByteArray();
}

OutsidePicture decodeOutsidePicture(QByteArrayView bytes, const QList<QByteArray>& formats) {
    OutsidePicture out;
    const QByteArray format = checkedPictureFormat(bytes);
    if (format.isEmpty() || !formats.contains(format))
        return out;
    out.format = format;
    QByteArray copy = bytes.toByteArray();
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setDecideFormatFromContent(false);
    reader.setAllocationLimit(static_cast<int>(kMaxPicturePixels * 4 / (1024 * 1024)));
    // A camera keeps a photo as its sensor saw it and notes how the camera was held: turned
    // as noted, a photo taken upright stands upright, as every viewer shows it.
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    if (format == "jpeg" && !sizeWithinBound(stored.width(), stored.height())) {
        // The decoder shrinks a JPEG by eighths (seven eighths, six, ... one) while it reads,
        // and only then holds its pixels: the largest step within the bound is asked for,
        // rounded down so that the decoder takes exactly that step and not the one above.
        const qint64 w = stored.width(), h = stored.height();
        qint64 eighths = 7;
        while (eighths > 1 && !sizeWithinBound((w * eighths + 7) / 8, (h * eighths + 7) / 8))
            --eighths;
        reader.setScaledSize(QSize(int(std::max<qint64>(1, w * eighths / 8)), int(std::max<qint64>(1, h * eighths / 8))));
    }
    out.picture = laidOnWhite(reader.read());
    return out;
}

OutsidePicture readOutsidePicture(const QString& path, const QList<QByteArray>& formats) {
    QFile file(path);
    if (!openToRead(file) || file.size() > kMaxPictureFileBytes)
        return OutsidePicture();
    const QByteArray bytes = file.read(kMaxPictureFileBytes);
    if (file.error() != QFileDevice::NoError)
        return OutsidePicture();
    return decodeOutsidePicture(bytes, formats);
}

} // namespace qv
