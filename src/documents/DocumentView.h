#pragma once

#include <QString>

namespace qv {

// What the document routines ask of the main window beyond the lists, captions, clue
// field and grid repaints of the PuzzleObserver. The main window implements it;
// every call does nothing by default.
class DocumentView {
public:
    virtual ~DocumentView() = default;

    // The main window's title ("Quorvane V6 - " and the document's name).
    virtual void setTitle(const QString& title) { (void)title; }
    // The grid size field ("25 x 20").
    virtual void setSizeField(const QString& text) { (void)text; }
    // The enabling flags the menu reads: Remove Graphic (`nographicselected`), the web-page
    // exports (`nohtmlselected`) and the list exports (`noexportselected`).
    virtual void setGraphicCommands(bool enabled) { (void)enabled; }
    virtual void setHtmlCommands(bool enabled) { (void)enabled; }
    virtual void setExportCommands(bool enabled) { (void)enabled; }
    // Lays the grid cells out and reserves the picture's block of cells (grid view).
    virtual void SetGraphicLocation() {}
    // Rebuilds the grid view's picture from the shared state.
    virtual void drawgrid4() {}
    // Makes the placed-word list visible.
    virtual void showPlacedList() {}
    // Repaints the whole main window at once.
    virtual void repaintWindow() {}
    // Shows the notice that confirms a save.
    virtual void showSaveNotice() {}
};

} // namespace qv
