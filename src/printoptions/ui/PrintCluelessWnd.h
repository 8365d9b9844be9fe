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

// The print options window of the clue-less crossword (code cracker): title, instructions,
// secret message, hint letters, level, grid style and page switches. Each option control
// writes its shared setting the moment it changes; a level also refills the instructions
// with their level note. OK stores the texts, lays the puzzle out anew from the word list
// (unless it is made from the current crossword) and starts the print report once the
// window has closed, or says there is nothing to print; Cancel puts back the four page
// switches saved at opening and returns to the standard crossword.
class PrintCluelessWnd : public SingleOptionsSheet<PrintCluelessWnd> {
    Q_OBJECT
public:
    // The instructions a level shows: the kind's instructions for the Message choice, a
    // blank, the word for level and the level's number, in the print language. The shared
    // instructions become the kind's instructions without the note.
    QString levelNote(int level);

    void Event_Open() override;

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
    QGroupBox* LevelGBox = nullptr;
    QRadioButton* EasyBtn = nullptr;
    QRadioButton* MediumBtn = nullptr;
    QRadioButton* HardBtn = nullptr;
    QRadioButton* GeniusBtn = nullptr;
    QGroupBox* PuzzleGBox = nullptr;
    QComboBox* GridStylePopup = nullptr;
    QCheckBox* MessageCheck = nullptr;
    QCheckBox* BorderCheck = nullptr;
    QCheckBox* SolutionCheck = nullptr;
    QCheckBox* ColourBtn = nullptr;
    QCheckBox* DateCB = nullptr;
    LimitedTextArea* MessageArea = nullptr;
    QLabel* MessagePrompt = nullptr;

protected:
    QPushButton* cancelButton() const override { return CancelBtn; }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend SingleOptionsSheet<PrintCluelessWnd>;
    PrintCluelessWnd(QWidget* parent, Globals& state);
    void CreateControls();

    void chooseLevel(int level);
    void OKBtn_Action();
    void CancelBtn_Action();
    void GridStylePopup_Change();
    void MessageCheck_Action();
    void BorderCheck_Action();
    void SolutionCheck_Action();
    void ColourBtn_Action();
    void DateCB_Action();
};

} // namespace qv
