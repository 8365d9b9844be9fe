#pragma once

#include <QString>
#include <QStringList>

namespace qv {

// A dialog's type filter: the name it is listed under and the endings it admits, each
// with its leading "." (".qvxtext"). Endings match in any letter case.
struct FileFilter {
    QString name;
    QStringList extensions;

    bool isEmpty() const { return extensions.isEmpty(); }
    // Whether a file name ends in one of the endings, in any letter case.
    bool matches(const QString& fileName) const;
};


// What an open or save dialog shows. `start` is a folder or a file (the dialog opens in
// the file's folder); an empty `start` means the user's Documents folder.
struct FileDialogRequest {
    QString title;
    QString prompt;
    QString start;
    QString suggestedName;   // save dialogs only
    FileFilter filter;       // empty = every file
};

// Every open and save dialog of the program goes through one chooser, so another can
// stand in to choose the path. The program installs one built on QFileDialog.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The chosen file's path, or an empty string when the user cancelled.
    virtual QString chooseOpenFile(const FileDialogRequest& request) = 0;
    virtual QString chooseSaveFile(const FileDialogRequest& request) = 0;
};

FileDialogs& fileDialogs();
// Installs a chooser (not owned); nullptr restores the headless one, which cancels.
void setFileDialogs(FileDialogs* dialogs);

// The user's Documents folder.
QString documentsFolder();

} // namespace qv
