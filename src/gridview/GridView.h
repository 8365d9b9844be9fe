#pragma once

// Folder gridview/: The grid view: laying the grid out, drawing its picture, clicks, drops and
// the background graphic. Folders are layered; it may use platform, text, model, report,
// controls, host (tests/Layering_test.cpp keeps the order).

#include "gridview/GridGeometry.h"
#include "host/DocumentRoutines.h"
#include "host/Window.h"

#include <QImage>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

class QPainter;

namespace qv {

class DrawingSurface;
class Globals;

// An item dropped on the grid view or the main window, as far as the drop handling looks
// at it: whether it carries a file, and its first file.
struct DroppedItem {
    bool hasFile = false;
    QString file;
};

// True for a file the grid view and the main window take when it is dragged over them:
// JPEG and PNG pictures, plain text and the program's own document types.
bool acceptedDropFile(const QString& fileName);

// Where a drop landed: the grid view, or elsewhere on the main window. They differ only
// in how a drop without a file is told.
enum class DropSite { Canvas, Window };

// The manual placement window, which takes the word waiting in `manualtext`. A word dragged
// out of the unused list opens it when it is dropped, before anything else the drop does.
class ManualPlacementWindow {
public:
    virtual ~ManualPlacementWindow() = default;
    virtual void showManualWnd() = 0;
};

// What a drop goes on to: the window's save prompt, the document routines that read a
// dropped file, and the manual placement window. The main window is all three.
struct DropTargets {
    Window& window;
    DocumentRoutines& documents;
    ManualPlacementWindow& manual;
};

// The grid view without its widget: the off-screen picture of the grid (`Buffpicture`) and
// its geometry, the selected word's highlight, the background picture, the click that
// places a word by hand and the drop handling. It works on the shared state and asks the
// window around it through the window interface.
class GridView {
public:
    // Makes the drawing surface over a picture; another factory can stand in for the painter.
    using SurfaceFactory = std::function<std::unique_ptr<DrawingSurface>(QImage& picture)>;

    GridView(Window& host, Globals& state);

    Window& host() { return host_; }
    Globals& state() const { return state_; }
    // What the view last drew the grid on the screen with.
    GridScreen& screen() { return screen_; }
    const GridScreen& screen() const { return screen_; }
    void setSurfaceFactory(SurfaceFactory factory);

    // Rebuilds `Buffpicture` at the canvas size from the puzzle state (background, picture
    // or placeholder, cells, letters) and ends with the highlight. Reports its own failures.
    void rebuildGridPicture();
    // Replaces `Buffpicture` by the background and the frames of every cell.
    void rebuildEmptyGridPicture();
    // Whether the canvas shows a new puzzle's empty grid by painting it straight onto itself
    // (paintEmptyGrid) instead of showing `Buffpicture`: a picture of it off the screen would
    // take a canvas-sized block of fresh memory, at start-up too, for what is only a
    // background, frames and a faint placeholder.
    bool paintsEmptyGrid() const;
    // Paints that empty grid onto the canvas's painter, the very pixels rebuildGridPicture builds for
    // it, and works out the cell geometry. Reports its own failures.
    void paintEmptyGrid(QPainter& painter);
    // Readies the view for the canvas as it now stands before a repaint: the empty grid only
    // needs its geometry, any other grid rebuilds `Buffpicture`.
    void prepareCanvas();
    // Frames the selected placed word `pick` in `Buffpicture`, after erasing the frames of
    // the word marked last, and asks for the list and the canvas to be repainted.
    void highlightword();
    // Draws the grid at the scale `scalex` by `scaley` onto a given surface. Every failure
    // goes to the caller.
    void drawScaledGrid(DrawingSurface& g);
    // The geometry of the next paint for the current canvas and grid size.
    void resetgrid();

    // The add-graphic command: picks a JPEG or PNG file and makes it the background picture.
    void Loadgraphic();
    // Puts the picture in `Clipart` into the grid and asks for a repaint.
    void SetGraphicLocation();
    // Takes the background picture away again.
    void removegraphic();
    // Offers the picture in the file "IconView" beside the program to the picture export.
    void ExportAsPicture();

    // A click on the grid view at (x, y): places the word waiting for manual placement.
    // False when the click was used, true when it was not.
    bool PuzzleGrid_MouseDown(int x, int y);

    // A drop on the grid view (`PuzzleGrid`) or on the main window (`Event_DropObject`).
    void DropObject(const DropTargets& to, const DroppedItem& item, DropSite site);

    // The tip the grid view shows while a word waits to be placed by hand.
    static QString manualPlacementTip();

    // Reports a failure of a click, key or drop on the grid the way a failed drawing is reported.
    void reportFailure(std::exception_ptr failure) const;

private:
    std::unique_ptr<DrawingSurface> openSurface(QImage& picture);
    // Starts a rebuild of Buffpicture: the new picture, its surface and the cell geometry.
    GridGeometry beginRebuild(std::unique_ptr<DrawingSurface>& s);
    // Starts drawing the grid on a surface W by H: the pen, the cell geometry and the
    // background.
    GridGeometry beginDrawing(DrawingSurface& s, int W, int H);
    // The faint placeholder picture of a new puzzle over the middle of the canvas.
    void drawPlaceholder(DrawingSurface& s, int W, int H);
    // Reports a failure of drawing the grid, unless it is the one reported last.
    void reportOnce(std::exception_ptr failure);
    // A new off-screen picture at the canvas size.
    QImage newPicture() const;
    // Frames every cell of the grid, as the empty grid shows them.
    void frameEveryCell(DrawingSurface& s, const GridGeometry& geo);
    // Frames every cell of a placed word: start (column, row), direction and letter count.
    void frameWordCells(DrawingSurface& s, int column, int row, int direction, int letters);
    // The canvas size, when the canvas paints a new puzzle's empty grid straight onto itself:
    // the puzzle has nothing placed and no background picture, and the view draws through
    // its own painter. None otherwise.
    std::optional<QSize> emptyGridSize() const;

    Window& host_;
    Globals& state_;
    GridScreen screen_;
    SurfaceFactory factory_;
    QString lastFailure_; // the report of the rebuild that failed last, until one succeeds
    // The drawing routine a report names: empty until the grid is first drawn, and from then
    // on the grid's drawing, as every failure in the grid view follows one.
    QString drawingModule_;
};

} // namespace qv
