#include "documents/Workspace.h"

#include "text/App.h"

namespace qv {

void Workspace::rememberFolderOf(const QString& path) {
    // The dialogs open in a file's folder themselves, so the file may stand for its folder.
    if (!path.isEmpty())
        currentdir = path;
}

void Workspace::startUntitled(const QString& madeFrom) {
    if (!madeFrom.isEmpty())
        currentdir = madeFrom;
    currentfile = App::kUntitled() + QStringLiteral(".qvxtext");
}

} // namespace qv
