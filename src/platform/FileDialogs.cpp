#include "platform/FileDialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace qv {

namespace {
class HeadlessDialogs : public FileDialogs {
public:
    QString openFile(const FileDialogSpec&) override { return {}; }
    QString saveFile(const FileDialogSpec&) override { return {}; }
};

HeadlessDialogs headless;
FileDialogs* current = &headless;
} // namespace

FileDialogs& fileDialogs() { return *current; }

void setFileDialogs(FileDialogs* dialogs) { current = dialogs ? dialogs : &headless; }

QString dialogStartFolder(const QString& startAt) {
    if (!startAt.isEmpty()) {
        const QFileInfo info(startAt);
        if (info.isDir())
            return info.absoluteFilePath();
        if (info.absoluteDir().exists())
            return info.absolutePath();
    }
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

FileType plainTextType() { return {QStringLiteral("text/plain"), {QStringLiteral("txt"), QStringLiteral("text")}}; }

FileType richTextType() { return {QStringLiteral("text/rich"), {QStringLiteral("rtf")}}; }

} // namespace qv
