#pragma once

class QFont;
class QWidget;

namespace qv {

// Text sizes of windows laid out at fixed design geometry. That geometry was drawn at 72
// dots per inch, where a 12-point text is 12 pixels high; sized in points here the text
// grows by a third at 96 dpi and no longer fits its label. So such windows size their
// texts in pixels, the design's number as it stands. A size of 0 or less keeps the font's
// own size (the system font at its standard size).
void setPixelSize(QFont& font, int size);
// The widget's font at `size` pixels, its family and style kept.
void setPixelSize(QWidget* widget, int size);

} // namespace qv
