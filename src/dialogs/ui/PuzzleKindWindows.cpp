#include "dialogs/ui/PuzzleKindWindows.h"

#include "dialogs/ui/DictionaryHostForWindow.h"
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

#include <map>

namespace qv {

namespace {
// The options windows by the id a kind's descriptor names. A kind whose window is not here
// cannot be chosen yet.
const std::map<OptionsWindow, KindOptionsOpener>& optionsWindows() {
    using W = OptionsWindow;
    static const std::map<OptionsWindow, KindOptionsOpener> table = {
        {W::PrintWnd, [](QWidget* w) { PrintWnd::showModal(w); }},
        {W::PrintCommWnd, [](QWidget* w) { PrintCommWnd::showModal(w); }},
        {W::PrintCluelessWnd, [](QWidget* w) { PrintCluelessWnd::showModal(w); }},
        {W::PrintNoPeekyWnd, [](QWidget* w) { PrintNoPeekyWnd::showModal(w); }},
        {W::PrintFWnd, [](QWidget* w) { PrintFWnd::showModal(w); }},
        {W::PrintCFWnd, [](QWidget* w) { PrintCFWnd::showModal(w); }},
        {W::PrintCircleWnd, [](QWidget* w) { PrintCircleWnd::showModal(w); }},
        {W::PrintJumbleWnd, [](QWidget* w) { PrintJumbleWnd::showModal(w); }},
        {W::CartoonJumbleWnd, [](QWidget* w) { CartoonJumbleWnd::showModal(w); }},
        {W::PrintScramWnd, [](QWidget* w) { PrintScramWnd::showModal(w); }},
    };
    return table;
}
} // namespace

KindOptionsOpener kindOptionsWindow(PuzzleKind kind) {
    // A kind whose sheet nothing draws (the clue word scramble) is not offered either.
    const PuzzleKindDescriptor* d = findPuzzleKind(kind);
    const KindRenderers* bodies = renderers().pair(kind);
    if (!d || !bodies || !bodies->sheet)
        return {};
    const auto& table = optionsWindows();
    const auto it = table.find(d->optionsWindow);
    return it == table.end() ? KindOptionsOpener() : it->second;
}

bool kindAvailable(PuzzleKind kind) { return bool(kindOptionsWindow(kind)); }

void openKindOptions(PuzzleKind kind, QWidget* mainWindow) {
    if (const KindOptionsOpener open = kindOptionsWindow(kind))
        open(mainWindow);
}

void openDictionarySearch(QWidget* mainWindow) { showDictionarySearch(mainWindow); }

} // namespace qv
