#pragma once

#include <QString>

namespace qv {

class PuzzleDocument;

// The grid size window's limits.
constexpr int kMinGridSide = 5;
constexpr int kMaxGridColumns = 25;
constexpr int kMaxGridRows = 20;

// What setting a new grid size did besides the size itself.
struct GridSizeChange {
    bool adjusted = false;      // a word was longer than the smaller side: sides were raised
    bool shapeRemoved = false;  // an applied shape went, the size no longer being 25 by 20
};

// The first steps of the grid size window's OK on the shared state: the two field texts
// (the number at their start) become `xzone` and `yzone`, held within 5..25 columns and
// 5..20 rows; each side is raised to the longest word of the word list, though never past
// those limits (a longer word is left to the unused list when the words are laid out
// again, keepUnplacedWords), and `startpos` becomes 0 when a word was longer than the smaller side; an
// applied shape is taken off when the size is not 25 by 20. The caller tells the user,
// shows the size and lays the words out again.
GridSizeChange setGridSize(PuzzleDocument& doc, const QString& columnsText, const QString& rowsText);

// The size field's text: columns, " x ", rows.
QString gridSizeText(const PuzzleDocument& doc);

} // namespace qv
