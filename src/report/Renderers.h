#pragma once

// Folder report/: Printed sheets: pages, the print surface, the printer and PDF output, the
// crossword report, the kinds' records and the renderer table the render folder fills.
// Folders are layered; it may use platform, text, model (tests/Layering_test.cpp keeps the
// order).

#include "model/PuzzleKind.h"

#include <functional>
#include <map>

namespace qv {

class Globals;
class Page;
class Printer;
class PrintSurface;

// The bodies of one kind's puzzle sheet and answer sheet. Each takes the page, the page's
// drawing surface, the puzzle (read only: a sheet draws, it changes nothing) and the left edge
// `x` of the 500-unit band the puzzle is centred in; an empty one draws nothing. What a puzzle
// sheet hands on to its answer sheet travels in the page's handoff.
//
// `prepare`, when set, runs once per print job before the sheets: the one place where a print
// of the kind changes the puzzle, for what the windows and the saved puzzle read afterwards.
struct KindRenderers {
    using Body = std::function<void(Page&, PrintSurface&, const Globals&, int x)>;
    Body sheet;
    Body answer;
    void (*prepare)(Globals&) = nullptr;
};

// What the print dispatch and the report body draw with: one pair per puzzle kind, and the
// lists the report body itself draws below a puzzle sheet's body when clues or the word list
// are printed. An empty entry draws nothing.
//
// Each subsystem that draws a puzzle kind sets its kinds' pairs (and the lists it owns) from
// one install function of its own (installCrosswordRenderers(Renderers&) and so on); the
// program's start-up runs them all on renderers(), the program's table. A report can be handed
// another table instead.
struct Renderers {
    using PagePrinter = std::function<void(Page&, Printer&, const Globals&)>;
    using PageSurface = std::function<void(Page&, PrintSurface&, const Globals&)>;

    std::map<PuzzleKind, KindRenderers> kinds;
    // The pair of a kind; none for a kind nothing draws.
    const KindRenderers* pair(PuzzleKind kind) const;

    // The crossword's clue columns (one column or two) and its word list block.
    PagePrinter printcrossclues1;
    PagePrinter printcrossclues21;
    PagePrinter WordlistPuzzle1;
    // The find-a-word's word list, and the clue find-a-word's words or clues.
    std::function<void(Page&, const Globals&)> WordlistF;
    PageSurface WordlistCF;
    PageSurface PrintFclueClues;
};

// The program's table: empty until the program's start-up has installed the renderers.
Renderers& renderers();

// Draws the body of one sheet for the current puzzle kind: the puzzle sheet while
// `solution` is 0, else the answer sheet. Nothing is drawn once the page has lost its surface.
void drawpgrid(Page& page, int x, const Renderers& table = renderers());

// Runs the current kind's `prepare` step on the puzzle, once at the start of a print job's
// body, while the page can still draw (the sheets that follow read what it left).
void preparePrintJob(Page& page, const Renderers& table = renderers());

} // namespace qv
