#pragma once

#include "printoptions/ui/OptionsSheet.h"

#include <QRect>

class QCheckBox;
class QComboBox;
class QFont;
class QGroupBox;
class QLabel;
class QPushButton;

namespace qv {

class LimitedTextArea;
class SelectAllField;

// What the print options windows of the word games share: the "Puzzle" group of print
// switches (letter case, Border, Solution, Solution Clue, Colour, Name), the title field and
// the instructions area. Each switch writes its shared setting the moment its value changes,
// also when the window's own opening changes it.
class WordGameOptionsWnd : public OptionsSheet {
    Q_OBJECT
public:
    QGroupBox* PuzzleGBox = nullptr;
    QCheckBox* BorderCheck = nullptr;  // Border
    QCheckBox* SolutionCheck = nullptr;  // Solution
    QComboBox* LetterCasePopup = nullptr; // letter case
    QCheckBox* SolutionClueCheck = nullptr;  // Solution Clue
    QCheckBox* ColourBtn = nullptr;
    QCheckBox* DateCB = nullptr;     // Name
    SelectAllField* TitleField = nullptr;
    LimitedTextArea* InstructionsArea = nullptr;

protected:
    WordGameOptionsWnd(QWidget* parent, Globals& state);

    // Where the group's controls stand, in window coordinates, and their captions.
    struct PuzzleGroup {
        QRect group, border, solution, letterCase, solutionClue, colour, name;
        QString borderCaption, solutionCaption, solutionClueCaption;
        QStringList letterCaseRows;
    };
    void createPuzzleGroup(const PuzzleGroup& p);
    // Attaches the group's handlers; called once the layout's values are in place.
    void connectPuzzleGroup();

    // Controls of the layouts: "Arial" 12 unless a size is given.
    QLabel* label(const char* name, const QString& text, int l, int t, int w, int h, bool bold = true,
                  int size = 12);
    QPushButton* button(const char* name, const QString& caption, int l, int t, int w, int h);
    void createTitleFields(int titleTop, int instructionsTop, int width, int instructionsHeight, int left);

    // Loads Border (and with it Name), Colour, Solution and Solution Clue from the shared state.
    void loadSwitches();

    void BorderCheck_Action();
    void SolutionCheck_Action();
    void LetterCasePopup_Change();
    void SolutionClueCheck_Action();
    void ColourBtn_Action();
    void DateCB_Action();
};

} // namespace qv
