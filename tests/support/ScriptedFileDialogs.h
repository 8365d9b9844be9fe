#pragma once

#include "platform/FileDialogs.h"

#include <deque>
#include <vector>

namespace qv::test {

// Answers open and save dialogs from a script of paths (an empty path, or an empty script,
// cancels) and records every dialog asked. Installs itself while it lives.
class ScriptedFileDialogs : public FileDialogs {
public:
    ScriptedFileDialogs() { setFileDialogs(this); }
    ~ScriptedFileDialogs() override { setFileDialogs(nullptr); }

    void choose(const QString& path) { script.push_back(path); }

    QString openFile(const FileDialogSpec& spec) override {
        opened.push_back(spec);
        return next();
    }
    QString saveFile(const FileDialogSpec& spec) override {
        saved.push_back(spec);
        return next();
    }

    std::deque<QString> script;
    std::vector<FileDialogSpec> opened;
    std::vector<FileDialogSpec> saved;

private:
    QString next() {
        if (script.empty())
            return {};
        QString p = script.front();
        script.pop_front();
        return p;
    }
};

} // namespace qv::test
