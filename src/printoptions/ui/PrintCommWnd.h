#pragma once

#include "printoptions/ui/OptionsSheet.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace qv {

class LimitedTextArea;
class SelectAllField;

// The print options window of the communicative crossword: title, the partner instructions,
// grid style, page switches and which answer sets to print (across on one sheet, down on
// the other, or both). Each option control writes its shared setting the moment it changes;
// OK stores the texts, the answer sets and the name line, checks the title against the title
// size and starts the print report once the window has closed; Cancel puts back the four
// page switches saved at opening and returns to the standard crossword.
class PrintCommWnd : public SingleOptionsSheet<PrintCommWnd> {
    Q_OBJECT
public:
    // The grid-style pop-up's rows and the codes they stand for.
    static int styleOfRow(int row);
    static int rowOfStyle(int blackouts);
    // The answer sets the two boxes ask for: 1 across, 2 down, 3 both, 0 none.
    static int answerSets(bool across, bool down);

    void Event_Open() override;

    QPushButton* CancelBtn = nullptr;
    QLabel* IntroText = nullptr;
    QPushButton* OKBtn = nullptr;
    QLabel* TitlePrompt = nullptr;
    QLabel* InstructionsPrompt = nullptr;
    SelectAllField* TitleField = nullptr;
    LimitedTextArea* InstructionsArea = nullptr;
    QGroupBox* PuzzleGBox = nullptr;
    QComboBox* GridStylePopup = nullptr;
    QCheckBox* BorderCheck = nullptr;
    QCheckBox* SolutionCheck = nullptr;
    QCheckBox* ColourBtn = nullptr;
    QCheckBox* FooterCheck = nullptr;
    QCheckBox* AcrossAnswersCheck = nullptr;
    QCheckBox* DownAnswersCheck = nullptr;
    QFrame* Separator1 = nullptr;
    QCheckBox* DateCB = nullptr;

protected:
    QPushButton* cancelButton() const override { return CancelBtn; }

private:
    friend SingleOptionsSheet<PrintCommWnd>;
    PrintCommWnd(QWidget* parent, Globals& state);
    void CreateControls();

    void OKBtn_Action();
    void CancelBtn_Action();
    void GridStylePopup_Change();
    void BorderCheck_Action();
    void SolutionCheck_Action();
    void ColourBtn_Action();
    void FooterCheck_Action();
    void DateCB_Action();

    // The grid style as the window found it.
    int openingBlackouts_ = 0;
};

} // namespace qv
