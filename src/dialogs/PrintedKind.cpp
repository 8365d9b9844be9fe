#include "dialogs/PrintedKind.h"

#include "dialogs/KindChooser.h"
#include "dialogs/WordSource.h"
#include "kinds/Instruct.h"
#include "kinds/PuzzleKinds.h"
#include "model/Globals.h"
#include "model/SheetChoices.h"
#include "printoptions/FindAWordOptions.h"
#include "text/App.h"
#include "text/Messages.h"

namespace qv {

bool setUpKindPrint(Globals& g, const KindPrintRequest& request) {
    // The word directions the request chose, as the find-a-word windows' buttons choose them.
    if (request.directions > 0)
        chooseDirections(g, directionSettingOf(request.directions).value_or(g.direction));
    const PuzzleKindDescriptor* record = findPuzzleKind(request.kind);
    // A kind of the chooser is picked there and takes the crossword's words: the chooser's
    // Continue, then Use Current in the word source window. The crossword prints itself.
    if (record && record->chooserGroup != ChooserGroup::None) {
        g.Pworksheet = request.kind;
        confirmPickedKind(g);
        if (useCurrentWords(g, [&g] { Instruct(g); }) == UseCurrentOutcome::NoCurrentPuzzle) {
            MessageOkCancel(App::kCurrentEntryError(), App::kCurrentEntryError1(), QString());
            return false;
        }
    }
    const KindPrintSetUp setUp = kindPrintSetUp(request.kind);
    return !setUp || setUp(g, request);
}

} // namespace qv
