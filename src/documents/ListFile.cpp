#include "documents/ListFile.h"

#include "text/Messages.h"
#include "platform/SaveFile.h"

namespace qv {

bool writeListFile(const QString& path, const QStringList& lines, const QString& lineEnd) {
    QByteArray data;
    const QByteArray end = lineEnd.toUtf8();
    for (const QString& l : lines) {
        data += l.toUtf8();
        data += end;
    }
    const bool ok = writeFileWhole(path, data);
    if (!ok) {
        MessageOk(QStringLiteral("File Saving Error"),
                  QStringLiteral("Problem saving the list. The folder may be read-only or the disk full."));
    }
    return ok;
}

} // namespace qv
