// libFuzzer target over the loader of pictures from outside (background graphics, dropped
// and chosen pictures, cartoon pictures) and the picture inside a puzzle file. Nothing is
// decoded that the structure check refused, and no picture passes the pixel bound.

#include "FuzzSupport.h"

#include "host/Pictures.h"
#include "documents/PuzzleFile.h"

using namespace qv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const QByteArrayView data = fuzz::view(bytes, size);
    const QByteArray format = checkedPictureFormat(data);
    const OutsidePicture read = decodeOutsidePicture(
        data, {QByteArrayLiteral("png"), QByteArrayLiteral("jpeg"), QByteArrayLiteral("gif"), QByteArrayLiteral("bmp")});
    fuzz::check(read.format == format, "the loader saw another format than the check");
    if (format.isEmpty())
        fuzz::check(!read.read(), "a picture the check refused was decoded");
    if (read.read())
        fuzz::check(qint64(read.picture.width()) * read.picture.height() <= kMaxPicturePixels,
                    "a picture past the pixel bound");
    const QImage embedded = decodeJpeg(data);
    fuzz::check(embedded.isNull() || format == "jpeg", "a puzzle file's picture that is no sound JPEG was decoded");
    return 0;
}
