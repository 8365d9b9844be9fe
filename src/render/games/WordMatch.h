#pragma once

namespace qv {

class Globals;
class Page;
class PrintSurface;

// The word match sheet: column A the list words in ascending order, each after a blank,
// column B their clues in a random order, both numbered 1..n. The puzzle pass leaves the sorted
// words and clues and each word's column-B number in the page's handoff for its answer sheet,
// which lists every word beside its own clue with that number in brackets. Only the list
// entries 1..`ftotalwords` are read, empty ones skipped.
void DrawWordmatch(Page& page, PrintSurface& g, const Globals& gl);
void DrawWordmatchSol(Page& page, PrintSurface& g, const Globals& gl);

// The word match in list order: column A the words as listed, column B their clues shuffled;
// row k of column B carries the clue of the list word a random order puts there. No command
// prints it.
void DrawWordmatch1(Page& page, PrintSurface& g, const Globals& gl);

// The word definitions sheet: the words in ascending order with `Lines` writing lines each,
// and its answer sheet listing every word with its definition, in the same order and numbers
// (handed on in the page's handoff).
void DrawDefinitions(Page& page, PrintSurface& g, const Globals& gl);
void DrawDefinitionsSol(Page& page, PrintSurface& g, const Globals& gl);

// Whether the game's own list has a word to print: a non-empty entry among 1..`ftotalwords`.
bool gameListHasWords(const Globals& gl);

} // namespace qv
