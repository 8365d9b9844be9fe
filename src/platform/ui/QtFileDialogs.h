#pragma once

#include "platform/FileDialogs.h"

#include <QFileDialog>

namespace qv {

// Open and save dialogs as QFileDialogs, window-modal on the active window.
class QtFileDialogs : public FileDialogs {
public:
    QString chooseOpenFile(const FileDialogRequest& request) override;
    QString chooseSaveFile(const FileDialogRequest& request) override;

    // The filter line the dialog lists: the type's name and one pattern per ending that
    // matches it in any letter case ("Quorvane File (*.[qQ][vV][xX]...)").
    static QString nameFilter(const FileFilter& filter);
    // Builds the dialog without running it, so it can be looked at and driven before it runs.
    static QFileDialog* build(const FileDialogRequest& request, QFileDialog::AcceptMode mode, QWidget* parent);

private:
    static QString run(QFileDialog* dialog);
};

} // namespace qv
