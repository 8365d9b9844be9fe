#pragma once

namespace qv {

// A word dragged out of the unused list and dropped on the window, while no manual
// placement window is built to take it: the word is readied for placement as itself, as
// that window would with its word field and direction left as they open (Down). It leaves
// the unused list and moves to the end of the word list with its clue, the click count
// starts at 0, and the next click in the grid view places it (`manualmode` 1). Does
// nothing when no dragged word waits (`manualtext` empty or `manualmode` not 1).
void takeDraggedWordForPlacement();

} // namespace qv
