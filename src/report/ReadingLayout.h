#pragma once

#include "report/PrintSurface.h"

namespace qv {

// While it lives, what is drawn on a print surface is laid out for the reader of the sheet:
// on a sheet whose text reads right to left, mirrored across the sheet (a list's first column
// on the right, a number on the right of its entry, a row of boxes starting from the right);
// on any other sheet as it is drawn. For the parts of a sheet that hold no grid: a grid keeps
// its squares where the puzzle has them.
class ReadingLayout {
public:
    explicit ReadingLayout(PrintSurface& g, bool applies = true) : g_(g), was_(g.mirrored()) {
        if (applies)
            g_.setMirrored(g_.textStyle.rightToLeft);
    }
    ~ReadingLayout() { g_.setMirrored(was_); }
    ReadingLayout(const ReadingLayout&) = delete;
    ReadingLayout& operator=(const ReadingLayout&) = delete;

private:
    PrintSurface& g_;
    bool was_;
};

} // namespace qv
