#pragma once

namespace qv {

class Globals;
class Page;
class PrintSurface;

// The word jumble, clue jumble and cartoon jumble sheets. Each puzzle sheet puts the list and
// the secret word into the chosen letter case, picks the entries (Jumble) and scrambles them
// (Scramble); its answer sheet, drawn after it in the same print job, reads those entries and
// shown forms and builds nothing again. A list word that carries several letters of the secret
// word prints once with a box under each of them. Secret words hold at most 25 letters.
void DrawJumbleWord(Page& page, PrintSurface& g, const Globals& gl);
void DrawJumbleWordSol(Page& page, PrintSurface& g, const Globals& gl);
void DrawJumbleClue(Page& page, PrintSurface& g, const Globals& gl);
void DrawJumbleClueSol(Page& page, PrintSurface& g, const Globals& gl);
void DrawJumbleCartoon(Page& page, PrintSurface& g, const Globals& gl);
void DrawJumbleCartoonSol(Page& page, PrintSurface& g, const Globals& gl);

} // namespace qv
