/*
 * Builds the whole text as UTF-8 in memory before a single write, and reports failure both on
 * screen and to the caller.
 */
#include "documents/ListFile.h"
#include "text/App.h"

#include "text/Messages.h"
#include "platform/SaveFile.h"

namespace qv {

bool writeListFile(const QString& path, const QStringList& lines, const QString& lineEnd) {
    QByteArray data;
    const QByteArray end = lineEnd.toUtf8();
    for (const QString& l : lines) {
        data += l.toUtf8();
        // The last line gets one too; no lines give empty data.
        data += end;
    }
    const bool ok = writeFileWhole(path, data);
    if (!ok) {
        MessageOk(App::kFileSavingError(),
                  App::kProblemSavingTheList());
    }
    return ok;
}

} // namespace qv
