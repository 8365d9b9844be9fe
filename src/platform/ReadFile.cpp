#include "platform/ReadFile.h"

#include <QFile>
#include <QFileInfo>

namespace qv {

bool openToRead(QFile& file) {
    // Asked before the file is opened: the open itself is what waits on a pipe.
    if (!QFileInfo(file.fileName()).isFile())
        return false;
    return file.open(QIODevice::ReadOnly);
}

} // namespace qv
