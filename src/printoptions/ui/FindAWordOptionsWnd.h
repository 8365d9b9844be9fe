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

// Lays the word-puzzle list of `g` out for its kind and, when a word found a place, prints
// it as `kind` through the report attached to `window`; otherwise says there is nothing to print.
void layOutAndPrintFindAWord(Globals& g, QWidget* window, PuzzleKind kind);

// The print options windows of the find-a-word and the circle find-a-word: title,
// instructions, letter case, page switches, word-list style and number of word directions
// (and, for the find-a-word, the grid size). Every switch, button and pop-up writes its
// shared setting the moment it changes; OK stores the texts, the style and the grid size,
// closes the window, lays the words out and prints; Cancel puts back the four page switches
// saved at opening and returns to the standard crossword.
class FindAWordOptionsWnd : public OptionsSheet {
    Q_OBJECT
public:
    // Loads the controls from the shared state.
    void Event_Open() override;

    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QGroupBox* PuzzleGBox = nullptr;
    QComboBox* LetterCasePopup = nullptr;
    QCheckBox* WordListCheck = nullptr;
    QCheckBox* BorderCheck = nullptr;
    QCheckBox* SolutionCheck = nullptr;
    QCheckBox* ColourBtn = nullptr;
    QCheckBox* DateCB = nullptr;
    QLabel* TitlePrompt = nullptr;
    QLabel* InstructionsPrompt = nullptr;
    SelectAllField* TitleField = nullptr;
    LimitedTextArea* InstructionsArea = nullptr;
    QLabel* IntroText = nullptr;
    QGroupBox* WordListGBox = nullptr;
    QRadioButton* PlainListBtn = nullptr;
    QRadioButton* AnagramListBtn = nullptr;
    QRadioButton* MysteryListBtn = nullptr;
    QGroupBox* DirectionGBox = nullptr;
    QRadioButton* TwoDirectionsBtn = nullptr;
    QRadioButton* FourDirectionsBtn = nullptr;
    QRadioButton* EightDirectionsBtn = nullptr;

protected:
    enum class Kind { FindAWord, Circle };
    FindAWordOptionsWnd(Kind kind, QWidget* parent, Globals& state);

    QPushButton* cancelButton() const override { return CancelBtn; }

    void OKBtn_Action();
    void CancelBtn_Action();
    void LetterCasePopup_Change();
    void WordListCheck_Action();
    void BorderCheck_Action();
    void SolutionCheck_Action();
    void ColourBtn_Action();
    void DateCB_Action();
    void PlainListBtn_Action();
    void AnagramListBtn_Action();
    void MysteryListBtn_Action();
    void TwoDirectionsBtn_Action();
    void FourDirectionsBtn_Action();
    void EightDirectionsBtn_Action();

    // The grid of the coming layout, set by OK.
    virtual void setGridSize() = 0;

private:
    void CreateControls();
    void chooseStyle(int style);
    void chooseDirection(int direction);
    // The shared instructions, followed by the hint of the current direction setting.
    void showInstructionsWithHint();

    Kind kind_;
};

} // namespace qv
