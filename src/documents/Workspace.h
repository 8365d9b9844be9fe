#pragma once

#include <QString>

namespace qv {

// The files and folders of the session: the file the document lives in, the name the window
// title shows, and where the next file dialog opens. The program's parts own one for the run
// and hand it to the document, list, dictionary and web page routines; a batch run makes its
// own.
class Workspace {
public:
    QString currentfile;    // the document's file name as the title shows it; empty = none
    QString currentdir;     // a file or a folder: the next file dialog opens in its folder
    QString savevolfile;    // the document's own file, which Save writes; empty = none yet
    QString savevolfileold; // the document's file kept while Save As asks for another
    bool oldpuzzle = false; // the document was read from a player file

    // The next file dialog opens where `path` is (the folder of a file, or the folder itself).
    // An empty path is no place: the dialogs keep opening where they did.
    void rememberFolderOf(const QString& path);
    // The document is made anew and has no file of its own yet: it shows as "Untitled". When
    // it is made from a file (a word list), the next file dialog opens where that file is.
    void startUntitled(const QString& madeFrom = QString());
};

} // namespace qv
