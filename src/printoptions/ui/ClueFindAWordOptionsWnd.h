#pragma once

#include "printoptions/ui/OptionsSheet.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace qv {

class LimitedTextArea;
class SelectAllField;

// The print options window of the clue find-a-word (kind 6): title, instructions, letter
// case, page switches, what is printed under the 18 by 18 grid (crossword clues, an anagram
// or a mystery word list) and the number of word directions. Its switches, buttons and
// pop-up write their shared settings the moment they change. OK stores the texts, asks
// before printing when list words lack a clue, closes the window, lays the words out and
// prints; Cancel puts back the four page switches saved at opening and returns to the
// standard crossword.
class PrintCFWnd : public SingleOptionsSheet<PrintCFWnd> {
    Q_OBJECT
public:
    void Event_Open() override;

    QPushButton* PushButton1 = nullptr;
    QPushButton* PushButton2 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QComboBox* PopupMenu1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox5 = nullptr;
    QCheckBox* ColourBtn = nullptr;
    QCheckBox* DateCB = nullptr;
    QLabel* StaticText2 = nullptr;
    QLabel* StaticText3 = nullptr;
    SelectAllField* EditField1 = nullptr;
    LimitedTextArea* EditField2 = nullptr;
    QLabel* StaticText1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QRadioButton* RadioButton5 = nullptr;
    QRadioButton* RadioButton6 = nullptr;
    QRadioButton* RadioButton7 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;

protected:
    QPushButton* cancelButton() const override { return PushButton2; }

private:
    friend SingleOptionsSheet<PrintCFWnd>;
    explicit PrintCFWnd(QWidget* parent);
    void CreateControls();

    void PushButton1_Action();
    void PushButton2_Action();
    void PopupMenu1_Change();
    void CheckBox1_Action();
    void CheckBox5_Action();
    void ColourBtn_Action();
    void DateCB_Action();
    void chooseClueKind(int kind);
    void chooseDirection(int direction);
    void showInstructionsWithHint();
};

} // namespace qv
