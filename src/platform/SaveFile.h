#pragma once

#include <QByteArrayView>
#include <QString>

namespace qv {

// Who may read a file once written.
enum class FileAccess {
    Usual,     // as the user's file-creation mask allows
    OwnerOnly, // the owner alone, from the first byte written on
};

// The one way the program writes a file: the whole of `bytes` lands at `path`, or nothing
// changes there. Every write is checked as it goes and once more before the new file takes
// the old one's place, so a full disk or a size limit never leaves a short file behind a
// report of success. On failure the old file is as it was and no temporary file is left.
bool writeFileWhole(const QString& path, QByteArrayView bytes, FileAccess access = FileAccess::Usual);

} // namespace qv
