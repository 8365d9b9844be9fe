#pragma once

#include <QByteArrayView>
#include <QString>

namespace qv {

// The classic Macintosh character set, used by the version 3/4 puzzle files: bytes below
// 0x80 are ASCII, the upper half maps through a 128-entry table.
char16_t macRomanToUnicode(unsigned char byte);
QString decodeMacRoman(QByteArrayView bytes);

} // namespace qv
