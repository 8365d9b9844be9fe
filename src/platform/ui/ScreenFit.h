#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>

class QWidget;

namespace qv {

// Windows on screens smaller than their design: a netbook's 1024 x 600 or 800 x 600, or a
// full-HD screen at 200 %, which leaves 960 x 540 for the windows. A window taller or wider
// than the free part of such a screen would put its lower controls (OK, Cancel, the last
// options) out of reach, and a title bar above the screen's edge cannot be dragged back.

// The part of the screen a window may take: the available area (panels and docks left out) of
// the screen it stands on; for the main screen, the stand-in of mainScreenArea when one is set.
QRect freeScreenArea(const QWidget* window);

// What the window manager's frame adds round the inner area of a window: measured on the
// window once it shows, else on another window of the program that shows; before any window has
// shown, a title bar and thin borders.
QMargins windowFrameRoom(const QWidget* window);

// The largest inner size a window can have with its frame inside the free area.
QSize roomForWindow(const QWidget* window);

// Fits a window of the program into the free area of its screen as it shows, once its controls
// have taken the room their texts need (makeRoomForTexts). A window that fits
// is left as it is built, so on a screen that holds it nothing changes. A window placed by hand
// at a fixed size that is larger first gives up the empty margin beyond its controls; when that
// is not enough it keeps its design and its text sizes, its content moves into a scroll area and
// the window takes the room there is, so every control can still be scrolled to (the Tab key
// scrolls to the control it reaches). A window laid out by a layout takes at most the room, and
// scrolls the same way when its layout needs more. The main window scales its own content
// instead, and a message box sizes itself to the screen. A window that would run over an edge of
// the free area, or put its title bar above it, is moved back onto it.
void fitOnScreen(QWidget* window);

// True when `fitOnScreen` has put the window's content in a scroll area.
bool scrollsToFit(const QWidget* window);

// While it lives, fits every window of the program on its screen as the window shows, and moves
// a window that grows over an edge of the free area while it shows back onto it.
class ScreenFit : public QObject {
public:
    ScreenFit();
    ~ScreenFit() override;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
};

} // namespace qv
