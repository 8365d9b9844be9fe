#pragma once

#include "printoptions/ui/OptionsSheet.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace qv {

// The copy-to-clipboard window of Edit > Copy Crossword and Copy Solution: hint letters,
// grid style, colour and magnification, then Copy draws the crossword (or, while `solution`
// is set, its small solution) into a new picture and puts it on the clipboard. The option
// controls write their shared settings as they change; Cancel copies nothing, puts back the
// four page switches saved at opening and returns to the standard crossword.
class PrintClipWnd : public SingleOptionsSheet<PrintClipWnd> {
    Q_OBJECT
public:
    // Loads the controls from the shared state.
    void Event_Open() override;

    QLabel* IntroText = nullptr;
    QGroupBox* PuzzleGBox = nullptr;
    QComboBox* GridStylePopup = nullptr;
    QCheckBox* ColourBtn = nullptr;
    QGroupBox* SizeGBox = nullptr;
    QRadioButton* SizeBtn1 = nullptr;
    QRadioButton* SizeBtn2 = nullptr;
    QRadioButton* SizeBtn3 = nullptr;
    QGroupBox* AnswerGBox = nullptr;
    QRadioButton* FirstLetterBtn = nullptr;
    QRadioButton* VowelsBtn = nullptr;
    QRadioButton* ConsonantsBtn = nullptr;
    QRadioButton* NoHintBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* OKBtn = nullptr;

protected:
    QPushButton* cancelButton() const override { return CancelBtn; }

private:
    friend SingleOptionsSheet<PrintClipWnd>;
    PrintClipWnd(QWidget* parent, Globals& state);

    void OKBtn_Action();
    void CancelBtn_Action();
    void sizeChosen(int button);
    void GridStylePopup_Change();
    void ColourBtn_Action();

};

} // namespace qv
