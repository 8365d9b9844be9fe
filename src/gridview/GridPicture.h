#pragma once

#include "model/BackgroundPicture.h"

#include <QImage>
#include <QRect>
#include <QString>

namespace qv {

// The grid's background picture: reading it from an outside file, scaling it for print and
// its text form (model/BackgroundPicture.h puts it into the puzzle).

// A new picture of exactly width by height pixels with `picture` drawn into it scaled by
// one factor and centred; what reaches beyond the new picture is cut off, what it does
// not cover stays white. None (a null image) for a null picture or a size of 0.
QImage resizepicture(const QImage& picture, qint64 width, qint64 height);

// What a file gave when opened as a picture.
enum class PictureRead {
    NotAPicture, // neither JPEG nor PNG data, nor named as a picture
    Picture,     // decoded
    Unreadable,  // JPEG or PNG data, or a picture name, that gave no picture
};
struct PictureFile {
    PictureRead result = PictureRead::NotAPicture;
    QImage picture;
};
// Opens an outside file as a JPEG or PNG picture, judged by its content, decoded under
// the picture reader's allocation limit.
PictureFile readPictureFile(const QString& path);
// True for the endings of the two picture kinds the program takes (JPEG, PNG).
bool hasPictureEnding(const QString& fileName);

// A picture as one line of Base64 of its PNG data; empty for none.
QString PictureToString(const QImage& pic);

// The placeholder picture shown in the grid of a new puzzle, scaled to the size it is drawn
// at (a null image when it cannot be read).
QImage placeholderPicture(const QSize& drawnSize);

// The pixels a picture the painter scales into `area` fills; empty when there are none.
QRect pixelsCovered(const QRectF& area);

} // namespace qv
