#include "printoptions/ui/PrintCircleWnd.h"

#include "printoptions/FindAWordOptions.h"

namespace qv {

PrintCircleWnd::PrintCircleWnd(QWidget* parent) : SingleOptionsSheet(Kind::Circle, parent) {}

void PrintCircleWnd::setGridSize() {
    const QSize grid = findAWordOpeningGrid(PuzzleKind::CircleFindAWord);
    chooseFindAWordGrid(grid.width(), grid.height());
}

} // namespace qv
