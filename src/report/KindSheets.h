#pragma once

#include "report/Renderers.h"

#include <type_traits>

namespace qv {

class Globals;
class Page;
class PrintSurface;

// What one sheet body is drawn with: the page, its drawing surface, the left edge `x` of the
// 500-unit band the puzzle is centred in, the renderers' table and the shared state.
struct SheetContext {
    Page& page;
    PrintSurface& g;
    int x;
    const Renderers& r;
    Globals& gl;
};

// Draws the body of one sheet of a puzzle kind; a kind's descriptor names one for its puzzle
// sheet and one for its answer sheet.
using SheetDrawer = void (*)(SheetContext&);

// Whether the page still has its surface: a renderer is reached only while it has.
bool sheetHasSurface(const SheetContext& c);

// The puzzle title centred in the user's heading style, in the header colour when `colour`,
// then the text left at 12 points, neither bold nor underlined.
void drawPuzzleTitle(Page& page, PrintSurface& g, const Globals& gl, bool colour);
// The instructions centred in italics `gapBefore` lines down and a line after them, or a
// line and a half of space when there are none.
void drawPuzzleInstructions(Page& page, PrintSurface& g, const Globals& gl, bool colour, double gapBefore);

// One renderer slot of the table, called with the arguments its kind of slot takes.
template <auto Slot>
void drawWith(SheetContext& c) {
    const auto& fn = c.r.*Slot;
    using Fn = std::decay_t<decltype(fn)>;
    if (!fn || !sheetHasSurface(c))
        return;
    if constexpr (std::is_same_v<Fn, Renderers::PageSurfaceX>)
        fn(c.page, c.g, c.x);
    else if constexpr (std::is_same_v<Fn, Renderers::PageSurface>)
        fn(c.page, c.g);
    else if constexpr (std::is_same_v<Fn, Renderers::SurfaceX>)
        fn(c.g, c.x);
    else if constexpr (std::is_same_v<Fn, Renderers::SurfaceOnly>)
        fn(c.g);
    else
        static_assert(sizeof(Fn) == 0, "a slot a sheet body cannot call on its own");
}

// The sheet bodies that take more than one slot.

// The answer sheet of the standard, communicative and no-peeky crosswords, by `solutiontype`.
void drawCrosswordAnswer(SheetContext& c);
// The communicative sheets by `Communicative`, each grid followed by its writing lines; both
// halves print the down-answer half on a second sheet with its own title and instructions.
void drawCommunicativeSheets(SheetContext& c);
// The clue-less crossword from the current crossword (`currentclueless`) or its own layout.
void drawCluelessSheet(SheetContext& c);
void drawCluelessAnswer(SheetContext& c);
// The find-a-word answer grids, each followed by the answer sheet's word list.
void drawFindAWordAnswer(SheetContext& c);
void drawClueFindAWordAnswer(SheetContext& c);
// The circle find-a-word: rings built afresh for every sheet, with the word list below.
void drawCircleSheet(SheetContext& c);
void drawCircleAnswer(SheetContext& c);

} // namespace qv
