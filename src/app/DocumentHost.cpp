#include "app/DocumentHost.h"

#include "model/Globals.h"
#include "platform/WaitCursor.h"
#include "text/App.h"
#include "text/Messages.h"

#include <QFileInfo>

namespace qv {

DocumentKind documentKindOf(const QString& fileName) {
    struct Ending {
        const char* text;
        DocumentKind kind;
    };
    // The order decides: the first ending that matches wins.
    static const Ending endings[] = {
        {".QVYTEXT", DocumentKind::Player}, {".QVXTEXT", DocumentKind::Puzzle}, {".QV6", DocumentKind::Puzzle},
        {".QV5", DocumentKind::Puzzle},     {".QVX", DocumentKind::Puzzle},     {".SQV", DocumentKind::Shape},
        {".SQVTEXT", DocumentKind::Shape},  {".TXT", DocumentKind::WordList},
    };
    const QString name = fileName.toUpper();
    for (const Ending& e : endings) {
        const QString ending = QString::fromLatin1(e.text);
        // A name shorter than the ending is compared whole.
        if (name.right(ending.size()) == ending)
            return e.kind;
    }
    return DocumentKind::Unknown;
}

bool offerToSaveChanges(DocumentHost& host) {
    Globals& g = globals();
    if (!g.gsavecrossword)
        return true;
    g.saveaction = 2;
    host.showSaveChanges();
    host.closeSaveChanges();
    const QString answer = g.ButtonPressed;
    if (answer == QLatin1String("Save")) {
        // A save that wrote nothing (dialog cancelled, write failed) counts as Cancel:
        // the unsaved puzzle must not be replaced.
        return !(g.totalwords > 0 && !host.SaveFW());
    }
    return answer == QLatin1String("DontSave");
}

bool openDocumentByKind(DocumentHost& host, const QString& file) {
    switch (documentKindOf(QFileInfo(file).fileName())) {
    case DocumentKind::Puzzle:
    case DocumentKind::Player:
        // The reader makes the new document itself once the file has been read, so a file
        // it refuses leaves the open puzzle as it was.
        host.OpenFW(file);
        return true;
    case DocumentKind::Shape:
        host.showShapeEditor();
        host.Clearshape();
        host.LaunchShape(file);
        return true;
    case DocumentKind::WordList:
        host.Launchlist(file);
        return true;
    case DocumentKind::Unknown:
        break;
    }
    return false;
}

void Event_OpenDocument(DocumentHost& host, const QString& file) {
    WaitCursor wait;
    if (!offerToSaveChanges(host))
        return;
    if (!openDocumentByKind(host, file)) {
        wait.restore();
        MessageOkCancel(App::kFormatError(), App::kFormatError1(), QString());
    }
}

bool SaveCheck(DocumentHost& host) {
    Globals& g = globals();
    if (!(g.totalwords > 0 && g.gsavecrossword))
        return true;
    host.showSaveChanges();
    const QString answer = g.ButtonPressed;
    if (answer == QLatin1String("Save"))
        return host.SaveFW(); // a save that wrote nothing keeps the program running
    return answer == QLatin1String("DontSave");
}

} // namespace qv
