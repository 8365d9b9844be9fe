#include "host/OpenDocument.h"

#include "host/DocumentRoutines.h"
#include "host/SaveStep.h"
#include "host/Window.h"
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
        // The short endings the file manager registers for the same two formats.
        {".QVY", DocumentKind::Player},     {".QVS", DocumentKind::Shape},
        {".IPUZ", DocumentKind::OpenFormat}, {".PUZ", DocumentKind::OpenFormat},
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

bool offerToSaveChanges(PuzzleDocument& doc, Window& window, DocumentRoutines& documents) {
    // Any unsaved change is asked about; "Save" with no placed word writes nothing.
    return goesOn(runSaveStep(doc, window, documents, SaveGuard::ChangesOnly, SaveMoment::BeforeOpening));
}

bool openDocumentByKind(DocumentRoutines& documents, const QString& file) {
    switch (documentKindOf(QFileInfo(file).fileName())) {
    case DocumentKind::Puzzle:
    case DocumentKind::Player:
        // The reader makes the new document itself once the file has been read, so a file
        // it refuses leaves the open puzzle as it was.
        documents.OpenFW(file);
        return true;
    case DocumentKind::Shape:
        documents.showShapeEditor();
        documents.Clearshape();
        documents.LaunchShape(file);
        return true;
    case DocumentKind::WordList:
        documents.Launchlist(file);
        return true;
    case DocumentKind::OpenFormat:
        documents.ImportOpenFormat(file);
        return true;
    case DocumentKind::Unknown:
        break;
    }
    return false;
}

void Event_OpenDocument(PuzzleDocument& doc, Window& window, DocumentRoutines& documents, const QString& file) {
    WaitCursor wait;
    if (!offerToSaveChanges(doc, window, documents))
        return;
    if (!openDocumentByKind(documents, file)) {
        wait.restore();
        MessageOkCancel(App::kFormatError(), App::kFormatError1(), QString());
    }
}

bool SaveCheck(PuzzleDocument& doc, Window& window, DocumentRoutines& documents) {
    return goesOn(runSaveStep(doc, window, documents, SaveGuard::ChangesAndWords, SaveMoment::AtQuit));
}

} // namespace qv
