#pragma once

namespace qv {

class Globals;
class Page;
class PrintSurface;

// The word jumble, clue jumble and cartoon jumble sheets. They draw the list and the secret
// word as the print's preparation left them (prepareJumblePrint: the game's letter case, the
// entries picked for the secret word's letters); each puzzle sheet scrambles the entries for
// the print job, and its answer sheet, drawn after it in the same job, reads those entries and
// shown forms and builds nothing again. A list word that carries several letters of the secret
// word prints once with a box under each of them. Secret words hold at most 25 letters.
void DrawJumbleWord(Page& page, PrintSurface& g, const Globals& gl);
void DrawJumbleWordSol(Page& page, PrintSurface& g, const Globals& gl);
void DrawJumbleClue(Page& page, PrintSurface& g, const Globals& gl);
void DrawJumbleClueSol(Page& page, PrintSurface& g, const Globals& gl);
void DrawJumbleCartoon(Page& page, PrintSurface& g, const Globals& gl);
void DrawJumbleCartoonSol(Page& page, PrintSurface& g, const Globals& gl);

} // namespace qv
