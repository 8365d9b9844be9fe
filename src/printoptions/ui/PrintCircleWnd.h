#pragma once

#include "printoptions/ui/FindAWordOptionsWnd.h"

namespace qv {

// The circle find-a-word's window (kind 7): its grid is always 20 positions by 8 rings.
class PrintCircleWnd : public SingleOptionsSheet<PrintCircleWnd, FindAWordOptionsWnd> {
    Q_OBJECT

protected:
    void setGridSize() override;

private:
    friend SingleOptionsSheet<PrintCircleWnd, FindAWordOptionsWnd>;
    PrintCircleWnd(QWidget* parent, Globals& state);
};

} // namespace qv
