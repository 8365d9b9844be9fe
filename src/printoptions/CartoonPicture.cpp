/*
 * Reads a picture through the shared reader for outside files and gives the dialogs their file
 * endings.
 */
#include "printoptions/CartoonPicture.h"

#include "host/Pictures.h"

namespace qv {

std::optional<QImage> readCartoonPicture(const QString& path) {
    OutsidePicture read = readOutsidePicture(
        path, {QByteArrayLiteral("gif"), QByteArrayLiteral("jpeg"), QByteArrayLiteral("bmp"), QByteArrayLiteral("png")});
    if (!read.read())
        return std::nullopt;
    return read.picture;
}

QStringList loadGraphicEndings() {
    return {QStringLiteral(".jpg"), QStringLiteral(".jpeg"), QStringLiteral(".png")};
}

QStringList photoEndings() {
    // JPEG has two endings, so these five cover the four formats readCartoonPicture accepts; keep
    // both lists in step.
    return {QStringLiteral(".jpg"), QStringLiteral(".jpeg"), QStringLiteral(".png"), QStringLiteral(".gif"),
            QStringLiteral(".bmp")};
}

} // namespace qv
