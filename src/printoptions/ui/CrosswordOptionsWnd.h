#pragma once

#include "printoptions/ui/OptionsSheet.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace qv {

class LimitedTextArea;
class SelectAllField;

// The print options window of the standard and no-peeky crosswords: title, instructions,
// grid style, page switches, clue columns, clue style and hint letters. Each option control
// writes its shared setting the moment its value changes, also when the window's own opening
// step changes it; OK stores the texts, the clue style and the name line, checks the title
// against the title size and starts the print report once the window has closed; Cancel
// puts back the four page switches saved at opening and returns to the standard crossword.
class CrosswordOptionsWnd : public OptionsSheet {
    Q_OBJECT
public:
    // Loads the controls from the shared state.
    void Event_Open() override;

    QGroupBox* ClueStyleGBox = nullptr;
    QFrame* Separator1 = nullptr;
    QRadioButton* PlainCluesBtn = nullptr;
    QRadioButton* AnagramCluesBtn = nullptr;
    QRadioButton* MysteryCluesBtn = nullptr;
    QCheckBox* AnswerLenBox = nullptr;
    QPushButton* CancelBtn = nullptr;
    QLabel* IntroText = nullptr;
    QPushButton* OKBtn = nullptr;
    QLabel* TitlePrompt = nullptr;
    QLabel* InstructionsPrompt = nullptr;
    SelectAllField* TitleField = nullptr;
    LimitedTextArea* InstructionsArea = nullptr;
    QGroupBox* HintsGBox = nullptr;
    QRadioButton* FirstLetterBtn = nullptr;
    QRadioButton* VowelsBtn = nullptr;
    QRadioButton* ConsonantsBtn = nullptr;
    QRadioButton* NoHintBtn = nullptr;
    QGroupBox* PuzzleGBox = nullptr;
    QComboBox* GridStylePopup = nullptr;
    QCheckBox* WordListCheck = nullptr;
    QCheckBox* CluesCheck = nullptr;
    QCheckBox* BorderCheck = nullptr;
    QCheckBox* SolutionCheck = nullptr;
    QCheckBox* DateCB = nullptr;
    QCheckBox* ColourBtn = nullptr;
    QCheckBox* FooterCheck = nullptr;
    QGroupBox* ClueColumnsGBox = nullptr;
    QRadioButton* ColumnsBtn1 = nullptr;
    QRadioButton* ColumnsBtn2 = nullptr;

protected:
    // Where the two windows' layouts differ.
    struct Layout {
        int height;
        int headingHeight;
        int titleLabelTop, titleFieldTop, instructionsLabelTop, instructionsAreaTop;
        int up; // how much higher the groups and buttons sit than in the standard window
        int cancelLeft;
        QString clueStyleCaptionFont; // of the clue style group's caption
    };
    enum class Kind { Standard, NoPeeky };

    CrosswordOptionsWnd(Kind kind, const Layout& layout, QWidget* parent, Globals& state);

    QPushButton* cancelButton() const override { return CancelBtn; }

    void PlainCluesBtn_Action();
    void AnagramCluesBtn_Action();
    void MysteryCluesBtn_Action();
    void AnswerLenBox_Action();
    void CancelBtn_Action();
    void OKBtn_Action();
    void GridStylePopup_Change();
    void WordListCheck_Action();
    void CluesCheck_Action();
    void BorderCheck_Action();
    void SolutionCheck_Action();
    void DateCB_Action();
    void ColourBtn_Action();
    void FooterCheck_Action();
    void ColumnsBtn1_Action();
    void ColumnsBtn2_Action();

private:
    void CreateControls(const Layout& layout);
    // A clue style button: the style, then the kind's default title and instructions, of
    // which the instructions area shows the instructions.
    void chooseClueStyle(int style);

    Kind kind_;
};

} // namespace qv
