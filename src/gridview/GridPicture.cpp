#include "gridview/GridPicture.h"

#include "host/Pictures.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPainter>

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

namespace qv {

QImage resizepicture(const QImage& picture, qint64 width, qint64 height) {
    if (width <= 0 || height <= 0 || picture.isNull())
        return QImage();
    if (width > INT_MAX || height > INT_MAX)
        return QImage();
    const double W = picture.width();
    const double H = picture.height();
    const double w = static_cast<double>(width);
    const double h = static_cast<double>(height);

    double r;
    if (H < h && W < w)
        r = W < H ? h / H : w / W; // smaller in both
    else if (H > h && W < w)
        r = h / H; // taller only
    else if (H < h && W > w)
        r = w / W; // wider only
    else if (H > h && W > w)
        r = (h < w && W > H) ? h / H : (w < h ? w / W : h / H); // larger in both
    else
        r = std::min(w / W, h / H); // a side matches the target exactly: fit inside

    const int left = static_cast<int>((w - W * r) / 2);
    const int top = static_cast<int>((h - H * r) / 2);
    const int dw = static_cast<int>(W * r);
    const int dh = static_cast<int>(H * r);

    QImage out(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
    if (out.isNull())
        return QImage();
    out.fill(Qt::white);
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(left, top, dw, dh), picture);
    return out;
}

bool hasPictureEnding(const QString& fileName) {
    static const char* const endings[] = {".png", ".jpg", ".jpeg", ".jpe", ".jfif"};
    for (const char* e : endings)
        if (fileName.endsWith(QLatin1String(e), Qt::CaseInsensitive))
            return true;
    return false;
}

PictureFile readPictureFile(const QString& path) {
    PictureFile out;
    // The content decides, never the name: a file from outside may be named anything.
    const OutsidePicture read = readOutsidePicture(path, {QByteArrayLiteral("jpeg"), QByteArrayLiteral("png")});
    if (!read.format.isEmpty()) {
        out.picture = read.picture;
        out.result = out.picture.isNull() ? PictureRead::Unreadable : PictureRead::Picture;
        return out;
    }
    out.result = hasPictureEnding(QFileInfo(path).fileName()) ? PictureRead::Unreadable : PictureRead::NotAPicture;
    return out;
}

QString PictureToString(const QImage& pic) {
    if (pic.isNull())
        return QString();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    pic.save(&buffer, "PNG");
    return QString::fromLatin1(png.toBase64());
}

namespace {

// `full` at `size`, each pixel the nearest of its own, in the form the painter blends without
// converting. The placeholder's forms are stored as colour indices: those are looked up
// straight into the result, with no scaled copy and no second pass to convert it.
QImage scaledForBlending(const QImage& full, const QSize& size) {
    if (full.format() != QImage::Format_Indexed8 || full.colorCount() == 0)
        return full.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation)
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QList<QRgb> colours = full.colorTable();
    colours.resize(256, 0); // an index past the table reads as see-through
    for (QRgb& c : colours)
        c = qPremultiply(c);
    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    if (out.isNull())
        return out;
    const qint64 sw = full.width(), sh = full.height();
    const qint64 dw = size.width(), dh = size.height();
    // Each pixel of the result takes the source pixel under its centre.
    std::vector<int> column(static_cast<size_t>(dw));
    for (qint64 x = 0; x < dw; ++x)
        column[static_cast<size_t>(x)] = static_cast<int>(std::min(sw - 1, (2 * x + 1) * sw / (2 * dw)));
    // The picture is mostly bands of like rows: a row whose source row reads as the last one
    // drawn is copied from the row above instead of being looked up pixel by pixel again.
    const uchar* previous = nullptr;
    for (qint64 y = 0; y < dh; ++y) {
        const uchar* from = full.constScanLine(static_cast<int>(std::min(sh - 1, (2 * y + 1) * sh / (2 * dh))));
        auto* to = reinterpret_cast<QRgb*>(out.scanLine(static_cast<int>(y)));
        if (previous && (previous == from || std::memcmp(previous, from, static_cast<size_t>(sw)) == 0)) {
            std::memcpy(to, out.constScanLine(static_cast<int>(y - 1)), static_cast<size_t>(dw) * sizeof(QRgb));
            continue;
        }
        for (qint64 x = 0; x < dw; ++x)
            to[x] = colours[from[column[static_cast<size_t>(x)]]];
        previous = from;
    }
    return out;
}

} // namespace

QRect pixelsCovered(const QRectF& area) {
    // The painter rounds each edge to the nearest pixel boundary.
    const QRect r(QPoint(qRound(area.left()), qRound(area.top())),
                  QPoint(qRound(area.right()) - 1, qRound(area.bottom()) - 1));
    return r.isValid() ? r : QRect();
}

QImage placeholderPicture(const QSize& drawnSize) {
    // The picture is large and every paint of a new puzzle's grid draws it: it is scaled once
    // for the size it is drawn at, in the form the painter blends without converting, and
    // only that is kept; the picture is read again when the size changes.
    static QSize cachedSize;
    static QImage cached;
    const QSize size = drawnSize.expandedTo(QSize(1, 1));
    if (cached.isNull() || cachedSize != size) {
        // The picture comes at 256, 512 and 1024 pixels square, each the one above with every
        // other pixel left out; the smallest that is not smaller than the drawn size is read,
        // since reading the largest costs several times as much.
        const int side = std::max(size.width(), size.height());
        QImage full = readNamedPicture(side <= 256   ? QStringLiteral("Hat256")
                                       : side <= 512 ? QStringLiteral("Hat512")
                                                     : QStringLiteral("Hat1024"));
        if (full.isNull())
            full = readNamedPicture(QStringLiteral("Hat1024"));
        cached = full.isNull() ? QImage() : scaledForBlending(full, size);
        cachedSize = size;
    }
    return cached;
}

} // namespace qv
