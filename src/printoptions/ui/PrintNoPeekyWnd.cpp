/*
 * Passes the crossword base its kind and control positions, adding nothing itself.
 */
#include "printoptions/ui/PrintNoPeekyWnd.h"

namespace qv {

PrintNoPeekyWnd::PrintNoPeekyWnd(QWidget* parent, Globals& state)
    : SingleOptionsSheet(Kind::NoPeeky, Layout{497, 66, 89, 109, 140, 160, 5, 376, QString()}, parent, state) {}

} // namespace qv
