#pragma once

#include "model/PuzzleKind.h"

#include <QSize>
#include <QString>

#include <optional>

namespace qv {

class Globals;
class PuzzleDocument;
struct PrintJob;

// What the print options windows of the find-a-word kinds share beneath their controls.

// The number of word directions of a direction setting as the windows show it: "2", "4" or
// "8" for 0, 1 and 2; empty for any other setting (only a damaged file gives one).
QString directionString(int direction);
// The number of directions of a setting, 0 for a setting outside the table.
int directionCount(const PuzzleDocument& doc, int direction);
// "(Hint: n directions)" for a direction setting, in the print language of `options`, appended
// straight after the instructions in the instructions area.
QString directionHint(const PrintJob& options, int direction);

// The grid sizes the find-a-word's window offers: 6 to 25 squares across by 6 to 20 down. It
// opens on 20 by 20. The clue find-a-word (18 by 18) and the circle (20 by 8) have one grid each.
inline constexpr int kFindAWordSmallestSide = 6;
inline constexpr int kFindAWordMostAcross = 25;
inline constexpr int kFindAWordMostDown = 20;
// Whether the kind's window offers a choice of grid size.
bool findAWordGridOffered(PuzzleKind kind);
// The grid the kind's window opens on, and prints when its size is not chosen.
QSize findAWordOpeningGrid(PuzzleKind kind);

// The numbers of word directions the windows offer, by direction setting (0, 1 and 2), as
// the start state's `wordir` holds them.
inline constexpr int kDirectionCounts[] = {2, 4, 8};
// The direction setting of a number of word directions the windows offer; nothing for any
// other number.
std::optional<int> directionSettingOf(int count);

// Counts the list words fwords(1..fwcnt) that have no clue into `misscnt` and returns it.
int countMissingClues(Globals& g);
// The explanation of the question asked before printing a clue find-a-word with words that
// lack a clue: the count followed by the singular or plural sentence.
QString missingClueExplanation(int count);

// The word-list style a find-a-word kind's options window opens with, and the kind's
// instructions for it: the find-a-word and the circle print a plain, anagram or mystery list
// (any other style opens as the plain list); the clue find-a-word keeps a stored anagram or
// mystery list and otherwise prints the clues.
void openWithListStyle(Globals& g, PuzzleKind kind);

// Lays the word-puzzle list out afresh for the current kind and grid size; true when at
// least one word found a place, so there is something to print.
bool layOutFindAWord(PuzzleDocument& doc);

} // namespace qv
