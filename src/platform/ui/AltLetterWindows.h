#pragma once

// Alt letters for the windows and menus on screen: every window and menu marks, as it is shown,
// one letter in each caption it shows, so a teacher without a mouse reaches every menu item,
// button, check box and named field with Alt and a letter (platform/AltLetters.h picks them).

class QApplication;
class QMenu;
class QWidget;

namespace qv {

// Gives the captioned controls of `window` letters no other of them has: the menus of its menu
// bar, its push buttons, check boxes and radio buttons, the labels that name a field, its
// checkable group boxes and, in a dialog, its tabs. Tool buttons are left out (their menu items
// carry the letters). Controls shown together never share a letter; a hidden part of the window
// (a page of its own) only avoids the letters of what is always shown. Letters already given
// are kept.
void giveAltLetters(QWidget* window);
// Gives the items of `menu` letters no other of its items has.
void giveAltLetters(QMenu* menu);

// Has every window and menu of the application given its letters each time it is shown, from
// the captions it shows then.
void keepAltLetters(QApplication& app);

} // namespace qv
