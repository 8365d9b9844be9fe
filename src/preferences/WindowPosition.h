#pragma once

#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>
#include <optional>

namespace qv {

// The main window's position file "QVX6Win": width, height, top and left, one per line.
QString windowPositionPath();

// Writes the four values. Returns false when the file could not be written.
bool SaveWin(const QRect& bounds);

// Forgets the saved position: whether there was a file, and whether it is gone.
enum class PositionFileRemoval { NoFile, Removed, Failed };
PositionFileRemoval removeWindowPosition();

struct StoredWindowPosition {
    int width = 0;
    int height = 0;
    int top = 0;
    int left = 0;
};
// The first four lines of the file, each read as a whole number; nullopt when there is no file.
std::optional<StoredWindowPosition> readWindowPosition();

// Whether a window at `r` (its frame's top-left corner and its size) fits on the main
// screen's available area `avail`: past the area's right edge or the bottom edge, a negative
// left, or a top above the available area (the title bar out of reach) refuse it.
bool windowPlacementFits(const QRect& r, const QRect& avail);
// Whether a window frame at `frame` shows its title bar within `avail`, so that the window can
// be grabbed and moved. A position that does not is never saved.
bool titleBarReachable(const QRect& frame, const QRect& avail);

// The default size for the main window on a screen with this available area (90 % by 80 %).
QSize defaultWindowSize(const QRect& avail);
// Where a window of `size` goes by default: centred across, and near the top. The rectangle's
// top-left corner is that of the window's frame, title bar included.
QRectF defaultWindowRect(const QSize& size, const QRect& avail);

} // namespace qv
