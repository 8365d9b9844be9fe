#pragma once

#include "printoptions/ui/CrosswordOptionsWnd.h"

namespace qv {

// The no-peeky crossword's print options window: the standard window's controls a few
// points higher, without the print language, and without answer lengths.
class PrintNoPeekyWnd : public SingleOptionsSheet<PrintNoPeekyWnd, CrosswordOptionsWnd> {
    Q_OBJECT

private:
    friend SingleOptionsSheet<PrintNoPeekyWnd, CrosswordOptionsWnd>;
    PrintNoPeekyWnd(QWidget* parent, Globals& state);
};

} // namespace qv
