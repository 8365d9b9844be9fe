/*
 * Keeps one SheetState for the whole program, shared by reference.
 */
#include "render/crossword/SheetState.h"

namespace qv {

SheetState& sheetState() {
    static SheetState state;
    return state;
}

} // namespace qv
