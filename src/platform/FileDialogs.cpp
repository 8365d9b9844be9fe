#include "platform/FileDialogs.h"

#include <QStandardPaths>

namespace qv {

bool FileFilter::matches(const QString& fileName) const {
    for (const QString& ending : extensions) {
        if (fileName.endsWith(ending, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

namespace {
// Without a window system nobody can choose a file: every dialog counts as cancelled.
class HeadlessDialogs : public FileDialogs {
public:
    QString chooseOpenFile(const FileDialogRequest&) override { return QString(); }
    QString chooseSaveFile(const FileDialogRequest&) override { return QString(); }
};

HeadlessDialogs headless;
FileDialogs* current = &headless;
} // namespace

FileDialogs& fileDialogs() { return *current; }

void setFileDialogs(FileDialogs* dialogs) { current = dialogs ? dialogs : &headless; }

QString documentsFolder() { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }

} // namespace qv
