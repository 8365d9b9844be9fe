#pragma once

#include "model/PuzzleDocument.h"
#include "model/PuzzleKind.h"

#include <optional>

namespace qv {

class Globals;

// Which kind of puzzle is being made: the kind picked in the chooser (`Pworksheet`) until it
// is confirmed, the puzzle's kind (`worksheet`), and what a new kind brings along.

// Whether picking a kind also says that no grid shape applies to its find-a-word grid
// (`Puzzleshape` 0): a kind's menu command says so, a button of the chooser keeps what
// the chooser opened with.
enum class ShapeOnPick { Kept, Dropped };
// A kind is picked for the next puzzle, to be confirmed in the chooser.
void pickKind(PuzzleDocument& doc, PuzzleKind kind, ShapeOnPick shape);
// Continue: the picked kind becomes the current one, and no grid shape applies to the next
// find-a-word grid.
void confirmPickedKind(PuzzleDocument& doc);
// Cancel: empties entries 0..totalwords of the word-puzzle lists and returns to the standard
// crossword. The picked kind and the counts stay.
void cancelKindChoice(PuzzleDocument& doc);
// The puzzle is now of kind `kind`: what the menus, the word lists and the print follow.
void makeKind(PuzzleDocument& doc, PuzzleKind kind);
// How the standard crossword comes back: picked for the chooser to confirm, as a kind's menu
// command picks its kind (so no grid shape applies), or made the puzzle's kind at once.
enum class StandardCrosswordReturn { Picked, Made };
// Back to the standard crossword, its word list in the first word-list style
// (`wordlisttype` 1) whatever style the kind before it used.
void backToStandardCrossword(Globals& g, StandardCrosswordReturn how);
// Words found in the dictionary start a puzzle of their own, of `kind` when one is given: its
// letters in upper case and a background picture at no set place.
void startFoundWordsPuzzle(PuzzleDocument& doc, std::optional<PuzzleKind> kind);
// Found words laid out as a crossword: the first word starts centred (`startpos` 1) and, with
// `resetOrder`, the rebuild order goes back to its first choice (`wordplacement` 0), in
// which found words go in longest first.
void layOutFoundWords(PuzzleDocument& doc, bool resetOrder);

} // namespace qv
