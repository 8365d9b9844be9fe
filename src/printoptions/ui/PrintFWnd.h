/*
 * Declares a find-a-word options window that adds two grid size pop-ups with their captions and
 * overrides the base's setGridSize() hook. The private constructor leaves creation to the
 * befriended SingleOptionsSheet.
 */
#pragma once

#include "printoptions/ui/FindAWordOptionsWnd.h"

class QComboBox;
class QLabel;

namespace qv {

// The standard find-a-word's window (kind 5), with the grid size pop-ups.
class PrintFWnd : public SingleOptionsSheet<PrintFWnd, FindAWordOptionsWnd> {
    Q_OBJECT
public:
    QLabel* AcrossLabel = nullptr;
    QLabel* DownLabel = nullptr;
    QComboBox* HorzPopupMenu2 = nullptr;
    QComboBox* VertPopupMenu2 = nullptr;

protected:
    void setGridSize() override;

private:
    friend SingleOptionsSheet<PrintFWnd, FindAWordOptionsWnd>;
    PrintFWnd(QWidget* parent, Globals& state);
    void HorzPopupMenu2_Change();
    void VertPopupMenu2_Change();
};

} // namespace qv
