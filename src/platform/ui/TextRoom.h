#pragma once

#include <QSize>

class QTabWidget;
class QWidget;

namespace qv {

// Room for the texts of a window whose controls are placed by hand at fixed pixels. Its design
// was drawn for English; a language whose texts run longer would have them cut. Each text
// control is given the room its text needs in its own font: a one-line text grows to the
// right, a word-wrapped label grows downwards. Controls beyond a grown one (to its right, or
// below it) move on by as much as it overran the free room next to it, frames spanning the
// gap grow with it, and each container and the window grow to hold what they hold. A window
// whose texts fit is left exactly as it was built.
//
// The needed width of a text is measured as it is drawn: a push button's text beside its
// margins and icon, a check box's or radio button's beside its indicator, a group box's title
// in its top edge, a closed pop-up's longest row in its field, the tabs of a tab widget in its
// bar. Rich-text labels and widgets inside composite controls are left to their owners.
//
// Returns the size the window's content now needs (its own size when nothing grew).
QSize makeRoomForTexts(QWidget* window);

// The width `widget` needs to show its text whole, or 0 for a widget without a text of its own
// or one that finds its own room (an editable field, a list).
int widthForText(const QWidget* widget);

// A tab widget of fixed width whose tab captions together run wider than it (a longer language,
// a count that grew) shows them in a smaller text, down to half its own size; captions
// that fit show in the tab widget's own text size.
void fitTabCaptions(QTabWidget* tabs);

} // namespace qv
