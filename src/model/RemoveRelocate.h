#pragma once

#include <QString>

namespace qv {

class PuzzleDocument;

// The Remove Last Word and Relocate Last Word commands on the shared puzzle state. They
// change the puzzle and say what happened; the window shows it (selects the last placed
// row, repaints, moves the focus, shows the relocation alert).

struct LastWordRemoval {
    bool removed = false; // false: fewer than two words were placed, and the refusal was shown
    QString currentClue;  // the clue of the word now placed last, for the Current Clue field
};

// Removes the word placed last, with its word-list entry and clue, and retries the unused
// words (moveold). Refused with "Deletion Error" while fewer than two words are placed; the
// last word becomes the picked one, and the grid's highlight starts afresh, either way.
LastWordRemoval removeLastWord(PuzzleDocument& g);

enum class Relocation {
    Refused, // fewer than two words placed: nothing changed, the window shows "Relocation Error"
    Moved,   // the word stands at another crossing
    Unmoved, // no other crossing fitted, so the word stands where it stood
};

// Takes the word placed last out of the grid and puts it at the next crossing that fits
// (removeold, then relosearch2); its clue and word-list entry stay.
Relocation relocateLastWord(PuzzleDocument& g);

} // namespace qv
