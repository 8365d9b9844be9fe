#pragma once

// While a window waits for its answer (a modal window), the keys go to it. A window it blocks
// can still be made the active one behind its back: an activation asked for before the modal
// window opened (a closing window hands the keyboard back to its parent) may arrive after it,
// and the keyboard then goes to a window that takes no keys, so only the mouse could go on.

class QApplication;

namespace qv {

// Hands the keyboard back to the modal window whenever a window it blocks becomes the active one.
void keepKeyboardOnModalWindows(QApplication& app);

} // namespace qv
