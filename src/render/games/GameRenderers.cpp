/*
 * Registers the six word-game kinds in the renderer table, passing their sheet functions through
 * an adapter that takes the table's four arguments and hands on only the page and the surface.
 */
#include "render/games/GameRenderers.h"

#include "render/games/CodeWords.h"
#include "render/games/JumbleSheets.h"
#include "render/games/WordMatch.h"
#include "render/PrintPreparation.h"
#include "report/Renderers.h"

namespace qv {

namespace {

// A word game's sheets fill the page from its line; the band's edge is not theirs to use.
KindRenderers pageBodies(void (*sheet)(Page&, PrintSurface&), void (*answer)(Page&, PrintSurface&),
                         void (*prepare)(Globals&)) {
    // The lambdas capture the function pointers by value, so they stay usable after this call has
    // returned.
    return {[sheet](Page& page, PrintSurface& g, const Globals&, int) { sheet(page, g); },
            [answer](Page& page, PrintSurface& g, const Globals&, int) { answer(page, g); }, prepare};
}

} // namespace

// Each assignment replaces the whole entry of its kind and leaves other kinds alone, so a later
// installer for the same kind would win.
void installGameRenderers(Renderers& t) {
    t.kinds[PuzzleKind::WordJumble] = pageBodies(DrawJumbleWord, DrawJumbleWordSol, prepareJumblePrint);
    t.kinds[PuzzleKind::ClueJumble] = pageBodies(DrawJumbleClue, DrawJumbleClueSol, prepareJumblePrint);
    t.kinds[PuzzleKind::CartoonJumble] = pageBodies(DrawJumbleCartoon, DrawJumbleCartoonSol, prepareJumblePrint);
    t.kinds[PuzzleKind::WordMatch] = pageBodies(DrawWordmatch, DrawWordmatchSol, prepareWordMatchPrint);
    t.kinds[PuzzleKind::CodeWords] = pageBodies(DrawCodeWords, DrawCodeWordsSol, nullptr);
    t.kinds[PuzzleKind::WordDefinitions] = pageBodies(DrawDefinitions, DrawDefinitionsSol, prepareDefinitionsPrint);
}

} // namespace qv
