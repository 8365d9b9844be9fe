#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace qv {

// A document type offered as a dialog's filter: a display name and its name endings
// (without dots, matched in any letter case).
struct FileType {
    QString name;
    QStringList extensions;
};

// What an open or save dialog shows. `startAt` is a folder, or a file whose folder the
// dialog opens in; empty means the user's Documents folder.
struct FileDialogSpec {
    QString title;
    QString prompt;
    QString startAt;
    QString suggestedName; // save dialogs only
    QList<FileType> types; // empty = every file
};

// Every open and save dialog of the program goes through one interface: the program shows
// QFileDialogs, tests script the chosen paths and record what was asked.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The chosen file's path, or an empty string when the dialog was cancelled.
    virtual QString openFile(const FileDialogSpec& spec) = 0;
    virtual QString saveFile(const FileDialogSpec& spec) = 0;
};

FileDialogs& fileDialogs();
// Installs the dialogs (not owned); nullptr restores the headless ones, which cancel.
void setFileDialogs(FileDialogs* dialogs);

// The folder a dialog starts in for `startAt` (see FileDialogSpec).
QString dialogStartFolder(const QString& startAt);
// The text/plain type ("txt;text") and the text/rich type ("rtf") of the list files.
FileType plainTextType();
FileType richTextType();

} // namespace qv
