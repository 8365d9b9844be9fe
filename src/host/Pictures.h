#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QString>

namespace qv {

// Named picture resources of the program (toolbar icons, logos, the save picture), loaded
// from the resource folder on first use and kept for the rest of the run. An unknown or
// unreadable name gives a null image.
QImage namedPicture(const QString& name);
// The same picture read afresh and not kept, for a caller that keeps its own form of it.
QImage readNamedPicture(const QString& name);

// A named picture as an icon. Drawn at kSmallIconSide pixels square (device pixels), the size
// of the toolbar's icons without captions, it comes from the picture's small form when it has
// one: that form is the picture already drawn at that size. The small forms stand side by
// side in the pictures folder's "small.png", named from left to right by its text "Names".
// At any other size, or without a small form, it comes from the picture itself.
// Nothing is read when the icon is made: each form is read the first time it is drawn, so
// the bar costs the start-up only the small forms it shows.
QIcon namedIcon(const QString& name);
constexpr int kSmallIconSide = 28;
// The small form of a named picture; null when it has none.
QImage readSmallNamedPicture(const QString& name);

// ---- Pictures from outside -------------------------------------------------------------
// Every picture the program did not make itself (a background graphic, a dropped or chosen
// picture, a cartoon picture, the picture inside a puzzle file) goes through here.

// The largest picture file read, and the most pixels decoded (four bytes each, as QImage's
// own allocation limit counts them).
constexpr qint64 kMaxPictureFileBytes = 64LL * 1024 * 1024;
constexpr qint64 kMaxPicturePixels = 32LL * 1024 * 1024;

// The format of `bytes` ("png", "jpeg", "gif" or "bmp") when its structure holds together,
// else empty. Only the headers and block lengths are walked, never decoded, so a file whose
// blocks claim more bytes than it holds, that stops short, or whose size would pass the pixel
// bound is refused at once, before a decoder could spend time or memory on it. A JPEG may be
// larger by as much as it can be decoded scaled down: it is read at a size within the bound.
QByteArray checkedPictureFormat(QByteArrayView bytes);

// What reading a picture from outside gave.
struct OutsidePicture {
    QImage picture;     // null unless it was read
    QByteArray format;  // the format its content showed, empty when none of `formats`
    bool read() const { return !picture.isNull(); }
};

// Checks and decodes `bytes` as one of `formats` (lower case: "png", "jpeg", "gif", "bmp").
// The content decides, never a name. A picture with see-through parts comes laid on white;
// a photo comes turned as its camera noted it was held.
OutsidePicture decodeOutsidePicture(QByteArrayView bytes, const QList<QByteArray>& formats);
// The same for a file; a file that cannot be read, or is larger than kMaxPictureFileBytes,
// gives no picture (and, past the bound, no format either).
OutsidePicture readOutsidePicture(const QString& path, const QList<QByteArray>& formats);

} // namespace qv
