#include "dialogs/ui/PuzzleKindWindows.h"

#include "model/Globals.h"

#include "printoptions/ui/CartoonJumbleWnd.h"
#include "printoptions/ui/PrintCFWnd.h"
#include "printoptions/ui/PrintCluelessWnd.h"
#include "printoptions/ui/PrintCommWnd.h"
#include "printoptions/ui/PrintWnd.h"
#include "printoptions/ui/PrintNoPeekyWnd.h"
#include "printoptions/ui/PrintFWnd.h"
#include "printoptions/ui/PrintCircleWnd.h"
#include "printoptions/ui/PrintJumbleWnd.h"
#include "printoptions/ui/PrintScramWnd.h"

namespace qv {

namespace {
// Every options window opens modally on the main window.
template <typename Window>
void showOn(QWidget* mainWindow, Globals& state, const DocumentState* takenFrom) {
    Window::showModal(mainWindow, state, takenFrom);
}

// One kind's print options window.
struct KindOptions {
    PuzzleKind kind;
    KindOptionsWindow window;
};

// The registration list of the windows: a kind with an options window adds its row here (and
// the set-up its OK shares with the command line to printoptions/KindPrintSetUp.cpp).
const KindOptions kKindOptions[] = {
    {PuzzleKind::StandardCrossword, showOn<PrintWnd>},
    {PuzzleKind::CommunicativeCrossword, showOn<PrintCommWnd>},
    {PuzzleKind::CluelessCrossword, showOn<PrintCluelessWnd>},
    {PuzzleKind::NoPeekyCrossword, showOn<PrintNoPeekyWnd>},
    {PuzzleKind::FindAWord, showOn<PrintFWnd>},
    {PuzzleKind::ClueFindAWord, showOn<PrintCFWnd>},
    {PuzzleKind::CircleFindAWord, showOn<PrintCircleWnd>},
    {PuzzleKind::WordJumble, showOn<PrintJumbleWnd>},
    {PuzzleKind::ClueJumble, showOn<PrintJumbleWnd>},
    {PuzzleKind::CartoonJumble, showOn<CartoonJumbleWnd>},
    {PuzzleKind::WordMatch, showOn<PrintScramWnd>},
    {PuzzleKind::CodeWords, showOn<PrintJumbleWnd>},
    {PuzzleKind::WordDefinitions, showOn<PrintScramWnd>},
    // Edited in the word match's window; as nothing prints it, it is never offered.
    {PuzzleKind::ClueWordScramble, showOn<PrintScramWnd>},
};

const KindOptions* kindOptions(PuzzleKind kind) {
    for (const KindOptions& k : kKindOptions)
        if (k.kind == kind)
            return &k;
    return nullptr;
}
} // namespace

KindOptionsWindow kindOptionsWindow(PuzzleKind kind) {
    const KindOptions* k = kindOptions(kind);
    return k ? k->window : KindOptionsWindow();
}

bool kindAvailable(PuzzleKind kind, PuzzleKindTable kinds) {
    // A kind whose record has no sheet (the clue word scramble) is not offered either.
    const PuzzleKindDescriptor* record = findPuzzleKind(kinds, kind);
    return record && record->sheet && kindOptionsWindow(kind);
}

void openKindOptions(PuzzleKind kind, QWidget* mainWindow, Globals& state, const DocumentState* takenFrom) {
    if (kindAvailable(kind))
        kindOptionsWindow(kind)(mainWindow, state, takenFrom);
}

} // namespace qv
