// The Extra Puzzles menu: its command rows and handlers.
#include "mainwindow/ui/MainWindow1.h"

#include "text/App.h"
#include "text/Catalogue.h"
#include "text/Messages.h"
#include "host/SaveStep.h"
#include "mainwindow/ui/CommandHooks.h"
#include "model/Globals.h"
#include "platform/Alerts.h"

namespace qv {

using namespace commandhooks;

void MainWindow1::addPuzzlesCommands() {
    CommandTable& t = commandTable_;
    // Each item picks its kind for the chooser.
    static const struct {
        const char* item;
        int code;
    } kinds[] = {
        {"AppkExtraPuzzlesCommunicativeCrossword", 2}, {"PuzzlesClueless", 3}, {"ExtraPuzzlesNoPeekyCrossword", 4},
        {"PuzzlesStandard", 5}, {"PuzzlesClue", 6}, {"PuzzlesCircle", 7}, {"PuzzlesJumblewords", 8},
        {"PuzzlesJumbleClues", 9}, {"PuzzlesCartoonJumble", 10}, {"PuzzlesWordmatch", 11}, {"PuzzlesCodeWords", 12},
        {"PuzzlesWordDefinitions", 13},
    };
    for (const auto& k : kinds) {
        const int code = k.code;
        t.addDefault({QLatin1String(k.item), {}, [this, code] { return PuzzleKind(code); }, always(),
                      [code] { return canChooseKind(code); }});
    }
    t.addDefault({"PuzzlesStandardCrossword", {}, [this] { return PuzzlesStandardCrossword(); }, always(), canChoosePuzzle});
    t.addDefault({"Puzzleswordscramble", {}, [this] { return Puzzleswordscramble(); }, always(), canChoosePuzzle});
}

bool MainWindow1::PuzzleKind(int code) {
    Globals& g = globals();
    g.Pworksheet = code;
    g.Puzzleshape = 0;
    call(hooks().creation.showMenuWnd, this);
    return true;
}

bool MainWindow1::PuzzlesStandardCrossword() {
    Globals& g = globals();
    g.Pworksheet = 1;
    g.wordlisttype = 1;
    g.Puzzleshape = 0;
    SetMenus();
    call(hooks().creation.showMenuWnd, this);
    return true;
}

bool MainWindow1::Puzzleswordscramble() { return PuzzleKind(15); }

} // namespace qv
