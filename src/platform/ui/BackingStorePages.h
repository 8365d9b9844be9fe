#pragma once

class QWidget;

namespace qv {

// When `window` is first exposed, sizes its backing store and takes every page of it from the
// system in one step (takeFreshPages), before the first frame is painted into it. That frame
// writes the whole store: met a page at a time, a store the size of a window costs hundreds
// of page faults, several microseconds each on some virtual machines. Afterwards the window
// is painted exactly as it would be otherwise. A store that is not a picture in this
// process's memory is left alone.
void takeBackingStorePagesAtFirstExpose(QWidget* window);

} // namespace qv
