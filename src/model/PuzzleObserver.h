#pragma once

#include <QString>

namespace qv {

// What an edit did to the puzzle: a layout step laid the grid out afresh (a Regenerate order,
// Best Layout, a delete, a list read in), a change altered words, clues or settings in place.
enum class EditStep { Change, Layout };

// What the puzzle engine asks of the main window while it works: the two word lists and
// their tab captions, the entry field, the current-clue field, the grid view, the focus
// and the pointer. The engine itself touches no widget; the main window implements this,
// and when nothing is installed every call does nothing.
class PuzzleObserver {
public:
    virtual ~PuzzleObserver() = default;

    // Tab captions: 0 is the placed-word list's tab, 1 the unused list's tab.
    virtual void setTabCaption(int tab, const QString& caption) { (void)tab; (void)caption; }
    virtual void redrawTabs() {}

    // The placed-word list, one row per placed word in placement order (row k - 1 shows
    // placed word k).
    virtual void clearPlacedRows() {}
    virtual void appendPlacedRow(const QString& text) { (void)text; }
    virtual void removePlacedRow(int row) { (void)row; }
    // Selects the last row; the window's own selection handling then picks that word,
    // shows its clue and highlights it.
    virtual void selectLastPlacedRow() {}
    virtual void focusPlacedList() {}

    // The unused list.
    virtual void clearUnusedRows() {}
    virtual void appendUnusedRow(const QString& text) { (void)text; }
    // Inserts a row at the index of the selected row (the list refills itself from the
    // unused table before the user sees it, so where it goes without a selection is free).
    virtual void insertUnusedRowAtSelection(const QString& text) { (void)text; }
    virtual int unusedRowCount() const { return 0; }
    // Sorts the rows ascending by their text; the table behind them keeps its order.
    virtual void sortUnusedRows() {}
    virtual void deselectUnusedRows() {}

    // The word entry field.
    virtual void clearWordEntry() {}
    virtual void focusWordEntry() {}

    // The current-clue field.
    virtual void showCurrentClue(const QString& clue) { (void)clue; }

    // The grid view: highlight of the selected word, repaint now, repaint at the next drawing.
    virtual void highlightWord() {}
    virtual void repaintGridNow() {}
    virtual void repaintGridLater() {}

    // The application's pointer.
    virtual void showWaitCursor() {}
    virtual void showStandardCursor() {}
    virtual void makeCursorVisible() {}

    // Enables the four word-list export commands (the window's `wordsToExport`).
    virtual void enableExportCommands() {}

    // The one place every edit of the puzzle goes through, once the edit is done: records the
    // document as it stands as one step named `caption` (a catalogue entry, "kStepAddWord"),
    // which Edit > Undo takes back. An edit that changed nothing records nothing.
    virtual void recordEdit(const char* caption, EditStep step) { (void)caption; (void)step; }
};

} // namespace qv
