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

    QLabel* IntroText = nullptr;
    QPushButton* OKBtn = nullptr; // OK
    QPushButton* CancelBtn = nullptr; // Cancel
    QLabel* TitlePrompt = nullptr;
    QLabel* InstructionsPrompt = nullptr;
    QGroupBox* HintsGroupBox = nullptr;
    QRadioButton* FirstLetterBtn = nullptr;
    QRadioButton* VowelsBtn = nullptr;
    QRadioButton* ConsonantsBtn = nullptr;
    QRadioButton* NoHintBtn = nullptr;
    QComboBox* LinesPopupMenu = nullptr;
    QLabel* LinesST = nullptr;

protected:
    QPushButton* cancelButton() const override { return CancelBtn; }

private:
    friend SingleOptionsSheet<PrintScramWnd, WordGameOptionsWnd>;
    PrintScramWnd(QWidget* parent, Globals& state);
    void OKBtn_Action();
    void CancelBtn_Action();
    void LinesPopupMenu_Change();
};

} // namespace qv
