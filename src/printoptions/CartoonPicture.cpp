#include "printoptions/CartoonPicture.h"

#include <QImageReader>

namespace qv {

std::optional<QImage> readCartoonPicture(const QString& path) {
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format();
    if (format != "gif" && format != "jpeg" && format != "bmp" && format != "png")
        return std::nullopt;
    QImage picture = reader.read();
    if (picture.isNull())
        return std::nullopt;
    return picture;
}

QStringList loadGraphicEndings() {
    return {QStringLiteral(".jpg"), QStringLiteral(".jpeg"), QStringLiteral(".png")};
}

QStringList photoEndings() {
    return {QStringLiteral(".jpg"), QStringLiteral(".jpeg"), QStringLiteral(".png"), QStringLiteral(".gif"),
            QStringLiteral(".bmp")};
}

} // namespace qv
