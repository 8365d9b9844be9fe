#pragma once

#include <QString>
#include <QStringList>

namespace qv {

// Writes the lines, each followed by `lineEnd`, atomically; on failure shows
// "File Saving Error" and leaves any earlier file as it was. True when written.
bool writeListFile(const QString& path, const QStringList& lines, const QString& lineEnd = QStringLiteral("\n"));

} // namespace qv
