#include "dialogs/ui/PuzzleKindWindows.h"

#include "printoptions/ui/CluelessOptionsWnd.h"
#include "printoptions/ui/CommunicativeOptionsWnd.h"
#include "printoptions/ui/CrosswordOptionsWnd.h"

#include <map>

namespace qv {

namespace {
const std::map<int, KindOptionsOpener>& optionsWindows() {
    static const std::map<int, KindOptionsOpener> table = {
        {1, [](QWidget* w) { PrintWnd::showModal(w); }},         // standard crossword
        {2, [](QWidget* w) { PrintCommWnd::showModal(w); }},     // communicative crossword
        {3, [](QWidget* w) { PrintCluelessWnd::showModal(w); }}, // clue-less crossword
        {4, [](QWidget* w) { PrintNoPeekyWnd::showModal(w); }},  // no-peeky crossword
    };
    return table;
}
} // namespace

KindOptionsOpener kindOptionsWindow(int kind) {
    const auto& table = optionsWindows();
    const auto it = table.find(kind);
    return it == table.end() ? KindOptionsOpener() : it->second;
}

bool kindAvailable(int kind) { return bool(kindOptionsWindow(kind)); }

void openKindOptions(int kind, QWidget* mainWindow) {
    if (const KindOptionsOpener open = kindOptionsWindow(kind))
        open(mainWindow);
}

std::function<void()> dictionarySearchWindow() {
    // The dictionary search window is not part of the program yet.
    return {};
}

} // namespace qv
