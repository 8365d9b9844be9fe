#include "dialogs/ui/PuzzleKindWindows.h"

#include "printoptions/ui/CartoonJumbleWnd.h"
#include "printoptions/ui/ClueFindAWordOptionsWnd.h"
#include "printoptions/ui/CluelessOptionsWnd.h"
#include "printoptions/ui/CommunicativeOptionsWnd.h"
#include "printoptions/ui/CrosswordOptionsWnd.h"
#include "printoptions/ui/FindAWordOptionsWnd.h"
#include "printoptions/ui/PrintJumbleWnd.h"
#include "printoptions/ui/PrintScramWnd.h"
#include "report/PuzzleKinds.h"
#include "report/Renderers.h"

namespace qv {

namespace {
// Every options window opens modally on the main window.
template <typename Window>
void showOn(QWidget* mainWindow) {
    Window::showModal(mainWindow);
}
} // namespace

void installKindOptionsWindows() {
    using K = PuzzleKind;
    setKindOptionsWindow(K::StandardCrossword, showOn<PrintWnd>);
    setKindOptionsWindow(K::CommunicativeCrossword, showOn<PrintCommWnd>);
    setKindOptionsWindow(K::CluelessCrossword, showOn<PrintCluelessWnd>);
    setKindOptionsWindow(K::NoPeekyCrossword, showOn<PrintNoPeekyWnd>);
    setKindOptionsWindow(K::FindAWord, showOn<PrintFWnd>);
    setKindOptionsWindow(K::ClueFindAWord, showOn<PrintCFWnd>);
    setKindOptionsWindow(K::CircleFindAWord, showOn<PrintCircleWnd>);
    setKindOptionsWindow(K::WordJumble, showOn<PrintJumbleWnd>);
    setKindOptionsWindow(K::ClueJumble, showOn<PrintJumbleWnd>);
    setKindOptionsWindow(K::CartoonJumble, showOn<CartoonJumbleWnd>);
    setKindOptionsWindow(K::WordMatch, showOn<PrintScramWnd>);
    setKindOptionsWindow(K::CodeWords, showOn<PrintJumbleWnd>);
    setKindOptionsWindow(K::WordDefinitions, showOn<PrintScramWnd>);
    // Edited in the word match's window; as nothing prints it, it is never offered.
    setKindOptionsWindow(K::ClueWordScramble, showOn<PrintScramWnd>);
}

KindOptionsOpener kindOptionsWindow(PuzzleKind kind) {
    // A kind whose sheet nothing draws (the clue word scramble) is not offered either.
    const KindRenderers* bodies = renderers().pair(kind);
    if (!findPuzzleKind(kind) || !bodies || !bodies->sheet)
        return {};
    return kindOptionsOpener(kind);
}

bool kindAvailable(PuzzleKind kind) { return bool(kindOptionsWindow(kind)); }

void openKindOptions(PuzzleKind kind, QWidget* mainWindow) {
    if (const KindOptionsOpener open = kindOptionsWindow(kind))
        open(mainWindow);
}

} // namespace qv
