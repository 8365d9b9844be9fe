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

    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QGroupBox* PuzzleGBox = nullptr;
    QComboBox* LetterCasePopup = nullptr;
    QCheckBox* BorderCheck = nullptr;
    QCheckBox* SolutionCheck = nullptr;
    QCheckBox* ColourBtn = nullptr;
    QCheckBox* DateCB = nullptr;
    QLabel* TitlePrompt = nullptr;
    QLabel* InstructionsPrompt = nullptr;
    SelectAllField* TitleField = nullptr;
    LimitedTextArea* InstructionsArea = nullptr;
    QLabel* IntroText = nullptr;
    QGroupBox* ClueGBox = nullptr;
    QRadioButton* AnagramListBtn = nullptr;
    QRadioButton* MysteryListBtn = nullptr;
    QRadioButton* CrosswordClueBtn = nullptr;
    QGroupBox* DirectionGBox = nullptr;
    QRadioButton* TwoDirectionsBtn = nullptr;
    QRadioButton* FourDirectionsBtn = nullptr;
    QRadioButton* EightDirectionsBtn = nullptr;

protected:
    QPushButton* cancelButton() const override { return CancelBtn; }

private:
    friend SingleOptionsSheet<PrintCFWnd>;
    PrintCFWnd(QWidget* parent, Globals& state);
    void CreateControls();

    void OKBtn_Action();
    void CancelBtn_Action();
    void LetterCasePopup_Change();
    void BorderCheck_Action();
    void SolutionCheck_Action();
    void ColourBtn_Action();
    void DateCB_Action();
    void chooseClueKind(int kind);
    void chooseDirection(int direction);
    void showInstructionsWithHint();
};

} // namespace qv
