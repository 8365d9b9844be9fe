#pragma once

#include "printoptions/ui/WordGameOptionsWnd.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace qv {

// The print options window of the word match and word definitions (kinds 11 and 13), and of
// the clue word scramble (15), which alone shows the hint letters and the Solution Clue box;
// the definitions get the number of writing lines. It sets the kind's default title and
// instructions when it opens. OK stores the texts and prints when the game's list has a word;
// Cancel puts back the four page switches saved at opening and returns to the crossword.
class PrintScramWnd : public SingleOptionsSheet<PrintScramWnd, WordGameOptionsWnd> {
    Q_OBJECT
public:
    void Event_Open() override;

    QLabel* StaticText1 = nullptr;
    QPushButton* PushButton1 = nullptr; // OK
    QPushButton* PushButton2 = nullptr; // Cancel
    QLabel* StaticText2 = nullptr;
    QLabel* StaticText3 = nullptr;
    QGroupBox* HintsGroupBox = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    QRadioButton* RadioButton4 = nullptr;
    QComboBox* LinesPopupMenu = nullptr;
    QLabel* LinesST = nullptr;

protected:
    QPushButton* cancelButton() const override { return PushButton2; }

private:
    friend SingleOptionsSheet<PrintScramWnd, WordGameOptionsWnd>;
    explicit PrintScramWnd(QWidget* parent);
    void PushButton1_Action();
    void PushButton2_Action();
    void LinesPopupMenu_Change();
};

} // namespace qv
