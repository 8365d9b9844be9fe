#include "render/games/GameRenderers.h"

#include "render/games/CodeWords.h"
#include "render/games/JumbleSheets.h"
#include "render/games/WordMatch.h"
#include "report/Renderers.h"

namespace qv {

namespace {

// A word game's sheets fill the page from its line; the band's edge is not theirs to use.
KindRenderers pageBodies(void (*sheet)(Page&, PrintSurface&), void (*answer)(Page&, PrintSurface&)) {
    return {[sheet](Page& page, PrintSurface& g, int) { sheet(page, g); },
            [answer](Page& page, PrintSurface& g, int) { answer(page, g); }};
}

} // namespace

void installGameRenderers(Renderers& t) {
    t.kinds[PuzzleKind::WordJumble] = pageBodies(DrawJumbleWord, DrawJumbleWordSol);
    t.kinds[PuzzleKind::ClueJumble] = pageBodies(DrawJumbleClue, DrawJumbleClueSol);
    t.kinds[PuzzleKind::CartoonJumble] = pageBodies(DrawJumbleCartoon, DrawJumbleCartoonSol);
    t.kinds[PuzzleKind::WordMatch] = pageBodies(DrawWordmatch, DrawWordmatchSol);
    t.kinds[PuzzleKind::CodeWords] = pageBodies(DrawCodeWords, DrawCodeWordsSol);
    t.kinds[PuzzleKind::WordDefinitions] = pageBodies(DrawDefinitions, DrawDefinitionsSol);
}

} // namespace qv
