/*
 * Writes numbered versions of a recovery copy and recognises them again. Both sides build the
 * bytes with versionBytes(), whose result depends on the number alone, so a copy can be checked
 * without keeping what was written.
 */
#include "support/RecoveryWriter.h"

#include "documents/RecoveryCopies.h"

#include <QString>

#include <cstdio>

namespace qv::test {

namespace {

// A version is large enough that writing it takes a while, so kills land inside writes too.
QByteArray versionBytes(int version) {
    QByteArray body = "6\nversion " + QByteArray::number(version) + '\n';
    for (int i = 0; i < 20000; ++i)
        body += "line " + QByteArray::number(i) + " of version " + QByteArray::number(version) + '\n';
    return body + "end " + QByteArray::number(version) + '\n';
}

} // namespace

int recoveryWriterMain(const char* folder) {
    RecoveryCopies copies(QString::fromLocal8Bit(folder));
    for (int version = 1;; ++version) {
        copies.write(versionBytes(version), QString::fromUtf8(kRecoveryWriterOriginal));
        if (!copies.finishWrites())
            return 1;
        std::printf("%d\n", version);
        // Piped output is buffered, so without the flush a kill could lose the number of a
        // finished version.
        std::fflush(stdout);
    }
}

int recoveryWriterVersionOf(const QByteArray& copy) {
    const QList<QByteArray> lines = copy.split('\n');
    if (lines.size() < 3 || !lines[1].startsWith("version "))
        return -1;
    const int version = lines[1].mid(8).toInt();
    // A cut-off copy can still name its version near the top, so the whole content is compared.
    return copy == versionBytes(version) ? version : -1;
}

} // namespace qv::test
