#pragma once

#include "printoptions/ui/CrosswordOptionsWnd.h"

class QComboBox;
class QLabel;

namespace qv {

// The standard crossword's print options window, with the print language shown (not
// changeable) under the clue columns.
class PrintWnd : public SingleOptionsSheet<PrintWnd, CrosswordOptionsWnd> {
    Q_OBJECT
public:
    QLabel* LanguageLabel = nullptr;
    QComboBox* LanguagePopup = nullptr;

private:
    friend SingleOptionsSheet<PrintWnd, CrosswordOptionsWnd>;
    PrintWnd(QWidget* parent, Globals& state);
    void LanguagePopup_Change();
    void LanguagePopup_Open();
};

} // namespace qv
