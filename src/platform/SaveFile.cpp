#include "platform/SaveFile.h"

#include <QSaveFile>

namespace qv {

bool writeFileWhole(const QString& path, QByteArrayView bytes, FileAccess access) {
    QSaveFile file(path);
    // Unbuffered, so a write that does not reach the disk says so at once. A buffered save
    // file keeps small writes in memory, and its last flush inside commit() can fail (disk
    // full) while commit() still puts the short file in place of the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    bool ok = true;
    if (access == FileAccess::OwnerOnly)
        ok = file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ok = ok && file.write(bytes.data(), bytes.size()) == bytes.size();
    ok = ok && file.flush() && file.error() == QFileDevice::NoError;
    if (!ok) {
        // commit() after a cancel removes the temporary file and leaves the target alone.
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}

} // namespace qv
