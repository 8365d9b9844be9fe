#pragma once

#include "model/GridShape.h"

#include <QString>

namespace qv {

// The first step of the grid size window's OK: the grid takes the size of the two field
// texts (the number at their start) as resizeGrid (model/GridShape.h) sets it; a word longer
// than a side is left to the unused list when the words are laid out again
// (keepUnplacedWords). The caller tells the user, shows the size and lays the words out again.
GridSizeChange setGridSize(PuzzleDocument& doc, const QString& columnsText, const QString& rowsText);

// The size field's text: columns, " x ", rows.
QString gridSizeText(const PuzzleDocument& doc);

} // namespace qv
