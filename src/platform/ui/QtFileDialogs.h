#pragma once

#include "platform/FileDialogs.h"

namespace qv {

// The program's open and save dialogs: QFileDialogs over the active window.
class QtFileDialogs : public FileDialogs {
public:
    QString openFile(const FileDialogSpec& spec) override;
    QString saveFile(const FileDialogSpec& spec) override;
};

} // namespace qv
