#pragma once

#include "documents/PuzzleFile.h"

#include <QImage>
#include <QString>

#include <chrono>
#include <cstdio>

namespace qv {

// The picture sizes --thumbnail takes, the longest side in pixels: the file manager asks for
// 128, 256, 512 or 1024.
inline constexpr int kSmallestThumbnail = 16;
inline constexpr int kLargestThumbnail = 1024;
// How long a thumbnail may take to read and draw its file before it is given up: a file
// manager waits on it, and a damaged file must not hold the folder's pictures up.
inline constexpr std::chrono::milliseconds kThumbnailPatience{1000};

// The grid of a puzzle as read from its file: its squares of letters light, the rest dark,
// in a picture whose longest side is `longestSide` pixels.
QImage drawGridThumbnail(const PuzzleFileContent& puzzle, int longestSide);

// The file manager's thumbnail of a puzzle or player file: its grid as a PNG picture of
// `longestSide` pixels at `output`. Opens no window and needs no display. A file that cannot
// be read as a puzzle, or not within kThumbnailPatience, writes nothing, says why on
// `errors` and gives 1; a picture that could not be written gives 1 too, and 0 when written.
int writeThumbnail(const QString& input, const QString& output, int longestSide, std::FILE* errors);

} // namespace qv
