#pragma once

#include "host/Pictures.h"
#include "model/Globals.h"
#include "model/PuzzleFileContent.h"
#include "platform/TextLines.h" // oneLine: every text of the file is one line

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QString>

#include <memory>

class QIODevice;

namespace qv {

enum class ReadStatus {
    Ok,
    Damaged,      // a count or size outside its table, a missing line, a bad picture
    KindRefused,  // a version 5 or legacy puzzle of a kind above 11
    NotOldLayout, // a version 3/4 import given a version 5 or 6 file
};

struct PuzzleReadResult {
    ReadStatus status = ReadStatus::Damaged;
    PuzzleLayout layout = PuzzleLayout::Version6;
    std::unique_ptr<PuzzleFileContent> content; // when Ok
    QString problem;                            // what was wrong, when not Ok
    bool ok() const { return status == ReadStatus::Ok; }
};

// A puzzle file may be no larger than this; a larger one is refused unread. Its text is far
// smaller than 32 MB; the rest is room for its picture, which the program keeps up to
// kMaxPicturePixels and writes as a JPEG at quality 100: noise, the costliest picture to
// compress, takes under two bytes a pixel, so a file the program writes always opens again.
constexpr qint64 kMaxPuzzleFileSize = 32 * 1024 * 1024 + 3 * kMaxPicturePixels;

// Reads a puzzle file of version 6, version 5 or the legacy layout. With `playerSlots`
// a version 6 file is taken for a player file and its answer slots are skipped.
PuzzleReadResult readPuzzleFile(QByteArrayView data, bool playerSlots = false);
// Reads a legacy-layout body from its second line, for a grid `width` columns wide.
PuzzleReadResult readLegacyBody(QByteArrayView data, int width);
// Reads a version 3/4 puzzle file (Mac Roman).
PuzzleReadResult readOldPuzzleFile(QByteArrayView data);

// The whole file, when it can be opened and is not larger than the limit.
bool readPuzzleBytes(const QString& path, QByteArray& data);
// The rest of an open stream, when it is not larger than the limit.
bool readPuzzleBytes(QIODevice& device, QByteArray& data);

// The crossword's own title and instructions, as its puzzle file holds them: the pair it was
// given when it has one, else the pair printed last.
struct CrosswordTexts {
    QString title;
    QString instructions;
};
CrosswordTexts crosswordTexts(const Globals& g);

// Writes the document as a version 6 puzzle file; a player file has one empty answer slot
// per word-list entry before the password. Throws when the picture cannot be encoded or
// a count lies outside its table.
enum class PuzzleFileKind { Puzzle, Player };
QByteArray writePuzzleFile(const Globals& g, PuzzleFileKind kind = PuzzleFileKind::Puzzle);

// The number at the start of a line: leading blanks skipped, an optional sign, then the
// digits ("6.9" gives 6, "05" gives 5, none gives 0); saturates instead of overflowing.
int numberAtStart(QByteArrayView line);

// The picture as JPEG data at the highest quality. A picture just read from a file gives
// back the file's own bytes, so an unchanged picture is saved without a second encoding.
// Throws when the picture cannot be encoded.
QByteArray jpegData(const QImage& picture);
// Decodes JPEG data under Qt's allocation limit; a null image when it is not a JPEG.
QImage decodeJpeg(QByteArrayView data);

} // namespace qv
