#include "dialogs/ui/PuzzleKindWindows.h"

#include "printoptions/ui/CartoonJumbleWnd.h"
#include "printoptions/ui/CrosswordOptionsWnd.h"
#include "printoptions/ui/PrintJumbleWnd.h"
#include "printoptions/ui/PrintScramWnd.h"

#include <map>

namespace qv {

namespace {
const std::map<int, KindOptionsOpener>& optionsWindows() {
    static const std::map<int, KindOptionsOpener> table = {
        {1, [](QWidget* w) { PrintWnd::showModal(w); }},         // standard crossword
        {4, [](QWidget* w) { PrintNoPeekyWnd::showModal(w); }},  // no-peeky crossword
        {8, [](QWidget* w) { PrintJumbleWnd::showModal(w); }},   // word jumble
        {9, [](QWidget* w) { PrintJumbleWnd::showModal(w); }},   // clue jumble
        {10, [](QWidget* w) { CartoonJumbleWnd::showModal(w); }}, // cartoon jumble
        {11, [](QWidget* w) { PrintScramWnd::showModal(w); }},   // word match
        {12, [](QWidget* w) { PrintJumbleWnd::showModal(w); }},  // code words
        {13, [](QWidget* w) { PrintScramWnd::showModal(w); }},   // word definitions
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
