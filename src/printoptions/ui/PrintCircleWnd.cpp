/*
 * Opens the shared find-a-word options window in its circle form and supplies the grid size that
 * the circle kind starts with.
 */
#include "printoptions/ui/PrintCircleWnd.h"

#include "model/Globals.h"
#include "model/SheetChoices.h"
#include "printoptions/FindAWordOptions.h"

namespace qv {

PrintCircleWnd::PrintCircleWnd(QWidget* parent, Globals& state) : SingleOptionsSheet(Kind::Circle, parent, state) {}

void PrintCircleWnd::setGridSize() {
    const QSize grid = findAWordOpeningGrid(PuzzleKind::CircleFindAWord);
    chooseFindAWordGrid(state_, grid.width(), grid.height());
}

} // namespace qv
