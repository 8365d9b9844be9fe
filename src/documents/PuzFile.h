#pragma once

// The .puz binary crossword format (version 1.3, texts in ISO-8859-1) that nearly every
// crossword player reads: its writer, its reader and its checksums.

#include "documents/OpenPuzzle.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>

#include <cstdint>

namespace qv {

// The format's running checksum over a region of bytes, from `start`.
std::uint16_t puzChecksumRegion(QByteArrayView bytes, std::uint16_t start);

// Every checksum a .puz header carries, computed from the file's own contents.
struct PuzChecksums {
    std::uint16_t file = 0;     // at 0x00
    std::uint16_t header = 0;   // the CIB checksum, at 0x0E
    std::uint8_t maskedLow[4] = {};  // at 0x10
    std::uint8_t maskedHigh[4] = {}; // at 0x14
};
// Computes them from a whole file; nullopt when the file is too short to hold its grid and
// strings.
std::optional<PuzChecksums> puzChecksumsOf(QByteArrayView file);
// Puts checksums into a file's header (at least the header's 0x34 bytes).
void putPuzChecksums(QByteArray& file, const PuzChecksums& sums);

// A text as the writer puts it into the format: composed, with typographic quotes, dashes and
// ellipsis as their plain marks. Whatever is still outside ISO-8859-1 stops the export.
QString puzText(const QString& text);

// A .puz file, or what stops the crossword being one: every word or clue (and the title,
// author or instructions) holding a character outside ISO-8859-1, each named once. Nothing
// is written then.
struct PuzWrite {
    QByteArray bytes;
    QStringList unwritable;
    bool ok() const { return unwritable.isEmpty(); }
};
PuzWrite puzBytes(const OpenCrossword& crossword);

// Reads a .puz file whose checksums all hold; its clues are matched to the grid's entries
// by the format's numbering.
ImportRead readPuz(QByteArrayView data);

} // namespace qv
