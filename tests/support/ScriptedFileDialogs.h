#pragma once

#include "platform/FileDialogs.h"

#include <deque>
#include <vector>

namespace qv::test {

// Answers open and save dialogs from a script of chosen paths (an empty path cancels;
// so does a script that has run out) and records every request. Installs itself on
// construction and restores the headless chooser when destroyed.
class ScriptedFileDialogs : public FileDialogs {
public:
    ScriptedFileDialogs() { setFileDialogs(this); }
    ~ScriptedFileDialogs() override { setFileDialogs(nullptr); }

    void choose(const QString& path) { script.push_back(path); }

    QString chooseOpenFile(const FileDialogRequest& request) override {
        opened.push_back(request);
        return next();
    }
    QString chooseSaveFile(const FileDialogRequest& request) override {
        saved.push_back(request);
        return next();
    }

    std::deque<QString> script;
    std::vector<FileDialogRequest> opened;
    std::vector<FileDialogRequest> saved;

private:
    QString next() {
        if (script.empty())
            return QString();
        QString path = script.front();
        script.pop_front();
        return path;
    }
};

} // namespace qv::test
