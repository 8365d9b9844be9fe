#include "render/games/GameRenderers.h"

#include "render/games/CodeWords.h"
#include "render/games/JumbleSheets.h"
#include "render/games/WordMatch.h"
#include "report/Renderers.h"

namespace qv {

void installGameRenderers(Renderers& t) {
    t.DrawJumbleWord = DrawJumbleWord;
    t.DrawJumbleWordSol = DrawJumbleWordSol;
    t.DrawJumbleClue = DrawJumbleClue;
    t.DrawJumbleClueSol = DrawJumbleClueSol;
    t.DrawJumbleCartoon = DrawJumbleCartoon;
    t.DrawJumbleCartoonSol = DrawJumbleCartoonSol;
    t.DrawWordmatch = DrawWordmatch;
    t.DrawWordmatchSol = DrawWordmatchSol;
    t.DrawCodeWords = DrawCodeWords;
    t.DrawCodeWordsSol = DrawCodeWordsSol;
    t.DrawDefinitions = DrawDefinitions;
    t.DrawDefinitionsSol = DrawDefinitionsSol;
}

} // namespace qv
