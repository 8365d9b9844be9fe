#pragma once

namespace qv {

// Work values the main window keeps for the renderers that fill a drawing surface on their
// own (the three-column clue list, the word list block): the bottom limit for text on the
// surface being drawn and the number of the page being drawn. Each renderer sets them for
// its own use before reading them, so nothing carries from one renderer to the next.
struct SheetState {
    int pagebottom = 0;
    int pcnt = 0;
};

SheetState& sheetState();

} // namespace qv
