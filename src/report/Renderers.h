#pragma once

// Folder report/: Printed sheets: pages, the print surface, the printer and PDF output, the
// crossword report, the per-kind sheet layouts and the renderer slots the render folder fills.
// Folders are layered; it may use platform, text, model (tests/Layering_test.cpp keeps the
// order).

#include <functional>

namespace qv {

class Page;
class Printer;
class PrintSurface;

// The renderers the print dispatch and the report body call, one slot per routine, with the
// arguments each takes: the page, the page's drawing surface, the left edge `x` of the 500-unit
// band the puzzle is centred in. An empty slot draws nothing.
//
// Each subsystem that draws a puzzle kind fills its own slots from one install function of
// its own (installCrosswordRenderers(Renderers&) and so on); the program's start-up runs them
// all on renderers(), the program's table. A report can be handed another table instead.
struct Renderers {
    using PageSurfaceX = std::function<void(Page&, PrintSurface&, int x)>;
    using SurfaceX = std::function<void(PrintSurface&, int x)>;
    using SurfaceOnly = std::function<void(PrintSurface&)>;
    using PageSurface = std::function<void(Page&, PrintSurface&)>;
    using PagePrinter = std::function<void(Page&, Printer&)>;

    // Crossword sheets and their answer sheets
    PageSurfaceX DrawCrossword;
    PageSurfaceX DrawCrosswordNoPeeky;
    SurfaceX DrawCrosswordSol;
    SurfaceX DrawCrosswordSolSmall;
    SurfaceOnly DrawCrosswordSolText;
    PagePrinter printcrossclues1;
    PagePrinter printcrossclues21;
    PagePrinter WordlistPuzzle1;

    // Crossword variants: part 1 to 4 of the communicative crossword
    std::function<void(Page&, PrintSurface&, int x, int part)> DrawCrosswordCom;
    SurfaceOnly DrawClueless;
    SurfaceOnly DrawCluelessSol;
    PageSurface DrawCurrentClueless;
    PageSurface DrawCurrentCluelessSol;

    // Find-a-word kinds
    PageSurfaceX DrawStandard;
    PageSurfaceX DrawStandardSol;
    PageSurfaceX DrawClueFword;
    SurfaceX DrawClueFwordSol;
    std::function<void(Page&, int x)> WordlistFSol;
    std::function<void(Page&)> WordlistF;
    PageSurface WordlistCF;
    PageSurface PrintFclueClues;
    std::function<void()> Setcircle;
    PageSurfaceX DrawPCircle;
    PageSurfaceX DrawPCircleSol;

    // Word games
    PageSurface DrawJumbleWord;
    PageSurface DrawJumbleWordSol;
    PageSurface DrawJumbleClue;
    PageSurface DrawJumbleClueSol;
    PageSurface DrawJumbleCartoon;
    PageSurface DrawJumbleCartoonSol;
    PageSurface DrawWordmatch;
    PageSurface DrawWordmatchSol;
    PageSurface DrawCodeWords;
    PageSurface DrawCodeWordsSol;
    PageSurface DrawDefinitions;
    PageSurface DrawDefinitionsSol;
};

// The program's table: empty until the program's start-up has installed the renderers.
Renderers& renderers();

// Draws the body of one sheet for the current puzzle kind: the puzzle sheet while
// `solution` is 0, else the answer sheet. Nothing is drawn once the page has lost its surface.
void drawpgrid(Page& page, int x, const Renderers& table = renderers());

} // namespace qv
