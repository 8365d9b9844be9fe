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
} // namespace

KindOptionsWindow kindOptionsWindow(PuzzleKind kind) {
    using K = PuzzleKind;
    switch (kind) {
    case K::StandardCrossword:
        return showOn<PrintWnd>;
    case K::CommunicativeCrossword:
        return showOn<PrintCommWnd>;
    case K::CluelessCrossword:
        return showOn<PrintCluelessWnd>;
    case K::NoPeekyCrossword:
        return showOn<PrintNoPeekyWnd>;
    case K::FindAWord:
        return showOn<PrintFWnd>;
    case K::ClueFindAWord:
        return showOn<PrintCFWnd>;
    case K::CircleFindAWord:
        return showOn<PrintCircleWnd>;
    case K::WordJumble:
    case K::ClueJumble:
    case K::CodeWords:
        return showOn<PrintJumbleWnd>;
    case K::CartoonJumble:
        return showOn<CartoonJumbleWnd>;
    case K::WordMatch:
    case K::WordDefinitions:
    // Edited in the word match's window; as nothing prints it, it is never offered.
    case K::ClueWordScramble:
        return showOn<PrintScramWnd>;
    case K::None:
        break;
    }
    return nullptr;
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
