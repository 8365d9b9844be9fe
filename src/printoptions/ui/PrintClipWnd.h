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

    QLabel* StaticText1 = nullptr;
    QGroupBox* PuzzleGBox = nullptr;
    QComboBox* PopupMenu1 = nullptr;
    QCheckBox* ColourBtn = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QRadioButton* SizeBtn1 = nullptr;
    QRadioButton* SizeBtn2 = nullptr;
    QRadioButton* SizeBtn3 = nullptr;
    QGroupBox* AnswerGBox = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    QRadioButton* RadioButton14 = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* OKBtn = nullptr;

protected:
    QPushButton* cancelButton() const override { return CancelBtn; }

private:
    friend SingleOptionsSheet<PrintClipWnd>;
    explicit PrintClipWnd(QWidget* parent);

    void OKBtn_Action();
    void CancelBtn_Action();
    void sizeChosen(int button);
    void PopupMenu1_Change();
    void ColourBtn_Action();

};

} // namespace qv
